#pragma once

#include "backend/protocol/MidiInputPort.h"
#include "backend/protocol/MidiOutputPort.h"
#include "base/MessageBlocks.h"
#include "base/MessageManager.h"
#include "base/PelPostIF.h"
#include "base/Win32.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Key;
class OnOffToggle;
class RelativeFixedValue;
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
class PelIF;
enum class Setting : int;
struct ScreenState;

namespace MidiEngine
{
class PelMidiMessage;
}

// The core's share of the backend thread. Other threads call the post operations, which post one message
// and return, or the send operations, which also wait until the backend thread has carried the request
// out; the handlers call the core object and free the heap payloads, also when the call finds nothing to
// do. Only one send may be outstanding at a time: they share the master's wait event.
class PelMessageManager final : public MessageManager, public PelPostIF
{
  public:
    // The block's first number; like + 470 and the last one it is accepted and carries nothing.
    static const UINT MSG_FIRST = MessageBlocks::CORE;
    static const UINT MSG_INITIALIZE = MessageBlocks::CORE + 1;
    static const UINT MSG_END = MessageBlocks::CORE + 2;
    static const UINT MSG_SEND_SET_MIDI_INPUT_PORTS = MessageBlocks::CORE + 3;
    static const UINT MSG_SET_MIDI_INPUT_PORTS = MessageBlocks::CORE + 4;
    static const UINT MSG_SEND_SET_MIDI_OUTPUT_PORTS = MessageBlocks::CORE + 5;
    static const UINT MSG_SET_MIDI_OUTPUT_PORTS = MessageBlocks::CORE + 6;
    static const UINT MSG_END_INITIALIZE = MessageBlocks::CORE + 7;
    static const UINT MSG_SEND_CREATE_PEL_GUI = MessageBlocks::CORE + 8;
    static const UINT MSG_SET_LAST_WINDOW_POSITION = MessageBlocks::CORE + 9;
    static const UINT MSG_REMOVE_GUI_WINDOW_HANDLE = MessageBlocks::CORE + 10;
    static const UINT MSG_SET_DOCK_TO_BOTTOM_EDGE = MessageBlocks::CORE + 11;
    static const UINT MSG_SET_DEFAULT_BANK = MessageBlocks::CORE + 12;
    static const UINT MSG_SET_DISPLAY_HEIGHT = MessageBlocks::CORE + 13;
    static const UINT MSG_SET_DISPLAY_NUMBERS = MessageBlocks::CORE + 14;
    static const UINT MSG_SET_LARGE_DISPLAY_FONT = MessageBlocks::CORE + 15;
    static const UINT MSG_SET_DISPLAY_MIDI_INPUT_EVENTS = MessageBlocks::CORE + 16;
    static const UINT MSG_SET_DISPLAY_MIDI_OUTPUT_EVENTS = MessageBlocks::CORE + 17;
    static const UINT MSG_SET_ALWAYS_ON_TOP = MessageBlocks::CORE + 18;
    // wParam: the Setting; lParam: the value.
    static const UINT MSG_CHANGE_SETTING = MessageBlocks::CORE + 19;
    static const UINT MSG_UNUSED_470 = MessageBlocks::CORE + 20;
    static const UINT MSG_LOAD_PROGRAM = MessageBlocks::CORE + 21;
    static const UINT MSG_LOAD_BANK = MessageBlocks::CORE + 22;
    static const UINT MSG_IMPORT_VERSION2_BANK = MessageBlocks::CORE + 23;
    static const UINT MSG_IMPORT_VERSION2_PROGRAM = MessageBlocks::CORE + 24;
    static const UINT MSG_IMPORT_VERSION2_PRESET = MessageBlocks::CORE + 25;
    static const UINT MSG_SAVE_TO_CURRENT_BANK = MessageBlocks::CORE + 26;
    static const UINT MSG_SAVE_TO_BANK = MessageBlocks::CORE + 27;
    static const UINT MSG_SAVE_TO_PROGRAM = MessageBlocks::CORE + 28;
    static const UINT MSG_PLAY_MIDI_VIA_ALLOC = MessageBlocks::CORE + 29;
    static const UINT MSG_PLAY_MIDI_VIA_PARAM = MessageBlocks::CORE + 30;
    static const UINT MSG_ENABLE_MIDI_INPUT = MessageBlocks::CORE + 31;
    static const UINT MSG_ENABLE_MIDI_OUTPUT = MessageBlocks::CORE + 32;
    static const UINT MSG_PROCESS_MIDI_INPUT_EVENT_VIA_PARAM = MessageBlocks::CORE + 33;
    static const UINT MSG_PROCESS_MIDI_INPUT_EVENT_VIA_ALLOC = MessageBlocks::CORE + 34;
    static const UINT MSG_RESET_PEL = MessageBlocks::CORE + 35;
    static const UINT MSG_CHANGE_BANK_SIZE = MessageBlocks::CORE + 36;
    static const UINT MSG_CHANGE_PROGRAM_NAME = MessageBlocks::CORE + 37;
    static const UINT MSG_ADD_SEQUENCE_PRESET = MessageBlocks::CORE + 38;
    static const UINT MSG_CHANGE_PROGRAM = MessageBlocks::CORE + 39;
    static const UINT MSG_CHANGE_DEFAULT_MIDI_OUTPUT = MessageBlocks::CORE + 40;
    static const UINT MSG_SET_SCREEN_STATE = MessageBlocks::CORE + 41;
    static const UINT MSG_SET_USE_SKIN_BORDER = MessageBlocks::CORE + 42;
    static const UINT MSG_TOGGLE_SYSTEM_PANEL = MessageBlocks::CORE + 43;
    static const UINT MSG_SET_RETRO_RECORD_BUFFER_SIZE = MessageBlocks::CORE + 44;
    static const UINT MSG_ENABLE_RETRO_RECORD = MessageBlocks::CORE + 45;
    static const UINT MSG_CHANGE_TEMPO = MessageBlocks::CORE + 46;
    static const UINT MSG_CHANGE_MIDI_THRU = MessageBlocks::CORE + 47;
    static const UINT MSG_CHANGE_GLOBAL_KEYBOARD = MessageBlocks::CORE + 48;
    static const UINT MSG_SET_TEMPO_SOURCE = MessageBlocks::CORE + 49;
    static const UINT MSG_SET_MOUSE_SENSITIVITY = MessageBlocks::CORE + 50;
    static const UINT MSG_SET_TAMSEL_VELOCITY = MessageBlocks::CORE + 51;
    static const UINT MSG_SET_TAMSEL_CHANNEL = MessageBlocks::CORE + 52;
    static const UINT MSG_SET_TAMSEL_STACK_NOTES = MessageBlocks::CORE + 53;
    static const UINT MSG_SET_CLICK_ZONE_CHANNEL_TRANSPOSE = MessageBlocks::CORE + 54;
    static const UINT MSG_LAST = MessageBlocks::CORE + 55;

