#include "base/Cell.h"

#include "base/CppLib.h"

Cell::Cell(const std::string& text)
{
    std::string rest = text;
    std::string column = CppLib::popToken(rest, ',');
    CppLib::stringToInt(column, x);

    // Anything after a second comma is ignored.
    CppLib::trim(rest);
    if (!rest.empty())
    {
        std::string row = CppLib::popToken(rest, ',');
        CppLib::stringToInt(row, y);
    }
}

Cell Cell::fromKey(int32_t key)
{
    const uint32_t bits = static_cast<uint32_t>(key);
    const int column = static_cast<int16_t>(bits >> 16);
    const int row = static_cast<int16_t>(bits & 0xFFFFu);
    return Cell(column, row);
}

int32_t Cell::getKey() const
{
    // The row keeps only its 16 bits so a negative row cannot cover the column.
    const uint32_t bits = (static_cast<uint32_t>(x) << 16) | (static_cast<uint32_t>(y) & 0xFFFFu);
    return static_cast<int32_t>(bits);
}

std::string Cell::toString() const
{
    return CppLib::intToString(x) + "," + CppLib::intToString(y);
}
