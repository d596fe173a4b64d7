/*
 * Parses, writes and evaluates a translation condition. Text such as "D1 gt 64" becomes a byte
 * choice, a comparison index and a number. holds then tests the incoming message's data byte
 * against them.
 */
#include "midiinput/model/MidiTranslationCondition.h"

#include "base/CppLib.h"

#include <sstream>

namespace Backend::MidiInput::TranslationManagement
{
namespace
{
// Indexed by the op value, so the words must keep the order LT, GT, LE, GE, EQ, NE.
const char* const OP_WORDS[] = {"lt", "gt", "le", "ge", "eq", "ne"};
}

MidiTranslationCondition::MidiTranslationCondition(const std::string& text)
{
    std::istringstream in(text);
    std::string source;
    std::string comparison;
    std::string number;
    in >> source >> comparison >> number;

    // Any other first word, including "Off" or empty text, turns the test off; an unparsable
    // number becomes 0.
    which = source == "D1" ? D1 : source == "D2" ? D2 : OFF;
    op = EQ;
    for (int i = 0; i < static_cast<int>(sizeof(OP_WORDS) / sizeof(OP_WORDS[0])); ++i)
    {
        if (comparison == OP_WORDS[i])
            op = i;
    }
    if (!CppLib::stringToInt(number, value))
        value = 0;
}

std::string MidiTranslationCondition::toXmlString() const
{
    if (which == OFF)
        return "Off";
    const char* word = op >= LT && op <= NE ? OP_WORDS[op] : "eq";
    return std::string(which == D1 ? "D1 " : "D2 ") + word + " " + CppLib::intToString(value);
}

bool MidiTranslationCondition::holds(const Backend::MidiEngine::MidiMessage& message) const
{
    if (which == OFF)
        return true;
    // The byte is read as signed, so 200 counts as -56 and "D1 gt 100" fails for it.
    const int dataByte = static_cast<signed char>(which == D1 ? message.getD1() : message.getD2());
    switch (op)
    {
    case LT:
        return dataByte < value;
    case GT:
        return dataByte > value;
    case LE:
        return dataByte <= value;
    case GE:
        return dataByte >= value;
    case EQ:
        return dataByte == value;
    case NE:
        return dataByte != value;
    default:
        return false;
    }
}
}  // namespace Backend::MidiInput::TranslationManagement
