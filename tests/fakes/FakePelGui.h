/*
 * Stands in for the GUI interface in tests: the void operations append their name and arguments to
 * log, and the accessors hand back public members that a test fills beforehand. The bank, program,
 * program-name and port handlers both log and overwrite the matching copy, so later getters such
 * as getCurrentBank, getNumberOfPrograms or getMidiOutputName answer from what the core last sent.
 * Show and toggle calls for panels go through two private helpers that log and write a flag in
 * screenState, which the is...Showing queries read back. Reference accessors whose object was not
 * supplied, or that this fake never holds, pass a description to Fakes::unavailable, while the
 * preset-owner getters return whatever pointer presetOwners holds.
 */
#pragma once

#include "backend/programs/ScreenState.h"
#include "backend/protocol/Bank.h"
#include "backend/protocol/MidiInputPort.h"
#include "backend/protocol/MidiOutputPort.h"
#include "backend/protocol/Program.h"
#include "base/PelGuiIF.h"
#include "base/PelMidiMessage.h"
#include "base/Rect.h"
#include "base/RegistrySettings.h"
#include "base/RelativeFixedValue.h"
#include "fakes/CallLog.h"

#include <string>
#include <vector>

// A GUI object that records every operation it is asked to do. Its copies of the settings, bank, program
// and port lists are public members that tests fill; the handlers that replace a copy store it. Panels
// show and hide in screenState. Drawing resources, menus, screens and managers are not available.
class FakePelGui : public Gui::PelGuiIF
{
  public:
    using MidiInputPort = Backend::MidiEngine::MidiInputPort;
    using MidiOutputPort = Backend::MidiEngine::MidiOutputPort;

    // The core may be null; only getPelIF needs it, and it checks for null before dereferencing.
    explicit FakePelGui(Backend::PelIF* core = nullptr)
        : pel(core)
    {
    }

    // Receives a record call with the operation's name and arguments for each logged operation;
    // tests inspect it to check what the code under test asked of the GUI.
    Fakes::CallLog log;

    // Not owned; getPelIF dereferences it, so it must outlive this fake whenever it is set.
    Backend::PelIF* pel;
    // Null until a test sets it; getWindowHandle returns it unchanged.
    HWND windowHandle = nullptr;
    // getDefaultMidiOutput and getDockToBottomEdge read from here, while setDockToBottomEdge and
    // handleDefaultMidiOutputChanged only log, so these answers stay whatever the test put in.
    Backend::RegistrySettings registrySettings;
    // Replaced by handleBankChanged; getNumberOfPrograms counts its names and getCurrentBankName
    // reads its name.
    Backend::Bank currentBank;
    // Replaced by both handleProgramChanged and handleProgramNameChanged; the non-const getter
    // lets callers edit it in place.
    Backend::Program currentProgram;
    // Returned by non-const reference, so callers can edit the list the fake holds;
    // handleMidiInputPortsChanged replaces it wholesale.
    std::vector<MidiInputPort> midiInputPorts;
    // Also the list getMidiOutputName indexes into, so a handleMidiOutputPortsChanged call changes
    // the names it reports.
    std::vector<MidiOutputPort> midiOutputPorts;
    // One flag per panel, written only by showPanel and togglePanel and read by the is...Showing
    // queries.
    Backend::ScreenState screenState;
    WindowsLib::Rect mainWindowPosition;
    bool vstPlugin = false;
    // The value showLoadDialog returns after logging, so a test chooses which branch the caller
    // takes.
    bool loadDialogResult = false;

