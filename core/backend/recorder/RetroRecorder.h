#pragma once

#include "backend/protocol/MidiOutputPort.h"
#include "backend/recorder/RetroRecorderMessageManager.h"
#include "backend/recorder/RetroRecording.h"
#include "base/MessageBlocks.h"
#include "base/SettingRows.h"
#include "base/Win32.h"

#include <atomic>
#include <bitset>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Backend
{
class PelIF;
}

namespace Backend::Recorder
{
class RetroTrackWriter;
struct RetroRecordEvent;

// The retrospective recorder: keeps what the engine played on every enabled and present output port in
// rolling buffer files, and saves them on request as one Standard MIDI File per port. Its work happens on a
// thread of its own (see RetroRecorderMessageManager); the operations marked so run there only.
class RetroRecorder
{
  public:
    // Completion message to the window that asked for a save.
    static const UINT MSG_SAVE_MIDI_DONE = MessageBlocks::LOCAL + 12;
    static const int FILE_COUNT = 10;
    static constexpr int MIN_BUFFER_SIZE = Backend::rowOf(Backend::Setting::RETRO_RECORD_BUFFER_SIZE).min;
    static constexpr int MAX_BUFFER_SIZE = Backend::rowOf(Backend::Setting::RETRO_RECORD_BUFFER_SIZE).max;

    using Clock = RetroRecording::Clock;

    RetroRecorder(Backend::PelIF& core, bool keep);
    ~RetroRecorder();

    RetroRecorder(const RetroRecorder&) = delete;
    RetroRecorder& operator=(const RetroRecorder&) = delete;

    // Creates the folder and starts the thread; the buffer size is taken as it is.
    void start(bool on, int bufferSize);
    // Ends the thread after every earlier post, then closes the writers' files.
    void stop();

    RetroRecorderMessageManager& getMessageManager() { return messageManager; }

    // Recorder thread.
    void startRecording(const std::vector<Backend::MidiEngine::MidiOutputPort>& ports);
    void recordEvent(const RetroRecordEvent& event);
    // Exports every port's buffer, then posts MSG_SAVE_MIDI_DONE to notify once in every case, with a
    // RetroSaveReport in lParam and its result in wParam.
    void saveMidi(const std::string& fileName, HWND notify);
    // Ignored outside MIN_BUFFER_SIZE..MAX_BUFFER_SIZE.
    void setBufferSize(int bytes);
    // Turned on, it tells the MIDI display of every buffer that cannot take events.
    void setEnabled(bool on);

    bool isEnabled() const { return enabled; }
    int getBytesPerFile() const { return bytesPerFile; }
    size_t getWriterCount() const { return writers.size(); }

    // The recording's folder and clock (RetroRecording).
    static std::string getFolder() { return RetroRecording::getFolder(); }
    static uint32_t now() { return RetroRecording::now(); }
    static void setClock(Clock clock) { RetroRecording::setClock(clock); }

    // The line the MIDI display shows when a port's buffer stops taking events. number, the port's place
    // in Setup's list of outputs from 1, tells it from other ports of its name; 0 when none has it.
    static std::string stoppedText(const std::string& portName, int number = 0);

  private:
    void closeFiles();
    // A writer that goes: what its buffer lost stays with the buffer's files, which a writer made later for
    // the same port takes over (takeLosses).
    void keepLosses(char output, RetroTrackWriter& writer);
    void takeLosses(RetroTrackWriter& writer);
    // While recording is on, tells the MIDI display once when the port's buffer stops taking events, and
    // again only after it took them once more.
    void watch(char output, const RetroTrackWriter& writer);

    Backend::PelIF& core;
    std::map<char, std::unique_ptr<RetroTrackWriter>> writers;
    // The ports, by index, whose stop the display was told of; kept for a port that stays when the writers
    // are made anew, forgotten when recording is turned off.
    std::bitset<256> toldPorts;
    // Losses of kept buffers that have no writer now, by buffer name in lower case, until a writer takes
    // them over: a buffer keeps its gap until the save that holds it.
    std::map<std::string, int> lostBuffers;
    RetroRecorderMessageManager messageManager;
    bool keepFiles;
    int fileCount = FILE_COUNT;
    int bytesPerFile = 0;
    bool enabled;
};
}  // namespace Backend::Recorder
