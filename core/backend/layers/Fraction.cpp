/*
 * Builds ratios from numbers or from text, clamping each part into 1..99, and writes them out with
 * '/' for display or '_' for XML, which the text constructor reads back.
 */
#include "backend/layers/Fraction.h"

#include <algorithm>
#include <cstdlib>

namespace Backend::Layers
{
namespace
{
int clampPart(long value)
{
    // A missing number parsed as 0 becomes 1, and 150 becomes 99.
    return static_cast<int>(std::min(99L, std::max(1L, value)));
}

// Like atoi, without its overflow: the leading number, 0 when there is none.
long leadingNumber(const char* text)
{
    // strtol returns LONG_MAX or LONG_MIN on overflow, which clampPart then turns into 99 or 1.
    return std::strtol(text, nullptr, 10);
}
}  // namespace

Fraction::Fraction(int numeratorValue, int denominatorValue)
    : numerator(clampPart(numeratorValue))
    , denominator(clampPart(denominatorValue))
{
}

Fraction::Fraction(const std::string& text)
{
    // The text was read through a buffer of 220 characters.
    const std::string buffer = text.substr(0, 220);
    // '/' is tried before '\\' and '_', so "3_4/5" splits at the '/'.
    size_t separator = buffer.find('/');
    if (separator == std::string::npos)
    {
        separator = buffer.find('\\');
    }
    if (separator == std::string::npos)
    {
        separator = buffer.find('_');
    }
    if (separator == std::string::npos)
    {
        // "7" gives 7/1, and "abc" gives 1/1.
        numerator = clampPart(leadingNumber(buffer.c_str()));
        denominator = 1;
        return;
    }
    numerator = clampPart(leadingNumber(buffer.substr(0, separator).c_str()));
    // The pointer starts just after the separator, so "3/0" gives 3/1 and "-3/4" gives 1/4.
    denominator = clampPart(leadingNumber(buffer.c_str() + separator + 1));
}

std::string Fraction::toString() const
{
    return std::to_string(numerator) + "/" + std::to_string(denominator);
}

std::string Fraction::toXmlString() const
{
    return std::to_string(numerator) + "_" + std::to_string(denominator);
}
}  // namespace Backend::Layers
