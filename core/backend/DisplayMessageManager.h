#pragma once

#include "backend/MidiInputPort.h"
#include "backend/MidiOutputPort.h"
#include "base/UniqueHandle.h"
#include "base/Win32.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <shared_mutex>
#include <string>
#include <vector>

namespace Backend
{
namespace MidiEngine
{
class PelMidiMessage;
}

namespace Display
{
class DisplayLog;

// The queue of the display-log thread: every other thread reaches the log through these messages only.
//
// A post retries every 10 ms while the thread has not started yet or its queue is full. A post to a thread
// that is stopping or has ended gives up with false (a heap payload is then deleted), so no poster hangs on a
// log that has gone.
class DisplayMessageManager
{
  public:
    static const UINT MSG_STOP = WM_APP + 101;
    static const UINT MSG_APPEND_TEXT = WM_APP + 102;
    static const UINT MSG_SHOW_ALL_TEXT = WM_APP + 103;
    static const UINT MSG_SHOW_NEW_TEXT = WM_APP + 104;
    static const UINT MSG_MIDI_INPUT_EVENT = WM_APP + 105;
    static const UINT MSG_MIDI_OUTPUT_EVENT = WM_APP + 106;
    static const UINT MSG_SET_LISTENER = WM_APP + 107;
    static const UINT MSG_SET_DISPLAY_NUMBERS = WM_APP + 108;
    static const UINT MSG_SET_DISPLAY_MIDI_INPUT_EVENTS = WM_APP + 109;
    static const UINT MSG_SET_DISPLAY_MIDI_OUTPUT_EVENTS = WM_APP + 110;
    static const UINT MSG_SET_MIDI_INPUT_PORTS = WM_APP + 111;
    static const UINT MSG_SET_MIDI_OUTPUT_PORTS = WM_APP + 112;

    explicit DisplayMessageManager(DisplayLog& owner);

    DisplayMessageManager(const DisplayMessageManager&) = delete;
    DisplayMessageManager& operator=(const DisplayMessageManager&) = delete;

    // The thread entry; the argument is the manager.
    static unsigned __stdcall workerThreadStatic(void* manager);
    void workerThread();
    void handleMessage(const MSG& msg);

    // For the messages without a payload (show text, listener, the three flags). True when queued.
    bool postMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool postAppendText(const std::string& text);
    bool postMidiInputEvent(const MidiEngine::PelMidiMessage& message);
    bool postMidiOutputEvent(const MidiEngine::PelMidiMessage& message);
    bool postSetMidiInputPorts(const std::vector<MidiEngine::MidiInputPort>& ports);
    bool postSetMidiOutputPorts(const std::vector<MidiEngine::MidiOutputPort>& ports);

    DWORD getThreadId() const { return threadId.load(); }
    bool currentThreadIsManagerThread() const;

  private:
    friend class DisplayLog;

    enum class State
    {
        CREATED,
        RUNNING,
        STOPPING,
        STOPPED,
    };

    static const DWORD RETRY_MILLISECONDS = 10;

    // The thread's life as the log drives it: start, then stop.
    void prepareStart(DWORD id, HANDLE thread);
    void waitUntilReady();
    void postStop();
    void markStopped();

    template <class T> bool postWParamPayload(UINT message, std::unique_ptr<T> payload)
    {
        if (!postMessage(message, reinterpret_cast<WPARAM>(payload.get()), 0))
        {
            return false;
        }
        payload.release();
        return true;
    }
    template <class T> bool postLParamPayload(UINT message, std::unique_ptr<T> payload)
    {
        if (!postMessage(message, 0, reinterpret_cast<LPARAM>(payload.get())))
        {
            return false;
        }
        payload.release();
        return true;
    }

    DisplayLog* log;
    std::atomic<DWORD> threadId{0};
    // Not owned (the log owns it); set while the thread runs, to notice a thread that ended on its own.
    HANDLE threadHandle = nullptr;
    WindowsLib::UniqueKernelHandle readyEvent;
    std::atomic<State> state{State::CREATED};
    // Posters hold it shared; leaving the running state takes it exclusively, so no post slips in behind the
    // stop message and leaks its payload.
    std::shared_mutex postLock;
};

}  // namespace Display
}  // namespace Backend
