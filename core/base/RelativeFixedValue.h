#pragma once

#include "base/XmlItem.h"

#include <string>

// A value that either replaces its target (fixed) or is added to it (relative).
class RelativeFixedValue final : public XmlItem
{
  public:
    RelativeFixedValue() = default;
    RelativeFixedValue(bool isRelativeValue, int amount)
        : relative(isRelativeValue)
        , value(amount)
    {
    }
    // Marks a fixed value in text: written before a fixed negative value, read before any number.
    static constexpr char FIXED_MARK = '=';

    // Relative when the trimmed text is empty or starts with a sign: "+12", "-3", "" (relative 0), "7"
    // (fixed); fixed when it starts with the mark: "=-1920", "=7".
    explicit RelativeFixedValue(const std::string& text);

    bool isRelative() const { return relative; }
    int getValue() const { return value; }

    std::string toString() const;
    std::string toXmlString() const override { return toString(); }

    bool operator==(const RelativeFixedValue& other) const
    {
        return relative == other.relative && value == other.value;
    }
    bool operator!=(const RelativeFixedValue& other) const { return !(*this == other); }

  private:
    bool relative = false;
    int value = 0;
};
