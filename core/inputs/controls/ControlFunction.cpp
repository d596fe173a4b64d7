/*
 * Reads and writes one control function as a "Function" element. When the control sends, it puts
 * the control's value into a copy of the stored message and posts it to the core with the
 * function's routing and the sending cell.
 */
#include "inputs/controls/ControlFunction.h"

#include "base/PelIF.h"
#include "base/PelMidiMessage.h"
#include "base/XmlElement.h"
#include "base/XmlWriter.h"

#include <algorithm>
#include <ostream>
#include <string>

namespace Backend::Controls
{
// Each missing number becomes -1 before being narrowed to char.
ControlFunction::ControlFunction(const XmlElement& element)
    : midiEvent(element.getAttribute("midiEvent"))
    , output(static_cast<char>(element.getIntAttribute("output", -1)))
    , channel(static_cast<char>(element.getIntAttribute("channel", -1)))
    , zone(static_cast<char>(element.getIntAttribute("zone", -1)))
{
}

void ControlFunction::writeXml(std::ostream& out, int indent) const
{
    out << xmlIndent(indent) << xmlTagStart("Function") << xmlItemAttribute("midiEvent", midiEvent)
        << xmlCharAttribute("output", output) << xmlCharAttribute("channel", channel)
        << xmlCharAttribute("zone", zone) << xmlEmptyTagEnd() << std::endl;
}

void ControlFunction::send(PelIF& pel, int value, const Cell& from) const
{
    MidiMessage message = midiEvent;
    switch (midiEvent.getMessageType())
    {
    case MidiMessage::PITCH_BEND:
        // The value is split into two 7-bit data bytes, low byte first: 8192 gives d1 0 and d2 64.
        value = std::clamp(value, 0, 16383);
        message.setD1(static_cast<char>(value & 0x7F));
        message.setD2(static_cast<char>((value >> 7) & 0x7F));
        break;
    case MidiMessage::CONTROLLER_CHANGE:
        // d1 keeps the stored controller number; only the value byte changes.
        message.setD2(static_cast<char>(std::clamp(value, 0, 127)));
        break;
    default:
        // Every other type carries the value in d1.
        message.setD1(static_cast<char>(std::clamp(value, 0, 127)));
        break;
    }
    // The core posts a message that carries a cell as a heap copy, any other packed.
    pel.playMidi(MidiEngine::PelMidiMessage(message, output, channel, zone, from));
}
}  // namespace Backend::Controls
