/*
 * Stands in for the core object behind Backend::PelIF so that code under test can run without a
 * backend. Each operation appends one "name(arg, arg)" line to the shared log, which tests then
 * compare as text. A few setters also store their value in a public member, which the matching
 * getter reads back. playMidi, postPlayMidi and processMidiInputEvent keep whole messages as well.
 * Getters of managers end the run through Fakes::unavailable, and subclasses such as
 * DisplayLogFakePel and FakeGuiPel override just the ones they provide.
 */
#pragma once

#include "backend/programs/ScreenState.h"
#include "backend/protocol/Bank.h"
#include "backend/protocol/MidiInputPort.h"
#include "backend/protocol/MidiOutputPort.h"
#include "backend/protocol/Program.h"
#include "backend/zones/Zone.h"
#include "base/Key.h"
#include "base/NoteToggle.h"
#include "base/OnOffToggle.h"
#include "base/PelIF.h"
#include "base/PelMidiMessage.h"
#include "base/Rect.h"
#include "base/RegistrySettings.h"
#include "base/RelativeFixedValue.h"
#include "base/SelectControlType.h"
#include "base/SelectType.h"
#include "fakes/CallLog.h"

#include <mutex>
#include <string>
#include <vector>

// A core object that records every operation it is asked to do. The value getters answer from the public
// members, which tests fill; setters of those values also store them. Getters of components and message
// managers are not available here; ThreadedFakePel answers the core's and the engine's message managers.
class FakePel : public Backend::PelIF
{
  public:
    using MidiInputPort = Backend::MidiEngine::MidiInputPort;
    using MidiOutputPort = Backend::MidiEngine::MidiOutputPort;
    using PelMidiMessage = Backend::MidiEngine::PelMidiMessage;
    using Zone = Backend::Zones::Zone;

    // Every recorded operation lands here in call order, and CallLog locks it, so the fake's
    // methods may be called from several threads. Argument text comes from Fakes::argText: a
    // string is quoted, and a handle is shown as "hwnd:" and hex digits.
    Fakes::CallLog log;

    // Written by setGuiWindowHandle and reset to null by removeGuiWindowHandle; reading it through
    // getGuiWindowHandle is not logged.
    HWND guiWindowHandle = nullptr;
    // Replaced whole by setMidiInputPorts; enableMidiInput only logs and leaves the entries'
    // enabled flags as they are.
    std::vector<MidiInputPort> midiInputPorts;
    std::vector<MidiOutputPort> midiOutputPorts;
    // No operation writes these three lists; tests fill them, and each getter returns a copy.
    std::vector<Zone> joystickZones;
    std::vector<Zone> computerInputZones;
    std::vector<Zone> midiInputZones;
    // Handed out by reference, so changes made by the code under test show up here. The log
    // records a bank by its path and a program by its name.
    Backend::Bank currentBank;
    Backend::Program currentProgram;
    Backend::RegistrySettings registrySettings;
    // Stored by setScreenState, and handed out by reference from getScreenState.
    Backend::ScreenState screenState;
    // getProgramAsString returns exactly this text, so it stays empty until a test sets it.
    std::string programAsString;
    // What createPelGui hands out; the caller owns it.
    Gui::PelGuiIF* pelGuiToCreate = nullptr;
    // Full copies of the messages, for tests that look beyond their text form; read them once the
    // threads that call the fake have stopped.
    std::vector<PelMidiMessage> playedMessages;
    // Appended by processMidiInputEvent while messageMutex is held.
    std::vector<PelMidiMessage> midiInputEvents;

