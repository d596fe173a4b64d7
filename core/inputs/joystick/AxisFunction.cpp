/*
 * Reads and writes one axis function's XML attributes and turns an axis value into a MIDI message
 * played through the core. min, max and offset are read, written and compared here, but building
 * the message does not use them.
 */
#include "inputs/joystick/AxisFunction.h"

#include "base/PelIF.h"
#include "base/XmlElement.h"
#include "base/XmlWriter.h"

#include <algorithm>
#include <ostream>
#include <string>

namespace Backend::Joystick
{
using MidiEngine::MidiMessage;
using MidiEngine::PelMidiMessage;

// Absent attributes give output, channel and zone -1, a range of 0 to 127 and offset 0.
AxisFunction::AxisFunction(const XmlElement& function)
    : midiEvent(function.getAttribute("midiEvent"))
    , output(static_cast<char>(function.getIntAttribute("output", -1)))
    , channel(static_cast<char>(function.getIntAttribute("channel", -1)))
    , zone(static_cast<char>(function.getIntAttribute("zone", -1)))
    , min(function.getIntAttribute("min", 0))
    , max(function.getIntAttribute("max", 127))
    , offset(function.getIntAttribute("offset", 0))
{
}

void AxisFunction::writeXml(std::ostream& out, int indent) const
{
    out << xmlIndent(indent) << xmlTagStart("Function") << " midiEvent=\"" << midiEvent.toXmlString() << "\""
        << xmlCharAttribute("output", output) << xmlCharAttribute("channel", channel)
        << xmlCharAttribute("zone", zone) << xmlIntAttribute("min", min) << xmlIntAttribute("max", max)
        << xmlIntAttribute("offset", offset) << xmlEmptyTagEnd() << std::endl;
}

PelMidiMessage AxisFunction::makeMessage(int value) const
{
    // A negative channel means the default channel: the message is built on channel 0 and flagged
    // as default.
    const bool defaultChannel = channel < 0;
    // Without a tick it plays at once and travels packed: a tick is a clock position, and 0 lies weeks
    // away once the clock's 32-bit position has passed half its range.
    PelMidiMessage message(midiEvent.getMessageType(), midiEvent.getD1(), midiEvent.getD2(),
                           defaultChannel ? 0 : channel, output, zone, PelMidiMessage::DEFAULT_INPUT, -1);
    message.setDefaultChannel(defaultChannel);
    switch (midiEvent.getMessageType())
    {
    case MidiMessage::PITCH_BEND: {
        // 14 bits are split into the low 7 bits for D1 and the high 7 bits for D2; for example,
        // 8192 gives D1 0 and D2 64.
        const int bend = std::clamp(value, 0, 16383);
        message.setD1(static_cast<char>(bend & 0x7F));
        message.setD2(static_cast<char>((bend >> 7) & 0x7F));
        break;
    }
    case MidiMessage::CONTROLLER_CHANGE:
        // The controller number stays in D1 and the value replaces D2.
        message.setD2(static_cast<char>(std::clamp(value, 0, 127)));
        break;
    default:
        // For any other kind the value goes in D1, and D2 keeps midiEvent's second data byte.
        message.setD1(static_cast<char>(std::clamp(value, 0, 127)));
        break;
    }
    return message;
}

void AxisFunction::send(PelIF& pel, int value) const
{
    pel.playMidi(makeMessage(value));
}

bool AxisFunction::operator==(const AxisFunction& other) const
{
    // All seven fields take part, including min, max and offset.
    return midiEvent == other.midiEvent && output == other.output && channel == other.channel &&
           zone == other.zone && min == other.min && max == other.max && offset == other.offset;
}
}  // namespace Backend::Joystick
