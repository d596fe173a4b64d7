#pragma once

#include "backend/programs/ScreenState.h"
#include "backend/protocol/Bank.h"
#include "backend/protocol/MidiInputPort.h"
#include "backend/protocol/MidiOutputPort.h"
#include "backend/protocol/Program.h"
#include "backend/sequences/SequencePresetManager.h"
#include "base/Key.h"
#include "base/PelGuiIF.h"
#include "base/Point.h"
#include "base/RegistrySettings.h"
#include "base/WindowBase.h"
#include "gui/framework/BraskProxy.h"
#include "gui/framework/GuiMessageManagerMaster.h"
#include "gui/root/PelGuiMessageManager.h"
#include "gui/root/help/HelpPanel.h"
#include "gui/root/setup/SetupPages.h"
#include "gui/root/system/SystemPanel.h"
#include "gui/screens/computerinput/ComputerInputPanel.h"
#include "gui/screens/controls/ControlPanel.h"
#include "gui/screens/display/DisplayPanel.h"
#include "gui/screens/joystick/JoystickPanel.h"
#include "gui/screens/midiinput/MidiInputPanel.h"
#include "gui/screens/oscillators/OscPanel.h"
#include "gui/screens/output/OutputPanel.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/PopupMenu.h"
#include "gui/toolkit/SkinPanel.h"
#include "gui/toolkit/Skinner.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Backend
{
class PelPostIF;
}

namespace Gui
{
// The core's GUI: one child window of the host's frame that stacks the screens, shows and hides them,
// shrinks to the R, T, K strip when every screen is hidden, keeps copies of the core's settings, bank,
// program and port lists current from the core's window messages, and reports its size and settings
// changes to the frame. Built on the backend thread; everything else runs on the UI thread.
class PelGui final : public PelGuiIF, public Button::Listener, private WindowsLib::WindowBase
{
  public:
    static const char* const WINDOW_CLASS;
    static constexpr char WINDOW_PROPERTY[] = "PelGui";
    static const UINT MSG_SET_FOCUS;
    static const UINT MSG_DISPLAY_HELP;
    static const UINT MSG_MOUSE_WHEEL;
    static constexpr int FOCUS_CONTROL_ID = 116;
    static constexpr int R_BUTTON_ID = 117;
    static constexpr int T_BUTTON_ID = 118;
    static constexpr int K_BUTTON_ID = 119;
    // The strip that stays when every screen is hidden.
    static constexpr int STRIP_WIDTH = 104;
    static constexpr int STRIP_HEIGHT = 33;

    PelGui(Backend::PelIF& pelCore, Backend::PelPostIF& corePosts, const Backend::RegistrySettings& settings,
           const std::vector<Backend::MidiEngine::MidiInputPort>& inputs,
           const std::vector<Backend::MidiEngine::MidiOutputPort>& outputs,
           const Backend::SequenceManagement::SequencePresetManager& sequences, bool vstPlugin);
    // A window that still exists is destroyed first, with its posts to the core.
    ~PelGui() override;

