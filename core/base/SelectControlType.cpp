/*
 * Converts a select-control kind to and from its XML text through one keyword table; any text
 * outside it is taken as a cell.
 */
#include "base/SelectControlType.h"

namespace
{
struct Keyword
{
    const char* text;
    int kind;
};

const Keyword SELECT_KEYWORDS[] = {
    {"up", SelectControlType::UP},
    {"down", SelectControlType::DOWN},
    {"left", SelectControlType::LEFT},
    {"right", SelectControlType::RIGHT},
    {"selected", SelectControlType::SELECTED},
    {"all", SelectControlType::ALL},
};
}  // namespace

SelectControlType::SelectControlType(const std::string& text)
{
    for (const Keyword& keyword : SELECT_KEYWORDS)
    {
        if (text == keyword.text)
        {
            kind = keyword.kind;
            return;
        }
    }
    // Any word not in the table falls through here, so a misspelt keyword becomes a ONE_CELL built
    // by Cell from that text.
    kind = ONE_CELL;
    cell = Cell(text);
}

std::string SelectControlType::toXmlString() const
{
    for (const Keyword& keyword : SELECT_KEYWORDS)
    {
        if (kind == keyword.kind)
            return keyword.text;
    }
    return cell.toXmlString();
}
