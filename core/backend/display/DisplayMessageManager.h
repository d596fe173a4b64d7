#pragma once

#include "backend/protocol/MidiInputPort.h"
#include "backend/protocol/MidiOutputPort.h"
#include "base/MessageBlocks.h"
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
    static const UINT MSG_STOP = MessageBlocks::LOCAL + 1;
    static const UINT MSG_APPEND_TEXT = MessageBlocks::LOCAL + 2;
    static const UINT MSG_SHOW_ALL_TEXT = MessageBlocks::LOCAL + 3;
    static const UINT MSG_SHOW_NEW_TEXT = MessageBlocks::LOCAL + 4;
    static const UINT MSG_MIDI_INPUT_EVENT = MessageBlocks::LOCAL + 5;
    static const UINT MSG_MIDI_OUTPUT_EVENT = MessageBlocks::LOCAL + 6;
    // lParam the listener (null for none); wParam, when not 0, an event set once the thread has taken it.
    static const UINT MSG_SET_LISTENER = MessageBlocks::LOCAL + 7;
    static const UINT MSG_SET_DISPLAY_NUMBERS = MessageBlocks::LOCAL + 8;
    static const UINT MSG_SET_DISPLAY_MIDI_INPUT_EVENTS = MessageBlocks::LOCAL + 9;
    static const UINT MSG_SET_DISPLAY_MIDI_OUTPUT_EVENTS = MessageBlocks::LOCAL + 10;
    static const UINT MSG_SET_MIDI_INPUT_PORTS = MessageBlocks::LOCAL + 11;
    static const UINT MSG_SET_MIDI_OUTPUT_PORTS = MessageBlocks::LOCAL + 12;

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
