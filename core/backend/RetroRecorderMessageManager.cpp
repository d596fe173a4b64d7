/*
 * Runs the retro recorder's message thread, through which other threads start recordings, record
 * MIDI events, save files and change settings. start creates the thread suspended, stores its id
 * and handle and waits for its queue. stop posts MSG_STOP under the exclusive postLock and then
 * joins the thread. Posts check state under the shared lock. waitForStart decides whether a post
 * made before the thread runs waits or is dropped. Recorded events are always dropped in that
 * case, so their posters never sleep waiting for start.
 */
#include "backend/RetroRecorderMessageManager.h"

#include "backend/RetroRecordEvent.h"
#include "backend/RetroRecorder.h"

#include <mutex>
#include <process.h>

using Backend::MidiEngine::MidiOutputPort;

namespace
{
template <class T> std::unique_ptr<T> takePayload(const MSG& msg)
{
    // Owns the pointer posted in wParam; use it only for messages that carry one.
    return std::unique_ptr<T>(reinterpret_cast<T*>(msg.wParam));
}
}  // namespace

RetroRecorderMessageManager::RetroRecorderMessageManager(RetroRecorder& owner)
    : recorder(owner)
{
}

RetroRecorderMessageManager::~RetroRecorderMessageManager()
{
    // Joins the thread, so it cannot keep running on the destroyed recorder.
    stop();
}

