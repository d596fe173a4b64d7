#pragma once

#include "backend/recorder/RetroRecorder.h"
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

// A save's answer for a port by its name in SaveResult.
inline std::string resultName(int result)
{
    switch (result)
    {
    case SaveResult::SAVED:
        return "SAVED";
    case SaveResult::NOT_WRITTEN:
        return "NOT_WRITTEN";
    case SaveResult::EVENTS_LOST:
        return "EVENTS_LOST";
    default:
        return std::to_string(result);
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
