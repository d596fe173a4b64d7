#pragma once

#include "backend/recorder/RetroSaveReport.h"
#include "base/MidiMessage.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace Backend::Recorder
{
// The retrospective recording of one output port: a ring of buffer files in the recorder folder, each a
// bare track body of a Standard MIDI File (delta times and channel messages), numbered from 0 (the newest,
// being written) upwards. An export puts them, oldest first, into one format-0 MIDI file.
// Lives on the recorder thread. It tells of file errors only through its state: whether its buffer takes
// events, and whether it missed any since the last export.
class RetroTrackWriter
{
  public:
    // Each tick of the files is 5 ms of real time; longer pauses are shortened to this.
    static constexpr uint32_t MILLISECONDS_PER_TICK = 5;
    static constexpr uint32_t MAX_DELTA_MILLISECONDS = 7000;
    // Names tried for one export: the plain one, then _0 to _499.
    static constexpr int MIDI_NAME_ATTEMPTS = 500;

    // Leaves the stream closed; with keepFiles false the system creates the uniquely named file 0, never
    // under a name that files of an earlier run still use. distinction goes after the port's part of the
    // buffer names: the recorder sets it for a port whose names would equal another port's.
    RetroTrackWriter(const std::string& name, bool keep, int count, int bytes,
                     const std::string& distinction = std::string());
    ~RetroTrackWriter();

    RetroTrackWriter(const RetroTrackWriter&) = delete;
    RetroTrackWriter& operator=(const RetroTrackWriter&) = delete;

    // Opens buffer file 0 for appending.
    void openCurrentFile();
    void closeCurrentFile();
    // Appends one channel message; other messages are not recorded. One that the buffer cannot take is lost.
    void writeEvent(const Backend::MidiEngine::MidiMessage& message, uint32_t time);
    // Writes the MIDI file beside fileName and starts an empty buffer, which also forgets the events lost
    // (EVENTS_LOST); NOT_WRITTEN, keeping the buffer, when the file could not be written. A recording without
    // events writes no file.
    [[nodiscard]] RetroSaveReport::Port exportMidi(const std::string& fileName);
    // Deletes every buffer file of this port.
    void deleteFiles();

    void setBytesPerFile(int bytes) { bytesPerFile = bytes; }
    // The recording starts at this time: an event stamped before it counts as simultaneous with it.
    void setLastEventTime(uint32_t time)
    {
        lastEventTime = time;
        recordingStarts = true;
    }
    // Buffer file 0 is open and its writes have not failed.
    bool isTakingEvents() const { return stream.is_open() && !stream.fail(); }
    // An event was lost since the last export: the buffer did not take it, or its write failed, or it never
    // reached the buffer.
    bool hasLostEvents() const { return lostEvents != 0; }
    // The RetroSaveReport::Loss flags of what lost events since the last export.
    int getLostEvents() const { return lostEvents; }
    // Events of the port that never reached this buffer (a full queue, or lost by the port's earlier writer
    // of the same files) are lost from it as well.
    void markEventsLost(int loss) { lostEvents |= loss; }
    const std::string& getPortName() const { return portName; }
    int getUsedFiles() const { return usedFiles; }
    const std::string& getBaseFileName() const { return baseFileName; }
    // Full path of buffer file n.
    std::string getBufferFileName(int number) const;
    // The port's buffer files, highest number (oldest) first.
    std::vector<std::string> listFiles() const;
    // The first free name for an export of fileName; empty when none is free.
    std::string getMidiFileName(const std::string& fileName) const;

    // The number before the first "_" of a buffer file's name; -1 for any other file.
    static int getFileNumber(const std::string& path);
    // True when the MIDI file holds nothing but All Sound Off messages and meta events.
    static bool isEmptyMidiFile(const std::string& path);
    // The port name with every character that Windows refuses in a file name replaced.
    static std::string toFileNamePart(const std::string& name);
    // The port's part of its buffer file names: toFileNamePart, followed by "~" and a hash of the exact name
    // when that changed the name or the name holds a "~", so that ports whose names look alike after the
    // replacement keep apart.
    static std::string toBufferNamePart(const std::string& name);

  private:
    // Names tried for the temporary buffer files before the writer goes without any.
    static constexpr int TEMPORARY_NAME_ATTEMPTS = 1000;

    void chooseTemporaryName(const std::string& folder);
    void rotate();
    void deleteExcessFiles();
    void renumberFile(int number);
    // Some buffer file holds bytes: what a save that did not write keeps for the next.
    bool holdsRecording() const;
    // The file-name part shared by all buffer files after their number: "_" + port name + ".tmp".
    std::string getSuffix() const;
    std::string getFolder() const;
    [[nodiscard]] bool writeMidiFile(std::ofstream& out);

    std::string portName;
    bool keepFiles;
    int fileCount;
    int bytesPerFile;
    std::string baseFileName;
    uint32_t lastEventTime = 0;
    // No event written since the recording started at lastEventTime.
    bool recordingStarts = false;
    int usedFiles = 0;
    std::ofstream stream;
    int bytesWritten = 0;
    int lostEvents = 0;
};
}  // namespace Backend::Recorder
