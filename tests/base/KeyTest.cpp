/*
 * Tests KeyCode, which turns an integer key code into a written name or a short label, and reads a
 * name back into a code. It also tests Key, which adds Shift, Control, Alt and Win flags to a
 * code. A Key's text is its flag prefixes in a fixed order followed by the code's name; reading
 * strips those prefixes and reads the rest as a name. The tests also fix how keys compare and hash
 * through one integer from getKey, and which code and flag combinations isUsable accepts.
 */
#include "base/Key.h"

#include "KeyFlags.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace KeyTest
{
namespace
{
// Unpacks KeyFlags bits into the four bool arguments of the Key constructor, so the tables can
// give modifiers as one integer.
Key makeKey(int code, int flags)
{
    return Key(KeyCode(code), (flags & S) != 0, (flags & C) != 0, (flags & A) != 0, (flags & W) != 0);
}

struct NameCase
{
    int code;
    std::string name;
};
}  // namespace

// Scans a range wide enough to hold every named code. Each name other than "Unknown" must read
// back as its code and belong to only one code; emplace returns false on a repeated name.
TEST(KeyCodeTest, EveryWrittenNameReadsBackAsItsCode)
{
    std::map<std::string, int> named;
    for (int code = -300; code <= 300; ++code)
    {
        const std::string name = KeyCode(code).getName();
        if (name == "Unknown")
            continue;
        SCOPED_TRACE(name);
        EXPECT_EQ(code, KeyCode(name).getValue());
        EXPECT_TRUE(named.emplace(name, code).second) << "written for two codes";
    }
    // 26 letters, 10 digits, 12 function keys, 10 keypad digits, 42 other keys and 4 left-hand modifiers.
    EXPECT_EQ(104u, named.size());
}

TEST(KeyCodeTest, NamesOfTheFamiliesAndTheSpecialCodes)
{
    // Every code outside the named families and the listed system codes gives "Unknown", including
    // negative codes and codes past one byte.
    const NameCase cases[] = {
        // The ends of each family, and the codes beside them, which no family names.
        {65, "A"},
        {90, "Z"},
        {64, "Unknown"},
        {48, "0"},
        {57, "9"},
        {47, "Unknown"},
        {58, "Unknown"},
        {112, "F1"},
        {123, "F12"},
        {124, "Unknown"},
        {96, "Numpad 0"},
        {105, "Numpad 9"},
        {95, "Unknown"},
        // The system's own codes, and the modifiers, left-hand ones with their written name.
        {1, "Right Shift"},
        {5, "Print Screen"},
        {225, "Right Control"},
        {226, "Numpad Enter"},
        {16, "Left Shift"},
        {17, "Left Control"},
        {164, "Left Alt"},
        {91, "Left Windows"},
        {165, "Right Alt"},
        {92, "Right Windows"},
        {2, "Unknown"},
        {-1, "Unknown"},
        {256 + 65, "Unknown"},
    };
    for (const NameCase& c : cases)
    {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(c.name, KeyCode(c.code).getName());
    }
}

// Reading accepts only exact written names, with no case folding or trimming. "Shift" and
// "Control" are extra spellings that read as the left-hand codes 16 and 17, and "F" is the letter,
// not a function key.
TEST(KeyCodeTest, NamesReadOnly)
{
    struct Case
    {
        const char* name;
        int code;
    };
    const Case cases[] = {
        {"Shift", 16}, {"Control", 17},    {"Alt", 2},        {"Unknown", -1},   {"", -1},
        {"a", -1},     {"left shift", -1}, {"SHIFT", -1},     {" A", -1},        {"A ", -1},
        {"AB", -1},    {"F0", -1},         {"F13", -1},       {"F01", -1},       {"F", 70},
        {"f1", -1},    {"Numpad 10", -1},  {"Numpad", -1},    {"Numpad 01", -1}, {"Numpad  1", -1},
        {"Win", -1},   {"Windows", -1},    {"Left Alt", 164}, {"Ctrl", -1},      {"Right Alt ", -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.code, KeyCode(std::string(c.name)).getValue());
    }
    // The code read from "Alt" has no written name.
    EXPECT_EQ("Unknown", KeyCode(KeyCode::ALT).getName());
}

// A default KeyCode holds -1, the same value that any unreadable name gives.
TEST(KeyCodeTest, DefaultAndEquality)
{
    EXPECT_EQ(-1, KeyCode().getValue());
    EXPECT_EQ(KeyCode(65), KeyCode(std::string("A")));
    EXPECT_NE(KeyCode(65), KeyCode(66));
    KeyCode code(12);
    EXPECT_TRUE(code == code);
}

// Short labels are not unique: 191 and 111 both give "/", so a label alone does not identify its
// code.
TEST(KeyCodeTest, ShortLabels)
{
    const NameCase cases[] = {
        {16, "SHIFT"},
        {17, "CONTROL"},
        {225, "RCTRL"},
        {192, "`"},
        {189, "-"},
        {187, "="},
        {219, "["},
        {221, "]"},
        {186, ";"},
        {188, ","},
        {190, "."},
        {191, "/"},
        {8, "BACKSPACE"},
        {45, "INSERT"},
        {36, "HOME"},
        {33, "PAGEUP"},
        {106, "*"},
        {222, "'"},
        {46, "DELETE"},
        {35, "END"},
        {34, "PAGEDOWN"},
        {9, "TAB"},
        {220, "BACKSLASH"},
        {13, "ENTER"},
        {32, " "},
        {111, "/"},
        // Everything else falls back to the written name.
        {65, "A"},
        {48, "0"},
        {112, "F1"},
        {96, "Numpad 0"},
        {107, "Numpad +"},
        {1, "Right Shift"},
        {93, "Windows Key"},
        {2, "Unknown"},
        {-1, "Unknown"},
        {300, "Unknown"},
    };
    for (const NameCase& c : cases)
    {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(c.name, KeyCode(c.code).getShortLabel());
    }
}

// A default Key writes as the bare name of code -1, since no flag adds a prefix.
TEST(KeyTest, DefaultKeyHasNoCodeAndNoFlags)
{
    Key key;
    EXPECT_EQ(-1, key.code.getValue());
    EXPECT_FALSE(key.shift || key.control || key.alt || key.win);
    EXPECT_EQ("Unknown", key.toXmlString());
}

// Prefixes come in the order Shift, Control, Alt, Win, each followed by one space, whatever order
// the flags were set in. A code without a name still gets its prefixes, as in "Win Unknown".
TEST(KeyTest, TextWrittenWithModifiersInFixedOrder)
{
    struct Case
    {
        const char* name;
        int code;
        int flags;
        const char* text;
    };
    const Case cases[] = {
        {"shift", 16, NO_FLAGS, "Left Shift"},
        {"shift control F1", 112, S | C, "Shift Control F1"},
        {"control left", 37, C, "Control Left"},
        {"all flags", 65, S | C | A | W, "Shift Control Alt Win A"},
        {"alt win", 13, A | W, "Alt Win Enter"},
        {"flags without code", -1, W, "Win Unknown"},
        {"read-only code", 2, NO_FLAGS, "Unknown"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text, makeKey(c.code, c.flags).toXmlString());
    }
}

// Code 2 is left out of this loop because it writes as "Unknown", which reads back as -1. Code -1
// itself round-trips for the same reason.
TEST(KeyTest, EveryModifierCombinationReadsBack)
{
    // Covers each of the fifteen prefixes and the text without one.
    for (int code : {65, 16, 112, 226, -1})
    {
        for (int flags = 0; flags < 16; ++flags)
        {
            Key written = makeKey(code, flags);
            SCOPED_TRACE(written.toXmlString());
            Key read(written.toXmlString());
            EXPECT_EQ(code, read.code.getValue());
            EXPECT_EQ((flags & S) != 0, read.shift);
            EXPECT_EQ((flags & C) != 0, read.control);
            EXPECT_EQ((flags & A) != 0, read.alt);
            EXPECT_EQ((flags & W) != 0, read.win);
        }
    }
}

// Reading takes each prefix, with its single space, at most once and only in the order Shift,
// Control, Alt, Win, then reads the rest as a name. "Win Win" sets Win and leaves "Win", which is
// no name, so the code is -1. "Shift Shift" leaves "Shift", which reads as 16.
TEST(KeyTest, TextRead)
{
    struct Case
    {
        const char* text;
        int code;
        int flags;
    };
    const Case cases[] = {
        {"Left Shift", 16, NO_FLAGS},
        {"Shift", 16, NO_FLAGS},
        {"Control", 17, NO_FLAGS},
        {"Alt", 2, NO_FLAGS},
        {"Shift F1", 112, S},
        {"Control Delete", 46, C},
        {"Win Win", -1, W},
        {"Shift ", -1, S},
        {"Shift Shift", 16, S},
        {"Control Alt Control", 17, C | A},
        {"", -1, NO_FLAGS},
        {"a", -1, NO_FLAGS},
        {"shift F1", -1, NO_FLAGS},
        // Modifiers out of order: the rest after the first prefix is no key name.
        {"Control Shift F1", -1, C},
        {"Alt Shift A", -1, A},
        {"Win Alt A", -1, W},
        {"Shift  F1", -1, S},
        {"Shift Control Alt Win", -1, S | C | A},
        {"Shift Control Alt Win  ", -1, S | C | A | W},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        Key key{std::string(c.text)};
        EXPECT_EQ(c.code, key.code.getValue());
        EXPECT_EQ((c.flags & S) != 0, key.shift);
        EXPECT_EQ((c.flags & C) != 0, key.control);
        EXPECT_EQ((c.flags & A) != 0, key.alt);
        EXPECT_EQ((c.flags & W) != 0, key.win);
    }
}

// getKey packs the code's low byte with one bit per flag: Shift 0x100, Control 0x200, Alt 0x400,
// Win 0x800. For example, code -1 with Control gives 0xFF | 0x200 = 0x2FF. The checks below agree
// with comparing this value, so Z with no flags (0x5A) sorts before Shift A (0x141).
TEST(KeyTest, IdentityOrdersAndHashes)
{
    EXPECT_EQ(0x41, makeKey(65, NO_FLAGS).getKey());
    EXPECT_EQ(0x41 | 0x100 | 0x200 | 0x400 | 0x800, makeKey(65, S | C | A | W).getKey());
    EXPECT_EQ(0x2FF, makeKey(-1, C).getKey());

    EXPECT_NE(makeKey(65, S), makeKey(65, S | W));
    EXPECT_EQ(makeKey(65, S), Key(std::string("Shift A")));
    EXPECT_LT(makeKey(90, NO_FLAGS), makeKey(65, S));
    EXPECT_FALSE(makeKey(65, S) < makeKey(65, S));
    // Only the low byte of the code counts.
    EXPECT_EQ(makeKey(-1, NO_FLAGS), makeKey(255, NO_FLAGS));

    std::hash<Key> hash;
    EXPECT_EQ(hash(makeKey(65, S)), hash(Key(std::string("Shift A"))));
    // The repeated plain A collapses into one entry, so the set holds only plain A and Win A.
    std::unordered_set<Key> keys{makeKey(65, NO_FLAGS), makeKey(65, W), makeKey(65, NO_FLAGS)};
    EXPECT_EQ(2u, keys.size());
}

TEST(KeyTest, UsableCombinations)
{
    struct Case
    {
        int code;
        int flags;
        bool usable;
    };
    // Rows are grouped by rule. The system codes 1, 5, 91 and 92 are never usable, and the
    // modifier codes 16, 17 and 225 are usable only with no flag. The other listed keys each bar
    // particular flags or pairs of flags, while codes with no rule, such as -1, 2 and 65, accept
    // every flag.
    const Case cases[] = {
        // Never.
        {1, NO_FLAGS, false},
        {5, NO_FLAGS, false},
        {5, S, false},
        {91, NO_FLAGS, false},
        {92, C, false},
        // Only without any flag.
        {16, NO_FLAGS, true},
        {16, A, false},
        {17, NO_FLAGS, true},
        {17, C, false},
        {225, NO_FLAGS, true},
        {225, W, false},
        {225, S, false},
        // Not with Win (the whole group is checked below).
        {112, W, false},
        {112, S | C | A, true},
        {113, W, true},
        {32, W, false},
        {32, NO_FLAGS, true},
        // 0: not with Win, not with Shift and Control together.
        {48, NO_FLAGS, true},
        {48, S, true},
        {48, C | A, true},
        {48, S | C, false},
        {48, W, false},
        // Tab.
        {9, NO_FLAGS, true},
        {9, S | C, true},
        {9, A, false},
        {9, W, false},
        // Enter.
        {13, A, true},
        {13, W, true},
        {13, S | C, true},
        {13, A | W, false},
        // Pause.
        {19, S | A, true},
        {19, C, false},
        {19, W, false},
        // Escape.
        {27, S | W, true},
        {27, C, false},
        {27, A, false},
        // Delete.
        {46, C, true},
        {46, A | S | W, true},
        {46, C | A, false},
        // Keypad digits, *, - and /.
        {96, C | A | W, true},
        {105, S, false},
        {106, S, false},
        {109, S, false},
        {111, S, false},
        {108, S, true},
        {111, W, true},
        // Keypad +.
        {107, C | A, true},
        {107, S, false},
        {107, W, false},
        // Keypad .
        {110, C, true},
        {110, A | W, true},
        {110, S, false},
        {110, C | A, false},
        // Num Lock.
        {144, A | W, true},
        {144, S, false},
        {144, C, false},
        // Scroll Lock: Control only together with Shift and without Win.
        {145, NO_FLAGS, true},
        {145, S | A | W, true},
        {145, C, false},
        {145, S | C, true},
        {145, S | C | A, true},
        {145, S | C | W, false},
        {145, C | W, false},
        // Left and right Alt.
        {164, S | C | W, true},
        {164, A, false},
        {165, A, false},
        {165, W, true},
        // Keypad Enter.
        {226, S | C | A, true},
        {226, A | W, false},
        {226, S | C | W, false},
        {226, S | W, true},
        {226, C | W, true},
        // Everything else.
        {-1, S | C | A | W, true},
        {2, S | C | A | W, true},
        {65, S | C | A | W, true},
        {72, W, true},
        {93, W, true},
        {226 + 1, W, true},
    };
    for (const Case& c : cases)
    {
        Key key = makeKey(c.code, c.flags);
        SCOPED_TRACE(key.toXmlString());
        EXPECT_EQ(c.usable, key.isUsable());
    }

    // Exactly these codes are barred with Win and free with every other flag.
    const std::set<int> notWithWin = {32, 36, 37, 38, 39, 40, 49, 50, 51, 52, 53, 54, 55,  56,
                                      57, 66, 68, 69, 70, 71, 76, 77, 80, 82, 84, 85, 112, 187};
    // Every letter code must accept Shift, Control and Alt together, and must accept Win exactly
    // when it is not in the set above.
    for (int code = 'A'; code <= 'Z'; ++code)
    {
        SCOPED_TRACE(code);
        EXPECT_EQ(notWithWin.count(code) == 0, makeKey(code, W).isUsable());
        EXPECT_TRUE(makeKey(code, S | C | A).isUsable());
    }
    // Each code in the set is usable with no flag, or with Shift, Control and Alt together. It is
    // never usable with Win, alone or with Shift.
    for (int code : notWithWin)
    {
        SCOPED_TRACE(code);
        EXPECT_TRUE(makeKey(code, NO_FLAGS).isUsable());
        EXPECT_TRUE(makeKey(code, S | C | A).isUsable());
        EXPECT_FALSE(makeKey(code, W).isUsable());
        EXPECT_FALSE(makeKey(code, S | W).isUsable());
    }
}
}  // namespace KeyTest
