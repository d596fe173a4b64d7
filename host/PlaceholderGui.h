/*
 * Declares the GUI object used while the core builds no GUI of its own. Its life runs in a fixed
 * order: the constructor copies the core's settings, ports, bank, program and screen state; create
 * attaches a child window to the frame and reports its handle; the core's window messages then
 * keep the copies current; destroy and WM_DESTROY send the screen state and frame position back.
 * Most interface methods answer from the copies or do nothing, the panel methods only flip flags
 * in screenState, and the getters for resources a real GUI owns end the program.
 */
#pragma once

#include "backend/programs/Bank.h"
#include "backend/engine/MidiInputPort.h"
#include "backend/engine/MidiOutputPort.h"
#include "backend/programs/Program.h"
#include "backend/programs/ScreenState.h"
#include "base/PelGuiIF.h"
#include "base/RegistrySettings.h"
#include "base/Win32.h"
#include "base/WindowBase.h"

#include <string>
#include <vector>

// Stands in for the core's GUI while the core makes none: one empty child window of the frame, with the
// settings copy, the frame notifications and the window-message handling the frame relies on. The drawing
// resources, menus, screens and dialogs of a real GUI do not exist; asking for them ends the program.
class PlaceholderGui final : public Gui::PelGuiIF, private WindowsLib::WindowBase
{
  public:
    // The child window's size, applied by create once the window exists.
    static const int WIDTH = 560;
    static const int HEIGHT = 150;
    static const char* const WINDOW_CLASS;

    // Copies the core's settings, port lists, bank, program and screen state; the backend thread must be
    // idle.
    explicit PlaceholderGui(Backend::PelIF& pelCore);
    ~PlaceholderGui() override;

    PlaceholderGui(const PlaceholderGui&) = delete;
    PlaceholderGui& operator=(const PlaceholderGui&) = delete;

