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
    std::map<char, std::string> recorded;
    for (auto& writer : writers)
    {
        recorded[writer.first] = writer.second->getPortName();
        keepLosses(writer.first, *writer.second);
    }
    writers.clear();
    // A later port of the same index replaces the earlier one.
    std::map<char, std::string> names;
    std::map<char, std::string> listed;
    for (const MidiOutputPort& port : ports)
    {
        if (port.enabled && port.exists)
            names[port.index] = port.name;
        listed[port.index] = port.name;
    }
    for (const auto& port : names)
        listed[port.first] = port.second;
    // Buffer names must differ however the file system compares them: a port whose names would equal an
    // earlier port's (the same device name twice, or one differing in case only) adds its index. Every listed
    // port counts, enabled or not, so that switching one never moves another onto its buffer.
    std::set<std::string> taken;
    for (const auto& port : listed)
    {
        std::string distinction;
        if (keepFiles && !taken.insert(lowerCase(RetroTrackWriter::toBufferNamePart(port.second))).second)
            distinction = "~" + CppLib::intToString(port.first);
        if (names.count(port.first) != 0)
            writers[port.first] = std::make_unique<RetroTrackWriter>(port.second, keepFiles, fileCount,
                                                                     bytesPerFile, distinction);
    }
    // The display's word on a port holds while the same port stays; only ports that had a writer were told.
    for (const auto& old : recorded)
    {
        const auto name = names.find(old.first);
        if (name == names.end() || name->second != old.second)
            toldPorts.reset(static_cast<unsigned char>(old.first));
    }
    for (auto& writer : writers)
    {
        writer.second->setLastEventTime(now());
        writer.second->openCurrentFile();
        takeLosses(*writer.second);
        watch(writer.first, *writer.second);
    }
    // Events dropped before count against a buffer only where it goes on: a kept port's kept files.
    for (int index = 0; index < 256; ++index)
    {
        const char output = static_cast<char>(index);
        if (!keepFiles || recorded.count(output) == 0 || writers.count(output) == 0)
            messageManager.takeDropped(output);
    }
}

void RetroRecorder::keepLosses(char output, RetroTrackWriter& writer)
{
    // Temporary buffer files go with their writer, and what they lost with them.
    if (!keepFiles)
        return;
    if (messageManager.takeDropped(output) != 0 && enabled)
        writer.markEventsLost(RetroSaveReport::LOST_IN_QUEUE);
    if (writer.hasLostEvents())
        lostBuffers[lowerCase(writer.getBaseFileName())] |= writer.getLostEvents();
}

void RetroRecorder::takeLosses(RetroTrackWriter& writer)
{
    if (lostBuffers.empty())
        return;
    const auto lost = lostBuffers.find(lowerCase(writer.getBaseFileName()));
    if (lost == lostBuffers.end())
        return;
    writer.markEventsLost(lost->second);
    lostBuffers.erase(lost);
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
        writer->second->markEventsLost(RetroSaveReport::LOST_IN_QUEUE);
    writer->second->writeEvent(event.message, event.time);
    watch(writer->first, *writer->second);
}

void RetroRecorder::saveMidi(const std::string& fileName, HWND notify)
{
    auto report = std::make_unique<RetroSaveReport>();
    for (auto& writer : writers)
    {
        if (messageManager.takeDropped(writer.first) != 0 && enabled)
            writer.second->markEventsLost(RetroSaveReport::LOST_IN_QUEUE);
        report->ports.push_back(writer.second->exportMidi(fileName));
        watch(writer.first, *writer.second);
    }
    // The waiting dialog closes on this, whatever was written, and says what was not.
    const int result = report->getResult();
    WindowsLib::postWindowPayload(notify, MSG_SAVE_MIDI_DONE, static_cast<WPARAM>(result), std::move(report));
}

void RetroRecorder::setEnabled(bool on)
{
    enabled = on;
    // Nothing is said while recording is off; turned on, it says what still cannot record.
    if (!enabled)
    {
        toldPorts.reset();
        return;
    }
    for (const auto& writer : writers)
        watch(writer.first, *writer.second);
}

std::string RetroRecorder::stoppedText(const std::string& portName, int number)
{
    const std::string output =
        number > 0 ? portName + " (number " + CppLib::intToString(number) + " in Setup's list of outputs)"
                   : portName;
    return "Couldn't record output " + output + ": its buffer file in \"" + getFolder() +
           "\" cannot be written.\r\n";
}

void RetroRecorder::watch(char output, const RetroTrackWriter& writer)
{
    if (!enabled)
        return;
    const size_t bit = static_cast<unsigned char>(output);
    if (writer.isTakingEvents())
    {
        toldPorts.reset(bit);
        return;
    }
    if (toldPorts.test(bit))
        return;
    toldPorts.set(bit);
    // Two ports of one name are told apart by their place in the list.
    int number = 0;
    for (const auto& other : writers)
    {
        if (other.first != output && other.second->getPortName() == writer.getPortName())
            number = static_cast<int>(bit) + 1;
    }
    core.appendDisplayText(stoppedText(writer.getPortName(), number));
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