    void initialize() override;
    void end() override {}
    void create(HWND host) override;
    void destroy() override;
    GdiManager& getGdiManager() override { return gdiManager; }
    std::vector<Backend::MidiEngine::MidiOutputPort>& getMidiOutputPorts() override
    {
        return midiOutputPorts;
    }
    std::vector<Backend::MidiEngine::MidiInputPort>& getMidiInputPorts() override { return midiInputPorts; }
    Skinner& getSkinner() override { return skinner; }
    Preset::PresetGuiOwner* getComputerInputPanelAsPresetGuiOwner() override { return &computerInputPanel; }
    Preset::PresetGuiOwner* getControlPanelAsPresetGuiOwner() override { return &controlPanel; }
    Preset::PresetGuiOwner* getLayerPanelAsPresetGuiOwner() override { return &outputPanel.getLayerPanel(); }
    Output::OutputPanel& getOutputPanel() override { return outputPanel; }
    HWND getWindowHandle() override { return guiWindow; }
    Backend::RegistrySettings& getRegistrySettings() override { return registrySettings; }
    PopupMenu& getGmProgramMenu() override { return gmProgramMenu; }
    PopupMenu& getDataMenu() override { return dataMenu; }
    void setOutputButton(bool checked) override;
    int getDefaultMidiOutput() const override { return registrySettings.getDefaultMidiOutput(); }
    const Backend::Bank& getCurrentBank() const override { return currentBank; }
    Backend::Program& getCurrentProgram() override { return currentProgram; }
    const Backend::Program& getCurrentProgram() const override { return currentProgram; }
    void showSaveDialog() override;
    bool showLoadDialog() override;
    void showSetupDialog() override { setupPages.showSetup(guiWindow); }
    void importVersion2File() override;
    Backend::PelMessageManager& getPelMessageManager() override;
    void handleDockToBottomEdgeChanged(bool dock) override;
    void handleDefaultBankChanged(const std::string& bankFile) override;
    void handleBankChanged(const Backend::Bank& bank) override;
    void handleProgramChanged(const Backend::Program& program) override;
    void handleProgramNameChanged(const Backend::Program& program) override;
    void handleMidiInputPortsChanged(const std::vector<Backend::MidiEngine::MidiInputPort>& ports) override;
    void handleMidiOutputPortsChanged(const std::vector<Backend::MidiEngine::MidiOutputPort>& ports) override;
    void handleDefaultMidiOutputChanged(int port) override;
    void handleAlwaysOnTopChanged(bool onTop) override;
    void handleUseSkinBorderChanged(bool useBorder) override;
    void showSystemPanel(bool show) override;
    void toggleSystemPanel() override { showSystemPanel(!isSystemPanelShowing()); }
    bool isSystemPanelShowing() const override;
    void showHelp(bool show) override { showScreen(helpPanel, System::SystemPanel::HELP_BUTTON, show); }
    void toggleHelp() override { showHelp(!isHelpPanelShowing()); }
    bool isHelpPanelShowing() const override;
    void showDisplay(bool show) override
    {
        showScreen(displayPanel, System::SystemPanel::DISPLAY_BUTTON, show);
    }
    void toggleDisplay() override { showDisplay(!isDisplayPanelShowing()); }
    bool isDisplayPanelShowing() const override { return displayPanel.isShowing(); }
    Preset::PresetGuiOwner* getOscillatorPanelAsPresetGuiOwner() override { return &oscPanel; }
    // The core hears of it: its engine posts oscillator values only while the screen shows.
    void showOsc(bool show) override;
    void toggleOsc() override { showOsc(!isOscPanelShowing()); }
    bool isOscPanelShowing() const override { return oscPanel.isShowing(); }
    Preset::PresetGuiOwner* getJoystickInputPanelAsPresetGuiOwner() override { return &joystickPanel; }
    void showJoystick(bool show) override
    {
        showScreen(joystickPanel, System::SystemPanel::JOYSTICK_BUTTON, show);
    }
    void toggleJoystick() override { showJoystick(!isJoystickPanelShowing()); }
    bool isJoystickPanelShowing() const override { return joystickPanel.isShowing(); }
    void showComputerInput(bool show) override
    {
        showScreen(computerInputPanel, System::SystemPanel::COMPUTER_INPUT_BUTTON, show);
    }
    void toggleComputerInput() override { showComputerInput(!isComputerInputPanelShowing()); }
    bool isComputerInputPanelShowing() const override { return computerInputPanel.isShowing(); }
    Preset::PresetGuiOwner* getMidiInputPanelAsPresetGuiOwner() override { return &midiInputPanel; }
    void showMidiInput(bool show) override
    {
        showScreen(midiInputPanel, System::SystemPanel::MIDI_INPUT_BUTTON, show);
    }
    void toggleMidiInput() override { showMidiInput(!isMidiInputPanelShowing()); }
    bool isMidiInputPanelShowing() const override { return midiInputPanel.isShowing(); }
    void showOutput(bool show) override;
    void toggleOutput() override { showOutput(!isOutputPanelShowing()); }
    bool isOutputPanelShowing() const override;
    void showCc(bool show) override { outputPanel.showCc(show); }
    void toggleCc() override { outputPanel.showCc(!isOutputPanelShowing() || !isCcPanelShowing()); }
    bool isCcPanelShowing() const override { return outputPanel.isCcShowing(); }
    void showLayer(bool show) override { outputPanel.showLayer(show); }
    void toggleLayer() override { outputPanel.showLayer(!isOutputPanelShowing() || !isLayerPanelShowing()); }
    bool isLayerPanelShowing() const override { return outputPanel.getLayerPanel().isShowing(); }
    void showControl(bool show) override
    {
        showScreen(controlPanel, System::SystemPanel::CONTROL_BUTTON, show);
    }
    void toggleControl() override { showControl(!isControlPanelShowing()); }
    bool isControlPanelShowing() const override { return controlPanel.isShowing(); }
    Controls::ControlPanel& getControlPanel() { return controlPanel; }
    Oscillators::OscPanel& getOscPanel() { return oscPanel; }
    void showZone(bool show) override { outputPanel.showZone(show); }
    void toggleZone() override { outputPanel.showZone(!isOutputPanelShowing() || !isZonePanelShowing()); }
    bool isZonePanelShowing() const override { return outputPanel.getZonePanel().isShowing(); }
    void moveWindow(const RelativeFixedValue& x, const RelativeFixedValue& y) override;
    void displayMidiOutputEvent(const Backend::MidiEngine::PelMidiMessage& message) override;
    bool getDockToBottomEdge() override { return registrySettings.getDockToBottomEdge(); }
    void setDockToBottomEdge(bool dock) override;
    GuiMessageManagerMaster& getGuiMessageManagerMaster() override { return master; }
    MusicKeyboardCtl& getMainMusicKeyboardCtl() override;
    void clearMusicKeyboardHilight() override { getMainMusicKeyboardCtl().clearHilight(); }
    void clearComputerKeyboardHilight() override;
    std::string getMidiOutputName(char port) override;
    void handleResetPel() override;
    int getNumberOfPrograms() const override { return static_cast<int>(currentBank.names.size()); }
    Backend::SequenceManagement::SequencePresetList& getSequencePresetList() override
    {
        return sequencePresets;
    }
    void addSequencePreset(const std::string& name, const std::string& sequenceText) override;
    void editSequencePreset(const std::string& oldName, const std::string& newName) override;
    void deleteSequencePreset(const std::string& name) override;
    Backend::SequenceManagement::SequencePresetManager& getSequencePresetManager() override
    {
        return sequencePresets;
    }
    void setFocus() override;
    void showProgramMenu() override;
    void showDefaultMidiOutputMenu() override;
    void handleRetroRecordBufferSizeChanged(int bytes) override;
    void handleRetroRecordEnabledChanged(bool enabled) override;
    void handleMidiThruChanged(bool on) override;
    void handleGlobalKeyboardChanged(bool on) override;
    void handleMouseSensitivityChanged(int sensitivity) override;
    void handleLargeDisplayFontChanged(bool on) override;
    void handleClickZoneChannelTransposeChanged(bool on) override;
    BraskProxy& getBraskProxy() override { return braskProxy; }
    Backend::PelIF& getPelIF() override { return *pel; }
    std::string getCurrentBankName() const override { return currentBank.getName(); }
    void displayHelp(const std::string& text) override { helpPanel.displayHelp(text); }
    void displayHelp(HWND control) override { helpPanel.displayHelp(control); }
    void displayHelp(int stringId) override { helpPanel.displayHelp(stringId); }
    WindowsLib::Rect getMainWindowPosition() const override;
    bool isVstPlugin() const override { return vstPlugin; }
    void handleSequencePresetSaved(int result, const std::string& name) override;
    void setSequencePresetDialog(HWND dialog) override { sequencePresetDialog = dialog; }

