#include "base/RelativeFixedValue.h"

#include "base/CppLib.h"

RelativeFixedValue::RelativeFixedValue(const std::string& text)
{
    std::string trimmed = text;
    CppLib::trim(trimmed);
    if (!trimmed.empty() && trimmed[0] == FIXED_MARK)
    {
        std::string number = trimmed.substr(1);
        CppLib::trim(number);
        CppLib::stringToInt(number, value);
        return;
    }
    // A sign without the mark has always meant relative.
    relative = trimmed.empty() || trimmed[0] == '+' || trimmed[0] == '-';
    CppLib::stringToInt(trimmed, value);
}

std::string RelativeFixedValue::toString() const
{
    if (relative && value > 0)
        return "+" + CppLib::intToString(value);
    // A relative 0 is written as nothing, which reads back as relative 0.
    if (relative && value == 0)
        return std::string();
    // A minus sign alone reads as relative: a fixed negative value (a window left of the primary monitor)
    // carries the mark.
    if (!relative && value < 0)
        return FIXED_MARK + CppLib::intToString(value);
    return CppLib::intToString(value);
}
