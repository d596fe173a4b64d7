/*
 * Converts a select kind to and from its XML text: four keywords, otherwise an index number.
 */
#include "base/SelectType.h"

#include "base/CppLib.h"

SelectType::SelectType(const std::string& text)
{
    if (text == "up")
        kind = UP;
    else if (text == "down")
        kind = DOWN;
    else if (text == "selected")
        kind = SELECTED;
    else if (text == "all")
        kind = ALL;
    else
    {
        kind = BY_INDEX;
        CppLib::stringToInt(text, index);
    }
}

std::string SelectType::toXmlString() const
{
    switch (kind)
    {
    case UP:
        return "up";
    case DOWN:
        return "down";
    case SELECTED:
        return "selected";
    case ALL:
        return "all";
    // BY_INDEX and any unlisted kind write the index, so kind 7 with index 2 writes "2", which
    // reads back as BY_INDEX.
    default:
        return CppLib::intToString(index);
    }
}
