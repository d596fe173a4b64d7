#include "base/RelativeFixedValue.h"

#include "base/CppLib.h"

RelativeFixedValue::RelativeFixedValue(const std::string& text)
{
    std::string trimmed = text;
    CppLib::trim(trimmed);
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
    return CppLib::intToString(value);
}
