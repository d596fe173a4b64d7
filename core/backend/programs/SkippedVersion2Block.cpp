/*
 * Stands in for a component's version-2 block: read consumes the block's lines without keeping
 * them and hands back the line that ends it. writeSection always writes an empty section marked
 * "merge" false, plus a "preset" attribute when one was given.
 */
#include "backend/programs/SkippedVersion2Block.h"

#include "base/CppLib.h"
#include "base/XmlWriter.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <utility>

namespace Backend
{
SkippedVersion2Block::SkippedVersion2Block(std::string tagName, std::string lineLetters, std::string preset)
    : tag(std::move(tagName))
    , letters(std::move(lineLetters))
    , presetName(std::move(preset))
{
}

std::string SkippedVersion2Block::read(std::istream& in, const std::string&, ProgramValues&)
{
    std::string line;
    while (std::getline(in, line))
    {
        // Blank lines are passed over; the first non-blank line whose first character is not one
        // of the letters is returned as the next block's or program's line. With letters "AB", the
        // lines "A1", "", "B2", "P x" return "P x".
        if (!CppLib::isBlank(line) && letters.find(line[0]) == std::string::npos)
            return line;
    }
    return std::string();
}

void SkippedVersion2Block::writeSection(std::ostream& out, int indent) const
{
    // A negative indent writes no tabs.
    const std::string tabs(static_cast<size_t>(std::max(indent, 0)), '\t');
    out << tabs << xmlTagStart(tag) << xmlBoolAttribute("merge", false);
    if (!presetName.empty())
        out << xmlStringAttribute("preset", presetName);
    // Start and end tag go on separate lines with nothing between them.
    out << xmlTagClose() << std::endl << tabs << xmlEndTag(tag) << std::endl;
}
}  // namespace Backend
