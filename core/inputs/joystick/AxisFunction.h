#pragma once

#include "base/MidiMessage.h"
#include "base/PelMidiMessage.h"

#include <iosfwd>

class XmlElement;

namespace Backend
{
class PelIF;

namespace Joystick
{
// One MIDI message whose value follows an axis.
class AxisFunction
{
  public:
    AxisFunction() = default;
    // From a "Function" element; absent or unreadable attributes take the defaults.
    explicit AxisFunction(const XmlElement& function);

    void writeXml(std::ostream& out, int indent) const;

    // The message with value in its data bytes: pitch bend 0..16383 in both, a controller change in the
    // second, any other kind in the first, each kept inside its range whatever min and max a file holds.
    MidiEngine::PelMidiMessage makeMessage(int value) const;
    // Plays makeMessage(value) through the core.
    void send(PelIF& pel, int value) const;

    bool operator==(const AxisFunction& other) const;
    bool operator!=(const AxisFunction& other) const { return !(*this == other); }

    MidiEngine::MidiMessage midiEvent;
    char output = -1;
    char channel = -1;
    char zone = -1;
    int min = 0;
    int max = 127;
    // Narrows the part of the device travel that is used.
    int offset = 0;
};
}  // namespace Joystick
}  // namespace Backend
