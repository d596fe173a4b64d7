#pragma once

#include "backend/display/DisplayLog.h"
#include "backend/engine/MidiEngine.h"
#include "backend/layers/LayerManager.h"
#include "backend/oscillators/OscManager.h"
#include "backend/programs/ComponentSection.h"
#include "backend/programs/ProgramSections.h"
#include "backend/programs/ScreenState.h"
#include "backend/programs/Version2Blocks.h"
#include "backend/programs/Version2Importer.h"
#include "backend/protocol/Bank.h"
#include "backend/protocol/MidiInputPort.h"
#include "backend/protocol/MidiOutputPort.h"
#include "backend/protocol/Program.h"
#include "backend/recorder/RetroRecorder.h"
#include "backend/sequences/SequencePresetManager.h"
#include "backend/zones/ZoneManager.h"
#include "backend/zones/ZoneMessageManager.h"
#include "base/MessageManagerMaster.h"
#include "base/PelIF.h"
#include "base/PresetFolder.h"
#include "base/RegistrySettings.h"
#include "base/Win32.h"
#include "inputs/controls/ControlManager.h"
#include "inputs/joystick/JoystickManager.h"
#include "inputs/keyboard/ComputerInputManager.h"
#include "midiinput/manager/MidiInputManager.h"
#include "pel/PelMessageManager.h"

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

class XmlElement;

namespace Backend
{
// The root of the backend: owns the backend thread, the settings, the current bank and program, the port
// lists, the engine, the display log and every component. Its state changes on the backend thread only,
// so it has no lock of its own. Made on the heap by PelFactory only.
class Pel final : public PelIF
{
  public:
    static const char* const VERSION;

    Pel(const std::string& productName, MidiEngine::MidiPlayer& player, bool keepRecorderFiles);
    ~Pel() override;

    Pel(const Pel&) = delete;
    Pel& operator=(const Pel&) = delete;

    // Every byte of the object starts as zero before construction.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory) noexcept;

    // "Software\Quenby Software\<product name>\<version>" under HKEY_CURRENT_USER.
    std::string getRegistryKey() const;
    static std::string getVersionString() { return VERSION; }
    MidiEngine::MidiEngine& getMidiEngine() { return engine; }
    Recorder::RetroRecorder& getRetroRecorder() { return recorder; }

