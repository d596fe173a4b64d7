#pragma once

#include "base/XmlItem.h"

#include <string>

// Which program, layer, zone, oscillator or output a function addresses.
class SelectType final : public XmlItem
{
  public:
    static constexpr int UP = 0;    // the next one
    static constexpr int DOWN = 1;  // the previous one
    static constexpr int SELECTED = 2;
    static constexpr int BY_INDEX = 3;
    static constexpr int ALL = 4;

    SelectType() = default;
    explicit SelectType(int selectKind, int selectIndex = 0)
        : kind(selectKind)
        , index(selectIndex)
    {
    }
    // A keyword, or else an index number (0 when the text holds none).
    explicit SelectType(const std::string& text);

    int getKind() const { return kind; }
    // Counted from 0; meaningful for BY_INDEX only.
    int getIndex() const { return index; }

    std::string toXmlString() const override;

    bool operator==(const SelectType& other) const { return kind == other.kind && index == other.index; }
    bool operator!=(const SelectType& other) const { return !(*this == other); }

  private:
    int kind = UP;
    int index = 0;
};