    // The lifecycle calls are only logged; no thread starts and no state changes, so a test can
    // check their order in the log.
    void initialize() override { log.record("initialize"); }
    void endInitialize() override { log.record("endInitialize"); }
    void end() override { log.record("end"); }
    void startMessageThread() override { log.record("startMessageThread"); }
    void stopMessageThread() override { log.record("stopMessageThread"); }
    HWND getGuiWindowHandle() override { return guiWindowHandle; }
    void setGuiWindowHandle(HWND window) override
    {
        // The call is logged before the value is stored, so the log keeps every handle set, even
        // ones later replaced.
        log.record("setGuiWindowHandle", window);
        guiWindowHandle = window;
    }
    // Fakes::unavailable is [[noreturn]]: it reports a test failure and aborts, so these getters
    // need no return statement.
    Backend::PelMessageManager& getPelMessageManager() override
    {
        Fakes::unavailable("getPelMessageManager");
    }
    Backend::MidiEngine::MidiEnginePostIF& getMidiEngineMessageManager() override
    {
        Fakes::unavailable("getMidiEngineMessageManager");
    }
    Backend::Controls::ControlMessageManager& getControlMessageManager() override
    {
        Fakes::unavailable("getControlMessageManager");
    }
    // Logged as "left,top,right,bottom" and not stored anywhere.
    void setLastWindowPosition(const WindowsLib::Rect& position) override
    {
        log.record("setLastWindowPosition", position);
    }
    void removeGuiWindowHandle() override
    {
        log.record("removeGuiWindowHandle");
        // After this, getGuiWindowHandle answers null until the next setGuiWindowHandle.
        guiWindowHandle = nullptr;
    }
    void setDockToBottomEdge(bool dock) override { log.record("setDockToBottomEdge", dock); }
    void setDefaultBank(const std::string& bankFile) override { log.record("setDefaultBank", bankFile); }
    void setMouseSensitivity(int sensitivity) override { log.record("setMouseSensitivity", sensitivity); }
    void setMidiInputPorts(const std::vector<MidiInputPort>& ports) override
    {
        // For example, one port with index 0, name A, enabled, is logged as
        // "setMidiInputPorts([0:A:on])".
        log.record("setMidiInputPorts", ports);
        midiInputPorts = ports;
    }
    void setMidiOutputPorts(const std::vector<MidiOutputPort>& ports) override
    {
        log.record("setMidiOutputPorts", ports);
        midiOutputPorts = ports;
    }
    // Returns a copy, so the caller cannot change the stored ports through it.
    std::vector<MidiInputPort> getMidiInputPorts() override { return midiInputPorts; }
    std::vector<MidiOutputPort> getMidiOutputPorts() override { return midiOutputPorts; }
    void enableMidiInput(int port, bool enabled) override { log.record("enableMidiInput", port, enabled); }
    void enableMidiOutput(int port, bool enabled) override { log.record("enableMidiOutput", port, enabled); }
    void processMidiInputEvent(const PelMidiMessage& event) override
    {
        // The message is logged first and stored second, under two different mutexes, so a reader
        // may see the log line before the vector holds the message.
        log.record("processMidiInputEvent", event);
        std::lock_guard<std::mutex> lock(messageMutex);
        midiInputEvents.push_back(event);
    }
    void loadProgram(const std::string& file) override { log.record("loadProgram", file); }
    void loadProgramByIndex(int index) override { log.record("loadProgramByIndex", index); }
    // The whole XML text is logged in quotes, so a test compares it exactly, character for
    // character.
    void loadProgramFromString(const std::string& xmlText, int index) override
    {
        log.record("loadProgramFromString", xmlText, index);
    }
    void loadBank(const std::string& file) override { log.record("loadBank", file); }
    void importVersion2Bank(const std::string& oldFile, const std::string& newFile, HWND caller) override
    {
        log.record("importVersion2Bank", oldFile, newFile, caller);
    }
    void importVersion2Program(const std::string& oldFile, const std::string& newFile, HWND caller) override
    {
        log.record("importVersion2Program", oldFile, newFile, caller);
    }
    void importVersion2Preset(const std::string& oldFile, const std::string& newFile, HWND caller) override
    {
        log.record("importVersion2Preset", oldFile, newFile, caller);
    }
    // The caller's window is logged in hex, so a test that wants to match it must know the handle
    // value.
    void saveToCurrentBank(int index, HWND caller) override
    {
        log.record("saveToCurrentBank", index, caller);
    }
    void saveToBank(const std::string& bankFile, HWND caller) override
    {
        log.record("saveToBank", bankFile, caller);
    }
    void saveToProgram(const std::string& file, HWND caller) override
    {
        log.record("saveToProgram", file, caller);
    }
    std::string getProgramAsString() override { return programAsString; }
    void setAlwaysOnTop(bool onTop) override { log.record("setAlwaysOnTop", onTop); }
    void setUseSkinBorder(bool useBorder) override { log.record("setUseSkinBorder", useBorder); }
    void showSystemPanel(bool show) override { log.record("showSystemPanel", show); }
    void toggleSystemPanel() override { log.record("toggleSystemPanel"); }
    void setDisplayHeight(int height) override { log.record("setDisplayHeight", height); }
    void setDisplayNumbers(bool on) override { log.record("setDisplayNumbers", on); }
    void setLargeDisplayFont(bool on) override { log.record("setLargeDisplayFont", on); }
    void setDisplayMidiInputEvents(bool on) override { log.record("setDisplayMidiInputEvents", on); }
    void setDisplayMidiOutputEvents(bool on) override { log.record("setDisplayMidiOutputEvents", on); }
    void showDisplay(bool show) override { log.record("showDisplay", show); }
    void toggleDisplay() override { log.record("toggleDisplay"); }
    void showHelp(bool show) override { log.record("showHelp", show); }
    void toggleHelp() override { log.record("toggleHelp"); }
    void showOutput(bool show) override { log.record("showOutput", show); }
    void toggleOutput() override { log.record("toggleOutput"); }
    void showCc(bool show) override { log.record("showCc", show); }
    void toggleCc() override { log.record("toggleCc"); }
    void showLayer(bool show) override { log.record("showLayer", show); }
    void toggleLayer() override { log.record("toggleLayer"); }
    void showZone(bool show) override { log.record("showZone", show); }
    void toggleZone() override { log.record("toggleZone"); }
    void showSaveDialog() override { log.record("showSaveDialog"); }
    void playMidi(const PelMidiMessage& message) override
    {
        // The log keeps the message's event name, both data bytes, channel and output; the full
        // message goes to playedMessages.
        log.record("playMidi", message);
        std::lock_guard<std::mutex> lock(messageMutex);
        playedMessages.push_back(message);
    }
    void moveWindow(const RelativeFixedValue& x, const RelativeFixedValue& y) override
    {
        log.record("moveWindow", x, y);
    }
    // FakeGuiPel answers this one and the other oscillator, layer and zone getters with real
    // managers.
    Backend::Oscillators::OscManager& getOscManager() override { Fakes::unavailable("getOscManager"); }
    Backend::Oscillators::OscMessageManager& getOscMessageManager() override
    {
        Fakes::unavailable("getOscMessageManager");
    }
    void showOsc(bool show) override { log.record("showOsc", show); }
    void toggleOsc() override { log.record("toggleOsc"); }
    Backend::Joystick::JoystickManager& getJoystickManager() override
    {
        Fakes::unavailable("getJoystickManager");
    }
    Backend::Joystick::JoystickMessageManager& getJoystickMessageManager() override
    {
        Fakes::unavailable("getJoystickMessageManager");
    }
    void showJoystick(bool show) override { log.record("showJoystick", show); }
    void toggleJoystick() override { log.record("toggleJoystick"); }
    std::vector<Zone> getJoystickZones() override { return joystickZones; }
    Backend::ComputerInput::ComputerInputManager& getComputerInputManager() override
    {
        Fakes::unavailable("getComputerInputManager");
    }
    Backend::ComputerInput::ComputerInputMessageManager& getComputerInputMessageManager() override
    {
        Fakes::unavailable("getComputerInputMessageManager");
    }
    void showComputerInput(bool show) override { log.record("showComputerInput", show); }
    void toggleComputerInput() override { log.record("toggleComputerInput"); }
    // Key, like the other XmlItem arguments, is logged in its XML form.
    void keyDown(const Key& key, bool repeat) override { log.record("keyDown", key, repeat); }
    void keyUp(const Key& key) override { log.record("keyUp", key); }
    void loadMidiInputPreset(const std::string& name) override { log.record("loadMidiInputPreset", name); }
    void loadControlPreset(const std::string& name) override { log.record("loadControlPreset", name); }
    void loadJoystickInputPreset(const std::string& name) override
    {
        log.record("loadJoystickInputPreset", name);
    }
    void changeSetting(Backend::Setting setting, int value) override
    {
        // The setting appears under its registry name, or as "setting N" when the number is no
        // setting.
        log.record("changeSetting", setting, value);
    }
    void loadComputerInputPreset(const std::string& name) override
    {
        log.record("loadComputerInputPreset", name);
    }
    std::vector<Zone> getComputerInputZones() override { return computerInputZones; }
    Backend::MidiInput::MidiInputManager& getMidiInputManager() override
    {
        Fakes::unavailable("getMidiInputManager");
    }
    Backend::MidiInput::MidiInputMessageManager& getMidiInputMessageManager() override
    {
        Fakes::unavailable("getMidiInputMessageManager");
    }
    void showMidiInput(bool show) override { log.record("showMidiInput", show); }
    void toggleMidiInput() override { log.record("toggleMidiInput"); }
    std::vector<Zone> getMidiInputZones() override { return midiInputZones; }
    Backend::Controls::ControlManager& getControlManager() override
    {
        Fakes::unavailable("getControlManager");
    }
    void showControl(bool show) override { log.record("showControl", show); }
    void toggleControl() override { log.record("toggleControl"); }
    Backend::Layers::LayerManager& getLayerManager() override { Fakes::unavailable("getLayerManager"); }
    Backend::Layers::LayerMessageManager& getLayerMessageManager() override
    {
        Fakes::unavailable("getLayerMessageManager");
    }
    Backend::Zones::ZoneManager& getZoneManager() override { Fakes::unavailable("getZoneManager"); }
    Backend::Zones::ZoneMessageManager& getZoneMessageManager() override
    {
        Fakes::unavailable("getZoneMessageManager");
    }
    // DisplayLogFakePel overrides this getter with a real display log.
    Backend::Display::DisplayMessageManager& getDisplayMessageManager() override
    {
        Fakes::unavailable("getDisplayMessageManager");
    }
    Backend::Bank& getCurrentBank() override { return currentBank; }
    Backend::Program& getCurrentProgram() override { return currentProgram; }
    // Only logged: no MIDI is produced for the slice.
    void playTimeSlice(int fromTick, int toTick) override { log.record("playTimeSlice", fromTick, toTick); }
    Backend::RegistrySettings& getRegistrySettings() override { return registrySettings; }
    // FakeGuiPel overrides this with a master whose thread has already ended.
    MessageManagerMaster& getMessageManagerMaster() override
    {
        Fakes::unavailable("getMessageManagerMaster");
    }
    // Both tempo getters read the current program, so a test sets them through currentProgram;
    // changeTempo and setTempoSource leave those fields unchanged.
    int getTempo() override { return currentProgram.tempo; }
    int getTempoSource() override { return currentProgram.tempoSource; }
    void changeTempo(const RelativeFixedValue& tempo, bool notifyGui) override
    {
        // The tempo is logged in its XML form, together with the notify flag.
        log.record("changeTempo", tempo, notifyGui);
    }
    void setTempoSource(int source, bool notifyGui) override
    {
        log.record("setTempoSource", source, notifyGui);
    }
    void refreshZones() override { log.record("refreshZones"); }
    void resetPel() override { log.record("resetPel"); }
    void changeBankSize(int programCount, HWND caller) override
    {
        log.record("changeBankSize", programCount, caller);
    }
    void changeProgramName(const std::string& name) override { log.record("changeProgramName", name); }
    Backend::SequenceManagement::SequencePresetManager& getSequencePresetManager() override
    {
        Fakes::unavailable("getSequencePresetManager");
    }
    void addSequencePreset(const std::string& name, const std::string& sequenceText) override
    {
        log.record("addSequencePreset", name, sequenceText);
    }
    void selectControl(const SelectControlType& which) override { log.record("selectControl", which); }
    void changeControl(const SelectControlType& which, const RelativeFixedValue& value) override
    {
        log.record("changeControl", which, value);
    }
    void sendControlData(const SelectControlType& which) override { log.record("sendControlData", which); }
    void changeProgram(const SelectType& which) override { log.record("changeProgram", which); }
    void changeDefaultMidiOutput(const SelectType& which) override
    {
        log.record("changeDefaultMidiOutput", which);
    }
    void showProgramMenu() override { log.record("showProgramMenu"); }
    void selectZone(const SelectType& which) override { log.record("selectZone", which); }
    void changeZoneTranspose(const SelectType& which, const RelativeFixedValue& value) override
    {
        log.record("changeZoneTranspose", which, value);
    }
    void showDefaultMidiOutputMenu() override { log.record("showDefaultMidiOutputMenu"); }
    void setScreenState(const Backend::ScreenState& state) override
    {
        // The state is logged as twelve digits, one per flag in a fixed order starting with system
        // and ending with zone; with only those two flags set it reads "100000000001".
        log.record("setScreenState", state);
        screenState = state;
    }
    Backend::ScreenState& getScreenState() override { return screenState; }
    Backend::Recorder::RetroRecorderMessageManager& getRetroRecorderMessageManager() override
    {
        Fakes::unavailable("getRetroRecorderMessageManager");
    }
    void setRetroRecordBufferSize(int bytes) override { log.record("setRetroRecordBufferSize", bytes); }
    void enableRetroRecord(bool enabled) override { log.record("enableRetroRecord", enabled); }
    void changeMidiThru(const OnOffToggle& value, bool notifyGui) override
    {
        // Only logged: no member keeps the MIDI thru state.
        log.record("changeMidiThru", value, notifyGui);
    }
    void changeGlobalKeyboard(const OnOffToggle& value, bool notifyGui) override
    {
        log.record("changeGlobalKeyboard", value, notifyGui);
    }
    void dataSelectLayer(const SelectType& which) override { log.record("dataSelectLayer", which); }
    void editSelectLayer(const SelectType& which) override { log.record("editSelectLayer", which); }
    void changeLayerTranspose(const SelectType& which, const RelativeFixedValue& value) override
    {
        log.record("changeLayerTranspose", which, value);
    }
    void changeLayerVelocity(const SelectType& which, const RelativeFixedValue& value) override
    {
        log.record("changeLayerVelocity", which, value);
    }
    void changeLayerMute(const SelectType& which, const OnOffToggle& value) override
    {
        log.record("changeLayerMute", which, value);
    }
    void changeLayerMono(const SelectType& which, const OnOffToggle& value) override
    {
        log.record("changeLayerMono", which, value);
    }
    void changeLayerSolo(const SelectType& which, const OnOffToggle& value) override
    {
        log.record("changeLayerSolo", which, value);
    }
    void changeLayerNoteToggle(const SelectType& which, const NoteToggle& value) override
    {
        log.record("changeLayerNoteToggle", which, value);
    }
    // Hands out whatever the test placed in pelGuiToCreate and clears it, so a second call returns
    // null unless the test sets it again; the pointer passes to the caller.
    Gui::PelGuiIF* createPelGui(bool vstPlugin) override
    {
        log.record("createPelGui", vstPlugin);
        Gui::PelGuiIF* created = pelGuiToCreate;
        pelGuiToCreate = nullptr;
        return created;
    }
    void appendDisplayText(const std::string& text) override { log.record("appendDisplayText", text); }
    void setTamselVelocity(int velocity) override { log.record("setTamselVelocity", velocity); }
    void setTamselChannel(int channel) override { log.record("setTamselChannel", channel); }
    void setTamselStackNotes(bool stackNotes) override { log.record("setTamselStackNotes", stackNotes); }
    void setClickZoneChannelTranspose(bool on) override { log.record("setClickZoneChannelTranspose", on); }
    // Recorded as played too: what a handler posts to play after it.
    void postPlayMidi(const PelMidiMessage& message) override
    {
        // It is logged under its own name, so count("playMidi") and count("postPlayMidi") stay
        // apart, while playedMessages holds messages from both.
        log.record("postPlayMidi", message);
        std::lock_guard<std::mutex> lock(messageMutex);
        playedMessages.push_back(message);
    }

  private:
    // Guards playedMessages and midiInputEvents while they are appended. It is private, so tests
    // cannot take it and must read those vectors after the calling threads have stopped.
    std::mutex messageMutex;
};
