#include "backend/recorder/RetroTrackWriter.h"

#include "backend/recorder/RetroRecording.h"
#include "base/CppLib.h"
#include "base/SaveResult.h"
#include "base/UniqueHandle.h"
#include "base/Win32.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <utility>

namespace Backend::Recorder
{
using Backend::MidiEngine::MidiMessage;

namespace
{
constexpr std::streamoff TRACK_LENGTH_OFFSET = 18;
constexpr int COPY_BLOCK = 1024;
// Header chunk, then the track chunk's header with its length still 0.
constexpr unsigned char MIDI_HEADER[] = {'M', 'T', 'h',  'd', 0,   0,   0,   6, 0, 0, 0,
                                         1,   0,   0x60, 'M', 'T', 'r', 'k', 0, 0, 0, 0};
// The file's ticks mean 5 ms to every reader: 96 ticks per quarter at 480000 microseconds per quarter.
constexpr unsigned char TEMPO_EVENT[] = {0x00, 0xFF, 0x51, 0x03, 0x07, 0x53, 0x00};
// After 96 ticks All Sound Off on the first channel, then End of Track.
constexpr unsigned char CLOSING_EVENTS[] = {0x60, 0xB0, 0x78, 0x00, 0x00, 0xFF, 0x2F, 0x00};
// A buffer file rotates when fewer than this many bytes of its limit remain; an event takes at most five.
constexpr int ROTATE_MARGIN = 10;

template <size_t N> void writeBytes(std::ostream& out, const unsigned char (&bytes)[N])
{
    out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(N));
}

bool isFile(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

int fileSize(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data))
        return 0;
    if (data.nFileSizeHigh != 0 || data.nFileSizeLow > static_cast<DWORD>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(data.nFileSizeLow);
}

bool isChannelMessage(MidiMessage::MessageType type)
{
    return type >= MidiMessage::NOTE_OFF && type <= MidiMessage::PITCH_BEND && (type & 0x0F) == 0;
}

bool endsWithIgnoringCase(const std::string& text, const std::string& suffix)
{
    if (text.size() < suffix.size())
        return false;
    const size_t start = text.size() - suffix.size();
    for (size_t i = 0; i < suffix.size(); ++i)
    {
        if (std::tolower(static_cast<unsigned char>(text[start + i])) !=
            std::tolower(static_cast<unsigned char>(suffix[i])))
            return false;
    }
    return true;
}

// Reads a variable-length quantity; false at the end of the data.
bool readVariableLength(std::istream& in, uint32_t& value)
{
    value = 0;
    for (int i = 0; i < 4; ++i)
    {
        const int byte = in.get();
        if (byte == std::char_traits<char>::eof())
            return false;
        value = (value << 7) | static_cast<uint32_t>(byte & 0x7F);
        if ((byte & 0x80) == 0)
            return true;
    }
    return true;
}

// The length of a buffer file's whole events: a delta time, a channel status and that message's data bytes
// each. A run that ended inside a write (killed, crashed, a full disk) can leave part of an event behind it.
std::streamoff wholeEventsLength(std::istream& in)
{
    constexpr int eof = std::char_traits<char>::eof();
    std::streamoff whole = 0;
    std::streamoff position = 0;
    for (;;)
    {
        int byte = eof;
        for (int i = 0; i < 4; ++i)
        {
            byte = in.get();
            if (byte == eof)
                return whole;
            ++position;
            if ((byte & 0x80) == 0)
                break;
        }
        const int status = in.get();
        if ((byte & 0x80) != 0 || status == eof)
            return whole;
        ++position;
        const auto type = static_cast<MidiMessage::MessageType>(status & 0xF0);
        if ((status & 0x80) == 0 || !isChannelMessage(type))
            return whole;
        for (int i = MidiMessage(type).getMessageSize(); i > 0; --i)
        {
            byte = in.get();
            if (byte == eof || (byte & 0x80) != 0)
                return whole;
            ++position;
        }
        whole = position;
    }
}

// Cuts a buffer file back to its whole events, so that events appended to it are read in step. False when
// the file ends partway through an event and could not be cut.
bool cutToWholeEvents(const std::string& path)
{
    std::streamoff whole = 0;
    {
        std::ifstream in(path, std::ios::binary);
        if (!in.is_open())
            return true;
        whole = wholeEventsLength(in);
    }
    if (whole >= fileSize(path))
        return true;
    const WindowsLib::UniqueFileHandle file(CreateFileA(path.c_str(), GENERIC_WRITE,
                                                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER end;
    end.QuadPart = whole;
    return file && SetFilePointerEx(file.get(), end, nullptr, FILE_BEGIN) && SetEndOfFile(file.get());
}
}  // namespace

RetroTrackWriter::RetroTrackWriter(const std::string& name, bool keep, int count, int bytes,
                                   const std::string& distinction)
    : portName(name)
    , keepFiles(keep)
    , fileCount(count)
    , bytesPerFile(bytes)
{
    const std::string folder = RetroRecording::getFolder();
    if (keepFiles)
        baseFileName = folder + "\\_" + toBufferNamePart(portName) + distinction + ".tmp";
    else
        chooseTemporaryName(folder);
    deleteExcessFiles();
    const std::vector<std::string> files = listFiles();
    usedFiles = files.empty() ? 0 : getFileNumber(files.front()) + 1;
}

void RetroTrackWriter::chooseTemporaryName(const std::string& folder)
{
    // The system checks only that file 0 of a name is free: numbered files that a crashed run left under the
    // same name would join this buffer. Such a name stays taken by its new file 0 until a free one is found.
    std::vector<std::string> taken;
    for (int attempt = 0; attempt < TEMPORARY_NAME_ATTEMPTS && baseFileName.empty(); ++attempt)
    {
        char temporary[MAX_PATH] = {};
        if (GetTempFileNameA(folder.c_str(), "0_", 0, temporary) == 0)
            break;  // the folder cannot take files: the writer stays without any
        const std::string fileName = CppLib::getFileName(temporary);
        baseFileName = folder + "\\" + fileName.substr(fileName.find('_'));
        if (listFiles().size() > 1)
        {
            taken.push_back(temporary);
            baseFileName.clear();
        }
    }
    for (const std::string& file : taken)
        DeleteFileA(file.c_str());
}

RetroTrackWriter::~RetroTrackWriter()
{
    closeCurrentFile();
    if (!keepFiles)
        deleteFiles();
}

std::string RetroTrackWriter::getSuffix() const
{
    return CppLib::getFileName(baseFileName);
}

std::string RetroTrackWriter::getFolder() const
{
    const size_t slash = baseFileName.rfind('\\');
    return slash == std::string::npos ? std::string() : baseFileName.substr(0, slash);
}

std::string RetroTrackWriter::getBufferFileName(int number) const
{
    return getFolder() + "\\" + CppLib::intToString(number) + getSuffix();
}

std::string RetroTrackWriter::toFileNamePart(const std::string& name)
{
    std::string part = name;
    for (char& c : part)
    {
        // Checked behind a letter: a lone space would count as a blank name.
        if (static_cast<unsigned char>(c) < 0x20 || !CppLib::isValidFileName(std::string("x") + c))
            c = '_';
    }
    return part;
}

std::string RetroTrackWriter::toBufferNamePart(const std::string& name)
{
    std::string part = toFileNamePart(name);
    if (part == name && name.find('~') == std::string::npos)
        return part;
    // FNV-1a of the exact name.
    uint32_t hash = 2166136261u;
    for (const char c : name)
    {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    static const char digits[] = "0123456789abcdef";
    part += '~';
    for (int shift = 28; shift >= 0; shift -= 4)
        part += digits[(hash >> shift) & 0x0F];
    return part;
}

int RetroTrackWriter::getFileNumber(const std::string& path)
{
    const std::string fileName = CppLib::getFileName(path);
    std::string number = fileName.substr(0, fileName.find('_'));
    CppLib::trim(number);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    int value = -1;
    return CppLib::stringToInt(number, value) ? value : -1;
}

std::vector<std::string> RetroTrackWriter::listFiles() const
{
    std::vector<std::pair<int, std::string>> numbered;
    if (!baseFileName.empty())
    {
        const std::string folder = getFolder();
        const std::string suffix = getSuffix();
        WIN32_FIND_DATAA entry;
        HANDLE find = FindFirstFileA((folder + "\\*" + suffix).c_str(), &entry);
        if (find != INVALID_HANDLE_VALUE)
        {
            do
            {
                const std::string name = entry.cFileName;
                // Only the number may stand before the suffix: port "Synth" must not take "0_My_Synth.tmp".
                if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
                    !endsWithIgnoringCase(name, suffix) || name.find('_') != name.size() - suffix.size())
                    continue;
                const int number = getFileNumber(name);
                if (number >= 0)
                    numbered.emplace_back(number, folder + "\\" + name);
            } while (FindNextFileA(find, &entry));
            FindClose(find);
        }
    }
    std::sort(numbered.begin(), numbered.end(),
              [](const std::pair<int, std::string>& a, const std::pair<int, std::string>& b) {
                  return a.first > b.first;
              });
    std::vector<std::string> files;
    for (const std::pair<int, std::string>& file : numbered)
        files.push_back(file.second);
    return files;
}

void RetroTrackWriter::deleteExcessFiles()
{
    for (const std::string& file : listFiles())
    {
        if (getFileNumber(file) >= fileCount)
            DeleteFileA(file.c_str());
    }
}

void RetroTrackWriter::deleteFiles()
{
    for (const std::string& file : listFiles())
        DeleteFileA(file.c_str());
    usedFiles = 0;
}

void RetroTrackWriter::renumberFile(int number)
{
    const std::string from = getBufferFileName(number);
    if (isFile(from))
        MoveFileA(from.c_str(), getBufferFileName(number + 1).c_str());
}

bool RetroTrackWriter::holdsRecording() const
{
    // File 0's last bytes may still wait in the stream.
    if (stream.is_open() && bytesWritten > 0)
        return true;
    const std::vector<std::string> files = listFiles();
    return std::any_of(files.begin(), files.end(),
                       [](const std::string& file) { return fileSize(file) > 0; });
}

void RetroTrackWriter::openCurrentFile()
{
    if (stream.is_open())
        stream.close();
    stream.clear();
    // A folder that could not take the temporary buffer when the writer was made may take it now.
    if (baseFileName.empty() && !keepFiles)
        chooseTemporaryName(RetroRecording::getFolder());
    if (baseFileName.empty())
    {
        stream.setstate(std::ios::failbit);
        return;
    }
    const std::string file = getBufferFileName(0);
    // Events appended after a part of one would be read out of step: better to record nothing.
    if (cutToWholeEvents(file))
        stream.open(file, std::ios::binary | std::ios::app);
    else
        stream.setstate(std::ios::failbit);
    bytesWritten = stream.is_open() ? fileSize(file) : 0;
    if (usedFiles <= 0)
        usedFiles = 1;
}

void RetroTrackWriter::closeCurrentFile()
{
    if (!stream.is_open())
        return;
    stream.close();
    // What the stream still held is gone when the close could not write it (a full disk).
    if (stream.fail())
        lostEvents |= RetroSaveReport::LOST_IN_BUFFER;
}

void RetroTrackWriter::rotate()
{
    closeCurrentFile();
    if (usedFiles < fileCount)
    {
        ++usedFiles;
    }
    else
    {
        DeleteFileA(getBufferFileName(fileCount - 1).c_str());
        usedFiles = fileCount;
    }
    for (int number = usedFiles - 1; number >= 0; --number)
        renumberFile(number);
    openCurrentFile();
}

void RetroTrackWriter::writeEvent(const MidiMessage& message, uint32_t time)
{
    // System and real-time messages stay out, so every export is a plain valid track.
    if (!isChannelMessage(message.getMessageType()))
        return;
    if (isTakingEvents() && static_cast<int64_t>(bytesWritten) + ROTATE_MARGIN > bytesPerFile)
        rotate();
    if (!isTakingEvents())
    {
        lostEvents |= RetroSaveReport::LOST_IN_BUFFER;
        return;
    }
    // Unsigned arithmetic: a wrap of the millisecond clock does no harm, and a pause of any length, or an
    // event stamped before the previous one, is a long pause. Only an event stamped before its port's
    // recording started (played just before the recorder took the port list) counts as simultaneous.
    uint32_t delta = time - lastEventTime;
    if (recordingStarts && static_cast<int32_t>(delta) < 0)
        delta = 0;
    recordingStarts = false;
    lastEventTime = time;
    if (delta > MAX_DELTA_MILLISECONDS)
        delta = MAX_DELTA_MILLISECONDS;
    const uint32_t ticks = delta / MILLISECONDS_PER_TICK;

    int bytes = 0;
    if (ticks >= 0x80)
    {
        stream.put(static_cast<char>(0x80 | (ticks >> 7)));
        ++bytes;
    }
    stream.put(static_cast<char>(ticks & 0x7F));
    ++bytes;
    stream.put(static_cast<char>(message.getStatusWithChannel()));
    ++bytes;
    // A data byte with bit 7 set would read as a status byte and break the track.
    const char data[] = {message.getD1(), message.getD2()};
    for (int i = 0; i < message.getMessageSize() && i < 2; ++i)
    {
        stream.put(static_cast<char>(data[i] & 0x7F));
        ++bytes;
    }
    bytesWritten += bytes;
    if (stream.fail())
        lostEvents |= RetroSaveReport::LOST_IN_BUFFER;
}

std::string RetroTrackWriter::getMidiFileName(const std::string& fileName) const
{
    // Only an extension of the file-name part goes; a dot in a folder name stays.
    const size_t slash = fileName.find_last_of("\\/");
    const size_t dot = fileName.rfind('.');
    const std::string prefix = dot != std::string::npos && (slash == std::string::npos || dot > slash)
                                   ? fileName.substr(0, dot)
                                   : fileName;
    const std::string base = prefix + "_" + toFileNamePart(portName);
    std::string name;
    for (int attempt = -1; attempt < MIDI_NAME_ATTEMPTS; ++attempt)
    {
        const std::string candidate =
            attempt < 0 ? base + ".mid" : base + "_" + CppLib::intToString(attempt) + ".mid";
        if (!isFile(candidate))
        {
            name = candidate;
            break;
        }
    }
    return CppLib::trim(name);
}

bool RetroTrackWriter::writeMidiFile(std::ofstream& out)
{
    writeBytes(out, MIDI_HEADER);
    writeBytes(out, TEMPO_EVENT);
    uint32_t trackBytes = sizeof(TEMPO_EVENT);
    char block[COPY_BLOCK];
    for (const std::string& file : listFiles())
    {
        // Only whole events: a part of one would put every later event out of step.
        std::ifstream in(file, std::ios::binary);
        std::streamoff left = wholeEventsLength(in);
        in.clear();
        in.seekg(0);
        while (in && left > 0)
        {
            in.read(block, static_cast<std::streamsize>(std::min<std::streamoff>(COPY_BLOCK, left)));
            const std::streamsize count = in.gcount();
            if (count <= 0)
                break;
            out.write(block, count);
            trackBytes += static_cast<uint32_t>(count);
            left -= count;
        }
    }
    writeBytes(out, CLOSING_EVENTS);
    trackBytes += sizeof(CLOSING_EVENTS);
    out.seekp(TRACK_LENGTH_OFFSET);
    for (int shift = 24; shift >= 0; shift -= 8)
        out.put(static_cast<char>((trackBytes >> shift) & 0xFF));
    out.close();
    return !out.fail();
}

RetroSaveReport::Port RetroTrackWriter::exportMidi(const std::string& fileName)
{
    RetroSaveReport::Port answer;
    answer.name = portName;
    answer.result = SaveResult::NOT_WRITTEN;
    const std::string midiFile = getMidiFileName(fileName);
    std::ofstream out;
    if (!midiFile.empty())
        out.open(midiFile, std::ios::binary | std::ios::trunc);
    if (!out.is_open())
    {
        answer.kept = holdsRecording();
        return answer;
    }
    closeCurrentFile();
    if (!writeMidiFile(out))
    {
        // A file that could not be written completely must not cost the buffer.
        DeleteFileA(midiFile.c_str());
        openCurrentFile();
        answer.kept = holdsRecording();
        return answer;
    }
    if (isEmptyMidiFile(midiFile))
        DeleteFileA(midiFile.c_str());
    else
        answer.file = midiFile;
    deleteFiles();
    setLastEventTime(RetroRecording::now());
    openCurrentFile();
    // An empty file is no complete recording when the buffer missed events.
    answer.result = lostEvents != 0 ? SaveResult::EVENTS_LOST : SaveResult::SAVED;
    answer.lost = lostEvents;
    lostEvents = 0;
    return answer;
}

bool RetroTrackWriter::isEmptyMidiFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open())
        return false;
    in.seekg(sizeof(MIDI_HEADER));
    int status = -1;
    for (;;)
    {
        uint32_t delta = 0;
        if (!readVariableLength(in, delta))
            return true;
        const int first = in.get();
        const int second = in.get();
        if (first == std::char_traits<char>::eof() || second == std::char_traits<char>::eof())
            return true;
        int data1 = first;
        if (first == 0xFF)
        {
            uint32_t length = 0;
            if (!readVariableLength(in, length))
                return true;
            in.seekg(static_cast<std::streamoff>(length), std::ios::cur);
            continue;
        }
        if ((first & 0x80) != 0)
        {
            status = first;
            data1 = second;
            in.get();
        }
        if ((status & 0xF0) != MidiMessage::CONTROLLER_CHANGE || data1 != 120)
            return false;
    }
}
}  // namespace Backend::Recorder
