#pragma once

#include "backend/MidiOutputPort.h"
#include "base/MidiMessage.h"
#include "base/UniqueHandle.h"
#include "base/Win32.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <shared_mutex>
#include <string>
#include <vector>

class RetroRecorder;

// The recorder thread and its posters. The thread has a queue of its own and no window; it is not part of
// the backend's MessageManagerMaster.
//
// A post made before start waits until the thread runs (a record event is dropped instead); a post to a
// thread that is stopping or has ended gives up, deleting its heap payload, instead of retrying for ever.
class RetroRecorderMessageManager
{
  public:
    static const UINT MSG_STOP = WM_APP + 101;
    static const UINT MSG_START_RECORDING = WM_APP + 102;
    static const UINT MSG_RECORD_EVENT = WM_APP + 103;
    static const UINT MSG_SAVE_MIDI = WM_APP + 104;
    static const UINT MSG_SET_BUFFER_SIZE = WM_APP + 105;
    static const UINT MSG_ENABLE = WM_APP + 106;

    explicit RetroRecorderMessageManager(RetroRecorder& owner);
    ~RetroRecorderMessageManager();

    RetroRecorderMessageManager(const RetroRecorderMessageManager&) = delete;
    RetroRecorderMessageManager& operator=(const RetroRecorderMessageManager&) = delete;

    // Returns once the thread's queue exists. Runs once.
    void start();
    // Handles every earlier post, then ends the thread and waits for it.
    void stop();
    DWORD getThreadId() const { return threadId.load(); }
    bool isRunning() const;

    void postStartRecording(const std::vector<Backend::MidiEngine::MidiOutputPort>& ports);
    // notify gets the completion message when the files are written.
    void postSaveMidi(const std::string& fileName, HWND notify);
    void postSetBufferSize(int bytes);
    void postEnable(bool on);
    // The thread that plays MIDI: stamps the message with the recorder's clock and posts it packed, without
    // allocating; dropped while the thread does not run.
    void postRecordEvent(const Backend::MidiEngine::MidiMessage& message, char output);

  private:
    enum class State
    {
        CREATED,
        RUNNING,
        STOPPING,
        STOPPED,
    };

    static const DWORD RETRY_MILLISECONDS = 10;

    // False when the message was not queued.
    bool postMessage(UINT message, uint64_t wParam, int64_t lParam, bool waitForStart);
    template <class T> void postPayload(UINT message, std::unique_ptr<T> payload, int64_t lParam)
    {
        if (postMessage(message, reinterpret_cast<uintptr_t>(payload.get()), lParam, true))
            payload.release();
    }

    static unsigned __stdcall threadMain(void* owner);
    void run();
    void handleMessage(const MSG& msg);

    RetroRecorder& recorder;
    std::atomic<DWORD> threadId{0};
    WindowsLib::UniqueKernelHandle thread;
    WindowsLib::UniqueKernelHandle readyEvent;
    std::atomic<State> state{State::CREATED};
    // Posters hold it shared; leaving the running state takes it exclusively, so no post slips in behind the
    // stop message and leaks its payload.
    std::shared_mutex postLock;
};
