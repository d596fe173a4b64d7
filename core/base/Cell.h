#pragma once

#include "base/XmlItem.h"

#include <cstdint>
#include <functional>
#include <string>

// Column and row of a user-control grid cell; (-1, -1) is no cell.
class Cell final : public XmlItem
{
  public:
    Cell() = default;
    Cell(int column, int row)
        : x(column)
        , y(row)
    {
    }
    explicit Cell(const std::string& text);
    // Inverse of getKey: the column from the high 16 bits, the row from the low 16 bits, both signed.
    static Cell fromKey(int32_t key);

    // Identity of a cell where cells are keys and in window-message parameters: x << 16 | (y & 0xFFFF).
    int32_t getKey() const;
    bool isNone() const { return x == -1 && y == -1; }

    std::string toString() const;
    std::string toXmlString() const override { return toString(); }

    bool operator==(const Cell& other) const { return getKey() == other.getKey(); }
    bool operator!=(const Cell& other) const { return !(*this == other); }
    bool operator<(const Cell& other) const { return getKey() < other.getKey(); }

    int x = -1;
    int y = -1;
};

template <> struct std::hash<Cell>
{
    size_t operator()(const Cell& cell) const noexcept { return std::hash<int32_t>()(cell.getKey()); }
};
