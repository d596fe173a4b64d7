#pragma once

#include "base/MidiMessage.h"

#include <cstdint>

namespace Backend::Recorder
{
// A message as the engine played it on an output port, with the millisecond time it was played.
// It travels to the recorder thread packed into the two parameters of a thread message, so the
// thread that plays MIDI allocates nothing: the status byte (type and channel), both data bytes and
// the output fit into 32 bits, the time into the other parameter.
struct RetroRecordEvent
{
    Backend::MidiEngine::MidiMessage message;
    char output = 0;
    uint32_t time = 0;

    RetroRecordEvent() = default;
    RetroRecordEvent(const Backend::MidiEngine::MidiMessage& midiMessage, char outputPort, uint32_t timeStamp)
        : message(midiMessage)
        , output(outputPort)
        , time(timeStamp)
    {
    }
    // Inverse of getWparam and getLparam. A channel above 15 comes back as 0, the channel its status byte
    // goes out with.
    RetroRecordEvent(uint64_t wParam, int64_t lParam);

    uint64_t getWparam() const;
    int64_t getLparam() const { return static_cast<int64_t>(time); }
};
}  // namespace Backend::Recorder
