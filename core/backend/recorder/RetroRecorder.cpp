#include "backend/recorder/RetroRecorder.h"

#include "backend/recorder/RetroRecordEvent.h"
#include "backend/recorder/RetroSaveReport.h"
#include "backend/recorder/RetroTrackWriter.h"
#include "base/CppLib.h"
#include "base/PelIF.h"
#include "base/RegistrySettings.h"
#include "base/WindowPost.h"
#include "base/WindowsLibFiles.h"

#include <cctype>
#include <set>

namespace Backend::Recorder
{
using Backend::MidiEngine::MidiOutputPort;

namespace
{
std::string lowerCase(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

RetroRecorder::RetroRecorder(Backend::PelIF& pel, bool keep)
    : core(pel)
    , messageManager(*this)
    , keepFiles(keep)
    , enabled(pel.getRegistrySettings().isRetroRecordEnabled())
{
}

RetroRecorder::~RetroRecorder()
{
    // The thread uses the writers: it ends before they go.
    messageManager.stop();
    writers.clear();
}

void RetroRecorder::start(bool on, int bufferSize)
{
    WindowsLib::createFolders(getFolder());
    enabled = on;
    bytesPerFile = bufferSize / fileCount;
    messageManager.start();
}

void RetroRecorder::stop()
{
    messageManager.stop();
    closeFiles();
}

void RetroRecorder::closeFiles()
{
    for (auto& writer : writers)
        writer.second->closeCurrentFile();
}

void RetroRecorder::startRecording(const std::vector<MidiOutputPort>& ports)
{
    closeFiles();
    std::set<char> recorded;
    for (const auto& writer : writers)
        recorded.insert(writer.first);
    writers.clear();
    // A later port of the same index replaces the earlier one.
    std::map<char, std::string> names;
    for (const MidiOutputPort& port : ports)
    {
        if (port.enabled && port.exists)
            names[port.index] = port.name;
    }
    // Buffer names must differ however the file system compares them: a port whose names would equal an
    // earlier port's (the same device name twice, or one differing in case only) adds its index.
    std::set<std::string> taken;
    for (const auto& port : names)
    {
        std::string distinction;
        if (keepFiles && !taken.insert(lowerCase(RetroTrackWriter::toBufferNamePart(port.second))).second)
            distinction = "~" + CppLib::intToString(port.first);
        writers[port.first] =
            std::make_unique<RetroTrackWriter>(port.second, keepFiles, fileCount, bytesPerFile, distinction);
    }
    for (auto& writer : writers)
    {
        writer.second->setLastEventTime(now());
        writer.second->openCurrentFile();
        watch(*writer.second);
    }
    // Events dropped before count against a buffer only where it goes on: a kept port's kept files.
    for (int index = 0; index < 256; ++index)
    {
        const char output = static_cast<char>(index);
        if (!keepFiles || recorded.count(output) == 0 || writers.count(output) == 0)
            messageManager.takeDropped(output);
    }
}

void RetroRecorder::recordEvent(const RetroRecordEvent& event)
{
    const bool dropped = messageManager.takeDropped(event.output) != 0;
    if (!enabled)
        return;
    const auto writer = writers.find(event.output);
    if (writer == writers.end())
        return;
    if (dropped)
        writer->second->markEventsLost();
    writer->second->writeEvent(event.message, event.time);
    watch(*writer->second);
}

void RetroRecorder::saveMidi(const std::string& fileName, HWND notify)
{
    auto report = std::make_unique<RetroSaveReport>();
    for (auto& writer : writers)
    {
        if (messageManager.takeDropped(writer.first) != 0 && enabled)
            writer.second->markEventsLost();
        report->ports.push_back(writer.second->exportMidi(fileName));
        watch(*writer.second);
    }
    // The waiting dialog closes on this, whatever was written, and says what was not.
    const int result = report->getResult();
    WindowsLib::postWindowPayload(notify, MSG_SAVE_MIDI_DONE, static_cast<WPARAM>(result), std::move(report));
}

std::string RetroRecorder::stoppedText(const std::string& portName)
{
    return "Couldn't record output " + portName + ": its buffer file in \"" + getFolder() +
           "\" cannot be written.\r\n";
}

void RetroRecorder::watch(const RetroTrackWriter& writer)
{
    if (writer.isTakingEvents())
    {
        if (!stoppedPorts.empty())
            stoppedPorts.erase(writer.getPortName());
    }
    else if (stoppedPorts.insert(writer.getPortName()).second)
    {
        core.appendDisplayText(stoppedText(writer.getPortName()));
    }
}

void RetroRecorder::setBufferSize(int bytes)
{
    if (bytes < MIN_BUFFER_SIZE || bytes > MAX_BUFFER_SIZE)
        return;
    bytesPerFile = bytes / fileCount;
    for (auto& writer : writers)
        writer.second->setBytesPerFile(bytesPerFile);
}
}  // namespace Backend::Recorder
