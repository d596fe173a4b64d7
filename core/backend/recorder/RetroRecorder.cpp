#include "backend/recorder/RetroRecorder.h"

#include "backend/recorder/RetroRecordEvent.h"
#include "backend/recorder/RetroTrackWriter.h"
#include "base/PelIF.h"
#include "base/PelUtils.h"
#include "base/RegistrySettings.h"
#include "base/WindowPost.h"
#include "base/WindowsLibFiles.h"

using Backend::MidiEngine::MidiOutputPort;

namespace
{
uint32_t systemClock()
{
    return timeGetTime();
}

std::atomic<RetroRecorder::Clock> recorderClock{&systemClock};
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
    writers.clear();
    for (const MidiOutputPort& port : ports)
    {
        if (port.enabled && port.exists)
        {
            // A later port of the same index replaces the earlier one; the old writer goes first, so a
            // writer never shares its files with one still open.
            writers.erase(port.index);
            writers[port.index] =
                std::make_unique<RetroTrackWriter>(port.name, keepFiles, fileCount, bytesPerFile);
        }
    }
    for (auto& writer : writers)
    {
        writer.second->setLastEventTime(now());
        writer.second->openCurrentFile();
    }
}

void RetroRecorder::recordEvent(const RetroRecordEvent& event)
{
    if (!enabled)
        return;
    const auto writer = writers.find(event.output);
    if (writer != writers.end())
        writer->second->writeEvent(event.message, event.time);
}

void RetroRecorder::saveMidi(const std::string& fileName, HWND notify)
{
    for (auto& writer : writers)
        writer.second->exportMidi(fileName);
    // The waiting dialog closes on this, whatever was written.
    WindowsLib::postWindowMessage(notify, MSG_SAVE_MIDI_DONE, 0, 0);
}

void RetroRecorder::setBufferSize(int bytes)
{
    if (bytes < MIN_BUFFER_SIZE || bytes > MAX_BUFFER_SIZE)
        return;
    bytesPerFile = bytes / fileCount;
    for (auto& writer : writers)
        writer.second->setBytesPerFile(bytesPerFile);
}

std::string RetroRecorder::getFolder()
{
    return WindowsLib::joinPath(Backend::PelUtils::getPelAppDataDir(), "Retrospective Record");
}

uint32_t RetroRecorder::now()
{
    return recorderClock.load()();
}

void RetroRecorder::setClock(Clock replacement)
{
    recorderClock.store(replacement != nullptr ? replacement : &systemClock);
}
