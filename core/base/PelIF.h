/*
 * Declares the abstract core interface with forward declarations only, so its users need none of
 * the component headers, and every operation is pure virtual. Callers reach each component
 * (oscillators, joystick, computer input, MIDI input, layers, zones) through a getter for its
 * manager and one for its message manager. They drive the rest with set, show, toggle, load, save
 * and change requests. The comments before groups of operations name the thread a call belongs on.
 * Operations taking an HWND caller are the work behind the busy dialogs, whose posting
 * counterparts in PelPostIF report completion to that window.
 */
#pragma once

#include "base/Win32.h"

#include <string>
#include <vector>

// Only references and pointers to these types appear below, so incomplete declarations are enough
// and the header compiles without their definitions.
class Key;
class MessageManagerMaster;
class NoteToggle;
class OnOffToggle;
class RelativeFixedValue;
class SelectControlType;
class SelectType;

namespace WindowsLib
{
class Rect;
}

namespace Gui
{
class PelGuiIF;
}

namespace Backend
{
// An opaque enum declaration with its underlying type fixed to int is a complete type, which lets
// changeSetting take it by value without the list of settings.
enum class Setting : int;
struct Bank;
class PelMessageManager;
struct Program;
class RegistrySettings;
struct ScreenState;

namespace ComputerInput
{
class ComputerInputManager;
class ComputerInputMessageManager;
}  // namespace ComputerInput
namespace Controls
{
class ControlManager;
class ControlMessageManager;
}  // namespace Controls
namespace Display
{
class DisplayMessageManager;
}
namespace Joystick
{
class JoystickManager;
class JoystickMessageManager;
}  // namespace Joystick
namespace Layers
{
class LayerManager;
class LayerMessageManager;
}  // namespace Layers
namespace MidiEngine
{
class MidiEnginePostIF;
struct MidiInputPort;
struct MidiOutputPort;
class PelMidiMessage;
}  // namespace MidiEngine
namespace MidiInput
{
class MidiInputManager;
class MidiInputMessageManager;
}  // namespace MidiInput
namespace Oscillators
{
class OscManager;
class OscMessageManager;
}  // namespace Oscillators
namespace Recorder
{
class RetroRecorderMessageManager;
}
namespace SequenceManagement
{
class SequencePresetManager;
}
namespace Zones
{
struct Zone;
class ZoneManager;
class ZoneMessageManager;
}  // namespace Zones

// The core object as the host, the GUI, the components, the functions and the translations see it.
// The host is built against the same declaration, so the order of the operations must not change.
// Unless noted, an operation runs on the backend thread.
class PelIF
{
  public:
    PelIF() = default;
    PelIF(const PelIF&) = default;
    PelIF& operator=(const PelIF&) = default;
    // Virtual so that deleting the core through a PelIF pointer runs the implementation's
    // destructor.
    virtual ~PelIF() = default;

