#pragma once

#include "backend/recorder/RetroRecorder.h"
#include "backend/recorder/RetroSaveReport.h"
#include "backend/recorder/RetroTrackWriter.h"
#include "base/PelUtils.h"
#include "base/SaveResult.h"
#include "base/ScratchFolder.h"
#include "base/WindowsLibFiles.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace RecorderTest
{
// The recorder's clock in tests: milliseconds that only the test moves.
inline std::atomic<uint32_t>& clockValue()
{
    static std::atomic<uint32_t> value{0};
    return value;
}

inline uint32_t readClock()
{
    return clockValue().load();
}

// A data folder of the test's own with an empty recorder folder in it, and the test's clock; both are put
// back at the end.
class RecorderFolder
{
  public:
    RecorderFolder()
    {
        Backend::PelUtils::setLocalAppDataPath(scratch / "AppData");
        WindowsLib::createFolders(Backend::Recorder::RetroRecorder::getFolder());
        clockValue() = 0;
        Backend::Recorder::RetroRecorder::setClock(&readClock);
    }
    ~RecorderFolder()
    {
        Backend::Recorder::RetroRecorder::setClock(nullptr);
        Backend::PelUtils::setLocalAppDataPath("");
    }

    RecorderFolder(const RecorderFolder&) = delete;
    RecorderFolder& operator=(const RecorderFolder&) = delete;

    // A file in the recorder folder.
    std::string operator/(const std::string& name) const
    {
        return Backend::Recorder::RetroRecorder::getFolder() + "\\" + name;
    }
    // A file in the scratch folder, outside the recorder folder.
    std::string outside(const std::string& name) const { return scratch / name; }

    // Puts a file where the recorder folder is, so that no buffer file can be made or opened there;
    // unblockFolder puts the folder back with what it held.
    bool blockFolder() const
    {
        const std::string recorder = Backend::Recorder::RetroRecorder::getFolder();
        ScratchFolder::writeFile(outside("in the way"), "x");
        return MoveFileA(recorder.c_str(), outside("recorder").c_str()) &&
               MoveFileA(outside("in the way").c_str(), recorder.c_str());
    }
    bool unblockFolder() const
    {
        const std::string recorder = Backend::Recorder::RetroRecorder::getFolder();
        return DeleteFileA(recorder.c_str()) && MoveFileA(outside("recorder").c_str(), recorder.c_str());
    }

    ScratchFolder scratch;
};

// Bytes as spaced upper-case hex: "90 3C 64".
inline std::string hex(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (const char c : bytes)
    {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (!text.empty())
            text += ' ';
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text;
}

inline std::string hexOfFile(const std::string& file)
{
    return hex(ScratchFolder::readFile(file));
}

// A save's answer for a port: its result by its name in SaveResult, with what lost events and whether a
// recording not written was kept.
inline std::string resultName(const Backend::Recorder::RetroSaveReport::Port& port)
{
    using Backend::Recorder::RetroSaveReport;
    switch (port.result)
    {
    case SaveResult::SAVED:
        return "SAVED";
    case SaveResult::NOT_WRITTEN:
        return port.kept ? "NOT_WRITTEN, kept" : "NOT_WRITTEN";
    case SaveResult::EVENTS_LOST: {
        std::string text = "EVENTS_LOST";
        if ((port.lost & RetroSaveReport::LOST_IN_QUEUE) != 0)
            text += " in queue";
        if ((port.lost & RetroSaveReport::LOST_IN_BUFFER) != 0)
            text += " in buffer";
        return text;
    }
    default:
        return std::to_string(port.result);
    }
}

// When PEL_MIDI_CHECK_DIR is set, copies an exported MIDI file there under name, with the note events
// ("on|off NOTE SECONDS" lines) that independent readers must find in it. False when the copy failed.
inline bool copyForMidiCheck(const std::string& file, const std::string& name, const std::string& noteTimes)
{
    const char* checkFolder = std::getenv("PEL_MIDI_CHECK_DIR");
    if (checkFolder == nullptr || *checkFolder == '\0')
        return true;
    const std::string copy = std::string(checkFolder) + "\\" + name;
    if (!CopyFileA(file.c_str(), copy.c_str(), FALSE))
        return false;
    ScratchFolder::writeFile(copy + ".expect", noteTimes);
    return true;
}
}  // namespace RecorderTest
