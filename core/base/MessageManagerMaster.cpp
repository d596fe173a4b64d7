#include "base/MessageManagerMaster.h"

#include "base/MessageManager.h"

#include <mutex>
#include <process.h>

MessageManagerMaster::MessageManagerMaster()
    : waitEvent(CreateEventA(nullptr, FALSE, FALSE, nullptr))
{
}

MessageManagerMaster::~MessageManagerMaster()
{
    stop();
}

void MessageManagerMaster::addMessageManager(MessageManager* manager)
{
    managers.push_back(manager);
}

void MessageManagerMaster::start()
{
    if (state.load() != State::CREATED || thread)
        return;
    readyEvent.reset(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    unsigned id = 0;
    const uintptr_t handle = _beginthreadex(nullptr, 0, &workerThreadStatic, this, CREATE_SUSPENDED, &id);
    if (handle == 0)
    {
        state.store(State::STOPPED);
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

void MessageManagerMaster::stop()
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
            if (state.load() != State::RUNNING)
                break;  // the thread left its loop on WM_QUIT
            if (PostThreadMessageA(threadId.load(), MSG_QUIT, 0, 0))
            {
                state.store(State::STOPPING);
                break;
            }
            if (WaitForSingleObject(thread.get(), 0) == WAIT_OBJECT_0)
            {
                state.store(State::STOPPING);
                break;
            }
        }
        Sleep(RETRY_MILLISECONDS);  // queue full
    }
    WaitForSingleObject(thread.get(), INFINITE);
    thread.reset();
    readyEvent.reset();
    threadId.store(0);
    state.store(State::STOPPED);
}

bool MessageManagerMaster::postMessage(UINT message, uint64_t wParam, int64_t lParam)
{
    for (;;)
    {
        {
            std::shared_lock<std::shared_mutex> lock(postLock);
            const State current = state.load();
            if (current == State::STOPPING || current == State::STOPPED)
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
        Sleep(RETRY_MILLISECONDS);  // not started yet, or the queue is full
    }
}

bool MessageManagerMaster::sendMessage(UINT message, uint64_t wParam, int64_t lParam)
{
    return postMessage(message, wParam, lParam) && waitForHandler();
}

bool MessageManagerMaster::waitForHandler()
{
    if (!thread)
        return false;
    HANDLE waits[] = {waitEvent.get(), thread.get()};
    return WaitForMultipleObjects(2, waits, FALSE, INFINITE) == WAIT_OBJECT_0;
}

bool MessageManagerMaster::currentThreadIsManagerThread() const
{
    const DWORD id = threadId.load();
    return id != 0 && id == GetCurrentThreadId();
}

unsigned __stdcall MessageManagerMaster::workerThreadStatic(void* owner)
{
    static_cast<MessageManagerMaster*>(owner)->workerThread();
    return 0;
}

void MessageManagerMaster::workerThread()
{
    // The component readers of XML files use COM on this thread.
    const HRESULT com = CoInitialize(nullptr);
    MSG msg;
    PeekMessageA(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE);  // creates the queue
    SetEvent(readyEvent.get());

    while (GetMessageA(&msg, nullptr, 0, 0) > 0)
    {
        if (msg.message == MSG_QUIT)
            break;
        dispatch(msg);
    }
    {
        std::unique_lock<std::shared_mutex> lock(postLock);
        if (state.load() != State::STOPPED)
            state.store(State::STOPPING);
    }
    // Only an end through WM_QUIT can leave accepted posts behind; their posters rely on them being handled.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        if (msg.message != MSG_QUIT && msg.message != WM_QUIT)
            dispatch(msg);
    }
    if (SUCCEEDED(com))
        CoUninitialize();
}

void MessageManagerMaster::dispatch(const MSG& msg)
{
    for (MessageManager* manager : managers)
    {
        if (manager->wantMessage(msg.message))
        {
            manager->handleMessage(msg);
            return;
        }
    }
}
