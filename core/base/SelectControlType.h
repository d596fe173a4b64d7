#pragma once

#include "base/Cell.h"
#include "base/XmlItem.h"

#include <string>

// Which user control a function addresses: a neighbour of the current one, the selected ones, one cell, or
// all.
class SelectControlType final : public XmlItem
{
  public:
    static constexpr int UP = 0;
    static constexpr int DOWN = 1;
    static constexpr int LEFT = 2;
    static constexpr int RIGHT = 3;
    static constexpr int SELECTED = 4;
    static constexpr int ONE_CELL = 5;
    static constexpr int ALL = 6;

    SelectControlType() = default;
    explicit SelectControlType(int selectKind, const Cell& selectCell = Cell(0, 0))
        : kind(selectKind)
        , cell(selectCell)
    {
    }
    // A keyword (with cell 0,0), or else a cell text for ONE_CELL.
    explicit SelectControlType(const std::string& text);

    int getKind() const { return kind; }
    // Meaningful for ONE_CELL only.
    const Cell& getCell() const { return cell; }

    std::string toXmlString() const override;

    bool operator==(const SelectControlType& other) const { return kind == other.kind && cell == other.cell; }
    bool operator!=(const SelectControlType& other) const { return !(*this == other); }

  private:
    int kind = RIGHT;
    Cell cell{0, 0};
};
