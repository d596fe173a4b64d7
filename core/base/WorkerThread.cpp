#include "base/WorkerThread.h"

#include "base/ComUtil.h"

#include <mutex>
#include <process.h>
#include <shared_mutex>

using Backend::MidiEngine::PelMidiMessage;

WorkerThread::WorkerThread(Handler& messageHandler, UINT stopMessage, Com com)
    : handler(messageHandler)
    , stopNumber(stopMessage)
    , comInit(com)
{
}

WorkerThread::~WorkerThread()
{
    stop();
}

void WorkerThread::start()
{
    // Once stopped, posts are refused for good: a second thread would never be told to stop.
    if (state.load() != State::CREATED || thread)
        return;
    readyEvent.reset(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    unsigned id = 0;
    const uintptr_t handle = _beginthreadex(nullptr, 0, &threadMain, this, CREATE_SUSPENDED, &id);
    if (handle == 0)
    {
        markStopped();
        return;
    }
    thread.reset(reinterpret_cast<HANDLE>(handle));
    threadId.store(id);
    ResumeThread(thread.get());

    // Posts made before the queue exists would fail: wait for it (or for a thread that died early).
    HANDLE waits[] = {readyEvent.get(), thread.get()};
    WaitForMultipleObjects(2, waits, FALSE, INFINITE);
    State expected = State::CREATED;
    state.compare_exchange_strong(expected, State::RUNNING);
}

void WorkerThread::stop()
{
    if (!thread)
    {
        // Never started: release whoever waits to post.
        markStopped();
        return;
    }
    for (;;)
    {
        {
            std::unique_lock<SlimLock> lock(postLock);
            if (state.load() != State::RUNNING)
                break;  // the thread left its loop on WM_QUIT
            if (PostThreadMessageA(threadId.load(), stopNumber, 0, 0) ||
                WaitForSingleObject(thread.get(), 0) == WAIT_OBJECT_0)
            {
                state.store(State::STOPPING);
                break;
            }
        }
        Sleep(RETRY_MILLISECONDS);  // queue full
    }
    WaitForSingleObject(thread.get(), INFINITE);
    markStopped();
}

void WorkerThread::markStopped()
{
    std::unique_lock<SlimLock> lock(postLock);
    state.store(State::STOPPED);
    thread.reset();
    readyEvent.reset();
    threadId.store(0);
}

bool WorkerThread::postMessage(UINT message, uint64_t wParam, int64_t lParam)
{
    for (;;)
    {
        {
            std::shared_lock<SlimLock> lock(postLock);
            const State current = state.load();
            if (current == State::STOPPING || current == State::STOPPED)
                return false;
            if (current == State::RUNNING)
            {
                if (postNow(message, wParam, lParam))
                    return true;
                if (WaitForSingleObject(thread.get(), 0) == WAIT_OBJECT_0)
                    return false;
            }
        }
        Sleep(RETRY_MILLISECONDS);  // not started yet, or the queue is full
    }
}

bool WorkerThread::tryPostMessage(UINT message, uint64_t wParam, int64_t lParam)
{
    {
        // Held exclusively only while the thread leaves the running state: then the post is refused anyway.
        std::shared_lock<SlimLock> lock(postLock, std::try_to_lock);
        if (lock.owns_lock() && state.load() == State::RUNNING && waiting.load() < TRY_POST_LIMIT &&
            postNow(message, wParam, lParam))
            return true;
    }
    ++dropped;
    return false;
}

bool WorkerThread::postNow(UINT message, uint64_t wParam, int64_t lParam)
{
    // Counted first, so the thread never takes a message it has not counted.
    ++waiting;
    if (PostThreadMessageA(threadId.load(), message, static_cast<WPARAM>(wParam),
                           static_cast<LPARAM>(lParam)))
        return true;
    --waiting;
    return false;
}

bool WorkerThread::postMidiMessage(const PelMidiMessage& message, UINT packedMessage, UINT heapMessage)
{
    if (message.needsHeapCopy())
        return postPayload(heapMessage, std::make_unique<PelMidiMessage>(message));
    return postMessage(packedMessage, message.getWparam(), message.getLparam());
}

bool WorkerThread::tryPostMidiMessage(const PelMidiMessage& message, UINT packedMessage, UINT heapMessage)
{
    if (message.needsHeapCopy())
        return tryPostPayload(heapMessage, std::make_unique<PelMidiMessage>(message));
    return tryPostMessage(packedMessage, message.getWparam(), message.getLparam());
}

bool WorkerThread::currentThreadIsWorkerThread() const
{
    const DWORD id = threadId.load();
    return id != 0 && id == GetCurrentThreadId();
}

unsigned __stdcall WorkerThread::threadMain(void* owner)
{
    static_cast<WorkerThread*>(owner)->run();
    return 0;
}

void WorkerThread::run()
{
    const HRESULT com = comInit == Com::INITIALISE ? CoInitialize(nullptr) : E_FAIL;
    MSG msg;
    PeekMessageA(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE);  // creates the queue
    handler.threadStarted();
    SetEvent(readyEvent.get());

    while (GetMessageA(&msg, nullptr, 0, 0) > 0 && msg.message != stopNumber)
        handle(msg);
    {
        std::unique_lock<SlimLock> lock(postLock);
        if (state.load() != State::STOPPED)
            state.store(State::STOPPING);
    }
    // Only an end through WM_QUIT can leave accepted posts behind: their payloads and posters rely on them
    // being handled.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        if (msg.message != stopNumber && msg.message != WM_QUIT)
            handle(msg);
    }
    if (SUCCEEDED(com))
        CoUninitialize();
}

void WorkerThread::handle(const MSG& msg)
{
    if (msg.hwnd == nullptr)
        --waiting;
    handler.handleMessage(msg);
}
