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

#include <memory>

namespace Backend
{
using MidiEngine::MidiInputPort;
using MidiEngine::MidiOutputPort;
using MidiEngine::PelMidiMessage;

namespace
{
template <class T> std::unique_ptr<T> fromWParam(WPARAM wParam)
{
    return std::unique_ptr<T>(reinterpret_cast<T*>(wParam));
}

template <class T> std::unique_ptr<T> fromLParam(LPARAM lParam)
{
    return std::unique_ptr<T>(reinterpret_cast<T*>(lParam));
}

int32_t toInt(WPARAM wParam)
{
    return static_cast<int32_t>(static_cast<uint32_t>(wParam & 0xFFFFFFFFu));
}

uint64_t fromInt(int value)
{
    return static_cast<uint64_t>(static_cast<int64_t>(value));
}

int64_t fromWindow(HWND window)
{
    return static_cast<int64_t>(reinterpret_cast<intptr_t>(window));
}

HWND toWindow(LPARAM lParam)
{
    return reinterpret_cast<HWND>(lParam);
}

// The packed form carries neither a cell nor a tick; a channel message keeps its type without the channel.
PelMidiMessage unpack(WPARAM wParam, LPARAM lParam)
{
    const unsigned char type = static_cast<unsigned char>(wParam & 0xFF);
    const uint64_t cleaned = (wParam & ~uint64_t{0xFF}) | (type >= 0xF0 ? type : (type & 0xF0));
    return PelMidiMessage(cleaned, static_cast<int64_t>(lParam));
}
}  // namespace

PelMessageManager::PelMessageManager(PelIF& pelCore, MessageManagerMaster& owner)
    : MessageManager(owner)
    , core(&pelCore)
{
}

bool PelMessageManager::isBackendRunning() const
{
    return master->isRunning();
}

void PelMessageManager::post(UINT message, uint64_t wParam, int64_t lParam)
{
    master->postMessage(message, wParam, lParam);
}

void PelMessageManager::postInt(UINT message, int value)
{
    post(message, fromInt(value), 0);
}

void PelMessageManager::postFlag(UINT message, bool flag)
{
    post(message, flag ? 1 : 0, 0);
}

void PelMessageManager::send(UINT message, uint64_t wParam, int64_t lParam)
{
    master->sendMessage(message, wParam, lParam);
}

void PelMessageManager::signalSender()
{
    SetEvent(master->getWaitEvent());
}

void PelMessageManager::sendInitialize()
{
    send(MSG_INITIALIZE, 0, 0);
}

void PelMessageManager::sendEnd()
{
    send(MSG_END, 0, 0);
}

void PelMessageManager::sendSetMidiInputPorts(const std::vector<MidiInputPort>& ports)
{
    master->sendPayload(MSG_SEND_SET_MIDI_INPUT_PORTS, std::make_unique<std::vector<MidiInputPort>>(ports));
}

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

Gui::PelGuiIF* PelMessageManager::sendCreatePelGui(bool vstPlugin)
{
    createdGui = nullptr;
    send(MSG_SEND_CREATE_PEL_GUI, vstPlugin ? 1 : 0, 0);
    return createdGui;
}

void PelMessageManager::postSetLastWindowPosition(const WindowsLib::Rect& position)
{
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
    post(MSG_SAVE_TO_CURRENT_BANK, fromInt(index), fromWindow(caller));
}

void PelMessageManager::postSaveToBank(const std::string& bankFile, HWND caller)
{
    master->postPayload(MSG_SAVE_TO_BANK, std::make_unique<std::string>(bankFile), fromWindow(caller));
}

void PelMessageManager::postSaveToProgram(const std::string& file, HWND caller)
{
    master->postPayload(MSG_SAVE_TO_PROGRAM, std::make_unique<std::string>(file), fromWindow(caller));
}

void PelMessageManager::postPlayMidi(const PelMidiMessage& message)
{
    master->postMidiMessage(message, MSG_PLAY_MIDI_VIA_PARAM, MSG_PLAY_MIDI_VIA_ALLOC);
}

void PelMessageManager::postPlayMidiViaParam(const PelMidiMessage& message)
{
    post(MSG_PLAY_MIDI_VIA_PARAM, message.getWparam(), message.getLparam());
}

void PelMessageManager::postPlayMidiViaAlloc(const PelMidiMessage& message)
{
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
    master->postPayload(MSG_CHANGE_TEMPO, std::make_unique<RelativeFixedValue>(tempo), notifyGui ? 1 : 0);
}

void PelMessageManager::postChangeMidiThru(const OnOffToggle& value, bool notifyGui)
{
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

void PelMessageManager::postKeyDown(const Key& key, bool repeat)
{
    core->keyDown(key, repeat);
}

void PelMessageManager::postKeyUp(const Key& key)
{
    core->keyUp(key);
}

void PelMessageManager::handleMessage(const MSG& msg)
{
    const WPARAM w = msg.wParam;
    const LPARAM l = msg.lParam;
    switch (msg.message)
    {
    case MSG_INITIALIZE:
        handleInitialize(w, l);
        break;
    case MSG_END:
        handleEnd(w, l);
        break;
    case MSG_SEND_SET_MIDI_INPUT_PORTS:
        handleSendSetMidiInputPorts(w, l);
        break;
    case MSG_SET_MIDI_INPUT_PORTS:
        handleSetMidiInputPorts(w, l);
        break;
    case MSG_SEND_SET_MIDI_OUTPUT_PORTS:
        handleSendSetMidiOutputPorts(w, l);
        break;
    case MSG_SET_MIDI_OUTPUT_PORTS:
        handleSetMidiOutputPorts(w, l);
        break;
    case MSG_END_INITIALIZE:
        handleEndInitialize(w, l);
        break;
    case MSG_SEND_CREATE_PEL_GUI:
        handleSendCreatePelGui(w, l);
        break;
    case MSG_SET_LAST_WINDOW_POSITION:
        handleSetLastWindowPosition(w, l);
        break;
    case MSG_REMOVE_GUI_WINDOW_HANDLE:
        handleRemoveGuiWindowHandle(w, l);
        break;
    case MSG_SET_DOCK_TO_BOTTOM_EDGE:
        handleSetDockToBottomEdge(w, l);
        break;
    case MSG_SET_DEFAULT_BANK:
        handleSetDefaultBank(w, l);
        break;
    case MSG_SET_DISPLAY_HEIGHT:
        handleSetDisplayHeight(w, l);
        break;
    case MSG_SET_DISPLAY_NUMBERS:
        handleSetDisplayNumbers(w, l);
        break;
    case MSG_SET_LARGE_DISPLAY_FONT:
        handleSetLargeDisplayFont(w, l);
        break;
    case MSG_SET_DISPLAY_MIDI_INPUT_EVENTS:
        handleSetDisplayMidiInputEvents(w, l);
        break;
    case MSG_SET_DISPLAY_MIDI_OUTPUT_EVENTS:
        handleSetDisplayMidiOutputEvents(w, l);
        break;
    case MSG_SET_ALWAYS_ON_TOP:
        handleSetAlwaysOnTop(w, l);
        break;
    case MSG_LOAD_PROGRAM:
        handleLoadProgram(w, l);
        break;
    case MSG_LOAD_BANK:
        handleLoadBank(w, l);
        break;
    case MSG_IMPORT_VERSION2_BANK:
        handleImportVersion2Bank(w, l);
        break;
    case MSG_IMPORT_VERSION2_PROGRAM:
        handleImportVersion2Program(w, l);
        break;
    case MSG_IMPORT_VERSION2_PRESET:
        handleImportVersion2Preset(w, l);
        break;
    case MSG_SAVE_TO_CURRENT_BANK:
        handleSaveToCurrentBank(w, l);
        break;
    case MSG_SAVE_TO_BANK:
        handleSaveToBank(w, l);
        break;
    case MSG_SAVE_TO_PROGRAM:
        handleSaveToProgram(w, l);
        break;
    case MSG_PLAY_MIDI_VIA_ALLOC:
        handlePlayMidiViaAlloc(w, l);
        break;
    case MSG_PLAY_MIDI_VIA_PARAM:
        handlePlayMidiViaParam(w, l);
        break;
    case MSG_ENABLE_MIDI_INPUT:
        handleEnableMidiInput(w, l);
        break;
    case MSG_ENABLE_MIDI_OUTPUT:
        handleEnableMidiOutput(w, l);
        break;
    case MSG_PROCESS_MIDI_INPUT_EVENT_VIA_PARAM:
        handleProcessMidiInputEventViaParam(w, l);
        break;
    case MSG_PROCESS_MIDI_INPUT_EVENT_VIA_ALLOC:
        handleProcessMidiInputEventViaAlloc(w, l);
        break;
    case MSG_RESET_PEL:
        handleResetPel(w, l);
        break;
    case MSG_CHANGE_BANK_SIZE:
        handleChangeBankSize(w, l);
        break;
    case MSG_CHANGE_PROGRAM_NAME:
        handleChangeProgramName(w, l);
        break;
    case MSG_ADD_SEQUENCE_PRESET:
        handleAddSequencePreset(w, l);
        break;
    case MSG_CHANGE_PROGRAM:
        handleChangeProgram(w, l);
        break;
    case MSG_CHANGE_DEFAULT_MIDI_OUTPUT:
        handleChangeDefaultMidiOutput(w, l);
        break;
    case MSG_SET_SCREEN_STATE:
        handleSetScreenState(w, l);
        break;
    case MSG_SET_USE_SKIN_BORDER:
        handleSetUseSkinBorder(w, l);
        break;
    case MSG_TOGGLE_SYSTEM_PANEL:
        handleToggleSystemPanel(w, l);
        break;
    case MSG_SET_RETRO_RECORD_BUFFER_SIZE:
        handleSetRetroRecordBufferSize(w, l);
        break;
    case MSG_ENABLE_RETRO_RECORD:
        handleEnableRetroRecord(w, l);
        break;
    case MSG_CHANGE_TEMPO:
        handleChangeTempo(w, l);
        break;
    case MSG_CHANGE_MIDI_THRU:
        handleChangeMidiThru(w, l);
        break;
    case MSG_CHANGE_GLOBAL_KEYBOARD:
        handleChangeGlobalKeyboard(w, l);
        break;
    case MSG_SET_TEMPO_SOURCE:
        handleSetTempoSource(w, l);
        break;
    case MSG_SET_MOUSE_SENSITIVITY:
        handleSetMouseSensitivity(w, l);
        break;
    case MSG_SET_TAMSEL_VELOCITY:
        handleSetTamselVelocity(w, l);
        break;
    case MSG_SET_TAMSEL_CHANNEL:
        handleSetTamselChannel(w, l);
        break;
    case MSG_SET_TAMSEL_STACK_NOTES:
        handleSetTamselStackNotes(w, l);
        break;
    case MSG_SET_CLICK_ZONE_CHANNEL_TRANSPOSE:
        handleSetClickZoneChannelTranspose(w, l);
        break;
    default:
        break;  // the numbers that carry nothing
    }
}

void PelMessageManager::handleInitialize(WPARAM, LPARAM)
{
    core->initialize();
    signalSender();
}

void PelMessageManager::handleEnd(WPARAM, LPARAM)
{
    core->end();
    signalSender();
}

void PelMessageManager::handleSendSetMidiInputPorts(WPARAM wParam, LPARAM)
{
    core->setMidiInputPorts(*fromWParam<std::vector<MidiInputPort>>(wParam));
    signalSender();
}

void PelMessageManager::handleSetMidiInputPorts(WPARAM wParam, LPARAM)
{
    core->setMidiInputPorts(*fromWParam<std::vector<MidiInputPort>>(wParam));
}

void PelMessageManager::handleSendSetMidiOutputPorts(WPARAM wParam, LPARAM)
{
    core->setMidiOutputPorts(*fromWParam<std::vector<MidiOutputPort>>(wParam));
    signalSender();
}

void PelMessageManager::handleSetMidiOutputPorts(WPARAM wParam, LPARAM)
{
    core->setMidiOutputPorts(*fromWParam<std::vector<MidiOutputPort>>(wParam));
}

void PelMessageManager::handleEndInitialize(WPARAM, LPARAM)
{
    core->endInitialize();
    signalSender();
}

void PelMessageManager::handleSendCreatePelGui(WPARAM wParam, LPARAM)
{
    createdGui = core->createPelGui(wParam != 0);
    signalSender();
}

void PelMessageManager::handleSetLastWindowPosition(WPARAM, LPARAM lParam)
{
    core->setLastWindowPosition(*fromLParam<WindowsLib::Rect>(lParam));
}

void PelMessageManager::handleRemoveGuiWindowHandle(WPARAM, LPARAM)
{
    core->removeGuiWindowHandle();
}

void PelMessageManager::handleSetDockToBottomEdge(WPARAM wParam, LPARAM)
{
    core->setDockToBottomEdge(wParam != 0);
}

void PelMessageManager::handleSetDefaultBank(WPARAM, LPARAM lParam)
{
    core->setDefaultBank(*fromLParam<std::string>(lParam));
}

void PelMessageManager::handleSetDisplayHeight(WPARAM wParam, LPARAM)
{
    core->setDisplayHeight(toInt(wParam));
}

void PelMessageManager::handleSetDisplayNumbers(WPARAM wParam, LPARAM)
{
    core->setDisplayNumbers(wParam != 0);
}

void PelMessageManager::handleSetLargeDisplayFont(WPARAM wParam, LPARAM)
{
    core->setLargeDisplayFont(wParam != 0);
}

void PelMessageManager::handleSetDisplayMidiInputEvents(WPARAM wParam, LPARAM)
{
    core->setDisplayMidiInputEvents(wParam != 0);
}

void PelMessageManager::handleSetDisplayMidiOutputEvents(WPARAM wParam, LPARAM)
{
    core->setDisplayMidiOutputEvents(wParam != 0);
}

void PelMessageManager::handleSetAlwaysOnTop(WPARAM wParam, LPARAM)
{
    core->setAlwaysOnTop(wParam != 0);
}

void PelMessageManager::handleLoadProgram(WPARAM wParam, LPARAM)
{
    core->loadProgram(*fromWParam<std::string>(wParam));
}

void PelMessageManager::handleLoadBank(WPARAM wParam, LPARAM)
{
    core->loadBank(*fromWParam<std::string>(wParam));
}

void PelMessageManager::handleImportVersion2Bank(WPARAM, LPARAM lParam)
{
    const auto request = fromLParam<ImportVersion2Request>(lParam);
    core->importVersion2Bank(request->oldFile, request->newFile, request->caller);
}

void PelMessageManager::handleImportVersion2Program(WPARAM, LPARAM lParam)
{
    const auto request = fromLParam<ImportVersion2Request>(lParam);
    core->importVersion2Program(request->oldFile, request->newFile, request->caller);
}

void PelMessageManager::handleImportVersion2Preset(WPARAM, LPARAM lParam)
{
    const auto request = fromLParam<ImportVersion2Request>(lParam);
    core->importVersion2Preset(request->oldFile, request->newFile, request->caller);
}

void PelMessageManager::handleSaveToCurrentBank(WPARAM wParam, LPARAM lParam)
{
    core->saveToCurrentBank(toInt(wParam), toWindow(lParam));
}

void PelMessageManager::handleSaveToBank(WPARAM wParam, LPARAM lParam)
{
    core->saveToBank(*fromWParam<std::string>(wParam), toWindow(lParam));
}

void PelMessageManager::handleSaveToProgram(WPARAM wParam, LPARAM lParam)
{
    core->saveToProgram(*fromWParam<std::string>(wParam), toWindow(lParam));
}

void PelMessageManager::handlePlayMidiViaAlloc(WPARAM wParam, LPARAM)
{
    core->playMidi(*fromWParam<PelMidiMessage>(wParam));
}

void PelMessageManager::handlePlayMidiViaParam(WPARAM wParam, LPARAM lParam)
{
    core->playMidi(unpack(wParam, lParam));
}

void PelMessageManager::handleEnableMidiInput(WPARAM wParam, LPARAM lParam)
{
    core->enableMidiInput(toInt(wParam), lParam != 0);
}

void PelMessageManager::handleEnableMidiOutput(WPARAM wParam, LPARAM lParam)
{
    core->enableMidiOutput(toInt(wParam), lParam != 0);
}

void PelMessageManager::handleProcessMidiInputEventViaParam(WPARAM wParam, LPARAM lParam)
{
    core->processMidiInputEvent(unpack(wParam, lParam));
}

void PelMessageManager::handleProcessMidiInputEventViaAlloc(WPARAM wParam, LPARAM)
{
    core->processMidiInputEvent(*fromWParam<PelMidiMessage>(wParam));
}

void PelMessageManager::handleResetPel(WPARAM, LPARAM)
{
    core->resetPel();
}

void PelMessageManager::handleChangeBankSize(WPARAM wParam, LPARAM lParam)
{
    core->changeBankSize(toInt(wParam), toWindow(lParam));
}

void PelMessageManager::handleChangeProgramName(WPARAM, LPARAM lParam)
{
    core->changeProgramName(*fromLParam<std::string>(lParam));
}

void PelMessageManager::handleAddSequencePreset(WPARAM wParam, LPARAM lParam)
{
    const auto name = fromWParam<std::string>(wParam);
    const auto text = fromLParam<std::string>(lParam);
    core->addSequencePreset(*name, *text);
}

void PelMessageManager::handleChangeProgram(WPARAM wParam, LPARAM)
{
    core->changeProgram(*fromWParam<SelectType>(wParam));
}

void PelMessageManager::handleChangeDefaultMidiOutput(WPARAM wParam, LPARAM)
{
    core->changeDefaultMidiOutput(*fromWParam<SelectType>(wParam));
}

void PelMessageManager::handleSetScreenState(WPARAM wParam, LPARAM)
{
    core->setScreenState(*fromWParam<ScreenState>(wParam));
}

void PelMessageManager::handleSetUseSkinBorder(WPARAM wParam, LPARAM)
{
    core->setUseSkinBorder(wParam != 0);
}

void PelMessageManager::handleToggleSystemPanel(WPARAM, LPARAM)
{
    core->toggleSystemPanel();
}

void PelMessageManager::handleSetRetroRecordBufferSize(WPARAM wParam, LPARAM)
{
    core->setRetroRecordBufferSize(toInt(wParam));
}

void PelMessageManager::handleEnableRetroRecord(WPARAM wParam, LPARAM)
{
    core->enableRetroRecord(wParam != 0);
}

void PelMessageManager::handleChangeTempo(WPARAM wParam, LPARAM lParam)
{
    core->changeTempo(*fromWParam<RelativeFixedValue>(wParam), lParam != 0);
}

void PelMessageManager::handleChangeMidiThru(WPARAM wParam, LPARAM lParam)
{
    core->changeMidiThru(OnOffToggle(toInt(wParam)), lParam != 0);
}

void PelMessageManager::handleChangeGlobalKeyboard(WPARAM wParam, LPARAM lParam)
{
    core->changeGlobalKeyboard(OnOffToggle(toInt(wParam)), lParam != 0);
}

void PelMessageManager::handleSetTempoSource(WPARAM wParam, LPARAM lParam)
{
    core->setTempoSource(static_cast<signed char>(wParam & 0xFF), lParam != 0);
}

void PelMessageManager::handleSetMouseSensitivity(WPARAM wParam, LPARAM)
{
    core->setMouseSensitivity(toInt(wParam));
}

void PelMessageManager::handleSetTamselVelocity(WPARAM wParam, LPARAM)
{
    core->setTamselVelocity(toInt(wParam));
}

void PelMessageManager::handleSetTamselChannel(WPARAM wParam, LPARAM)
{
    core->setTamselChannel(toInt(wParam));
}

void PelMessageManager::handleSetTamselStackNotes(WPARAM wParam, LPARAM)
{
    core->setTamselStackNotes(wParam != 0);
}

void PelMessageManager::handleSetClickZoneChannelTranspose(WPARAM wParam, LPARAM)
{
    core->setClickZoneChannelTranspose(wParam != 0);
}
}  // namespace Backend
