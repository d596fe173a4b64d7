#pragma once

#include "base/MidiMessage.h"

#include <cstddef>
#include <string>

namespace Backend::MidiInput
{

// The key of a MIDI-input rule: which input, channel and message an incoming message must be to match.
class MidiEvent
{
  public:
    static constexpr char ANY_INPUT = -1;
    static constexpr char ANY_CHANNEL = -1;

    MidiEvent() = default;
    MidiEvent(char inputPort, char channelNumber, const MidiEngine::MidiMessage& midiMessage)
        : input(inputPort)
        , channel(channelNumber)
        , message(midiMessage)
    {
    }

    // Input, channel, message type and, for notes and controllers only, data byte 1: the second data byte
    // never tells two rules apart.
    int getKey() const;
    std::string toXmlString() const { return message.toXmlString(); }

    char getInput() const { return input; }
    char getChannel() const { return channel; }
    const MidiEngine::MidiMessage& getMessage() const { return message; }

    bool operator==(const MidiEvent& other) const { return getKey() == other.getKey(); }
    bool operator!=(const MidiEvent& other) const { return !(*this == other); }
    bool operator<(const MidiEvent& other) const { return getKey() < other.getKey(); }

    struct Hash
    {
        size_t operator()(const MidiEvent& event) const { return static_cast<size_t>(event.getKey()); }
    };

  private:
    char input = ANY_INPUT;
    char channel = ANY_CHANNEL;
    MidiEngine::MidiMessage message;
};

}  // namespace Backend::MidiInput
