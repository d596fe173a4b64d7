#pragma once

#include "base/MessageBlocks.h"
#include "base/UniqueHandle.h"
#include "base/Win32.h"
#include "base/WorkerThread.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class MessageManager;

// Owns a worker thread that takes thread messages and hands each to the first registered manager that
// wants its number.
//
// Posting follows WorkerThread; a post that returned true lies before the quit message and is handled (or,
// when no manager wants it, dropped).
class MessageManagerMaster final : private WorkerThread::Handler
{
  public:
    static const UINT MSG_QUIT = MessageBlocks::LOCAL + 101;

    MessageManagerMaster();
    ~MessageManagerMaster();

    MessageManagerMaster(const MessageManagerMaster&) = delete;
    MessageManagerMaster& operator=(const MessageManagerMaster&) = delete;

    // All managers are added before start; the master does not own them.
    void addMessageManager(MessageManager* manager);

    // Returns once the thread's queue exists. A master runs once.
    void start() { worker.start(); }
    // Handles every earlier post in order, then ends the thread and waits for it. Not for the worker thread.
    void stop() { worker.stop(); }

    // True when the message was queued for the worker thread.
    bool postMessage(UINT message, uint64_t wParam, int64_t lParam)
    {
        return worker.postMessage(message, wParam, lParam);
    }

    // Posts a heap payload in wParam; the handler takes it with takePayload. When the post fails the payload
    // is deleted here.
    template <class T> bool postPayload(UINT message, std::unique_ptr<T> payload, int64_t lParam = 0)
    {
        return worker.postPayload(message, std::move(payload), lParam);
    }

    // A heap payload in lParam (takeLParamPayload).
    template <class T> bool postLParamPayload(UINT message, std::unique_ptr<T> payload, uint64_t wParam = 0)
    {
        return worker.postLParamPayload(message, std::move(payload), wParam);
    }

    // Two heap payloads, in wParam and lParam (takePayload, takeLParamPayload).
    template <class T, class U>
    bool postPayloads(UINT message, std::unique_ptr<T> wPayload, std::unique_ptr<U> lPayload)
    {
        return worker.postPayloads(message, std::move(wPayload), std::move(lPayload));
    }

    // A routed MIDI message in the form it needs (WorkerThread::postMidiMessage).
    bool postMidiMessage(const Backend::MidiEngine::PelMidiMessage& message, UINT packedMessage,
                         UINT heapMessage)
    {
        return worker.postMidiMessage(message, packedMessage, heapMessage);
    }

    // Never wait; a dropped message is counted (WorkerThread's try-posting).
    bool tryPostMessage(UINT message, uint64_t wParam, int64_t lParam)
    {
        return worker.tryPostMessage(message, wParam, lParam);
    }
    bool tryPostMidiMessage(const Backend::MidiEngine::PelMidiMessage& message, UINT packedMessage,
                            UINT heapMessage)
    {
        return worker.tryPostMidiMessage(message, packedMessage, heapMessage);
    }
    uint64_t getDroppedCount() const { return worker.getDroppedCount(); }

    // The send pattern: the handler sets the wait event when it is done. Only one send at a time, and only
    // from the thread that starts and stops the master.
    bool sendMessage(UINT message, uint64_t wParam, int64_t lParam);
    // The same with a heap payload in wParam, deleted here when the post fails.
    template <class T> bool sendPayload(UINT message, std::unique_ptr<T> payload, int64_t lParam = 0)
    {
        return postPayload(message, std::move(payload), lParam) && waitForHandler();
    }
    // Waits for the handler's signal; false when the worker thread ended (or never ran) instead.
    bool waitForHandler();

    HANDLE getWaitEvent() const { return waitEvent.get(); }
    DWORD getThreadId() const { return worker.getThreadId(); }
    bool isRunning() const { return worker.isRunning(); }
    bool currentThreadIsManagerThread() const { return worker.currentThreadIsWorkerThread(); }

  private:
    void handleMessage(const MSG& msg) override;

    std::vector<MessageManager*> managers;
    WindowsLib::UniqueKernelHandle waitEvent;
    // Last, so it stops before the rest goes.
    WorkerThread worker;
};