    PelMessageManager(PelIF& pelCore, MessageManagerMaster& owner);
    PelMessageManager(const PelMessageManager&) = default;
    PelMessageManager(PelMessageManager&&) = default;
    PelMessageManager& operator=(const PelMessageManager&) = delete;
    PelMessageManager& operator=(PelMessageManager&&) = delete;
    ~PelMessageManager() = default;

    bool wantMessage(UINT message) override { return message >= MSG_FIRST && message <= MSG_LAST; }
    void handleMessage(const MSG& msg) override;

    void sendInitialize();
    void sendEnd();
    void sendSetMidiInputPorts(const std::vector<MidiEngine::MidiInputPort>& ports);
    void postSetMidiInputPorts(const std::vector<MidiEngine::MidiInputPort>& ports);
    void sendSetMidiOutputPorts(const std::vector<MidiEngine::MidiOutputPort>& ports);
    void postSetMidiOutputPorts(const std::vector<MidiEngine::MidiOutputPort>& ports);
    void sendEndInitialize();
    // Never answers with a GUI made by an earlier call.
    Gui::PelGuiIF* sendCreatePelGui(bool vstPlugin);
    void postSetLastWindowPosition(const WindowsLib::Rect& position);
    void postRemoveGuiWindowHandle();
    void postSetDockToBottomEdge(bool dock);
    void postSetDefaultBank(const std::string& bankFile);
    void postSetDisplayHeight(int height) override;
    void postSetDisplayNumbers(bool on);
    void postSetLargeDisplayFont(bool on);
    void postSetDisplayMidiInputEvents(bool on);
    void postSetDisplayMidiOutputEvents(bool on);
    void postSetAlwaysOnTop(bool onTop);
    void postLoadProgram(const std::string& file);
    void postLoadBank(const std::string& file);
    void postImportVersion2Bank(const std::string& oldFile, const std::string& newFile, HWND caller);
    void postImportVersion2Program(const std::string& oldFile, const std::string& newFile, HWND caller);
    void postImportVersion2Preset(const std::string& oldFile, const std::string& newFile, HWND caller);
    void postSaveToCurrentBank(int index, HWND caller);
    void postSaveToBank(const std::string& bankFile, HWND caller);
    void postSaveToProgram(const std::string& file, HWND caller);
    // A copy on the heap when the message names a control cell or a tick, else packed.
    void postPlayMidi(const MidiEngine::PelMidiMessage& message);
    void postPlayMidiViaParam(const MidiEngine::PelMidiMessage& message) override;
    void postPlayMidiViaAlloc(const MidiEngine::PelMidiMessage& message);
    void postEnableMidiInput(int port, bool enabled);
    void postEnableMidiOutput(int port, bool enabled);
    // The same choice of form as postPlayMidi.
    void postProcessMidiInputEvent(const MidiEngine::PelMidiMessage& event);
    // For the winmm input callback, which must never wait: an event that finds the backend's queue full (or
    // the thread not running) is dropped and counted (MessageManagerMaster::getDroppedCount).
    bool tryPostProcessMidiInputEvent(const MidiEngine::PelMidiMessage& event);
    void postProcessMidiInputEventViaParam(const MidiEngine::PelMidiMessage& event);
    void postProcessMidiInputEventViaAlloc(const MidiEngine::PelMidiMessage& event);
    void postResetPel();
    void postChangeBankSize(int programCount, HWND caller);
    void postChangeProgramName(const std::string& name);
    void postAddSequencePreset(const std::string& name, const std::string& sequenceText);
    void postChangeProgram(const SelectType& which);
    void postChangeDefaultMidiOutput(const SelectType& which);
    void postSetScreenState(const ScreenState& state);
    void postSetUseSkinBorder(bool useBorder);
    void postToggleSystemPanel();
    void postSetRetroRecordBufferSize(int bytes);
    void postEnableRetroRecord(bool enabled);
    void postChangeTempo(const RelativeFixedValue& tempo, bool notifyGui);
    void postChangeMidiThru(const OnOffToggle& value, bool notifyGui);
    void postChangeGlobalKeyboard(const OnOffToggle& value, bool notifyGui);
    void postSetTempoSource(int source, bool notifyGui);
    void postSetMouseSensitivity(int sensitivity);
    void postSetTamselVelocity(int velocity);
    void postSetTamselChannel(int channel);
    void postSetTamselStackNotes(bool stackNotes);
    void postSetClickZoneChannelTranspose(bool on);
    void postSetting(Setting setting, int value) override;
    // These two post nothing: the core hands the key to the computer-input component on the caller's thread.
    void postKeyDown(const Key& key, bool repeat);
    void postKeyUp(const Key& key);
    bool isBackendRunning() const override;

  private:
    struct Route;

    void post(UINT message, uint64_t wParam, int64_t lParam);
    void postInt(UINT message, int value);
    void postFlag(UINT message, bool flag);
    // Posts and waits for the handler's signal.
    void send(UINT message, uint64_t wParam, int64_t lParam);

    // Each number the manager handles: how its parameters become the arguments of the core's operation.
    static const Route* findRoute(UINT message);
    // The operation with the arguments decoded from wParam and lParam; the decoders free heap payloads.
    template <auto operation, class... Arguments>
    static void call(PelMessageManager& manager, WPARAM, LPARAM);
    template <auto operation> static void importVersion2(PelMessageManager& manager, WPARAM, LPARAM);
    static void createPelGui(PelMessageManager& manager, WPARAM, LPARAM);

    PelIF* core;
    // Written by the backend thread before it wakes the sender, read by the sender after it woke.
    Gui::PelGuiIF* createdGui = nullptr;
};
}  // namespace Backend
