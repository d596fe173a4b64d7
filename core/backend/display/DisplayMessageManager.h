#pragma once

#include "backend/protocol/MidiInputPort.h"
#include "backend/protocol/MidiOutputPort.h"
#include "base/Win32.h"
#include "base/WorkerThread.h"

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
class DisplayMessageManager final : private WorkerThread::Handler
{
  public:
    static const UINT MSG_STOP = WM_APP + 101;
    static const UINT MSG_APPEND_TEXT = WM_APP + 102;
    static const UINT MSG_SHOW_ALL_TEXT = WM_APP + 103;
    static const UINT MSG_SHOW_NEW_TEXT = WM_APP + 104;
    static const UINT MSG_MIDI_INPUT_EVENT = WM_APP + 105;
    static const UINT MSG_MIDI_OUTPUT_EVENT = WM_APP + 106;
    // lParam the listener (null for none); wParam, when not 0, an event set once the thread has taken it.
    static const UINT MSG_SET_LISTENER = WM_APP + 107;
    static const UINT MSG_SET_DISPLAY_NUMBERS = WM_APP + 108;
    static const UINT MSG_SET_DISPLAY_MIDI_INPUT_EVENTS = WM_APP + 109;
    static const UINT MSG_SET_DISPLAY_MIDI_OUTPUT_EVENTS = WM_APP + 110;
    static const UINT MSG_SET_MIDI_INPUT_PORTS = WM_APP + 111;
    static const UINT MSG_SET_MIDI_OUTPUT_PORTS = WM_APP + 112;

    explicit DisplayMessageManager(DisplayLog& owner);

    DisplayMessageManager(const DisplayMessageManager&) = delete;
    DisplayMessageManager& operator=(const DisplayMessageManager&) = delete;

    // Returns once the thread's queue exists and the log has its banner. Runs once.
    void start() { worker.start(); }
    // Handles every earlier post, then ends the thread and waits for it.
    void stop() { worker.stop(); }
    void handleMessage(const MSG& msg) override;

    // For the messages without a payload (show text, listener, the three flags). True when queued.
    bool postMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool postAppendText(const std::string& text);
    bool postMidiInputEvent(const MidiEngine::PelMidiMessage& message);
    bool postMidiOutputEvent(const MidiEngine::PelMidiMessage& message);
    bool postSetMidiInputPorts(const std::vector<MidiEngine::MidiInputPort>& ports);
    bool postSetMidiOutputPorts(const std::vector<MidiEngine::MidiOutputPort>& ports);

    DWORD getThreadId() const { return worker.getThreadId(); }
    bool currentThreadIsManagerThread() const { return worker.currentThreadIsWorkerThread(); }

  private:
    void threadStarted() override;

    DisplayLog* log;
    // Last, so it stops before the rest goes.
    WorkerThread worker;
};

}  // namespace Display
}  // namespace Backend
