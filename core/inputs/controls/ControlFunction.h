#pragma once

#include "base/Cell.h"
#include "base/MidiMessage.h"

#include <iosfwd>

class XmlElement;

namespace Backend
{
class PelIF;

namespace Controls
{
using MidiEngine::MidiMessage;

// One MIDI message a user control sends with its value.
class ControlFunction
{
  public:
    ControlFunction() = default;
    ControlFunction(const MidiMessage& event, char outputPort, char channelNumber, char zoneId)
        : midiEvent(event)
        , output(outputPort)
        , channel(channelNumber)
        , zone(zoneId)
    {
    }
    // A "Function" element; absent numbers are -1.
    explicit ControlFunction(const XmlElement& element);

    void writeXml(std::ostream& out, int indent) const;

    // Builds the message of the value and hands it to the core, which plays it after the current handler.
    // The value is clamped into what the message can carry (0..16383 for pitch bend, else 0..127).
    void send(PelIF& pel, int value, const Cell& from) const;

    // The type, and the controller number for controller change, in data byte 1; its channel is not used.
    MidiMessage midiEvent;
    // -1 each: the default output, the default channel, no zone.
    char output = -1;
    char channel = -1;
    char zone = -1;
};
}  // namespace Controls
}  // namespace Backend