void RetroRecorderMessageManager::start()
{
    // Runs once; later calls return.
    if (state.load() != State::CREATED || thread)
        return;
    readyEvent.reset(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    unsigned id = 0;
    // Suspended, so the id and handle are stored before the thread runs.
    const uintptr_t handle = _beginthreadex(nullptr, 0, &threadMain, this, CREATE_SUSPENDED, &id);
    if (handle == 0)
    {
        // Posts then return false rather than wait for a thread that will never exist.
        state.store(State::STOPPED);
        return;
    }
    thread.reset(reinterpret_cast<HANDLE>(handle));
    threadId.store(id);
    ResumeThread(thread.get());

    // A post before the queue exists would fail: wait for it, or for a thread that died early.
    HANDLE waits[] = {readyEvent.get(), thread.get()};
    WaitForMultipleObjects(2, waits, FALSE, INFINITE);
    State expected = State::CREATED;
    // Moves only from CREATED, which keeps a STOPPING that run set after an early end.
    state.compare_exchange_strong(expected, State::RUNNING);
}

void RetroRecorderMessageManager::stop()
{
    if (!thread)
    {
        // Never started: release whoever waits to post.
        state.store(State::STOPPED);
        return;
    }
    for (;;)
    {
        {
            std::unique_lock<std::shared_mutex> lock(postLock);
            // Already stopping or ended on its own: the post is skipped, but the join below still
            // runs.
            if (state.load() != State::RUNNING)
                break;
            if (PostThreadMessageA(threadId.load(), MSG_STOP, 0, 0) ||
                WaitForSingleObject(thread.get(), 0) == WAIT_OBJECT_0)
            {
                state.store(State::STOPPING);
                break;
            }
        }
        Sleep(RETRY_MILLISECONDS);  // queue full
    }
    // run has handled or drained every accepted post before it returns.
    WaitForSingleObject(thread.get(), INFINITE);
    thread.reset();
    readyEvent.reset();
    threadId.store(0);
    // A later call, as from the destructor, finds no thread and returns early.
    state.store(State::STOPPED);
}

bool RetroRecorderMessageManager::isRunning() const
{
    // CREATED and STOPPING both count as not running.
    return state.load() == State::RUNNING;
}

bool RetroRecorderMessageManager::postMessage(UINT message, uint64_t wParam, int64_t lParam,
                                              bool waitForStart)
{
    for (;;)
    {
        {
            std::shared_lock<std::shared_mutex> lock(postLock);
            const State current = state.load();
            // With waitForStart false, a post in CREATED returns false at once instead of sleeping
            // until start.
            if (current == State::STOPPING || current == State::STOPPED ||
                (current == State::CREATED && !waitForStart))
                return false;
            if (current == State::RUNNING)
            {
                if (PostThreadMessageA(threadId.load(), message, static_cast<WPARAM>(wParam),
                                       static_cast<LPARAM>(lParam)))
                    return true;
                if (WaitForSingleObject(thread.get(), 0) == WAIT_OBJECT_0)
                    return false;
            }
        }
        // Sleeps outside the lock, so stop can take it exclusively.
        Sleep(RETRY_MILLISECONDS);  // not started yet, or the queue is full
    }
}

void RetroRecorderMessageManager::postStartRecording(const std::vector<MidiOutputPort>& ports)
{
    // The ports ride in wParam as a heap copy, and lParam is 0.
    postPayload(MSG_START_RECORDING, std::make_unique<std::vector<MidiOutputPort>>(ports), 0);
}

void RetroRecorderMessageManager::postSaveMidi(const std::string& fileName, HWND notify)
{
    // The window handle rides in lParam and is handed to saveMidi.
    postPayload(MSG_SAVE_MIDI, std::make_unique<std::string>(fileName),
                static_cast<int64_t>(reinterpret_cast<intptr_t>(notify)));
}

void RetroRecorderMessageManager::postSetBufferSize(int bytes)
{
    // Passed as its 32-bit pattern and turned back into an int in handleMessage, so -1 becomes
    // 0xFFFFFFFF and then -1 again.
    postMessage(MSG_SET_BUFFER_SIZE, static_cast<uint64_t>(static_cast<uint32_t>(bytes)), 0, true);
}

void RetroRecorderMessageManager::postEnable(bool on)
{
    // Waits for start, so a setting made early is not lost.
    postMessage(MSG_ENABLE, on ? 1 : 0, 0, true);
}

void RetroRecorderMessageManager::postRecordEvent(const Backend::MidiEngine::MidiMessage& message,
                                                  char output)
{
    // Returns early before the timestamp is taken; postMessage checks the state again, because it
    // can change in between.
    if (state.load() != State::RUNNING)
        return;
    // Stamped here, so time spent in the queue does not change the recorded timing.
    const RetroRecordEvent event(message, output, RetroRecorder::now());
    // Packed into the two parameters, so no allocation is made for each event.
    postMessage(MSG_RECORD_EVENT, event.getWparam(), event.getLparam(), false);
}

unsigned __stdcall RetroRecorderMessageManager::threadMain(void* owner)
{
    static_cast<RetroRecorderMessageManager*>(owner)->run();
    return 0;
}

void RetroRecorderMessageManager::run()
{
    MSG msg;
    PeekMessageA(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE);  // creates the queue
    SetEvent(readyEvent.get());

    // WM_QUIT or a failing GetMessageA also ends the loop.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0 && msg.message != MSG_STOP)
        handleMessage(msg);
    {
        // From here postMessage refuses every post, so the drain below sees the last accepted one.
        std::unique_lock<std::shared_mutex> lock(postLock);
        if (state.load() != State::STOPPED)
            state.store(State::STOPPING);
    }
    // Only an end through WM_QUIT can leave accepted posts behind: their payloads and the waiting save
    // dialog rely on them being handled.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        if (msg.message != MSG_STOP && msg.message != WM_QUIT)
            handleMessage(msg);
    }
}

void RetroRecorderMessageManager::handleMessage(const MSG& msg)
{
    switch (msg.message)
    {
    case MSG_START_RECORDING: {
        const std::unique_ptr<std::vector<MidiOutputPort>> ports =
            takePayload<std::vector<MidiOutputPort>>(msg);
        // The copied port list is freed when this case ends.
        recorder.startRecording(*ports);
        break;
    }
    case MSG_RECORD_EVENT:
        // Rebuilt from the packed parameters that postRecordEvent sent; the timestamp was taken by
        // the poster.
        recorder.recordEvent(
            RetroRecordEvent(static_cast<uint64_t>(msg.wParam), static_cast<int64_t>(msg.lParam)));
        break;
    case MSG_SAVE_MIDI: {
        const std::unique_ptr<std::string> fileName = takePayload<std::string>(msg);
        // The file name is freed after saveMidi returns; the window handle is not owned.
        recorder.saveMidi(*fileName, reinterpret_cast<HWND>(msg.lParam));
        break;
    }
    case MSG_SET_BUFFER_SIZE:
        recorder.setBufferSize(static_cast<int>(static_cast<uint32_t>(msg.wParam)));
        break;
    case MSG_ENABLE:
        recorder.setEnabled(msg.wParam != 0);
        break;
    // Unknown numbers are ignored.
    default:
        break;
    }
}