    void buttonChanged(int id, bool checked) override;

    // The posts of the core's thread-message block that the GUI makes.
    Backend::PelPostIF& getPelPosts() { return *posts; }
    System::SystemPanel& getSystemPanel() { return systemPanel; }
    Help::HelpPanel& getHelpPanel() { return helpPanel; }
    Display::DisplayPanel& getDisplayPanel() { return displayPanel; }
    ComputerInput::ComputerInputPanel& getComputerInputPanel() { return computerInputPanel; }
    Joystick::JoystickPanel& getJoystickPanel() { return joystickPanel; }
    MidiInput::MidiInputPanel& getMidiInputPanel() { return midiInputPanel; }
    // The R, T and K buttons of the strip.
    Button& getMiniButton(int id);
    // A key message of the GUI window (or of a window that passes its keys on) to the core.
    void handleKeyDown(WPARAM virtualKey, LPARAM keyData);
    void handleKeyUp(WPARAM virtualKey, LPARAM keyData);
    // The saved frame position when it lies on a monitor, else (-1, -1).
    WindowsLib::Point getInitialWindowPosition() const;
    // A version-2 file converted into a new file (bank, program) or a preset of its component.
    void importVersion2Bank(const std::string& file);
    void importVersion2Program(const std::string& file);
    void importVersion2Preset(const std::string& file);
    // The screen that keeps the presets of a version-2 preset kind ("key", "layer" ...), or null.
    Preset::PresetGuiOwner* presetOwnerOfKind(const std::string& kind);
    // One coordinate of the frame's move message: magnitude in bits 16-31, negative in 8-15, relative in 0-7.
    static uint32_t packCoordinate(const RelativeFixedValue& value);