    void initialize() override { log.record("initialize"); }
    void end() override { log.record("end"); }
    void create(HWND parent) override { log.record("create", parent); }
    void destroy() override { log.record("destroy"); }
    // The palette, when a test hands one in.
    Gui::GdiManager* gdiManager = nullptr;
    // Checks for null before dereferencing, since a test that never touches drawing need not
    // supply a palette.
    Gui::GdiManager& getGdiManager() override
    {
        if (gdiManager == nullptr)
            Fakes::unavailable("getGdiManager");
        return *gdiManager;
    }
    std::vector<MidiOutputPort>& getMidiOutputPorts() override { return midiOutputPorts; }
    std::vector<MidiInputPort>& getMidiInputPorts() override { return midiInputPorts; }
    // The skinner and the screens' preset owners, when a test hands them in.
    Gui::Skinner* skinner = nullptr;
    // Indexed by PresetScreen; the empty braces start all six slots null, and the getters return a
    // slot as it stands.
    Gui::Preset::PresetGuiOwner* presetOwners[6] = {};
    // Positions in presetOwners: the enumerators run from 0 to 5, matching the array's six slots,
    // so another screen needs both a new enumerator and a larger array.
    enum PresetScreen
    {
        COMPUTER_INPUT_PRESETS,
        CONTROL_PRESETS,
        LAYER_PRESETS,
        OSCILLATOR_PRESETS,
        JOYSTICK_PRESETS,
        MIDI_INPUT_PRESETS
    };
    Gui::Skinner& getSkinner() override
    {
        if (skinner == nullptr)
            Fakes::unavailable("getSkinner");
        return *skinner;
    }
    Gui::Preset::PresetGuiOwner* getComputerInputPanelAsPresetGuiOwner() override
    {
        return presetOwners[COMPUTER_INPUT_PRESETS];
    }
    Gui::Preset::PresetGuiOwner* getControlPanelAsPresetGuiOwner() override
    {
        return presetOwners[CONTROL_PRESETS];
    }
    Gui::Preset::PresetGuiOwner* getLayerPanelAsPresetGuiOwner() override
    {
        return presetOwners[LAYER_PRESETS];
    }
    // No output panel is ever held, so this always goes to Fakes::unavailable.
    Gui::Output::OutputPanel& getOutputPanel() override { Fakes::unavailable("getOutputPanel"); }
    HWND getWindowHandle() override { return windowHandle; }
    Backend::RegistrySettings& getRegistrySettings() override { return registrySettings; }
    Gui::PopupMenu& getGmProgramMenu() override { Fakes::unavailable("getGmProgramMenu"); }
    Gui::PopupMenu& getDataMenu() override { Fakes::unavailable("getDataMenu"); }
    void setOutputButton(bool checked) override { log.record("setOutputButton", checked); }
    // Reads the stored setting rather than the last handleDefaultMidiOutputChanged argument, which
    // is only logged.
    int getDefaultMidiOutput() const override { return registrySettings.getDefaultMidiOutput(); }
    const Backend::Bank& getCurrentBank() const override { return currentBank; }
    Backend::Program& getCurrentProgram() override { return currentProgram; }
    const Backend::Program& getCurrentProgram() const override { return currentProgram; }
    void showSaveDialog() override { log.record("showSaveDialog"); }
    // Logs first and then returns the preset answer, so the call is recorded whichever way the
    // test set it.
    bool showLoadDialog() override
    {
        log.record("showLoadDialog");
        return loadDialogResult;
    }
    void showSetupDialog() override { log.record("showSetupDialog"); }
    void importVersion2File() override { log.record("importVersion2File"); }
    Backend::PelMessageManager& getPelMessageManager() override
    {
        Fakes::unavailable("getPelMessageManager");
    }
    void handleDockToBottomEdgeChanged(bool dock) override
    {
        log.record("handleDockToBottomEdgeChanged", dock);
    }
    void handleDefaultBankChanged(const std::string& bankFile) override
    {
        log.record("handleDefaultBankChanged", bankFile);
    }
    // Logs before storing so the log keeps the bank as passed, then copies it so later getters
    // answer from it.
    void handleBankChanged(const Backend::Bank& bank) override
    {
        log.record("handleBankChanged", bank);
        currentBank = bank;
    }
    void handleProgramChanged(const Backend::Program& program) override
    {
        log.record("handleProgramChanged", program);
        currentProgram = program;
    }
    // A name change replaces the whole program copy, not just its name.
    void handleProgramNameChanged(const Backend::Program& program) override
    {
        log.record("handleProgramNameChanged", program);
        currentProgram = program;
    }
    void handleMidiInputPortsChanged(const std::vector<MidiInputPort>& ports) override
    {
        log.record("handleMidiInputPortsChanged", ports);
        midiInputPorts = ports;
    }
    void handleMidiOutputPortsChanged(const std::vector<MidiOutputPort>& ports) override
    {
        log.record("handleMidiOutputPortsChanged", ports);
        midiOutputPorts = ports;
    }
    void handleDefaultMidiOutputChanged(int port) override
    {
        log.record("handleDefaultMidiOutputChanged", port);
    }
    void handleAlwaysOnTopChanged(bool onTop) override { log.record("handleAlwaysOnTopChanged", onTop); }
    void handleUseSkinBorderChanged(bool useBorder) override
    {
        log.record("handleUseSkinBorderChanged", useBorder);
    }
    // Each show call logs its argument and sets the flag even when the panel is already in that
    // state.
    void showSystemPanel(bool show) override { showPanel("showSystemPanel", screenState.system, show); }
    // Toggles log with no argument and invert the flag, so two calls leave the panel as it was.
    void toggleSystemPanel() override { togglePanel("toggleSystemPanel", screenState.system); }
    bool isSystemPanelShowing() const override { return screenState.system; }
    void showHelp(bool show) override { showPanel("showHelp", screenState.help, show); }
    void toggleHelp() override { togglePanel("toggleHelp", screenState.help); }
    bool isHelpPanelShowing() const override { return screenState.help; }
    void showDisplay(bool show) override { showPanel("showDisplay", screenState.display, show); }
    void toggleDisplay() override { togglePanel("toggleDisplay", screenState.display); }
    bool isDisplayPanelShowing() const override { return screenState.display; }
    Gui::Preset::PresetGuiOwner* getOscillatorPanelAsPresetGuiOwner() override
    {
        return presetOwners[OSCILLATOR_PRESETS];
    }
    void showOsc(bool show) override { showPanel("showOsc", screenState.osc, show); }
    void toggleOsc() override { togglePanel("toggleOsc", screenState.osc); }
    bool isOscPanelShowing() const override { return screenState.osc; }
    Gui::Preset::PresetGuiOwner* getJoystickInputPanelAsPresetGuiOwner() override
    {
        return presetOwners[JOYSTICK_PRESETS];
    }
    void showJoystick(bool show) override { showPanel("showJoystick", screenState.joystick, show); }
    void toggleJoystick() override { togglePanel("toggleJoystick", screenState.joystick); }
    bool isJoystickPanelShowing() const override { return screenState.joystick; }
    void showComputerInput(bool show) override
    {
        showPanel("showComputerInput", screenState.computerInput, show);
    }
    void toggleComputerInput() override { togglePanel("toggleComputerInput", screenState.computerInput); }
    bool isComputerInputPanelShowing() const override { return screenState.computerInput; }
    Gui::Preset::PresetGuiOwner* getMidiInputPanelAsPresetGuiOwner() override
    {
        return presetOwners[MIDI_INPUT_PRESETS];
    }
    void showMidiInput(bool show) override { showPanel("showMidiInput", screenState.midiInput, show); }
    void toggleMidiInput() override { togglePanel("toggleMidiInput", screenState.midiInput); }
    bool isMidiInputPanelShowing() const override { return screenState.midiInput; }
    void showOutput(bool show) override { showPanel("showOutput", screenState.output, show); }
    void toggleOutput() override { togglePanel("toggleOutput", screenState.output); }
    bool isOutputPanelShowing() const override { return screenState.output; }
    void showCc(bool show) override { showPanel("showCc", screenState.cc, show); }
    void toggleCc() override { togglePanel("toggleCc", screenState.cc); }
    bool isCcPanelShowing() const override { return screenState.cc; }
    void showLayer(bool show) override { showPanel("showLayer", screenState.layer, show); }
    void toggleLayer() override { togglePanel("toggleLayer", screenState.layer); }
    bool isLayerPanelShowing() const override { return screenState.layer; }
    void showControl(bool show) override { showPanel("showControl", screenState.control, show); }
    void toggleControl() override { togglePanel("toggleControl", screenState.control); }
    bool isControlPanelShowing() const override { return screenState.control; }
    void showZone(bool show) override { showPanel("showZone", screenState.zone, show); }
    void toggleZone() override { togglePanel("toggleZone", screenState.zone); }
    bool isZonePanelShowing() const override { return screenState.zone; }
    void moveWindow(const RelativeFixedValue& x, const RelativeFixedValue& y) override
    {
        log.record("moveWindow", x, y);
    }
    void displayMidiOutputEvent(const Backend::MidiEngine::PelMidiMessage& message) override
    {
        log.record("displayMidiOutputEvent", message);
    }
    bool getDockToBottomEdge() override { return registrySettings.getDockToBottomEdge(); }
    void setDockToBottomEdge(bool dock) override { log.record("setDockToBottomEdge", dock); }
    Gui::GuiMessageManagerMaster& getGuiMessageManagerMaster() override
    {
        Fakes::unavailable("getGuiMessageManagerMaster");
    }
    Gui::MusicKeyboardCtl& getMainMusicKeyboardCtl() override
    {
        Fakes::unavailable("getMainMusicKeyboardCtl");
    }
    void clearMusicKeyboardHilight() override { log.record("clearMusicKeyboardHilight"); }
    void clearComputerKeyboardHilight() override { log.record("clearComputerKeyboardHilight"); }
    // The same answers as the real GUI, from the output list copy.
    std::string getMidiOutputName(char port) override
    {
        if (port == -1)
            return "Default";
        if (port >= 0 && static_cast<size_t>(port) < midiOutputPorts.size())
            return midiOutputPorts[static_cast<size_t>(port)].getName();
        return "???";
    }
    void handleResetPel() override { log.record("handleResetPel"); }
    // Counts the names in the current bank copy, so an empty bank reports 0.
    int getNumberOfPrograms() const override { return static_cast<int>(currentBank.names.size()); }
    Backend::SequenceManagement::SequencePresetList& getSequencePresetList() override
    {
        Fakes::unavailable("getSequencePresetList");
    }
    void addSequencePreset(const std::string& name, const std::string& sequenceText) override
    {
        log.record("addSequencePreset", name, sequenceText);
    }
    void editSequencePreset(const std::string& oldName, const std::string& newName) override
    {
        log.record("editSequencePreset", oldName, newName);
    }
    void deleteSequencePreset(const std::string& name) override { log.record("deleteSequencePreset", name); }
    Backend::SequenceManagement::SequencePresetManager& getSequencePresetManager() override
    {
        Fakes::unavailable("getSequencePresetManager");
    }
    void setFocus() override { log.record("setFocus"); }
    void showProgramMenu() override { log.record("showProgramMenu"); }
    void showDefaultMidiOutputMenu() override { log.record("showDefaultMidiOutputMenu"); }
    void handleRetroRecordBufferSizeChanged(int bytes) override
    {
        log.record("handleRetroRecordBufferSizeChanged", bytes);
    }
    void handleRetroRecordEnabledChanged(bool enabled) override
    {
        log.record("handleRetroRecordEnabledChanged", enabled);
    }
    void handleMidiThruChanged(bool on) override { log.record("handleMidiThruChanged", on); }
    void handleGlobalKeyboardChanged(bool on) override { log.record("handleGlobalKeyboardChanged", on); }
    void handleMouseSensitivityChanged(int sensitivity) override
    {
        log.record("handleMouseSensitivityChanged", sensitivity);
    }
    void handleLargeDisplayFontChanged(bool on) override { log.record("handleLargeDisplayFontChanged", on); }
    void handleClickZoneChannelTransposeChanged(bool on) override
    {
        log.record("handleClickZoneChannelTransposeChanged", on);
    }
    Gui::BraskProxy& getBraskProxy() override { Fakes::unavailable("getBraskProxy"); }
    // Without a core this goes to Fakes::unavailable instead of dereferencing null.
    Backend::PelIF& getPelIF() override
    {
        if (pel == nullptr)
            Fakes::unavailable("getPelIF without a core");
        return *pel;
    }
    std::string getCurrentBankName() const override { return currentBank.getName(); }
    void displayHelp(const std::string& text) override { log.record("displayHelp", text); }
    // All three displayHelp overloads log under one name, so a test tells them apart only by the
    // recorded argument.
    void displayHelp(HWND control) override { log.record("displayHelp", control); }
    void displayHelp(int stringId) override { log.record("displayHelp", stringId); }
    WindowsLib::Rect getMainWindowPosition() const override { return mainWindowPosition; }
    bool isVstPlugin() const override { return vstPlugin; }
    void handleSequencePresetSaved(int result, const std::string& name) override
    {
        log.record("handleSequencePresetSaved", result, name);
    }
    void setSequencePresetDialog(HWND dialog) override { log.record("setSequencePresetDialog", dialog); }

  private:
    // Shared by every showX method: records the operation with the requested state, then stores it
    // in the given screenState flag.
    void showPanel(const char* operation, bool& showing, bool show)
    {
        log.record(operation, show);
        showing = show;
    }
    // Shared by every toggleX method: records the operation alone, then inverts the given
    // screenState flag.
    void togglePanel(const char* operation, bool& showing)
    {
        log.record(operation);
        showing = !showing;
    }
};
