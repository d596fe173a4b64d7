#pragma once

#include "base/UniqueHandle.h"
#include "base/Win32.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <shared_mutex>
#include <vector>

class MessageManager;

// Owns a worker thread that takes thread messages and hands each to the first registered manager that
// wants its number.
//
// Posting: a post made before start waits (retrying every 10 ms) until the thread runs, so it is delivered;
// stopping a master that never started releases such a poster with false. A post to a running thread retries
// every 10 ms while its queue is full. A post to a master that is stopping or stopped, or whose thread has
// ended, gives up at once with false, so no poster hangs because the thread went first. A post that returned
// true lies before the quit message and is handled (or, when no manager wants it, dropped).
class MessageManagerMaster
{
  public:
    static const UINT MSG_QUIT = WM_APP + 201;

    MessageManagerMaster();
    ~MessageManagerMaster();

    MessageManagerMaster(const MessageManagerMaster&) = delete;
    MessageManagerMaster& operator=(const MessageManagerMaster&) = delete;

    // All managers are added before start; the master does not own them.
    void addMessageManager(MessageManager* manager);

    // Returns once the thread's queue exists. A master runs once.
    void start();
    // Handles every earlier post in order, then ends the thread and waits for it. Not for the worker thread.
    void stop();

    // True when the message was queued for the worker thread.
    bool postMessage(UINT message, uint64_t wParam, int64_t lParam);

    // Posts a heap payload in wParam; the handler takes it with takePayload. When the post fails the payload
    // is deleted here.
    template <class T> bool postPayload(UINT message, std::unique_ptr<T> payload, int64_t lParam = 0)
    {
        if (!postMessage(message, reinterpret_cast<uintptr_t>(payload.get()), lParam))
            return false;
        payload.release();
        return true;
    }

    // Two heap payloads, in wParam and lParam (takePayload, takeLParamPayload).
    template <class T, class U>
    bool postPayloads(UINT message, std::unique_ptr<T> wPayload, std::unique_ptr<U> lPayload)
    {
        if (!postMessage(message, reinterpret_cast<uintptr_t>(wPayload.get()),
                         static_cast<int64_t>(reinterpret_cast<intptr_t>(lPayload.get()))))
            return false;
        wPayload.release();
        lPayload.release();
        return true;
    }

    // The send pattern: the handler sets the wait event when it is done. Only one send at a time, and only
    // from the thread that starts and stops the master.
    bool sendMessage(UINT message, uint64_t wParam, int64_t lParam);
    // Waits for the handler's signal; false when the worker thread ended (or never ran) instead.
    bool waitForHandler();

    HANDLE getWaitEvent() const { return waitEvent.get(); }
    DWORD getThreadId() const { return threadId.load(); }
    bool currentThreadIsManagerThread() const;

  private:
    enum class State
    {
        CREATED,
        RUNNING,
        STOPPING,
        STOPPED,
    };

    static const DWORD RETRY_MILLISECONDS = 10;

    static unsigned __stdcall workerThreadStatic(void* owner);
    void workerThread();
    void dispatch(const MSG& msg);

    std::atomic<DWORD> threadId{0};
    WindowsLib::UniqueKernelHandle thread;
    std::vector<MessageManager*> managers;
    WindowsLib::UniqueKernelHandle waitEvent;
    WindowsLib::UniqueKernelHandle readyEvent;
    std::atomic<State> state{State::CREATED};
    // Posters hold it shared while they post; leaving the running state takes it exclusively, so no post can
    // slip in behind the quit message and be lost.
    std::shared_mutex postLock;
};