    void initialize() override;
    void endInitialize() override;
    void end() override;
    void startMessageThread() override;
    void stopMessageThread() override;
    HWND getGuiWindowHandle() override { return guiWindow.load(); }
    void setGuiWindowHandle(HWND window) override { guiWindow.store(window); }
    PelMessageManager& getPelMessageManager() override { return pelMessageManager; }
    MidiEngine::MidiEngineMessageManager& getMidiEngineMessageManager() override
    {
        return engine.getMessageManager();
    }
    Controls::ControlMessageManager& getControlMessageManager() override
    {
        return controlManager.getMessageManager();
    }
    void setLastWindowPosition(const WindowsLib::Rect& position) override;
    void removeGuiWindowHandle() override { guiWindow.store(nullptr); }
    void setDockToBottomEdge(bool dock) override;
    void setDefaultBank(const std::string& bankFile) override;
    void setMouseSensitivity(int sensitivity) override;
    void setMidiInputPorts(const std::vector<MidiEngine::MidiInputPort>& ports) override;
    void setMidiOutputPorts(const std::vector<MidiEngine::MidiOutputPort>& ports) override;
    std::vector<MidiEngine::MidiInputPort> getMidiInputPorts() override { return midiInputPorts; }
    std::vector<MidiEngine::MidiOutputPort> getMidiOutputPorts() override { return midiOutputPorts; }
    void enableMidiInput(int port, bool enabled) override;
    void enableMidiOutput(int port, bool enabled) override;
    void processMidiInputEvent(const MidiEngine::PelMidiMessage& event) override;
    void loadProgram(const std::string& file) override;
    void loadProgramByIndex(int index) override;
    void loadProgramFromString(const std::string& xmlText, int index) override;
    void loadBank(const std::string& file) override;
    void importVersion2Bank(const std::string& oldFile, const std::string& newFile, HWND caller) override;
    void importVersion2Program(const std::string& oldFile, const std::string& newFile, HWND caller) override;
    void importVersion2Preset(const std::string& oldFile, const std::string& newFile, HWND caller) override;
    void saveToCurrentBank(int index, HWND caller) override;
    void saveToBank(const std::string& bankFile, HWND caller) override;
    void saveToProgram(const std::string& file, HWND caller) override;
    std::string getProgramAsString() override;
    void setAlwaysOnTop(bool onTop) override;
    void setUseSkinBorder(bool useBorder) override;
    void showSystemPanel(bool show) override;
    void toggleSystemPanel() override;
    void setDisplayHeight(int height) override;
    void setDisplayNumbers(bool on) override;
    void setLargeDisplayFont(bool on) override;
    void setDisplayMidiInputEvents(bool on) override;
    void setDisplayMidiOutputEvents(bool on) override;
    void showDisplay(bool show) override;
    void toggleDisplay() override;
    void showHelp(bool show) override;
    void toggleHelp() override;
    void showOutput(bool show) override;
    void toggleOutput() override;
    void showCc(bool show) override;
    void toggleCc() override;
    void showLayer(bool show) override;
    void toggleLayer() override;
    void showZone(bool show) override;
    void toggleZone() override;
    void showSaveDialog() override;
    void playMidi(const MidiEngine::PelMidiMessage& message) override;
    void moveWindow(const RelativeFixedValue& x, const RelativeFixedValue& y) override;
    Oscillators::OscManager& getOscManager() override { return oscManager; }
    Oscillators::OscMessageManager& getOscMessageManager() override { return oscManager.getMessageManager(); }
    void showOsc(bool show) override;
    void toggleOsc() override;
    Joystick::JoystickManager& getJoystickManager() override { return joystickManager; }
    Joystick::JoystickMessageManager& getJoystickMessageManager() override
    {
        return joystickManager.getMessageManager();
    }
    void showJoystick(bool show) override;
    void toggleJoystick() override;
    std::vector<Zones::Zone> getJoystickZones() override { return joystickManager.getZones(); }
    ComputerInput::ComputerInputManager& getComputerInputManager() override { return computerInputManager; }
    ComputerInput::ComputerInputMessageManager& getComputerInputMessageManager() override
    {
        return computerInputManager.getMessageManager();
    }
    void showComputerInput(bool show) override;
    void toggleComputerInput() override;
    void keyDown(const Key& key, bool repeat) override;
    void keyUp(const Key& key) override;
    void loadComputerInputPreset(const std::string& name) override;
    void loadMidiInputPreset(const std::string& name) override;
    void loadControlPreset(const std::string& name) override;
    void loadJoystickInputPreset(const std::string& name) override;
    std::vector<Zones::Zone> getComputerInputZones() override { return computerInputManager.getZones(); }
    MidiInput::MidiInputManager& getMidiInputManager() override { return midiInputManager; }
    MidiInput::MidiInputMessageManager& getMidiInputMessageManager() override
    {
        return midiInputManager.getMessageManager();
    }
    void showMidiInput(bool show) override;
    void toggleMidiInput() override;
    std::vector<Zones::Zone> getMidiInputZones() override { return midiInputManager.getZones(); }
    Controls::ControlManager& getControlManager() override { return controlManager; }
    void showControl(bool show) override;
    void toggleControl() override;
    Layers::LayerManager& getLayerManager() override { return layerManager; }
    Layers::LayerMessageManager& getLayerMessageManager() override
    {
        return layerManager.getMessageManager();
    }
    Zones::ZoneManager& getZoneManager() override { return zoneManager; }
    Zones::ZoneMessageManager& getZoneMessageManager() override { return zoneMessageManager; }
    Display::DisplayMessageManager& getDisplayMessageManager() override
    {
        return displayLog.getMessageManager();
    }
    Bank& getCurrentBank() override { return currentBank; }
    Program& getCurrentProgram() override { return currentProgram; }
    void playTimeSlice(int fromTick, int toTick) override { engine.playTimeSlice(fromTick, toTick); }
    RegistrySettings& getRegistrySettings() override { return settings; }
    MessageManagerMaster& getMessageManagerMaster() override { return master; }
    int getTempo() override { return currentProgram.tempo; }
    int getTempoSource() override { return currentProgram.tempoSource; }
    void changeTempo(const RelativeFixedValue& tempo, bool notifyGui) override;
    void setTempoSource(int source, bool notifyGui) override;
    void refreshZones() override { zoneManager.refreshZones(); }
    void resetPel() override;
    void changeBankSize(int programCount, HWND caller) override;
    void changeProgramName(const std::string& name) override;
    SequenceManagement::SequencePresetManager& getSequencePresetManager() override { return sequencePresets; }
    void addSequencePreset(const std::string& name, const std::string& sequenceText) override;
    void selectControl(const SelectControlType& which) override;
    void changeControl(const SelectControlType& which, const RelativeFixedValue& value) override;
    void sendControlData(const SelectControlType& which) override;
    void changeProgram(const SelectType& which) override;
    void changeDefaultMidiOutput(const SelectType& which) override;
    void showProgramMenu() override;
    void selectZone(const SelectType& which) override;
    void changeZoneTranspose(const SelectType& which, const RelativeFixedValue& value) override;
    void showDefaultMidiOutputMenu() override;
    // The engine posts oscillator values only while the oscillator screen shows.
    void setScreenState(const ScreenState& state) override;
    ScreenState& getScreenState() override { return screenState; }
    Recorder::RetroRecorderMessageManager& getRetroRecorderMessageManager() override
    {
        return recorder.getMessageManager();
    }
    void setRetroRecordBufferSize(int bytes) override;
    void enableRetroRecord(bool enabled) override;
    void changeMidiThru(const OnOffToggle& value, bool notifyGui) override;
    void changeGlobalKeyboard(const OnOffToggle& value, bool notifyGui) override;
    void dataSelectLayer(const SelectType& which) override;
    void editSelectLayer(const SelectType& which) override;
    void changeLayerTranspose(const SelectType& which, const RelativeFixedValue& value) override;
    void changeLayerVelocity(const SelectType& which, const RelativeFixedValue& value) override;
    void changeLayerMute(const SelectType& which, const OnOffToggle& value) override;
    void changeLayerMono(const SelectType& which, const OnOffToggle& value) override;
    void changeLayerSolo(const SelectType& which, const OnOffToggle& value) override;
    void changeLayerNoteToggle(const SelectType& which, const NoteToggle& value) override;
    Gui::PelGuiIF* createPelGui(bool vstPlugin) override;
    void appendDisplayText(const std::string& text) override;
    void setTamselVelocity(int velocity) override;
    void setTamselChannel(int channel) override;
    void setTamselStackNotes(bool stackNotes) override;
    void setClickZoneChannelTranspose(bool on) override;
    void postPlayMidi(const MidiEngine::PelMidiMessage& message) override;
    void changeSetting(Setting setting, int value) override;

