/*
 * Gives the recorder and its writers one folder path and one replaceable millisecond clock for
 * stamping events.
 */
#include "backend/recorder/RetroRecording.h"

#include "base/PelUtils.h"
#include "base/Win32.h"
#include "base/WindowsLibFiles.h"

#include <atomic>

namespace Backend::Recorder
{
namespace
{
uint32_t systemClock()
{
    return timeGetTime();
}

// Atomic, so a clock swapped by a test reaches both the MIDI thread and the recorder thread.
std::atomic<RetroRecording::Clock> recorderClock{&systemClock};
}  // namespace

std::string RetroRecording::getFolder()
{
    return WindowsLib::joinPath(Backend::PelUtils::getPelAppDataDir(), "Retrospective Record");
}

uint32_t RetroRecording::now()
{
    return recorderClock.load()();
}

void RetroRecording::setClock(Clock replacement)
{
    // Null falls back to the timer, so now never calls a null pointer.
    recorderClock.store(replacement != nullptr ? replacement : &systemClock);
}
}  // namespace Backend::Recorder
