/*
 * Holds MIDI-input rules read from the version-2 format in a map of its own, and writes them out
 * again as a "MidiInput" XML section.
 */
#include "midiinput/manager/MidiInputVersion2Block.h"

#include "base/XmlWriter.h"

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

namespace Backend::MidiInput
{
std::unique_ptr<Version2Block> MidiInputVersion2Block::clone() const
{
    return std::make_unique<MidiInputVersion2Block>(*this);
}

std::string MidiInputVersion2Block::read(std::istream& in, const std::string& firstLine, ProgramValues&)
{
    return rules.importV2(in, firstLine);
}

void MidiInputVersion2Block::writeSection(std::ostream& out, int indent) const
{
    const std::string tabs = xmlIndent(indent);
    // merge is written as false, so reading this section back clears the existing rules before
    // these are stored.
    out << tabs << xmlTagStart("MidiInput") << xmlBoolAttribute("merge", false) << xmlTagClose() << std::endl;
    rules.writeXml(out, indent, {});
    out << tabs << xmlEndTag("MidiInput") << std::endl;
}
}  // namespace Backend::MidiInput
