/*
 * Reads one axis and its MIDI functions from an "Axis" element and writes them back in the same
 * shape. Only "Function" children are kept, in file order. The axis index is stored as a number
 * but written as its name through AxisNames.
 */
#include "inputs/joystick/AxisConfiguration.h"

#include "base/XmlElement.h"
#include "base/XmlWriter.h"
#include "inputs/joystick/AxisNames.h"

#include <algorithm>
#include <ostream>

namespace Backend::Joystick
{
AxisConfiguration::AxisConfiguration(const XmlElement& axis)
    : id{static_cast<char>(axis.getIntAttribute("joystick", 0)), getAxisIndex(axis.getAttribute("axis"))}
{
    for (XmlElement child = axis.begin(); child != axis.end(); child.next())
    {
        if (child.getTagName() == "Function")
            functions.emplace_back(child);
    }
}

std::string AxisConfiguration::getAxisName() const
{
    return Joystick::getAxisName(id.axis);
}

void AxisConfiguration::writeXml(std::ostream& out, int indent) const
{
    const std::string tabs = xmlIndent(indent);
    // An axis index outside 0 to 5 is written as "?", which reads back as -1.
    out << tabs << xmlTagStart("Axis") << xmlCharAttribute("joystick", id.joystick)
        << xmlStringAttribute("axis", getAxisName()) << xmlTagClose() << std::endl;
    // Each function goes one level deeper than the Axis tag.
    for (const AxisFunction& function : functions)
        function.writeXml(out, indent + 1);
    out << tabs << xmlEndTag("Axis") << std::endl;
}
}  // namespace Backend::Joystick
