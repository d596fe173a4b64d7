#include "inputs/keyboard/ComputerInputVersion2Block.h"

#include "base/XmlWriter.h"
#include "inputs/keyboard/ComputerInputManager.h"

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

namespace Backend
{
namespace ComputerInput
{
ComputerInputVersion2Block::ComputerInputVersion2Block(PelIF* core, const ComputerInputManager& computerInput)
    : pel(core)
{
    bool unused = false;
    computerInput.readPresetFile(ComputerInputManager::DEFAULT_PRESET, keys, unused);
}

std::unique_ptr<Version2Block> ComputerInputVersion2Block::clone() const
{
    return std::make_unique<ComputerInputVersion2Block>(*this);
}

std::string ComputerInputVersion2Block::read(std::istream& in, const std::string& firstLine, ProgramValues&)
{
    sawKeys = true;
    return keys.importV2(pel, in, firstLine);
}

void ComputerInputVersion2Block::writeSection(std::ostream& out, int indent) const
{
    const std::string tabs = xmlIndent(indent);
    const bool holdsKeys = sawKeys && !keys.empty();
    out << tabs << xmlTagStart("ComputerInput") << xmlBoolAttribute("merge", false);
    if (!holdsKeys)
        out << xmlStringAttribute("preset", ComputerInputManager::DEFAULT_PRESET);
    out << xmlTagClose() << std::endl;
    if (holdsKeys)
        keys.writeXml(out, indent, {});
    out << tabs << xmlEndTag("ComputerInput") << std::endl;
}
}  // namespace ComputerInput
}  // namespace Backend