  private:
    LRESULT windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    static LRESULT CALLBACK focusControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void createFocusControl(HINSTANCE instance);
    void setupPanels(HWND parent);
    void applyScreenState(const Backend::ScreenState& state);
    Backend::ScreenState readScreenState() const;
    // Shows or hides a screen of the root panel, shrinking to the strip when none is left.
    void showPanel(Panel& panel, bool show);
    void showScreen(Panel& panel, System::SystemPanel::ButtonId button, bool show);
    bool anyScreenShowing() const;
    // Whether a key other than Shift and Control (left, right or either) is down, as this thread last saw.
    static bool isOtherThanShiftOrControlDown();
    // The program's key of a key message with the modifiers held now; on key up the key's own modifier
    // counts.
    static Key keyOf(WPARAM virtualKey, LPARAM keyData, bool ownModifierCounts);
    // A key typed on the real keyboard lit or put out on the on-screen keyboard.
    void lightComputerKey(const Key& key, bool pressed);
    // Keys whose down reached the core and whose up did not get their up now: the focus went elsewhere.
    void releaseHeldKeys();
    void handleSize(WPARAM type, LPARAM size);
    void handleDestroy();
    void handleBraskGlobalKeyChanged(bool on);
    void setSwitchButtons(System::SystemPanel::ButtonId button, Button& miniButton, bool checked);
    void postToHost(UINT message, WPARAM wParam) const;
    // The sequence lists show the copy again: the layers settings panel's and the open dialog's.
    void showSequencePresets();
    // The window that owns what the user is told about the sequence presets.
    HWND sequenceMessageOwner() const;

    GdiManager gdiManager;
    Skinner skinner;
    Backend::PelIF* pel;
    Backend::PelPostIF* posts;
    HWND guiWindow = nullptr;
    HWND hostWindow = nullptr;
    SkinPanel rootPanel;
    System::SystemPanel systemPanel;
    Backend::RegistrySettings registrySettings;
    Backend::Bank currentBank;
    Backend::Program currentProgram;
    std::vector<Backend::MidiEngine::MidiInputPort> midiInputPorts;
    std::vector<Backend::MidiEngine::MidiOutputPort> midiOutputPorts;
    BraskProxy braskProxy;
    Button tButton;
    Button rButton;
    Button kButton;
    PopupMenu gmProgramMenu;
    PopupMenu dataMenu;
    Backend::SequenceManagement::SequencePresetManager sequencePresets;
    HWND sequencePresetDialog = nullptr;
    SetupPages setupPages;
    GuiMessageManagerMaster master;
    PelGuiMessageManager pelGuiMessages;
    Help::HelpPanel helpPanel;
    Display::DisplayPanel displayPanel;
    Oscillators::OscPanel oscPanel;
    Joystick::JoystickPanel joystickPanel;
    ComputerInput::ComputerInputPanel computerInputPanel;
    MidiInput::MidiInputPanel midiInputPanel;
    Controls::ControlPanel controlPanel;
    Output::OutputPanel outputPanel;
    int previousHeight = 0;
    Backend::ScreenState screenState;
    bool vstPlugin;
    HWND focusControl = nullptr;
    bool comInitialized = false;
    std::vector<Key> heldKeys;
};
}  // namespace Gui
