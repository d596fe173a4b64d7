#pragma once

#include "base/XmlItem.h"

#include <string>

// How a time length is given: as a named note length or as a plain tick count.
class TimeIntervalType final : public XmlItem
{
  public:
    static constexpr int NOTE_INTERVAL = 0;
    static constexpr int TICKS = 1;

    TimeIntervalType() = default;
    explicit TimeIntervalType(int intervalType)
        : type(intervalType)
    {
    }
    // "ppq" is ticks; any other text a note interval.
    explicit TimeIntervalType(const std::string& text);

    int getType() const { return type; }

    std::string toXmlString() const override;

    bool operator==(const TimeIntervalType& other) const { return type == other.type; }
    bool operator!=(const TimeIntervalType& other) const { return type != other.type; }

  private:
    int type = NOTE_INTERVAL;
};
