/*
 * Read passes the controls' lines to ControlMap::importV2, which adds them to this block's own
 * map. writeSection writes every control inside a Controls element with merge false, in reading
 * order and one level deeper.
 */
#include "inputs/controls/ControlsVersion2Block.h"

#include "base/XmlWriter.h"

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

namespace Backend::Controls
{
std::unique_ptr<Version2Block> ControlsVersion2Block::clone() const
{
    // Copy-constructed, so the clone carries a copy of the controls read so far.
    return std::make_unique<ControlsVersion2Block>(*this);
}

std::string ControlsVersion2Block::read(std::istream& in, const std::string& firstLine, ProgramValues&)
{
    return controls.importV2(in, firstLine);
}

void ControlsVersion2Block::writeSection(std::ostream& out, int indent) const
{
    const std::string tabs = xmlIndent(indent);
    out << tabs << xmlTagStart("Controls") << xmlBoolAttribute("merge", false) << xmlTagClose() << std::endl;
    // An empty selection writes every control.
    controls.writeXml(out, indent, {});
    out << tabs << xmlEndTag("Controls") << std::endl;
}
}  // namespace Backend::Controls
