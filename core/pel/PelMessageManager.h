#pragma once

#include "backend/protocol/MidiInputPort.h"
#include "backend/protocol/MidiOutputPort.h"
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
struct ScreenState;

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
    // The block's first number; like + 469, + 470 and the last one it is accepted and carries nothing.
    static const UINT MSG_FIRST = WM_APP + 450;
    static const UINT MSG_INITIALIZE = WM_APP + 451;
    static const UINT MSG_END = WM_APP + 452;
    static const UINT MSG_SEND_SET_MIDI_INPUT_PORTS = WM_APP + 453;
    static const UINT MSG_SET_MIDI_INPUT_PORTS = WM_APP + 454;
    static const UINT MSG_SEND_SET_MIDI_OUTPUT_PORTS = WM_APP + 455;
    static const UINT MSG_SET_MIDI_OUTPUT_PORTS = WM_APP + 456;
    static const UINT MSG_END_INITIALIZE = WM_APP + 457;
    static const UINT MSG_SEND_CREATE_PEL_GUI = WM_APP + 458;
    static const UINT MSG_SET_LAST_WINDOW_POSITION = WM_APP + 459;
    static const UINT MSG_REMOVE_GUI_WINDOW_HANDLE = WM_APP + 460;
    static const UINT MSG_SET_DOCK_TO_BOTTOM_EDGE = WM_APP + 461;
    static const UINT MSG_SET_DEFAULT_BANK = WM_APP + 462;
    static const UINT MSG_SET_DISPLAY_HEIGHT = WM_APP + 463;
    static const UINT MSG_SET_DISPLAY_NUMBERS = WM_APP + 464;
    static const UINT MSG_SET_LARGE_DISPLAY_FONT = WM_APP + 465;
    static const UINT MSG_SET_DISPLAY_MIDI_INPUT_EVENTS = WM_APP + 466;
    static const UINT MSG_SET_DISPLAY_MIDI_OUTPUT_EVENTS = WM_APP + 467;
    static const UINT MSG_SET_ALWAYS_ON_TOP = WM_APP + 468;
    static const UINT MSG_UNUSED_469 = WM_APP + 469;
    static const UINT MSG_UNUSED_470 = WM_APP + 470;
    static const UINT MSG_LOAD_PROGRAM = WM_APP + 471;
    static const UINT MSG_LOAD_BANK = WM_APP + 472;
    static const UINT MSG_IMPORT_VERSION2_BANK = WM_APP + 473;
    static const UINT MSG_IMPORT_VERSION2_PROGRAM = WM_APP + 474;
    static const UINT MSG_IMPORT_VERSION2_PRESET = WM_APP + 475;
    static const UINT MSG_SAVE_TO_CURRENT_BANK = WM_APP + 476;
    static const UINT MSG_SAVE_TO_BANK = WM_APP + 477;
    static const UINT MSG_SAVE_TO_PROGRAM = WM_APP + 478;
    static const UINT MSG_PLAY_MIDI_VIA_ALLOC = WM_APP + 479;
    static const UINT MSG_PLAY_MIDI_VIA_PARAM = WM_APP + 480;
    static const UINT MSG_ENABLE_MIDI_INPUT = WM_APP + 481;
    static const UINT MSG_ENABLE_MIDI_OUTPUT = WM_APP + 482;
    static const UINT MSG_PROCESS_MIDI_INPUT_EVENT_VIA_PARAM = WM_APP + 483;
    static const UINT MSG_PROCESS_MIDI_INPUT_EVENT_VIA_ALLOC = WM_APP + 484;
    static const UINT MSG_RESET_PEL = WM_APP + 485;
    static const UINT MSG_CHANGE_BANK_SIZE = WM_APP + 486;
    static const UINT MSG_CHANGE_PROGRAM_NAME = WM_APP + 487;
    static const UINT MSG_ADD_SEQUENCE_PRESET = WM_APP + 488;
    static const UINT MSG_CHANGE_PROGRAM = WM_APP + 489;
    static const UINT MSG_CHANGE_DEFAULT_MIDI_OUTPUT = WM_APP + 490;
    static const UINT MSG_SET_SCREEN_STATE = WM_APP + 491;
    static const UINT MSG_SET_USE_SKIN_BORDER = WM_APP + 492;
    static const UINT MSG_TOGGLE_SYSTEM_PANEL = WM_APP + 493;
    static const UINT MSG_SET_RETRO_RECORD_BUFFER_SIZE = WM_APP + 494;
    static const UINT MSG_ENABLE_RETRO_RECORD = WM_APP + 495;
    static const UINT MSG_CHANGE_TEMPO = WM_APP + 496;
    static const UINT MSG_CHANGE_MIDI_THRU = WM_APP + 497;
    static const UINT MSG_CHANGE_GLOBAL_KEYBOARD = WM_APP + 498;
    static const UINT MSG_SET_TEMPO_SOURCE = WM_APP + 499;
    static const UINT MSG_SET_MOUSE_SENSITIVITY = WM_APP + 500;
    static const UINT MSG_SET_TAMSEL_VELOCITY = WM_APP + 501;
    static const UINT MSG_SET_TAMSEL_CHANNEL = WM_APP + 502;
    static const UINT MSG_SET_TAMSEL_STACK_NOTES = WM_APP + 503;
    static const UINT MSG_SET_CLICK_ZONE_CHANNEL_TRANSPOSE = WM_APP + 504;
    static const UINT MSG_LAST = WM_APP + 505;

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
    // These two post nothing: the core hands the key to the computer-input component on the caller's thread.
    void postKeyDown(const Key& key, bool repeat);
    void postKeyUp(const Key& key);
    bool isBackendRunning() const override;

  private:
    void post(UINT message, uint64_t wParam, int64_t lParam);
    void postInt(UINT message, int value);
    void postFlag(UINT message, bool flag);
    // Posts and waits for the handler's signal.
    void send(UINT message, uint64_t wParam, int64_t lParam);
    // The request is done: wake the sender.
    void signalSender();

    void handleInitialize(WPARAM wParam, LPARAM lParam);
    void handleEnd(WPARAM wParam, LPARAM lParam);
    void handleSendSetMidiInputPorts(WPARAM wParam, LPARAM lParam);
    void handleSetMidiInputPorts(WPARAM wParam, LPARAM lParam);
    void handleSendSetMidiOutputPorts(WPARAM wParam, LPARAM lParam);
    void handleSetMidiOutputPorts(WPARAM wParam, LPARAM lParam);
    void handleEndInitialize(WPARAM wParam, LPARAM lParam);
    void handleSendCreatePelGui(WPARAM wParam, LPARAM lParam);
    void handleSetLastWindowPosition(WPARAM wParam, LPARAM lParam);
    void handleRemoveGuiWindowHandle(WPARAM wParam, LPARAM lParam);
    void handleSetDockToBottomEdge(WPARAM wParam, LPARAM lParam);
    void handleSetDefaultBank(WPARAM wParam, LPARAM lParam);
    void handleSetDisplayHeight(WPARAM wParam, LPARAM lParam);
    void handleSetDisplayNumbers(WPARAM wParam, LPARAM lParam);
    void handleSetLargeDisplayFont(WPARAM wParam, LPARAM lParam);
    void handleSetDisplayMidiInputEvents(WPARAM wParam, LPARAM lParam);
    void handleSetDisplayMidiOutputEvents(WPARAM wParam, LPARAM lParam);
    void handleSetAlwaysOnTop(WPARAM wParam, LPARAM lParam);
    void handleLoadProgram(WPARAM wParam, LPARAM lParam);
    void handleLoadBank(WPARAM wParam, LPARAM lParam);
    void handleImportVersion2Bank(WPARAM wParam, LPARAM lParam);
    void handleImportVersion2Program(WPARAM wParam, LPARAM lParam);
    void handleImportVersion2Preset(WPARAM wParam, LPARAM lParam);
    void handleSaveToCurrentBank(WPARAM wParam, LPARAM lParam);
    void handleSaveToBank(WPARAM wParam, LPARAM lParam);
    void handleSaveToProgram(WPARAM wParam, LPARAM lParam);
    void handlePlayMidiViaAlloc(WPARAM wParam, LPARAM lParam);
    void handlePlayMidiViaParam(WPARAM wParam, LPARAM lParam);
    void handleEnableMidiInput(WPARAM wParam, LPARAM lParam);
    void handleEnableMidiOutput(WPARAM wParam, LPARAM lParam);
    void handleProcessMidiInputEventViaParam(WPARAM wParam, LPARAM lParam);
    void handleProcessMidiInputEventViaAlloc(WPARAM wParam, LPARAM lParam);
    void handleResetPel(WPARAM wParam, LPARAM lParam);
    void handleChangeBankSize(WPARAM wParam, LPARAM lParam);
    void handleChangeProgramName(WPARAM wParam, LPARAM lParam);
    void handleAddSequencePreset(WPARAM wParam, LPARAM lParam);
    void handleChangeProgram(WPARAM wParam, LPARAM lParam);
    void handleChangeDefaultMidiOutput(WPARAM wParam, LPARAM lParam);
    void handleSetScreenState(WPARAM wParam, LPARAM lParam);
    void handleSetUseSkinBorder(WPARAM wParam, LPARAM lParam);
    void handleToggleSystemPanel(WPARAM wParam, LPARAM lParam);
    void handleSetRetroRecordBufferSize(WPARAM wParam, LPARAM lParam);
    void handleEnableRetroRecord(WPARAM wParam, LPARAM lParam);
    void handleChangeTempo(WPARAM wParam, LPARAM lParam);
    void handleChangeMidiThru(WPARAM wParam, LPARAM lParam);
    void handleChangeGlobalKeyboard(WPARAM wParam, LPARAM lParam);
    void handleSetTempoSource(WPARAM wParam, LPARAM lParam);
    void handleSetMouseSensitivity(WPARAM wParam, LPARAM lParam);
    void handleSetTamselVelocity(WPARAM wParam, LPARAM lParam);
    void handleSetTamselChannel(WPARAM wParam, LPARAM lParam);
    void handleSetTamselStackNotes(WPARAM wParam, LPARAM lParam);
    void handleSetClickZoneChannelTranspose(WPARAM wParam, LPARAM lParam);

    PelIF* core;
    // Written by the backend thread before it wakes the sender, read by the sender after it woke.
    Gui::PelGuiIF* createdGui = nullptr;
};
}  // namespace Backend
