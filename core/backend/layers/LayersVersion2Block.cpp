/*
 * Converts the layers' version-2 block: read passes the block's lines, the program's tempo fields
 * and the shared sequence preset cache to the layer list, and writeSection writes that list as a
 * Layers section with merge false.
 */
#include "backend/layers/LayersVersion2Block.h"

#include "base/XmlWriter.h"

#include <algorithm>
#include <ostream>
#include <string>

namespace Backend::Layers
{
LayersVersion2Block::LayersVersion2Block()
    : sequencePresets(std::make_shared<SequenceManagement::SequencePresetSteps>())
{
}

std::unique_ptr<Version2Block> LayersVersion2Block::clone() const
{
    // The copy shares sequencePresets with this block.
    return std::make_unique<LayersVersion2Block>(*this);
}

std::string LayersVersion2Block::read(std::istream& in, const std::string& firstLine, ProgramValues& program)
{
    return layers.importV2(in, firstLine, program.tempo, program.tempoSource, *sequencePresets);
}

void LayersVersion2Block::writeSection(std::ostream& out, int indent) const
{
    const std::string tabs = xmlIndent(indent);
    out << tabs << xmlTagStart("Layers") << xmlBoolAttribute("merge", false) << xmlTagClose() << std::endl;
    layers.writeXml(out, indent, {});
    out << tabs << xmlEndTag("Layers") << std::endl;
}
}  // namespace Backend::Layers
