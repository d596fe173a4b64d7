#pragma once

#include "base/PelMidiMessage.h"
#include "base/SlimLock.h"
#include "base/UniqueHandle.h"
#include "base/Win32.h"

#include <atomic>
#include <cstdint>
#include <memory>

// A thread with a message queue of its own and no window; its owner's handler gets every thread message.
//
// Posting: a post made before start waits (retrying every 10 ms) until the thread runs, so it is delivered;
// stopping a thread that never started releases such a poster with false. A post to a running thread retries
// every 10 ms while its queue is full. A post to a thread that is stopping or stopped, or that has ended,
// gives up at once with false, so no poster hangs because the thread went first. A post that returned true
// lies before the stop message and is handled.
//
// Try-posting, for threads that must never wait (the clock thread, winmm's input callback): a try-post gives
// up at once, and counts the message as dropped, when the thread does not run, when it is stopping, or when
// TRY_POST_LIMIT of its posts wait unhandled (the queue counts as full; the system's own limit, which Wine
// does not have, lies above it, so ordinary posts still find room behind a flood of try-posts).
class WorkerThread
{
  public:
    class Handler
    {
      public:
        virtual void handleMessage(const MSG& msg) = 0;
        // On the worker thread once its queue exists, before start returns.
        virtual void threadStarted() {}

      protected:
        ~Handler() = default;
    };

    enum class Com
    {
        NONE,
        // The thread runs in a single-threaded apartment.
        INITIALISE,
    };

    // stopMessage ends the loop and never reaches the handler.
    WorkerThread(Handler& messageHandler, UINT stopMessage, Com com = Com::NONE);
    ~WorkerThread();

    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Returns once the thread's queue exists. A worker thread runs once.
    void start();
    // Handles every earlier post in order, then ends the thread and waits for it. Not for the worker thread.
    void stop();

    static const long TRY_POST_LIMIT = 5000;

    // True when the message was queued.
    bool postMessage(UINT message, uint64_t wParam, int64_t lParam);
    // Never waits; false when the message was dropped.
    bool tryPostMessage(UINT message, uint64_t wParam, int64_t lParam);
    // The messages that try-posts dropped so far.
    uint64_t getDroppedCount() const { return dropped.load(); }

    // A routed MIDI message, packed in the parameters or as a heap copy as the message needs: heapMessage
    // carries the copy in wParam (takePayload), packedMessage the packed form.
    bool postMidiMessage(const Backend::MidiEngine::PelMidiMessage& message, UINT packedMessage,
                         UINT heapMessage);
    bool tryPostMidiMessage(const Backend::MidiEngine::PelMidiMessage& message, UINT packedMessage,
                            UINT heapMessage);

    // Posts a heap payload in wParam (takePayload on the other side); deleted here when the post fails.
    template <class T> bool postPayload(UINT message, std::unique_ptr<T> payload, int64_t lParam = 0)
    {
        if (!postMessage(message, reinterpret_cast<uintptr_t>(payload.get()), lParam))
            return false;
        payload.release();
        return true;
    }

    // Never waits; the payload is deleted here when the message is dropped.
    template <class T> bool tryPostPayload(UINT message, std::unique_ptr<T> payload, int64_t lParam = 0)
    {
        if (!tryPostMessage(message, reinterpret_cast<uintptr_t>(payload.get()), lParam))
            return false;
        payload.release();
        return true;
    }

    // A heap payload in lParam (takeLParamPayload).
    template <class T> bool postLParamPayload(UINT message, std::unique_ptr<T> payload, uint64_t wParam = 0)
    {
        if (!postMessage(message, wParam, static_cast<int64_t>(reinterpret_cast<intptr_t>(payload.get()))))
            return false;
        payload.release();
        return true;
    }

    // Two heap payloads, in wParam and lParam.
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

    bool isCreated() const { return state.load() == State::CREATED; }
    bool isRunning() const { return state.load() == State::RUNNING; }
    DWORD getThreadId() const { return threadId.load(); }
    bool currentThreadIsWorkerThread() const;
    // Null unless started and not yet stopped; for the starting thread only.
    HANDLE getThreadHandle() const { return thread.get(); }

  private:
    enum class State
    {
        CREATED,
        RUNNING,
        STOPPING,
        STOPPED,
    };

    static const DWORD RETRY_MILLISECONDS = 10;

    static unsigned __stdcall threadMain(void* owner);
    void run();
    void markStopped();
    // Under the post lock, in the running state.
    bool postNow(UINT message, uint64_t wParam, int64_t lParam);
    void handle(const MSG& msg);

    Handler& handler;
    const UINT stopNumber;
    const Com comInit;
    std::atomic<DWORD> threadId{0};
    WindowsLib::UniqueKernelHandle thread;
    WindowsLib::UniqueKernelHandle readyEvent;
    std::atomic<State> state{State::CREATED};
    // Posted and not yet taken by the thread.
    std::atomic<long> waiting{0};
    std::atomic<uint64_t> dropped{0};
    // Posters hold it shared while they post; leaving the running state takes it exclusively, so no post can
    // slip in behind the stop message and be lost.
    SlimLock postLock;
};

// A heap payload posted in wParam (WorkerThread::postPayload); the handler owns it from here on.
template <class T> std::unique_ptr<T> takePayload(const MSG& msg)
{
    return std::unique_ptr<T>(reinterpret_cast<T*>(msg.wParam));
}

// A heap payload posted in lParam (postLParamPayload, or the second of postPayloads).
template <class T> std::unique_ptr<T> takeLParamPayload(const MSG& msg)
{
    return std::unique_ptr<T>(reinterpret_cast<T*>(msg.lParam));
}
