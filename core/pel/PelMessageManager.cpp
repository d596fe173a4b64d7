/*
 * Carries calls into the core object as window messages whose two parameters, wParam and lParam,
 * hold the arguments. Each post or send method packs its arguments: small values go in the
 * parameters themselves, and larger ones go into heap objects handed to the master, whose pointers
 * travel in a parameter. handleMessage looks each message number up in a static route table. The
 * row's decoders turn the two parameters back into typed arguments and call the matching PelIF
 * method on the core. For rows marked SEND, the handler then signals the master's wait event, and
 * a sender that waits on it can read results such as createdGui. Key presses skip the queue and
 * call the core directly.
 */
#include "pel/PelMessageManager.h"

#include "backend/programs/ImportVersion2Request.h"
#include "backend/programs/ScreenState.h"
#include "base/Key.h"
#include "base/MessageManagerMaster.h"
#include "base/OnOffToggle.h"
#include "base/PelIF.h"
#include "base/PelMidiMessage.h"
#include "base/Rect.h"
#include "base/RelativeFixedValue.h"
#include "base/SelectType.h"
#include "base/SettingRows.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Backend
{
using MidiEngine::MidiInputPort;
using MidiEngine::MidiOutputPort;
using MidiEngine::PelMidiMessage;

namespace
{
// Reads only the low 32 bits and reinterprets them as signed, undoing fromInt: fromInt(-1) gives
// all 64 bits set, whose low half 0xFFFFFFFF comes back as -1.
int32_t toInt(WPARAM wParam)
{
    return static_cast<int32_t>(static_cast<uint32_t>(wParam & 0xFFFFFFFFu));
}

// Sign-extends through int64, so negative ints survive in the unsigned parameter and toInt
// recovers them from the low half.
uint64_t fromInt(int value)
{
    return static_cast<uint64_t>(static_cast<int64_t>(value));
}

// A window travels as its pointer value in lParam; LWindow casts it back.
int64_t fromWindow(HWND window)
{
    return static_cast<int64_t>(reinterpret_cast<intptr_t>(window));
}

// The packed form carries neither a cell nor a tick; a channel message keeps its type without the channel.
PelMidiMessage unpack(WPARAM wParam, LPARAM lParam)
{
    // The low byte of wParam is the MIDI status byte.
    const unsigned char type = static_cast<unsigned char>(wParam & 0xFF);
    // Status 0x93 becomes 0x90, while a system status such as 0xF8 stays whole; every bit of
    // wParam above the low byte passes unchanged.
    const uint64_t cleaned = (wParam & ~uint64_t{0xFF}) | (type >= 0xF0 ? type : (type & 0xF0));
    // lParam passes through as the message's second word without change.
    return PelMidiMessage(cleaned, static_cast<int64_t>(lParam));
}

// The decoders of the arguments: each is built from wParam and lParam and turns into one argument. A heap
// payload is owned by its decoder, so that it goes once the operation returned, whatever it did.
template <class T> class Decoded
{
  public:
    // Holds the decoded value itself, so an inline argument needs no allocation.
    explicit Decoded(T decoded)
        : value(std::move(decoded))
    {
    }
    // Lets call pass the decoder straight to a PelIF method taking const T&; the decoder is a
    // temporary, so the reference lasts until the call's full expression ends.
    operator const T&() const { return value; }

  private:
    T value;
};

// A bool travels as 0 or 1; an int in the low 32 bits.
struct WFlag : Decoded<bool>
{
    // Any nonzero wParam reads as true, which matches postFlag's 1 or 0.
    WFlag(WPARAM wParam, LPARAM)
        : Decoded(wParam != 0)
    {
    }
};
struct LFlag : Decoded<bool>
{
    // Pairs with posters that put a flag in lParam, such as postEnableMidiInput and
    // postChangeTempo.
    LFlag(WPARAM, LPARAM lParam)
        : Decoded(lParam != 0)
    {
    }
};
struct WInt : Decoded<int>
{
    WInt(WPARAM wParam, LPARAM)
        : Decoded(toInt(wParam))
    {
    }
};
struct LInt : Decoded<int>
{
    // lParam is cut to its low 32 bits like wParam, so postSetting's value comes back unchanged:
    // -3 is sent as the int64 -3, and its low half reads back as -3.
    LInt(WPARAM, LPARAM lParam)
        : Decoded(toInt(static_cast<WPARAM>(lParam)))
    {
    }
};
// A tempo source: the low byte, signed.
struct WLowByte : Decoded<int>
{
    // postSetTempoSource sends the whole int, but only the low byte returns. Only sources in
    // -128..127 survive: -1 is sent as all ones, and 0xFF reads back as -1.
    WLowByte(WPARAM wParam, LPARAM)
        : Decoded(static_cast<signed char>(wParam & 0xFF))
    {
    }
};
struct LWindow : Decoded<HWND>
{
    // Undoes fromInt's partner fromWindow, giving the handle the poster passed.
    LWindow(WPARAM, LPARAM lParam)
        : Decoded(reinterpret_cast<HWND>(lParam))
    {
    }
};
struct WToggle : Decoded<OnOffToggle>
{
    // Rebuilds the toggle from the mode number that postChangeMidiThru or postChangeGlobalKeyboard
    // took from getMode().
    WToggle(WPARAM wParam, LPARAM)
        : Decoded(OnOffToggle(toInt(wParam)))
    {
    }
};
struct WSetting : Decoded<Setting>
{
    // The enum comes back from the int postSetting made with static_cast<int>.
    WSetting(WPARAM wParam, LPARAM)
        : Decoded(static_cast<Setting>(toInt(wParam)))
    {
    }
};
struct Packed : Decoded<PelMidiMessage>
{
    // The in-parameter form of a MIDI message, made from the getWparam and getLparam values of the
    // message that was posted.
    Packed(WPARAM wParam, LPARAM lParam)
        : Decoded(unpack(wParam, lParam))
    {
    }
};
template <class T> class Heap
{
  public:
    // Takes ownership of the pointer in the parameter. The parameter must hold an object made by
    // new T, as std::make_unique makes at the poster, because unique_ptr frees it with delete.
    explicit Heap(std::uintptr_t param)
        : payload(reinterpret_cast<T*>(param))
    {
    }
    // Every message of a route using this decoder must carry a live T.
    operator const T&() const { return *payload; }

  private:
    std::unique_ptr<T> payload;
};
// Payload in wParam, the form master->postPayload and sendPayload fill. A row's decoder must name
// the same parameter the poster used, or it reads the other one.
template <class T> struct WHeap : Heap<T>
{
    WHeap(WPARAM wParam, LPARAM)
        : Heap<T>(static_cast<std::uintptr_t>(wParam))
    {
    }
};
// Payload in lParam, the form master->postLParamPayload fills, and the second payload of
// postPayloads.
template <class T> struct LHeap : Heap<T>
{
    LHeap(WPARAM, LPARAM lParam)
        : Heap<T>(static_cast<std::uintptr_t>(lParam))
    {
    }
};

// Whether the poster waits until the handler ran.
const bool POST = false;
const bool SEND = true;

using MidiInputPorts = std::vector<MidiInputPort>;
using MidiOutputPorts = std::vector<MidiOutputPort>;
}  // namespace

// One table row: a message number, the function that decodes it and calls the core, and whether a
// sender is waiting.
struct PelMessageManager::Route
{
    UINT message;
    // A plain function pointer, so each row is a stateless template instance chosen at compile
    // time.
    void (*handle)(PelMessageManager& manager, WPARAM wParam, LPARAM lParam);
    bool send;
};

// Builds one decoder per listed argument type, each from the same wParam and lParam. The
// MSG_CHANGE_SETTING row calls core->changeSetting with the setting from the low 32 bits of wParam
// and the value from the low 32 bits of lParam. Heap payloads are freed when these temporaries
// die, after the call; operations without arguments leave both parameters unused.
template <auto operation, class... Arguments>
void PelMessageManager::call(PelMessageManager& manager, [[maybe_unused]] WPARAM wParam,
                             [[maybe_unused]] LPARAM lParam)
{
    (manager.core->*operation)(Arguments(wParam, lParam)...);
}

// The three import routes share one lParam payload that holds all three arguments, which call
// cannot map onto three parameters.
template <auto operation>
void PelMessageManager::importVersion2(PelMessageManager& manager, WPARAM, LPARAM lParam)
{
    // The 0 fills LHeap's unused wParam slot. The decoder lives to the end of the function, so the
    // request stays valid through the call and is freed afterwards.
    const LHeap<ImportVersion2Request> decoded(0, lParam);
    const ImportVersion2Request& request = decoded;
    (manager.core->*operation)(request.oldFile, request.newFile, request.caller);
}

// The result cannot go back through the message, so it is stored in createdGui for
// sendCreatePelGui to read. This relies on the row being SEND, so the caller has waited for it.
void PelMessageManager::createPelGui(PelMessageManager& manager, WPARAM wParam, LPARAM)
{
    manager.createdGui = manager.core->createPelGui(wParam != 0);
}

// Searches linearly through a table built on the first call; the first row with the number wins,
// and an unknown number gives null.
const PelMessageManager::Route* PelMessageManager::findRoute(UINT message)
{
    // Each row's decoders must match how its poster packs the message. postSaveToBank puts the
    // string payload in wParam and the window in lParam, so its row reads WHeap<std::string> and
    // LWindow. The SEND and POST variants of the port lists reach the same operation and differ
    // only in whether the caller waits.
    static const Route ROUTES[] = {
        {MSG_INITIALIZE, &call<&PelIF::initialize>, SEND},
        {MSG_END, &call<&PelIF::end>, SEND},
        {MSG_SEND_SET_MIDI_INPUT_PORTS, &call<&PelIF::setMidiInputPorts, WHeap<MidiInputPorts>>, SEND},
        {MSG_SET_MIDI_INPUT_PORTS, &call<&PelIF::setMidiInputPorts, WHeap<MidiInputPorts>>, POST},
        {MSG_SEND_SET_MIDI_OUTPUT_PORTS, &call<&PelIF::setMidiOutputPorts, WHeap<MidiOutputPorts>>, SEND},
        {MSG_SET_MIDI_OUTPUT_PORTS, &call<&PelIF::setMidiOutputPorts, WHeap<MidiOutputPorts>>, POST},
        {MSG_END_INITIALIZE, &call<&PelIF::endInitialize>, SEND},
        {MSG_SEND_CREATE_PEL_GUI, &createPelGui, SEND},
        {MSG_SET_LAST_WINDOW_POSITION, &call<&PelIF::setLastWindowPosition, LHeap<WindowsLib::Rect>>, POST},
        {MSG_REMOVE_GUI_WINDOW_HANDLE, &call<&PelIF::removeGuiWindowHandle>, POST},
        {MSG_SET_DOCK_TO_BOTTOM_EDGE, &call<&PelIF::setDockToBottomEdge, WFlag>, POST},
        {MSG_SET_DEFAULT_BANK, &call<&PelIF::setDefaultBank, LHeap<std::string>>, POST},
        {MSG_SET_DISPLAY_HEIGHT, &call<&PelIF::setDisplayHeight, WInt>, POST},
        {MSG_SET_DISPLAY_NUMBERS, &call<&PelIF::setDisplayNumbers, WFlag>, POST},
        {MSG_SET_LARGE_DISPLAY_FONT, &call<&PelIF::setLargeDisplayFont, WFlag>, POST},
        {MSG_SET_DISPLAY_MIDI_INPUT_EVENTS, &call<&PelIF::setDisplayMidiInputEvents, WFlag>, POST},
        {MSG_SET_DISPLAY_MIDI_OUTPUT_EVENTS, &call<&PelIF::setDisplayMidiOutputEvents, WFlag>, POST},
        {MSG_SET_ALWAYS_ON_TOP, &call<&PelIF::setAlwaysOnTop, WFlag>, POST},
        {MSG_CHANGE_SETTING, &call<&PelIF::changeSetting, WSetting, LInt>, POST},
        {MSG_LOAD_PROGRAM, &call<&PelIF::loadProgram, WHeap<std::string>>, POST},
        {MSG_LOAD_BANK, &call<&PelIF::loadBank, WHeap<std::string>>, POST},
        {MSG_IMPORT_VERSION2_BANK, &importVersion2<&PelIF::importVersion2Bank>, POST},
        {MSG_IMPORT_VERSION2_PROGRAM, &importVersion2<&PelIF::importVersion2Program>, POST},
        {MSG_IMPORT_VERSION2_PRESET, &importVersion2<&PelIF::importVersion2Preset>, POST},
        {MSG_SAVE_TO_CURRENT_BANK, &call<&PelIF::saveToCurrentBank, WInt, LWindow>, POST},
        {MSG_SAVE_TO_BANK, &call<&PelIF::saveToBank, WHeap<std::string>, LWindow>, POST},
        {MSG_SAVE_TO_PROGRAM, &call<&PelIF::saveToProgram, WHeap<std::string>, LWindow>, POST},
        {MSG_PLAY_MIDI_VIA_ALLOC, &call<&PelIF::playMidi, WHeap<PelMidiMessage>>, POST},
        {MSG_PLAY_MIDI_VIA_PARAM, &call<&PelIF::playMidi, Packed>, POST},
        {MSG_ENABLE_MIDI_INPUT, &call<&PelIF::enableMidiInput, WInt, LFlag>, POST},
        {MSG_ENABLE_MIDI_OUTPUT, &call<&PelIF::enableMidiOutput, WInt, LFlag>, POST},
        {MSG_PROCESS_MIDI_INPUT_EVENT_VIA_PARAM, &call<&PelIF::processMidiInputEvent, Packed>, POST},
        {MSG_PROCESS_MIDI_INPUT_EVENT_VIA_ALLOC, &call<&PelIF::processMidiInputEvent, WHeap<PelMidiMessage>>,
         POST},
        {MSG_RESET_PEL, &call<&PelIF::resetPel>, POST},
        {MSG_CHANGE_BANK_SIZE, &call<&PelIF::changeBankSize, WInt, LWindow>, POST},
        {MSG_CHANGE_PROGRAM_NAME, &call<&PelIF::changeProgramName, LHeap<std::string>>, POST},
        {MSG_ADD_SEQUENCE_PRESET, &call<&PelIF::addSequencePreset, WHeap<std::string>, LHeap<std::string>>,
         POST},
        {MSG_CHANGE_PROGRAM, &call<&PelIF::changeProgram, WHeap<SelectType>>, POST},
        {MSG_CHANGE_DEFAULT_MIDI_OUTPUT, &call<&PelIF::changeDefaultMidiOutput, WHeap<SelectType>>, POST},
        {MSG_SET_SCREEN_STATE, &call<&PelIF::setScreenState, WHeap<ScreenState>>, POST},
        {MSG_SET_USE_SKIN_BORDER, &call<&PelIF::setUseSkinBorder, WFlag>, POST},
        {MSG_TOGGLE_SYSTEM_PANEL, &call<&PelIF::toggleSystemPanel>, POST},
        {MSG_SET_RETRO_RECORD_BUFFER_SIZE, &call<&PelIF::setRetroRecordBufferSize, WInt>, POST},
        {MSG_ENABLE_RETRO_RECORD, &call<&PelIF::enableRetroRecord, WFlag>, POST},
        {MSG_CHANGE_TEMPO, &call<&PelIF::changeTempo, WHeap<RelativeFixedValue>, LFlag>, POST},
        {MSG_CHANGE_MIDI_THRU, &call<&PelIF::changeMidiThru, WToggle, LFlag>, POST},
        {MSG_CHANGE_GLOBAL_KEYBOARD, &call<&PelIF::changeGlobalKeyboard, WToggle, LFlag>, POST},
        {MSG_SET_TEMPO_SOURCE, &call<&PelIF::setTempoSource, WLowByte, LFlag>, POST},
        {MSG_SET_MOUSE_SENSITIVITY, &call<&PelIF::setMouseSensitivity, WInt>, POST},
        {MSG_SET_TAMSEL_VELOCITY, &call<&PelIF::setTamselVelocity, WInt>, POST},
        {MSG_SET_TAMSEL_CHANNEL, &call<&PelIF::setTamselChannel, WInt>, POST},
        {MSG_SET_TAMSEL_STACK_NOTES, &call<&PelIF::setTamselStackNotes, WFlag>, POST},
        {MSG_SET_CLICK_ZONE_CHANNEL_TRANSPOSE, &call<&PelIF::setClickZoneChannelTranspose, WFlag>, POST},
    };
    for (const Route& route : ROUTES)
    {
        if (route.message == message)
            return &route;
    }
    return nullptr;
}

// In Pel this manager is a member of the core object it points to, so the core outlives it.
PelMessageManager::PelMessageManager(PelIF& pelCore, MessageManagerMaster& owner)
    : MessageManager(owner)
    , core(&pelCore)
{
}

bool PelMessageManager::isBackendRunning() const
{
    return master->isRunning();
}

// Queues the message and returns without waiting for the handler.
void PelMessageManager::post(UINT message, uint64_t wParam, int64_t lParam)
{
    master->postMessage(message, wParam, lParam);
}

// Goes through fromInt so the handler's toInt recovers negative values.
void PelMessageManager::postInt(UINT message, int value)
{
    post(message, fromInt(value), 0);
}

void PelMessageManager::postFlag(UINT message, bool flag)
{
    post(message, flag ? 1 : 0, 0);
}

// Pairs with the SetEvent that handleMessage raises for SEND rows.
void PelMessageManager::send(UINT message, uint64_t wParam, int64_t lParam)
{
    master->sendMessage(message, wParam, lParam);
}

// Sent rather than posted, matching its SEND row, so the caller continues only after initialize
// ran.
void PelMessageManager::sendInitialize()
{
    send(MSG_INITIALIZE, 0, 0);
}

void PelMessageManager::sendEnd()
{
    send(MSG_END, 0, 0);
}

// The ports are copied into a heap vector that the handler's WHeap frees.
void PelMessageManager::sendSetMidiInputPorts(const std::vector<MidiInputPort>& ports)
{
    master->sendPayload(MSG_SEND_SET_MIDI_INPUT_PORTS, std::make_unique<std::vector<MidiInputPort>>(ports));
}

// The copy matters more here: the caller does not wait, so its vector may be gone before the
// handler runs.
void PelMessageManager::postSetMidiInputPorts(const std::vector<MidiInputPort>& ports)
{
    master->postPayload(MSG_SET_MIDI_INPUT_PORTS, std::make_unique<std::vector<MidiInputPort>>(ports));
}

void PelMessageManager::sendSetMidiOutputPorts(const std::vector<MidiOutputPort>& ports)
{
    master->sendPayload(MSG_SEND_SET_MIDI_OUTPUT_PORTS, std::make_unique<std::vector<MidiOutputPort>>(ports));
}

void PelMessageManager::postSetMidiOutputPorts(const std::vector<MidiOutputPort>& ports)
{
    master->postPayload(MSG_SET_MIDI_OUTPUT_PORTS, std::make_unique<std::vector<MidiOutputPort>>(ports));
}

void PelMessageManager::sendEndInitialize()
{
    send(MSG_END_INITIALIZE, 0, 0);
}

// Clearing first means the result is null unless this send's handler stored a GUI.
Gui::PelGuiIF* PelMessageManager::sendCreatePelGui(bool vstPlugin)
{
    createdGui = nullptr;
    send(MSG_SEND_CREATE_PEL_GUI, vstPlugin ? 1 : 0, 0);
    return createdGui;
}

void PelMessageManager::postSetLastWindowPosition(const WindowsLib::Rect& position)
{
    // An lParam payload, matching the LHeap<WindowsLib::Rect> decoder in its row.
    master->postLParamPayload(MSG_SET_LAST_WINDOW_POSITION, std::make_unique<WindowsLib::Rect>(position));
}

void PelMessageManager::postRemoveGuiWindowHandle()
{
    post(MSG_REMOVE_GUI_WINDOW_HANDLE, 0, 0);
}

void PelMessageManager::postSetDockToBottomEdge(bool dock)
{
    postFlag(MSG_SET_DOCK_TO_BOTTOM_EDGE, dock);
}

void PelMessageManager::postSetDefaultBank(const std::string& bankFile)
{
    master->postLParamPayload(MSG_SET_DEFAULT_BANK, std::make_unique<std::string>(bankFile));
}

void PelMessageManager::postSetDisplayHeight(int height)
{
    postInt(MSG_SET_DISPLAY_HEIGHT, height);
}

void PelMessageManager::postSetDisplayNumbers(bool on)
{
    postFlag(MSG_SET_DISPLAY_NUMBERS, on);
}

void PelMessageManager::postSetLargeDisplayFont(bool on)
{
    postFlag(MSG_SET_LARGE_DISPLAY_FONT, on);
}

void PelMessageManager::postSetDisplayMidiInputEvents(bool on)
{
    postFlag(MSG_SET_DISPLAY_MIDI_INPUT_EVENTS, on);
}

void PelMessageManager::postSetDisplayMidiOutputEvents(bool on)
{
    postFlag(MSG_SET_DISPLAY_MIDI_OUTPUT_EVENTS, on);
}

void PelMessageManager::postSetAlwaysOnTop(bool onTop)
{
    postFlag(MSG_SET_ALWAYS_ON_TOP, onTop);
}

void PelMessageManager::postLoadProgram(const std::string& file)
{
    master->postPayload(MSG_LOAD_PROGRAM, std::make_unique<std::string>(file));
}

void PelMessageManager::postLoadBank(const std::string& file)
{
    master->postPayload(MSG_LOAD_BANK, std::make_unique<std::string>(file));
}

void PelMessageManager::postImportVersion2Bank(const std::string& oldFile, const std::string& newFile,
                                               HWND caller)
{
    // A message has only two parameters, so the two files and the caller travel in one request
    // that importVersion2 splits apart.
    master->postLParamPayload(MSG_IMPORT_VERSION2_BANK, std::make_unique<ImportVersion2Request>(
                                                            ImportVersion2Request{oldFile, newFile, caller}));
}

void PelMessageManager::postImportVersion2Program(const std::string& oldFile, const std::string& newFile,
                                                  HWND caller)
{
    master->postLParamPayload(
        MSG_IMPORT_VERSION2_PROGRAM,
        std::make_unique<ImportVersion2Request>(ImportVersion2Request{oldFile, newFile, caller}));
}

void PelMessageManager::postImportVersion2Preset(const std::string& oldFile, const std::string& newFile,
                                                 HWND caller)
{
    master->postLParamPayload(
        MSG_IMPORT_VERSION2_PRESET,
        std::make_unique<ImportVersion2Request>(ImportVersion2Request{oldFile, newFile, caller}));
}

void PelMessageManager::postSaveToCurrentBank(int index, HWND caller)
{
    // Both the index and the window fit in the parameters, so nothing is allocated.
    post(MSG_SAVE_TO_CURRENT_BANK, fromInt(index), fromWindow(caller));
}

void PelMessageManager::postSaveToBank(const std::string& bankFile, HWND caller)
{
    // The file name is a wParam payload and the window goes inline in lParam, matching the row's
    // WHeap and LWindow.
    master->postPayload(MSG_SAVE_TO_BANK, std::make_unique<std::string>(bankFile), fromWindow(caller));
}

void PelMessageManager::postSaveToProgram(const std::string& file, HWND caller)
{
    master->postPayload(MSG_SAVE_TO_PROGRAM, std::make_unique<std::string>(file), fromWindow(caller));
}

void PelMessageManager::postPlayMidi(const PelMidiMessage& message)
{
    // The master picks the inline or the heap form. The two message numbers tell the handler
    // whether to use Packed or WHeap.
    master->postMidiMessage(message, MSG_PLAY_MIDI_VIA_PARAM, MSG_PLAY_MIDI_VIA_ALLOC);
}

void PelMessageManager::postPlayMidiViaParam(const PelMidiMessage& message)
{
    // Packed clears the channel nibble of a channel status on arrival.
    post(MSG_PLAY_MIDI_VIA_PARAM, message.getWparam(), message.getLparam());
}

void PelMessageManager::postPlayMidiViaAlloc(const PelMidiMessage& message)
{
    // The heap copy keeps the whole message, which the packed form cannot carry.
    master->postPayload(MSG_PLAY_MIDI_VIA_ALLOC, std::make_unique<PelMidiMessage>(message));
}

void PelMessageManager::postEnableMidiInput(int port, bool enabled)
{
    post(MSG_ENABLE_MIDI_INPUT, fromInt(port), enabled ? 1 : 0);
}

void PelMessageManager::postEnableMidiOutput(int port, bool enabled)
{
    post(MSG_ENABLE_MIDI_OUTPUT, fromInt(port), enabled ? 1 : 0);
}

void PelMessageManager::postProcessMidiInputEvent(const PelMidiMessage& event)
{
    master->postMidiMessage(event, MSG_PROCESS_MIDI_INPUT_EVENT_VIA_PARAM,
                            MSG_PROCESS_MIDI_INPUT_EVENT_VIA_ALLOC);
}

bool PelMessageManager::tryPostProcessMidiInputEvent(const PelMidiMessage& event)
{
    // Unlike postProcessMidiInputEvent, hands the master's result back to the caller.
    return master->tryPostMidiMessage(event, MSG_PROCESS_MIDI_INPUT_EVENT_VIA_PARAM,
                                      MSG_PROCESS_MIDI_INPUT_EVENT_VIA_ALLOC);
}

void PelMessageManager::postProcessMidiInputEventViaParam(const PelMidiMessage& event)
{
    post(MSG_PROCESS_MIDI_INPUT_EVENT_VIA_PARAM, event.getWparam(), event.getLparam());
}

void PelMessageManager::postProcessMidiInputEventViaAlloc(const PelMidiMessage& event)
{
    master->postPayload(MSG_PROCESS_MIDI_INPUT_EVENT_VIA_ALLOC, std::make_unique<PelMidiMessage>(event));
}

void PelMessageManager::postResetPel()
{
    post(MSG_RESET_PEL, 0, 0);
}

void PelMessageManager::postChangeBankSize(int programCount, HWND caller)
{
    post(MSG_CHANGE_BANK_SIZE, fromInt(programCount), fromWindow(caller));
}

void PelMessageManager::postChangeProgramName(const std::string& name)
{
    master->postLParamPayload(MSG_CHANGE_PROGRAM_NAME, std::make_unique<std::string>(name));
}

void PelMessageManager::postAddSequencePreset(const std::string& name, const std::string& sequenceText)
{
    // The name goes in wParam and the text in lParam, matching the row's WHeap and LHeap decoders.
    master->postPayloads(MSG_ADD_SEQUENCE_PRESET, std::make_unique<std::string>(name),
                         std::make_unique<std::string>(sequenceText));
}

void PelMessageManager::postChangeProgram(const SelectType& which)
{
    master->postPayload(MSG_CHANGE_PROGRAM, std::make_unique<SelectType>(which));
}

void PelMessageManager::postChangeDefaultMidiOutput(const SelectType& which)
{
    master->postPayload(MSG_CHANGE_DEFAULT_MIDI_OUTPUT, std::make_unique<SelectType>(which));
}

void PelMessageManager::postSetScreenState(const ScreenState& state)
{
    master->postPayload(MSG_SET_SCREEN_STATE, std::make_unique<ScreenState>(state));
}

void PelMessageManager::postSetUseSkinBorder(bool useBorder)
{
    postFlag(MSG_SET_USE_SKIN_BORDER, useBorder);
}

void PelMessageManager::postToggleSystemPanel()
{
    post(MSG_TOGGLE_SYSTEM_PANEL, 0, 0);
}

void PelMessageManager::postSetRetroRecordBufferSize(int bytes)
{
    postInt(MSG_SET_RETRO_RECORD_BUFFER_SIZE, bytes);
}

void PelMessageManager::postEnableRetroRecord(bool enabled)
{
    postFlag(MSG_ENABLE_RETRO_RECORD, enabled);
}

void PelMessageManager::postChangeTempo(const RelativeFixedValue& tempo, bool notifyGui)
{
    // The tempo travels as a wParam payload, with the notify flag inline in lParam for LFlag.
    master->postPayload(MSG_CHANGE_TEMPO, std::make_unique<RelativeFixedValue>(tempo), notifyGui ? 1 : 0);
}

void PelMessageManager::postChangeMidiThru(const OnOffToggle& value, bool notifyGui)
{
    // Only the mode number travels, and WToggle rebuilds the toggle from it.
    post(MSG_CHANGE_MIDI_THRU, fromInt(value.getMode()), notifyGui ? 1 : 0);
}

void PelMessageManager::postChangeGlobalKeyboard(const OnOffToggle& value, bool notifyGui)
{
    post(MSG_CHANGE_GLOBAL_KEYBOARD, fromInt(value.getMode()), notifyGui ? 1 : 0);
}

void PelMessageManager::postSetTempoSource(int source, bool notifyGui)
{
    post(MSG_SET_TEMPO_SOURCE, fromInt(source), notifyGui ? 1 : 0);
}

void PelMessageManager::postSetMouseSensitivity(int sensitivity)
{
    postInt(MSG_SET_MOUSE_SENSITIVITY, sensitivity);
}

void PelMessageManager::postSetTamselVelocity(int velocity)
{
    postInt(MSG_SET_TAMSEL_VELOCITY, velocity);
}

void PelMessageManager::postSetTamselChannel(int channel)
{
    postInt(MSG_SET_TAMSEL_CHANNEL, channel);
}

void PelMessageManager::postSetTamselStackNotes(bool stackNotes)
{
    postFlag(MSG_SET_TAMSEL_STACK_NOTES, stackNotes);
}

void PelMessageManager::postSetClickZoneChannelTranspose(bool on)
{
    postFlag(MSG_SET_CLICK_ZONE_CHANNEL_TRANSPOSE, on);
}

void PelMessageManager::postSetting(Setting setting, int value)
{
    // The value goes straight into lParam as a sign-extended int64, and LInt reads its low 32 bits
    // back.
    post(MSG_CHANGE_SETTING, fromInt(static_cast<int>(setting)), value);
}

void PelMessageManager::postKeyDown(const Key& key, bool repeat)
{
    // No message is posted: the core's keyDown runs at once on the calling thread.
    core->keyDown(key, repeat);
}

void PelMessageManager::postKeyUp(const Key& key)
{
    core->keyUp(key);
}

void PelMessageManager::handleMessage(const MSG& msg)
{
    // The numbers that carry nothing have no route.
    const Route* route = findRoute(msg.message);
    // Unknown numbers are ignored, and no event is raised for them.
    if (route == nullptr)
        return;
    route->handle(*this, msg.wParam, msg.lParam);
    // Raised only after the handler returned, so a waiting sender sees the handler's effects, such
    // as createdGui.
    if (route->send)
        SetEvent(master->getWaitEvent());
}
}  // namespace Backend
