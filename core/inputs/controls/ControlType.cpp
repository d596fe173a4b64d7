/*
 * Maps the XML words for control kinds to kind numbers and back, using one table whose index is
 * the kind number.
 */
#include "inputs/controls/ControlType.h"

#include "base/CppLib.h"

namespace Backend::Controls
{
namespace
{
const char* const WORDS[] = {"", "edit", "vfader", "hfader", "knob", "label"};
constexpr int WORD_COUNT = sizeof(WORDS) / sizeof(WORDS[0]);
}  // namespace

ControlType::ControlType(const std::string& text)
{
    std::string word = text;
    CppLib::trim(word);
    // Starting at EDIT skips index 0; text that matches no word leaves the type NONE.
    for (int kind = EDIT; kind < WORD_COUNT; ++kind)
    {
        if (word == WORDS[kind])
        {
            type = kind;
        }
    }
}

std::string ControlType::toXmlString() const
{
    // NONE and any out-of-range kind write an empty string.
    return type > NONE && type < WORD_COUNT ? WORDS[type] : "";
}
}  // namespace Backend::Controls
