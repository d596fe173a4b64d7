/*
 * Converts key codes to and from their text names. Letters, digits, F1 to F12 and keypad digits
 * are computed arithmetically in both directions, and every other key is looked up in the tables
 * below. The string constructor tries KEY_NAMES and then EXTRA_READ_NAMES. getName uses KEY_NAMES
 * only, and getShortLabel tries SHORT_LABELS before falling back to getName.
 */
#include "base/KeyCode.h"

#include <iterator>

namespace
{
// One row of a lookup table, pairing a code with its text.
struct CodeText
{
    int code;
    const char* text;
};

// Names of the keys outside the letter, digit, function-key and keypad-digit ranges.
const CodeText KEY_NAMES[] = {
    {1, "Right Shift"},
    {5, "Print Screen"},
    {8, "Backspace"},
    {9, "Tab"},
    {13, "Enter"},
    {16, "Left Shift"},
    {17, "Left Control"},
    {19, "Pause"},
    {20, "Caps Lock"},
    {27, "Escape"},
    {32, "Space"},
    {33, "Page Up"},
    {34, "Page Down"},
    {35, "End"},
    {36, "Home"},
    {37, "Left"},
    {38, "Up"},
    {39, "Right"},
    {40, "Down"},
    {45, "Insert"},
    {46, "Delete"},
    {91, "Left Windows"},
    {92, "Right Windows"},
    {93, "Windows Key"},
    {106, "Numpad *"},
    {107, "Numpad +"},
    {109, "Numpad -"},
    {110, "Numpad ."},
    {111, "Numpad /"},
    {144, "Num Lock"},
    {145, "Scroll Lock"},
    {164, "Left Alt"},
    {165, "Right Alt"},
    {186, "Semicolon"},
    {187, "Equals"},
    {188, "Comma"},
    {189, "Minus"},
    {190, "Period"},
    {191, "Slash"},
    {192, "Quote"},
    {219, "Left Bracket"},
    {220, "Backslash"},
    {221, "Right Bracket"},
    {222, "Apostrophe"},
    {225, "Right Control"},
    {226, "Numpad Enter"},
};

// Names that are read but never written.
const CodeText EXTRA_READ_NAMES[] = {
    {KeyCode::SHIFT, "Shift"},
    {KeyCode::CONTROL, "Control"},
    {KeyCode::ALT, "Alt"},
};

// Labels for the on-screen keyboard; any code not listed here is drawn with its full name from
// getName.
const CodeText SHORT_LABELS[] = {
    {16, "SHIFT"},    {17, "CONTROL"}, {225, "RCTRL"},   {192, "`"},     {189, "-"},         {187, "="},
    {219, "["},       {221, "]"},      {186, ";"},       {188, ","},     {190, "."},         {191, "/"},
    {8, "BACKSPACE"}, {45, "INSERT"},  {36, "HOME"},     {33, "PAGEUP"}, {106, "*"},         {222, "'"},
    {46, "DELETE"},   {35, "END"},     {34, "PAGEDOWN"}, {9, "TAB"},     {220, "BACKSLASH"}, {13, "ENTER"},
    {32, " "},        {111, "/"},
};

// Linear scan where the first matching code wins; returns nullptr when no row has the code.
const char* lookUp(const CodeText* table, size_t count, int code)
{
    for (size_t i = 0; i < count; ++i)
    {
        if (table[i].code == code)
        {
            return table[i].text;
        }
    }
    return nullptr;
}

// Exact, case-sensitive comparison; returns NONE when no row has the text.
int lookUp(const CodeText* table, size_t count, const std::string& text)
{
    for (size_t i = 0; i < count; ++i)
    {
        if (text == table[i].text)
        {
            return table[i].code;
        }
    }
    return KeyCode::NONE;
}

}  // namespace

KeyCode::KeyCode(const std::string& name)
{
    // A single upper-case letter or digit is its own code, so "A" gives 65. A lower-case "a"
    // matches nothing below and ends as NONE.
    if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9')))
    {
        value = name[0];
        return;
    }
    // "F5" gives F1 + 5 - 1 = 116.
    for (int number = 1; number <= 12; ++number)
    {
        if (name == "F" + std::to_string(number))
        {
            value = F1 + number - 1;
            return;
        }
    }
    // "Numpad 7" gives NUMPAD_0 + 7 = 103.
    for (int digit = 0; digit <= 9; ++digit)
    {
        if (name == "Numpad " + std::to_string(digit))
        {
            value = NUMPAD_0 + digit;
            return;
        }
    }
    // The extra names are tried only after a miss here, so "Shift" reads as SHIFT (16), the same
    // code that is written back as "Left Shift".
    value = lookUp(KEY_NAMES, std::size(KEY_NAMES), name);
    if (value == NONE)
    {
        value = lookUp(EXTRA_READ_NAMES, std::size(EXTRA_READ_NAMES), name);
    }
}

std::string KeyCode::getName() const
{
    // Mirrors the constructor's ranges so that every computed name reads back to its code.
    if ((value >= 'A' && value <= 'Z') || (value >= '0' && value <= '9'))
    {
        return std::string(1, static_cast<char>(value));
    }
    if (value >= F1 && value <= F12)
    {
        // 116 gives "F5".
        return "F" + std::to_string(value - F1 + 1);
    }
    if (value >= NUMPAD_0 && value <= NUMPAD_9)
    {
        return "Numpad " + std::to_string(value - NUMPAD_0);
    }
    const char* name = lookUp(KEY_NAMES, std::size(KEY_NAMES), value);
    // NONE, ALT and any other code missing from KEY_NAMES give "Unknown", which the string
    // constructor reads back as NONE.
    return name != nullptr ? name : "Unknown";
}

std::string KeyCode::getShortLabel() const
{
    // SHIFT (16) gives "SHIFT"; 65 has no row here and falls back to getName, giving "A".
    const char* label = lookUp(SHORT_LABELS, std::size(SHORT_LABELS), value);
    return label != nullptr ? label : getName();
}
