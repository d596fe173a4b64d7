/*
 * Converts a translation value between its XML text and its mode-and-number form, and evaluates it
 * against an incoming message. Data-byte modes read D1 or D2 of the message, and relative modes
 * add the stored offset to that byte. Stored and all modes return the kept number. toSelectType
 * maps the mode onto a SelectType, with index-like modes giving their evaluated number as the
 * index.
 */
#include "midiinput/model/MidiTranslationValue.h"

#include "base/CppLib.h"

#include <cstdint>
#include <limits>
#include <sstream>

namespace Backend::MidiInput::TranslationManagement
{
namespace
{
// Writes "+5", "+0" or "-3", so a written offset always carries a sign.
std::string signedText(int value)
{
    return (value >= 0 ? "+" : "") + CppLib::intToString(value);
}

// A data byte plus a stored offset, kept inside int for offsets at its ends.
int addOffset(char dataByte, int offset)
{
    // Summing in 64 bits keeps the result exact before clamping; byte 127 plus INT_MAX clamps to
    // INT_MAX instead of overflowing.
    const int64_t sum = static_cast<int64_t>(static_cast<signed char>(dataByte)) + offset;
    if (sum > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}
}  // namespace

MidiTranslationValue::MidiTranslationValue(const std::string& text)
{
    std::istringstream in(text);
    std::string first;
    std::string second;
    in >> first >> second;

    if (first == "D1" || first == "D2")
    {
        const bool d1 = first == "D1";
        // "D1" alone copies the byte, "D1 +3" adds 3, and an unparsable offset becomes 0.
        if (second.empty())
        {
            mode = d1 ? USE_D1 : USE_D2;
            return;
        }
        mode = d1 ? D1_RELATIVE : D2_RELATIVE;
        int offset = 0;
        if (!CppLib::stringToInt(second, offset))
            offset = 0;
        number = RelativeFixedValue(false, offset);
        return;
    }
    if (first == "up")
        mode = UP;
    else if (first == "down")
        mode = DOWN;
    else if (first == "selected")
        mode = SELECTED;
    else if (first == "all")
        mode = ALL;
    else
    {
        // Any other word, including empty text, goes to RelativeFixedValue's own text parser as a
        // stored number.
        mode = SPECIFIC;
        number = RelativeFixedValue(first);
    }
}

std::string MidiTranslationValue::toXmlString() const
{
    switch (mode)
    {
    case UP:
        return "up";
    case DOWN:
        return "down";
    case SELECTED:
        return "selected";
    case ALL:
        return "all";
    case USE_D1:
        return "D1";
    case USE_D2:
        return "D2";
    case D1_RELATIVE:
        return "D1 " + signedText(number.getValue());
    case D2_RELATIVE:
        return "D2 " + signedText(number.getValue());
    default:
        return number.toString();
    }
}

RelativeFixedValue MidiTranslationValue::evaluate(const Backend::MidiEngine::MidiMessage& message) const
{
    switch (mode)
    {
    case USE_D1:
        return RelativeFixedValue(false, static_cast<signed char>(message.getD1()));
    case USE_D2:
        return RelativeFixedValue(false, static_cast<signed char>(message.getD2()));
    case D1_RELATIVE:
        return RelativeFixedValue(false, addOffset(message.getD1(), number.getValue()));
    case D2_RELATIVE:
        return RelativeFixedValue(false, addOffset(message.getD2(), number.getValue()));
    case ALL:
    case SPECIFIC:
        return number;
    default:
        return RelativeFixedValue(false, 0);
    }
}

SelectType MidiTranslationValue::toSelectType(const Backend::MidiEngine::PelMidiMessage& message) const
{
    switch (mode)
    {
    case DOWN:
        return SelectType(SelectType::DOWN);
    case SELECTED:
        return SelectType(SelectType::SELECTED);
    case ALL:
        return SelectType(SelectType::ALL);
    case USE_D1:
    case USE_D2:
    case D1_RELATIVE:
    case D2_RELATIVE:
    case SPECIFIC:
        // The evaluated number becomes the index; with D1_RELATIVE offset -1 and D1 of 10, index 9
        // is selected.
        return SelectType(SelectType::BY_INDEX, evaluate(message.getMidiMessage()).getValue());
    default:
        // UP, and any mode value outside the named ones, selects upward.
        return SelectType(SelectType::UP);
    }
}
}  // namespace Backend::MidiInput::TranslationManagement