    // The default output after the host reported its outputs: the stored one while it is enabled (or
    // beyond the list), else the GS wavetable synth on a first start, else the first enabled output.
    void chooseDefaultMidiOutput();
    // Stores the port and tells the engine and the GUI.
    void setDefaultMidiOutput(int port);

    // The sections of a program and the blocks of a version-2 program, one registration per component.
    ProgramSections& getProgramSections() { return programSections; }
    const Version2Blocks& getVersion2Blocks() const { return version2Blocks; }

    // The common loader of loadProgram and loadProgramByIndex.
    void loadProgramFile(const std::string& path, int index);
    // Makes the program at index of a bank's root element (the first program of a program file) current.
    void loadProgramFromRoot(const XmlElement& root, bool programFile, int index);
    // The bank file becomes current with the program names under one root; the program at the current index
    // is read from the other root (its first program when onlyProgram).
    void takeBank(const std::string& file, const XmlElement& names, const XmlElement& programs,
                  bool onlyProgram);
    // Reads a Program element into the components; returns the program record.
    Program readProgram(const XmlElement& element, int index);
    // The current program as one Program element.
    void writeProgram(std::ostream& out);
    // Splices the current program into a copy of the current bank at index, writes it to target and makes
    // target the current bank; the window is told in every case, the only one that acts on the result.
    void saveIntoBank(const std::string& target, int index, HWND window);

  private:
    // What one component brings to the core object, joined in the order the master asks the managers, the
    // sections are written and reset, and the version-2 blocks are read.
    struct Component
    {
        MessageManager* messages;
        // Its section of a program, and how it resets when a program lacks that section.
        const char* section;
        ComponentSection::Reader read;
        ComponentSection::Writer write;
        ComponentSection::Resetter reset;
        // Refreshed when the backend starts; null: none.
        PresetFolder* presets;
        // The first character of its version-2 block's lines; 0: it takes no version-2 data.
        char version2Letter;
        const char* version2PresetKind;
        Version2Blocks::Maker makeVersion2Block;
    };
    void join(const Component& component);

    // A window message to the GUI, only while it has a window.
    void postToGui(UINT message, int value);
    // What the backend's threads do with a changed setting; the rest read the settings when they need them.
    void useSetting(Setting setting, int value);
    // Before a program changes: the engine falls silent and the GUI clears its keyboards.
    void resetForProgram(int index);
    // The new program's tempo and tempo source to the engine, the record to the GUI.
    void announceProgram();
    void startDisplayLog();
    Version2Importer makeImporter();
    // The input whose MIDI clock drives the tempo: the program's tempo source while that input is usable,
    // else the internal clock (-1).
    int getClockSource() const;
    // Tells the engine when the input that drives the clock changed with the port list.
    void followClockSource();

    std::string productName;
    std::atomic<HWND> guiWindow{nullptr};
    MessageManagerMaster master;
    PelMessageManager pelMessageManager;
    RegistrySettings settings;
    Bank currentBank;
    Program currentProgram;
    std::vector<MidiEngine::MidiInputPort> midiInputPorts;
    std::vector<MidiEngine::MidiOutputPort> midiOutputPorts;
    MidiEngine::MidiEngine engine;
    Display::DisplayLog displayLog;
    Recorder::RetroRecorder recorder;
    Oscillators::OscManager oscManager;
    // Its constructor starts the joystick polling thread, which its destruction stops.
    Joystick::JoystickManager joystickManager;
    ComputerInput::ComputerInputManager computerInputManager;
    MidiInput::MidiInputManager midiInputManager;
    Controls::ControlManager controlManager;
    Layers::LayerManager layerManager;
    Zones::ZoneManager zoneManager;
    Zones::ZoneMessageManager zoneMessageManager;
    SequenceManagement::SequencePresetManager sequencePresets;
    ScreenState screenState;
    ProgramSections programSections;
    Version2Blocks version2Blocks;
    std::vector<PresetFolder*> presetFolders;
    // What the engine was last told to follow.
    int clockSource = -1;
    // The host has handed its inputs over at least once.
    bool inputPortsKnown = false;
};
}  // namespace Backend
