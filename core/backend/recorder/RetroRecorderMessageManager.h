#pragma once

#include "backend/protocol/MidiOutputPort.h"
#include "base/MessageBlocks.h"
#include "base/MidiMessage.h"
#include "base/Win32.h"
#include "base/WorkerThread.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace Backend::Recorder
{
class RetroRecorder;

// The recorder thread and its posters. The thread has a queue of its own and no window; it is not part of
// the backend's MessageManagerMaster.
//
// A post made before start waits until the thread runs; a post to a thread that is stopping or has ended
// gives up, deleting its heap payload, instead of retrying for ever. Record events come from the thread that
// plays MIDI, which never waits: one that finds the thread not running or its queue full is dropped and
// counted.
class RetroRecorderMessageManager final : private WorkerThread::Handler
{
  public:
    static const UINT MSG_STOP = MessageBlocks::LOCAL + 1;
    static const UINT MSG_START_RECORDING = MessageBlocks::LOCAL + 2;
    static const UINT MSG_RECORD_EVENT = MessageBlocks::LOCAL + 3;
    static const UINT MSG_SAVE_MIDI = MessageBlocks::LOCAL + 4;
    static const UINT MSG_SET_BUFFER_SIZE = MessageBlocks::LOCAL + 5;
    static const UINT MSG_ENABLE = MessageBlocks::LOCAL + 6;

    explicit RetroRecorderMessageManager(RetroRecorder& owner);
    ~RetroRecorderMessageManager();

    RetroRecorderMessageManager(const RetroRecorderMessageManager&) = delete;
    RetroRecorderMessageManager& operator=(const RetroRecorderMessageManager&) = delete;

    // Returns once the thread's queue exists. Runs once.
    void start() { worker.start(); }
    // Handles every earlier post, then ends the thread and waits for it.
    void stop() { worker.stop(); }
    DWORD getThreadId() const { return worker.getThreadId(); }
    bool isRunning() const { return worker.isRunning(); }

    void postStartRecording(const std::vector<Backend::MidiEngine::MidiOutputPort>& ports);
    // notify gets the completion message when the files are written.
    void postSaveMidi(const std::string& fileName, HWND notify);
    void postSetBufferSize(int bytes);
    void postEnable(bool on);
    // The thread that plays MIDI: stamps the message with the recorder's clock and posts it packed, without
    // allocating or waiting.
    void postRecordEvent(const Backend::MidiEngine::MidiMessage& message, char output);
    // The same with the time it was played, taken earlier from RetroRecorder::now.
    void postRecordEvent(const Backend::MidiEngine::MidiMessage& message, char output, uint32_t stamp);
    // The record events dropped so far.
    uint64_t getDroppedCount() const { return worker.getDroppedCount(); }
    // The record events of the output port dropped since the last call; the recorder thread asks, so that a
    // recording they were lost from does not pass for whole.
    uint32_t takeDropped(char output)
    {
        return droppedByOutput[static_cast<unsigned char>(output)].exchange(0);
    }

  private:
    void handleMessage(const MSG& msg) override;

    RetroRecorder& recorder;
    std::array<std::atomic<uint32_t>, 256> droppedByOutput{};
    // Last, so it stops before the rest goes.
    WorkerThread worker;
};
}  // namespace Backend::Recorder
