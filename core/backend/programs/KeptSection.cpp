#include "backend/programs/KeptSection.h"

#include "base/XmlElement.h"
#include "base/XmlWriter.h"

#include <ostream>
#include <string>
#include <utility>

namespace Backend
{
namespace
{
const char* const INDENT = "\t";
const char* const EMPTY_END = "/>";
}  // namespace

KeptSection::KeptSection(std::string tagName)
    : tag(std::move(tagName))
{
}

void KeptSection::read(const XmlElement& section)
{
    std::string text = section.getXml();
    // An element without content comes back as "<Tag .../>"; it is written in the program's own form, with
    // the end tag on a line of its own, as the component would write it.
    const bool hasContent = section.begin() != section.end();
    const size_t endLength = std::char_traits<char>::length(EMPTY_END);
    if (!hasContent && text.size() > endLength &&
        text.compare(text.size() - endLength, endLength, EMPTY_END) == 0)
        text = text.substr(0, text.size() - endLength) + ">\n" + INDENT + xmlEndTag(tag);
    kept.push_back(std::move(text));
}

void KeptSection::write(std::ostream& out) const
{
    if (kept.empty())
    {
        out << INDENT << xmlTagStart(tag) << xmlBoolAttribute("merge", false) << xmlTagClose() << std::endl
            << INDENT << xmlEndTag(tag) << std::endl;
        return;
    }
    for (const std::string& text : kept)
        out << INDENT << text << std::endl;
}
}  // namespace Backend
