/*
 * Turns the recorder's requests into messages for its own thread and dispatches them there to
 * RetroRecorder. Port lists and file names travel as heap copies that handleMessage takes back.
 * Plain values ride in wParam or lParam. Record events are packed by RetroRecordEvent. Record
 * events that cannot be posted are counted per output until the recorder takes the count.
 */
#include "backend/recorder/RetroRecorderMessageManager.h"

#include "backend/recorder/RetroRecordEvent.h"
#include "backend/recorder/RetroRecorder.h"

namespace Backend::Recorder
{
using Backend::MidiEngine::MidiOutputPort;

RetroRecorderMessageManager::RetroRecorderMessageManager(RetroRecorder& owner)
    : recorder(owner)
    , worker(*this, MSG_STOP)
{
}

RetroRecorderMessageManager::~RetroRecorderMessageManager()
{
    stop();
}

void RetroRecorderMessageManager::postStartRecording(const std::vector<MidiOutputPort>& ports)
{
    // The list is copied, so the caller's vector may change or go once this returns.
    worker.postPayload(MSG_START_RECORDING, std::make_unique<std::vector<MidiOutputPort>>(ports), 0);
}

void RetroRecorderMessageManager::postSaveMidi(const std::string& fileName, HWND notify)
{
    // The window handle travels as an integer in lParam; handleMessage casts it back.
    worker.postPayload(MSG_SAVE_MIDI, std::make_unique<std::string>(fileName),
                       static_cast<int64_t>(reinterpret_cast<intptr_t>(notify)));
}

void RetroRecorderMessageManager::postSetBufferSize(int bytes)
{
    // Through uint32_t so any int comes back unchanged at the handler: -1 goes as 0xFFFFFFFF and
    // returns as -1.
    worker.postMessage(MSG_SET_BUFFER_SIZE, static_cast<uint64_t>(static_cast<uint32_t>(bytes)), 0);
}

void RetroRecorderMessageManager::postEnable(bool on)
{
    worker.postMessage(MSG_ENABLE, on ? 1 : 0, 0);
}

void RetroRecorderMessageManager::postRecordEvent(const Backend::MidiEngine::MidiMessage& message,
                                                  char output)
{
    // Stamped here, so time spent in the queue does not change the recorded timing.
    postRecordEvent(message, output, RetroRecorder::now());
}

void RetroRecorderMessageManager::postRecordEvent(const Backend::MidiEngine::MidiMessage& message,
                                                  char output, uint32_t stamp)
{
    const RetroRecordEvent event(message, output, stamp);
    // A failed try means a full queue or a thread not running. The count is kept by the output's
    // unsigned value, 0 to 255. Relaxed order is enough, since only the sum is read.
    if (!worker.tryPostMessage(MSG_RECORD_EVENT, event.getWparam(), event.getLparam()))
        droppedByOutput[static_cast<unsigned char>(output)].fetch_add(1, std::memory_order_relaxed);
}

void RetroRecorderMessageManager::handleMessage(const MSG& msg)
{
    switch (msg.message)
    {
    case MSG_START_RECORDING: {
        // The unique_ptr frees the copied list when this case ends, also if startRecording throws.
        const std::unique_ptr<std::vector<MidiOutputPort>> ports =
            takePayload<std::vector<MidiOutputPort>>(msg);
        recorder.startRecording(*ports);
        break;
    }
    case MSG_RECORD_EVENT:
        recorder.recordEvent(
            RetroRecordEvent(static_cast<uint64_t>(msg.wParam), static_cast<int64_t>(msg.lParam)));
        break;
    case MSG_SAVE_MIDI: {
        const std::unique_ptr<std::string> fileName = takePayload<std::string>(msg);
        recorder.saveMidi(*fileName, reinterpret_cast<HWND>(msg.lParam));
        break;
    }
    case MSG_SET_BUFFER_SIZE:
        recorder.setBufferSize(static_cast<int>(static_cast<uint32_t>(msg.wParam)));
        break;
    case MSG_ENABLE:
        recorder.setEnabled(msg.wParam != 0);
        break;
    default:
        break;
    }
}
}  // namespace Backend::Recorder
