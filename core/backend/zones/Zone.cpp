/*
 * Turns a zone into its one-line XML form for program files and into a short readable text for
 * logs and tests.
 */
#include "backend/zones/Zone.h"

#include "base/XmlWriter.h"

#include <ostream>

namespace Backend::Zones
{
void Zone::writeXml(std::ostream& out, int indent) const
{
    out << xmlIndent(indent) << xmlTagStart("Zone") << xmlCharAttribute("id", id)
        << xmlCharAttribute("transpose", transpose) << xmlEmptyTagEnd() << std::endl;
}

std::string Zone::toString() const
{
    // Id and transposition are cast to int so they print as numbers, not as characters.
    std::string text = std::to_string(static_cast<int>(id)) + " ";
    // Only positive values get a sign added; negative ones carry their own minus and zero has
    // none.
    if (transpose > 0)
    {
        text += "+";
    }
    text += std::to_string(static_cast<int>(transpose)) + " ";
    if (lowestNote.isNote() || highestNote.isNote())
    {
        text += std::to_string(static_cast<int>(lowestNote.getNumber())) + ".." +
                std::to_string(static_cast<int>(highestNote.getNumber()));
    }
    else
    {
        text += "none";
    }
    if (selected)
    {
        text += " selected";
    }
    return text;
}
}  // namespace Backend::Zones
