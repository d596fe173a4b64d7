#pragma once

#include "inputs/joystick/AxisFunction.h"
#include "inputs/joystick/JoyAxisElementId.h"

#include <iosfwd>
#include <string>
#include <vector>

class XmlElement;

namespace Backend::Joystick
{
// The MIDI messages of one axis, in file order.
class AxisConfiguration
{
  public:
    AxisConfiguration() = default;
    // From an "Axis" element: "joystick" (0 when absent) and the axis by name (-1 for an unknown one).
    explicit AxisConfiguration(const XmlElement& axis);

    // The element with its functions one level deeper; an empty element when it has none.
    void writeXml(std::ostream& out, int indent) const;
    std::string getAxisName() const;

    bool operator==(const AxisConfiguration& other) const
    {
        return id == other.id && functions == other.functions;
    }

    JoyAxisElementId id;
    std::vector<AxisFunction> functions;
};
}  // namespace Backend::Joystick