    // Nothing needs setting up or tearing down beyond the window itself, so initialize and end do
    // nothing.
    void initialize() override {}
    void end() override {}
    void create(HWND parent) override;
    void destroy() override;
    GdiManager& getGdiManager() override;
    // Both port lists are replaced wholesale by the port-change messages, and the references
    // handed out point into those reassigned copies.
    std::vector<Backend::MidiEngine::MidiOutputPort>& getMidiOutputPorts() override { return outputs; }
    std::vector<Backend::MidiEngine::MidiInputPort>& getMidiInputPorts() override { return inputs; }
    Skinner& getSkinner() override;
    // No panels exist, so every PresetGuiOwner getter returns null.
    Gui::Preset::PresetGuiOwner* getComputerInputPanelAsPresetGuiOwner() override { return nullptr; }
    Gui::Preset::PresetGuiOwner* getControlPanelAsPresetGuiOwner() override { return nullptr; }
    Gui::Preset::PresetGuiOwner* getLayerPanelAsPresetGuiOwner() override { return nullptr; }
    Gui::Output::OutputPanel& getOutputPanel() override;
    HWND getWindowHandle() override { return getWindow(); }
    // Returns the local copy; changes made through it reach only this object's copy.
    Backend::RegistrySettings& getRegistrySettings() override { return settings; }
    PopupMenu& getGmProgramMenu() override;
    PopupMenu& getDataMenu() override;
    void setOutputButton(bool) override {}
    int getDefaultMidiOutput() const override { return settings.getDefaultMidiOutput(); }
    const Backend::Bank& getCurrentBank() const override { return bank; }
    // Non-const access lets callers edit the copy in place; the next program message overwrites
    // it.
    Backend::Program& getCurrentProgram() override { return program; }
    const Backend::Program& getCurrentProgram() const override { return program; }
    // No dialogs exist: save, setup and import do nothing, and showLoadDialog always returns
    // false.
    void showSaveDialog() override {}
    bool showLoadDialog() override { return false; }
    void showSetupDialog() override {}
    void importVersion2File() override {}
    Backend::PelMessageManager& getPelMessageManager() override;
    void handleDockToBottomEdgeChanged(bool dock) override;
    void handleDefaultBankChanged(const std::string& bankFile) override { settings.setDefaultBank(bankFile); }
    void handleBankChanged(const Backend::Bank& newBank) override;
    // Both handlers assign the whole program, so a name change and a program change have the same
    // effect here.
    void handleProgramChanged(const Backend::Program& newProgram) override { program = newProgram; }
    void handleProgramNameChanged(const Backend::Program& newProgram) override { program = newProgram; }
    void handleMidiInputPortsChanged(const std::vector<Backend::MidiEngine::MidiInputPort>& ports) override
    {
        inputs = ports;
    }
    void handleMidiOutputPortsChanged(const std::vector<Backend::MidiEngine::MidiOutputPort>& ports) override
    {
        outputs = ports;
    }
    void handleDefaultMidiOutputChanged(int port) override { settings.setDefaultMidiOutput(port); }
    void handleAlwaysOnTopChanged(bool onTop) override;
    void handleUseSkinBorderChanged(bool useBorder) override;
    void showSystemPanel(bool show) override;
    // The only toggle that goes through a show method, so it also makes the frame repaint; the
    // other panel toggles below only flip their flag.
    void toggleSystemPanel() override { showSystemPanel(!screenState.system); }
    bool isSystemPanelShowing() const override { return screenState.system; }
    // Help and the other panels have no window; their flags matter only because handleDestroy
    // sends screenState back to the core.
    void showHelp(bool show) override { screenState.help = show; }
    void toggleHelp() override { screenState.help = !screenState.help; }
    bool isHelpPanelShowing() const override { return screenState.help; }
    void showDisplay(bool show) override { screenState.display = show; }
    void toggleDisplay() override { screenState.display = !screenState.display; }
    bool isDisplayPanelShowing() const override { return screenState.display; }
    Gui::Preset::PresetGuiOwner* getOscillatorPanelAsPresetGuiOwner() override { return nullptr; }
    void showOsc(bool show) override { screenState.osc = show; }
    void toggleOsc() override { screenState.osc = !screenState.osc; }
    bool isOscPanelShowing() const override { return screenState.osc; }
    Gui::Preset::PresetGuiOwner* getJoystickInputPanelAsPresetGuiOwner() override { return nullptr; }
    void showJoystick(bool show) override { screenState.joystick = show; }
    void toggleJoystick() override { screenState.joystick = !screenState.joystick; }
    bool isJoystickPanelShowing() const override { return screenState.joystick; }
    void showComputerInput(bool show) override { screenState.computerInput = show; }
    void toggleComputerInput() override { screenState.computerInput = !screenState.computerInput; }
    bool isComputerInputPanelShowing() const override { return screenState.computerInput; }
    Gui::Preset::PresetGuiOwner* getMidiInputPanelAsPresetGuiOwner() override { return nullptr; }
    void showMidiInput(bool show) override { screenState.midiInput = show; }
    void toggleMidiInput() override { screenState.midiInput = !screenState.midiInput; }
    bool isMidiInputPanelShowing() const override { return screenState.midiInput; }
    void showOutput(bool show) override { screenState.output = show; }
    void toggleOutput() override { screenState.output = !screenState.output; }
    bool isOutputPanelShowing() const override { return screenState.output; }
    void showCc(bool show) override { screenState.cc = show; }
    void toggleCc() override { screenState.cc = !screenState.cc; }
    bool isCcPanelShowing() const override { return screenState.cc; }
    void showLayer(bool show) override { screenState.layer = show; }
    void toggleLayer() override { screenState.layer = !screenState.layer; }
    bool isLayerPanelShowing() const override { return screenState.layer; }
    void showControl(bool show) override { screenState.control = show; }
    void toggleControl() override { screenState.control = !screenState.control; }
    bool isControlPanelShowing() const override { return screenState.control; }
    void showZone(bool show) override { screenState.zone = show; }
    void toggleZone() override { screenState.zone = !screenState.zone; }
    bool isZonePanelShowing() const override { return screenState.zone; }
    // Posts the frame a move message with coordinates packed by packCoordinate; nothing happens
    // before create.
    void moveWindow(const RelativeFixedValue& x, const RelativeFixedValue& y) override;
    void displayMidiOutputEvent(const Backend::MidiEngine::PelMidiMessage&) override {}
    // Both read and write the local settings copy only; unlike handleDockToBottomEdgeChanged, the
    // setter does not notify the frame.
    bool getDockToBottomEdge() override { return settings.getDockToBottomEdge(); }
    void setDockToBottomEdge(bool dock) override { settings.setDockToBottomEdge(dock); }
    GuiMessageManagerMaster& getGuiMessageManagerMaster() override;
    MusicKeyboardCtl& getMainMusicKeyboardCtl() override;
    void clearMusicKeyboardHilight() override {}
    void clearComputerKeyboardHilight() override {}
    // Takes -1 for the default output; other values index the current output list.
    std::string getMidiOutputName(char port) override;
    void handleResetPel() override {}
    // Counts the names in the bank copy, so it follows the last bank message.
    int getNumberOfPrograms() const override { return static_cast<int>(bank.names.size()); }
    Backend::SequenceManagement::SequencePresetList& getSequencePresetList() override;
    void addSequencePreset(const std::string& name, const std::string& sequenceText) override;
    void editSequencePreset(const std::string&, const std::string&) override {}
    void deleteSequencePreset(const std::string&) override {}
    Backend::SequenceManagement::SequencePresetManager& getSequencePresetManager() override;
    void setFocus() override;
    void showProgramMenu() override {}
    void showDefaultMidiOutputMenu() override {}
    void handleRetroRecordBufferSizeChanged(int bytes) override { settings.setRetroRecordBufferSize(bytes); }
    void handleRetroRecordEnabledChanged(bool enabled) override { settings.setRetroRecordEnabled(enabled); }
    void handleMidiThruChanged(bool on) override;
    void handleGlobalKeyboardChanged(bool on) override;
    void handleMouseSensitivityChanged(int sensitivity) override
    {
        settings.setMouseSensitivity(sensitivity);
    }
    void handleLargeDisplayFontChanged(bool on) override { settings.setLargeDisplayFont(on); }
    void handleClickZoneChannelTransposeChanged(bool on) override
    {
        settings.setClickZoneChannelTranspose(on);
    }
    BraskProxy& getBraskProxy() override;
    // Returns the core given at construction.
    Backend::PelIF& getPelIF() override { return *core; }
    std::string getCurrentBankName() const override { return bank.getName(); }
    void displayHelp(const std::string&) override {}
    void displayHelp(HWND) override {}
    void displayHelp(int) override {}
    WindowsLib::Rect getMainWindowPosition() const override;
    bool isVstPlugin() const override { return false; }

