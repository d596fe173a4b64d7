#pragma once

#include <cstdint>
#include <string>

namespace Backend::Recorder
{
// What the retrospective recorder and its track writers share: the folder of every buffer file and the clock
// that stamps every event. Below both, so that a writer needs nothing of its recorder.
class RetroRecording
{
  public:
    // Milliseconds of the multimedia timer, or of a test's clock.
    using Clock = uint32_t (*)();

    // The data folder's "Retrospective Record".
    static std::string getFolder();
    static uint32_t now();
    // Tests stamp events with a clock of their own; null restores timeGetTime.
    static void setClock(Clock clock);
};
}  // namespace Backend::Recorder