    // No thread is noted for these lifecycle calls, so by the class comment they run on the
    // backend thread.
    virtual void initialize() = 0;
    virtual void endInitialize() = 0;
    virtual void end() = 0;
    // Host, UI thread.
    virtual void startMessageThread() = 0;
    virtual void stopMessageThread() = 0;
    // Any thread; null while there is no GUI window.
    virtual HWND getGuiWindowHandle() = 0;
    // GUI, UI thread.
    virtual void setGuiWindowHandle(HWND window) = 0;
    // The reference getters hand out objects the implementation keeps; unlike createPelGui, a
    // reference passes no ownership to the caller.
    virtual PelMessageManager& getPelMessageManager() = 0;
    // The engine's message manager, as what may be posted to it.
    virtual MidiEngine::MidiEnginePostIF& getMidiEngineMessageManager() = 0;
    // Unlike the engine's, the control message manager is returned as its full class rather than a
    // narrower posting interface.
    virtual Controls::ControlMessageManager& getControlMessageManager() = 0;
    virtual void setLastWindowPosition(const WindowsLib::Rect& position) = 0;
    virtual void removeGuiWindowHandle() = 0;
    virtual void setDockToBottomEdge(bool dock) = 0;
    virtual void setDefaultBank(const std::string& bankFile) = 0;
    virtual void setMouseSensitivity(int sensitivity) = 0;
    // The port lists are passed as whole vectors; the getters return them by value, so a caller's
    // list is a copy that later changes in the core do not update.
    virtual void setMidiInputPorts(const std::vector<MidiEngine::MidiInputPort>& ports) = 0;
    virtual void setMidiOutputPorts(const std::vector<MidiEngine::MidiOutputPort>& ports) = 0;
    virtual std::vector<MidiEngine::MidiInputPort> getMidiInputPorts() = 0;
    virtual std::vector<MidiEngine::MidiOutputPort> getMidiOutputPorts() = 0;
    virtual void enableMidiInput(int port, bool enabled) = 0;
    virtual void enableMidiOutput(int port, bool enabled) = 0;
    virtual void processMidiInputEvent(const MidiEngine::PelMidiMessage& event) = 0;
    virtual void loadProgram(const std::string& file) = 0;
    virtual void loadProgramByIndex(int index) = 0;
    virtual void loadProgramFromString(const std::string& xmlText, int index) = 0;
    virtual void loadBank(const std::string& file) = 0;
    // The three imports take an old and a new name plus the window to answer; in PelPostIF's
    // matching post for the preset import, the second name is the preset name.
    virtual void importVersion2Bank(const std::string& oldFile, const std::string& newFile, HWND caller) = 0;
    virtual void importVersion2Program(const std::string& oldFile, const std::string& newFile,
                                       HWND caller) = 0;
    virtual void importVersion2Preset(const std::string& oldFile, const std::string& newFile,
                                      HWND caller) = 0;
    // Saving carries the calling window too, matching the busy-dialog posts in PelPostIF.
    virtual void saveToCurrentBank(int index, HWND caller) = 0;
    virtual void saveToBank(const std::string& bankFile, HWND caller) = 0;
    virtual void saveToProgram(const std::string& file, HWND caller) = 0;
    virtual std::string getProgramAsString() = 0;
    virtual void setAlwaysOnTop(bool onTop) = 0;
    virtual void setUseSkinBorder(bool useBorder) = 0;
    virtual void showSystemPanel(bool show) = 0;
    // Each panel has a show taking an explicit state and a toggle taking none; the same pair
    // repeats for the display, help, output, CC, layer, zone, oscillator, joystick, computer
    // input, MIDI input and control panels.
    virtual void toggleSystemPanel() = 0;
    virtual void setDisplayHeight(int height) = 0;
    virtual void setDisplayNumbers(bool on) = 0;
    virtual void setLargeDisplayFont(bool on) = 0;
    virtual void setDisplayMidiInputEvents(bool on) = 0;
    virtual void setDisplayMidiOutputEvents(bool on) = 0;
    virtual void showDisplay(bool show) = 0;
    virtual void toggleDisplay() = 0;
    virtual void showHelp(bool show) = 0;
    virtual void toggleHelp() = 0;
    virtual void showOutput(bool show) = 0;
    virtual void toggleOutput() = 0;
    virtual void showCc(bool show) = 0;
    virtual void toggleCc() = 0;
    virtual void showLayer(bool show) = 0;
    virtual void toggleLayer() = 0;
    virtual void showZone(bool show) = 0;
    virtual void toggleZone() = 0;
    virtual void showSaveDialog() = 0;
    // Plays the message from within the calling handler, unlike postPlayMidi further down, which
    // queues it behind the handler's changes.
    virtual void playMidi(const MidiEngine::PelMidiMessage& message) = 0;
    virtual void moveWindow(const RelativeFixedValue& x, const RelativeFixedValue& y) = 0;
    virtual Oscillators::OscManager& getOscManager() = 0;
    virtual Oscillators::OscMessageManager& getOscMessageManager() = 0;
    virtual void showOsc(bool show) = 0;
    virtual void toggleOsc() = 0;
    virtual Joystick::JoystickManager& getJoystickManager() = 0;
    virtual Joystick::JoystickMessageManager& getJoystickMessageManager() = 0;
    virtual void showJoystick(bool show) = 0;
    virtual void toggleJoystick() = 0;
    // Zone lists are returned by value, so each call gives the caller its own copy; the
    // computer-input and MIDI-input zone getters do the same.
    virtual std::vector<Zones::Zone> getJoystickZones() = 0;
    virtual ComputerInput::ComputerInputManager& getComputerInputManager() = 0;
    virtual ComputerInput::ComputerInputMessageManager& getComputerInputMessageManager() = 0;
    virtual void showComputerInput(bool show) = 0;
    virtual void toggleComputerInput() = 0;
    // GUI, UI thread.
    virtual void keyDown(const Key& key, bool repeat) = 0;
    virtual void keyUp(const Key& key) = 0;
    virtual void loadComputerInputPreset(const std::string& name) = 0;
    virtual std::vector<Zones::Zone> getComputerInputZones() = 0;
    virtual MidiInput::MidiInputManager& getMidiInputManager() = 0;
    virtual MidiInput::MidiInputMessageManager& getMidiInputMessageManager() = 0;
    virtual void showMidiInput(bool show) = 0;
    virtual void toggleMidiInput() = 0;
    virtual std::vector<Zones::Zone> getMidiInputZones() = 0;
    virtual Controls::ControlManager& getControlManager() = 0;
    virtual void showControl(bool show) = 0;
    virtual void toggleControl() = 0;
    virtual Layers::LayerManager& getLayerManager() = 0;
    virtual Layers::LayerMessageManager& getLayerMessageManager() = 0;
    virtual Zones::ZoneManager& getZoneManager() = 0;
    virtual Zones::ZoneMessageManager& getZoneMessageManager() = 0;
    // Any thread.
    virtual Display::DisplayMessageManager& getDisplayMessageManager() = 0;
    // Non-const references, so a caller can change the current bank or program in place, as it can
    // the screen state from getScreenState.
    virtual Bank& getCurrentBank() = 0;
    virtual Program& getCurrentProgram() = 0;
    // Host clock thread.
    virtual void playTimeSlice(int fromTick, int toTick) = 0;
    virtual RegistrySettings& getRegistrySettings() = 0;
    virtual MessageManagerMaster& getMessageManagerMaster() = 0;
    virtual int getTempo() = 0;
    virtual int getTempoSource() = 0;
    // notifyGui chooses whether the change is echoed to the GUI; the matching PelPostIF posts
    // carry the same flag.
    virtual void changeTempo(const RelativeFixedValue& tempo, bool notifyGui) = 0;
    // Only the low 8 bits count, as a signed value.
    virtual void setTempoSource(int source, bool notifyGui) = 0;
    virtual void refreshZones() = 0;
    virtual void resetPel() = 0;
    // Like the saves, the bank resize carries the calling window for the busy dialog.
    virtual void changeBankSize(int programCount, HWND caller) = 0;
    virtual void changeProgramName(const std::string& name) = 0;
    virtual SequenceManagement::SequencePresetManager& getSequencePresetManager() = 0;
    virtual void addSequencePreset(const std::string& name, const std::string& sequenceText) = 0;
    // These three address a control through a SelectControlType and the following ones address a
    // program, output, zone or layer through a SelectType; RelativeFixedValue, OnOffToggle and
    // NoteToggle carry the new value.
    virtual void selectControl(const SelectControlType& which) = 0;
    virtual void changeControl(const SelectControlType& which, const RelativeFixedValue& value) = 0;
    virtual void sendControlData(const SelectControlType& which) = 0;
    virtual void changeProgram(const SelectType& which) = 0;
    virtual void changeDefaultMidiOutput(const SelectType& which) = 0;
    virtual void showProgramMenu() = 0;
    virtual void selectZone(const SelectType& which) = 0;
    virtual void changeZoneTranspose(const SelectType& which, const RelativeFixedValue& value) = 0;
    virtual void showDefaultMidiOutputMenu() = 0;
    virtual void setScreenState(const ScreenState& state) = 0;
    virtual ScreenState& getScreenState() = 0;
    virtual Recorder::RetroRecorderMessageManager& getRetroRecorderMessageManager() = 0;
    virtual void setRetroRecordBufferSize(int bytes) = 0;
    virtual void enableRetroRecord(bool enabled) = 0;
    virtual void changeMidiThru(const OnOffToggle& value, bool notifyGui) = 0;
    virtual void changeGlobalKeyboard(const OnOffToggle& value, bool notifyGui) = 0;
    virtual void dataSelectLayer(const SelectType& which) = 0;
    virtual void editSelectLayer(const SelectType& which) = 0;
    virtual void changeLayerTranspose(const SelectType& which, const RelativeFixedValue& value) = 0;
    virtual void changeLayerVelocity(const SelectType& which, const RelativeFixedValue& value) = 0;
    virtual void changeLayerMute(const SelectType& which, const OnOffToggle& value) = 0;
    virtual void changeLayerMono(const SelectType& which, const OnOffToggle& value) = 0;
    virtual void changeLayerSolo(const SelectType& which, const OnOffToggle& value) = 0;
    virtual void changeLayerNoteToggle(const SelectType& which, const NoteToggle& value) = 0;
    // The caller owns the GUI object.
    virtual Gui::PelGuiIF* createPelGui(bool vstPlugin) = 0;
    // Host, any thread.
    virtual void appendDisplayText(const std::string& text) = 0;
    virtual void setTamselVelocity(int velocity) = 0;
    virtual void setTamselChannel(int channel) = 0;
    virtual void setTamselStackNotes(bool stackNotes) = 0;
    virtual void setClickZoneChannelTranspose(bool on) = 0;
    // Backend thread: plays the message once the current handler has returned, through the backend thread's
    // own queue, so that it comes after everything the handler changes (the MIDI-input translations).
    virtual void postPlayMidi(const MidiEngine::PelMidiMessage& message) = 0;
    // Backend thread.
    virtual void loadMidiInputPreset(const std::string& name) = 0;
    // Each preset loader takes the preset's name, where loadProgram and loadBank take a file.
    virtual void loadControlPreset(const std::string& name) = 0;
    virtual void loadJoystickInputPreset(const std::string& name) = 0;
    // Backend thread: a flag or number of the settings table, stored, echoed to the GUI when its row says so
    // and handed to what uses it in the backend. The setters above are this for their own settings. A number
    // of no setting, and a text or rectangle setting, change nothing.
    virtual void changeSetting(Setting setting, int value) = 0;
};
}  // namespace Backend
