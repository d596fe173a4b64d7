/*
 * Parses, encodes and checks key combinations. A text of modifier words followed by a key name
 * becomes four modifier flags and a KeyCode. getKey packs these into an integer, and toString
 * writes them back in the same word form. isUsable refuses the combinations listed as claimed by
 * Windows or the program.
 */
#include "base/Key.h"

namespace
{
// One recognised start of a key text, with the modifiers it sets.
struct Prefix
{
    const char* text;
    bool shift;
    bool control;
    bool alt;
    bool win;
};

// Tried in this order; the trailing blank keeps the bare names "Shift", "Control" and "Alt" key names.
const Prefix PREFIXES[] = {
    {"Shift Control Alt Win ", true, true, true, true},
    {"Shift Control Alt ", true, true, true, false},
    {"Shift Control Win ", true, true, false, true},
    {"Shift Control ", true, true, false, false},
    {"Shift Alt Win ", true, false, true, true},
    {"Shift Alt ", true, false, true, false},
    {"Shift Win ", true, false, false, true},
    {"Shift ", true, false, false, false},
    {"Control Alt Win ", false, true, true, true},
    {"Control Alt ", false, true, true, false},
    {"Control Win ", false, true, false, true},
    {"Control ", false, true, false, false},
    {"Alt Win ", false, false, true, true},
    {"Alt ", false, false, true, false},
    {"Win ", false, false, false, true},
};
}  // namespace

Key::Key(const std::string& text)
{
    // Modifier words must come in the order Shift, Control, Alt, Win, case-sensitively. For
    // example, "Control Shift A" matches only "Control ", which leaves "Shift A" as the key name.
    for (const Prefix& prefix : PREFIXES)
    {
        std::string start(prefix.text);
        if (text.compare(0, start.size(), start) == 0)
        {
            shift = prefix.shift;
            control = prefix.control;
            alt = prefix.alt;
            win = prefix.win;
            code = KeyCode(text.substr(start.size()));
            return;
        }
    }
    // No prefix matched, so the whole text names the key.
    code = KeyCode(text);
}

int32_t Key::getKey() const
{
    // The code's low 8 bits come first, then Shift at bit 8, Control at 9, Alt at 10 and Win at
    // 11. For example, Control with code 65 gives 65 | 512 = 577. A code above 255 loses its high
    // bits.
    return (code.getValue() & 0xFF) | (shift ? 1 << 8 : 0) | (control ? 1 << 9 : 0) | (alt ? 1 << 10 : 0) |
           (win ? 1 << 11 : 0);
}

bool Key::isUsable() const
{
    // Windows or the program itself claims these combinations.
    switch (code.getValue())
    {
    case KeyCode::RIGHT_SHIFT:
    case KeyCode::PRINT_SCREEN:
    case KeyCode::LEFT_WINDOWS:
    case KeyCode::RIGHT_WINDOWS:
        return false;
    case KeyCode::SHIFT:
    case KeyCode::CONTROL:
    case KeyCode::RIGHT_CONTROL:
        // A bare modifier key is usable only when pressed alone.
        return !shift && !control && !alt && !win;
    case 32:  // Space
    case 36:  // Home
    case 37:  // the arrows
    case 38:
    case 39:
    case 40:
    case 49:  // 1 to 9
    case 50:
    case 51:
    case 52:
    case 53:
    case 54:
    case 55:
    case 56:
    case 57:
    case 'B':
    case 'D':
    case 'E':
    case 'F':
    case 'G':
    case 'L':
    case 'M':
    case 'P':
    case 'R':
    case 'T':
    case 'U':
    case KeyCode::F1:
    case 187:  // Equals
        return !win;
    case 48:  // 0
        return !win && !(shift && control);
    case 9:  // Tab
        return !alt && !win;
    case 13:  // Enter
        return !(alt && win);
    case 19:  // Pause
        return !control && !win;
    case 27:  // Escape
        return !control && !alt;
    case 46:  // Delete
        return !(control && alt);
    case 96:  // keypad digits, *, - and /
    case 97:
    case 98:
    case 99:
    case 100:
    case 101:
    case 102:
    case 103:
    case 104:
    case 105:
    case 106:
    case 109:
    case 111:
        return !shift;
    case 107:  // keypad +
        return !shift && !win;
    case 110:  // keypad .
        return !shift && !(control && alt);
    case 144:  // Num Lock
        return !shift && !control;
    case 145:  // Scroll Lock
        return !control || (shift && !win);
    case KeyCode::LEFT_ALT:
    case KeyCode::RIGHT_ALT:
        return !alt;
    case KeyCode::NUMPAD_ENTER:
        return !(alt && win) && !(shift && control && win);
    default:
        return true;
    }
}

std::string Key::toString() const
{
    std::string text;
    if (shift)
    {
        text += "Shift ";
    }
    if (control)
    {
        text += "Control ";
    }
    if (alt)
    {
        text += "Alt ";
    }
    if (win)
    {
        text += "Win ";
    }
    // The words come out in the same order PREFIXES is written in, so the text constructor finds
    // this text's modifiers again.
    return text + code.getName();
}