    // pack(v) of the frame's move message: magnitude in bits 16-31, negative in 8-15, relative in 0-7.
    static uint32_t packCoordinate(const RelativeFixedValue& value);

  private:
    // Template argument of the base's static window procedure that create registers with the
    // class.
    static constexpr char WINDOW_PROPERTY[] = "PlaceholderGui";

    // Receives every message of the child window once the base has routed it here.
    LRESULT windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    // The core's window messages; false for a number this stand-in does not know.
    bool handleCoreMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // The screens' messages (their blocks follow the core's), payloads freed; false for any other number.
    static bool dropScreenMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Runs on WM_DESTROY and reads the frame's rectangle, so the frame window must still exist
    // then.
    void handleDestroy();
    // Runs on each WM_SIZE and compares the new height with previousHeight to keep a docked
    // frame's bottom edge in place.
    void handleSize(LPARAM lParam);
    void paint();
    // Posts with lParam 0 and does nothing while parentWindow is null.
    void postToFrame(UINT message, WPARAM wParam);

    // Not owned; set once in the constructor.
    Backend::PelIF* core;
    // Set by create and null until then; every post to the frame checks it.
    HWND parentWindow = nullptr;
    // Copy of the core's settings; setting messages update it, and handleDestroy stores the last
    // frame position in it.
    Backend::RegistrySettings settings;
    Backend::Bank bank;
    Backend::Program program;
    std::vector<Backend::MidiEngine::MidiInputPort> inputs;
    std::vector<Backend::MidiEngine::MidiOutputPort> outputs;
    // Panel flags, sent to the core on WM_DESTROY.
    ScreenState screenState;
    // Height at the last WM_SIZE; 0 until the first one, which is only recorded.
    int previousHeight = 0;
};
