/*
 * Converts the interval type to and from its XML text, and both values survive a write followed by
 * a read.
 */
#include "base/TimeIntervalType.h"

TimeIntervalType::TimeIntervalType(const std::string& text)
    : type(text == "ppq" ? TICKS : NOTE_INTERVAL)
{
}

std::string TimeIntervalType::toXmlString() const
{
    return type == TICKS ? "ppq" : "noteInterval";
}
