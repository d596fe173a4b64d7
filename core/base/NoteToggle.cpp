/*
 * Converts a NoteToggle mode to and from its XML keyword. Parsing trims blanks and falls back to
 * off. Writing gives "off" for any mode other than the two toggle types.
 */
#include "base/NoteToggle.h"

#include "base/CppLib.h"

NoteToggle::NoteToggle(const std::string& text)
{
    std::string trimmed = text;
    CppLib::trim(trimmed);
    if (trimmed == "type1")
        mode = TYPE1;
    else if (trimmed == "type2")
        mode = TYPE2;
    else
        mode = OFF;
}

std::string NoteToggle::toXmlString() const
{
    switch (mode)
    {
    case TYPE1:
        return "type1";
    case TYPE2:
        return "type2";
    default:
        return "off";
    }
}
