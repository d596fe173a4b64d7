/*
 * Maps waveform numbers to keywords and back through one table whose position is the type number.
 * Unknown text parses to NONE, and any type outside the table, NONE included, writes "?".
 */
#include "base/OscillatorType.h"

namespace
{
// Indexed by type.
const char* const KEYWORDS[] = {"sin", "tri", "saw", "pulse", "random"};
constexpr int KEYWORD_COUNT = sizeof(KEYWORDS) / sizeof(KEYWORDS[0]);
}  // namespace

OscillatorType::OscillatorType(const std::string& text)
{
    for (int i = 0; i < KEYWORD_COUNT; ++i)
    {
        if (text == KEYWORDS[i])
        {
            type = i;
            return;
        }
    }
    type = NONE;
}

std::string OscillatorType::toXmlString() const
{
    return type >= 0 && type < KEYWORD_COUNT ? KEYWORDS[type] : "?";
}
