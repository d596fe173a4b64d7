/*
 * Reads one button's configuration from a "Button" element and writes it back out. The constructor
 * takes the id from the element's attributes and hands the element to readXml for the entries.
 * writeXml wraps writeEntries in a start tag and an end tag.
 */
#include "inputs/joystick/JoystickButtonConfiguration.h"

#include "base/XmlElement.h"
#include "base/XmlWriter.h"

#include <algorithm>
#include <ostream>
#include <string>

namespace Backend::Joystick
{
JoystickButtonConfiguration::JoystickButtonConfiguration(const XmlElement& button, PelIF* pel)
    : id{static_cast<char>(button.getIntAttribute("joystick", 0)), button.getIntAttribute("button", -1)}
{
    readXml(button, pel);
}

void JoystickButtonConfiguration::writeXml(std::ostream& out, int indent) const
{
    const std::string tabs = xmlIndent(indent);
    out << tabs << xmlTagStart("Button") << xmlCharAttribute("joystick", id.joystick)
        << xmlIntAttribute("button", id.button) << xmlTagClose() << std::endl;
    // The entries go two levels deeper than the tag around them.
    writeEntries(out, indent + 2);
    out << tabs << xmlEndTag("Button") << std::endl;
}
}  // namespace Backend::Joystick
