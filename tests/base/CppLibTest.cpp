/*
 * Checks the string, path and number helpers in CppLib with table-driven cases, each run under a
 * SCOPED_TRACE that names the failing row. The cases pin down edge behaviour: which characters
 * trimming removes, how tokens split and where the walking position ends, which dot and which
 * separator the path helpers split on, where zero padding goes for negative numbers, which names
 * count as reserved device names, and how text-to-integer conversion handles signs, white space,
 * trailing text and overflow. Two integer tests tie intToString and stringToInt together, the last
 * by a round trip.
 */
#include "base/CppLib.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace CppLibTest
{
namespace
{
// One row of a text-transform table; name labels the row in the failure output.
struct TextCase
{
    const char* name;
    const char* input;
    const char* expected;
};

TEST(CppLibTest, TrimRemovesOnlySpacesAtBothEnds)
{
    // Only the space character is stripped: a tab at either end stays, and a tab padded with
    // blanks shrinks to the bare tab.
    const TextCase cases[] = {
        {"empty", "", ""},
        {"blanks only", "   ", ""},
        {"both ends", "  a b  ", "a b"},
        {"nothing to do", "ab", "ab"},
        {"tabs stay", "\tab\t", "\tab\t"},
        {"tab inside blanks", " \t ", "\t"},
    };
    for (const TextCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string text = c.input;
        // trim works in place and returns the very string it was given, which the address
        // comparison checks.
        std::string& result = CppLib::trim(text);
        EXPECT_EQ(&result, &text);
        EXPECT_EQ(text, c.expected);
    }
}

TEST(CppLibTest, IsBlank)
{
    EXPECT_TRUE(CppLib::isBlank(""));
    EXPECT_TRUE(CppLib::isBlank("    "));
    EXPECT_FALSE(CppLib::isBlank(" x "));
    // A tab is not blank, matching trim, which also removes only spaces.
    EXPECT_FALSE(CppLib::isBlank("\t"));
}

TEST(CppLibTest, PopToken)
{
    struct Case
    {
        const char* name;
        const char* text;
        char separator;
        const char* token;
        const char* rest;
    };
    // The token is trimmed but the rest is left as it stands: "a , b" split on ',' gives "a" and
    // leaves " b". With no separator, the whole trimmed text is the token and the rest is empty.
    const Case cases[] = {
        {"rest stays untrimmed", "a , b", ',', "a", " b"},
        {"no separator takes all", "  abc  ", ',', "abc", ""},
        {"empty text", "", ',', "", ""},
        {"leading separator", ",x", ',', "", "x"},
        {"trailing separator", "x,", ',', "x", ""},
        {"only the first separator", "1;2;3", ';', "1", "2;3"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string text = c.text;
        EXPECT_EQ(CppLib::popToken(text, c.separator), c.token);
        EXPECT_EQ(text, c.rest);

        // The form that walks a position gives the same token and leaves the same rest behind it.
        const std::string whole = c.text;
        size_t position = 0;
        // The position form leaves the text alone and moves position just past the separator, or
        // to the end when there is none.
        EXPECT_EQ(CppLib::popToken(whole, position, c.separator), c.token);
        EXPECT_EQ(whole.substr(position), c.rest);
    }
}

TEST(CppLibTest, PopTokenWalksATextToItsEnd)
{
    // Traced: " a " gives "a", " b" gives "b", the empty field between the two commas gives "", "c
    // " gives "c", and the last comma leaves position at size, so there is no fifth, empty token.
    const std::string text = " a , b,,c  ,";
    size_t position = 0;
    std::vector<std::string> tokens;
    while (position < text.size())
        tokens.push_back(CppLib::popToken(text, position, ','));
    EXPECT_EQ(tokens, (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(position, text.size());

    // At or past the end: an empty token, and the position stays at the end.
    EXPECT_EQ(CppLib::popToken(text, position, ','), "");
    // A position past the end is clamped back to the size rather than left where it was.
    position = text.size() + 5;
    EXPECT_EQ(CppLib::popToken(text, position, ','), "");
    EXPECT_EQ(position, text.size());
}

TEST(CppLibTest, EndsWith)
{
    EXPECT_TRUE(CppLib::endsWith("bank.xml", ".xml"));
    EXPECT_TRUE(CppLib::endsWith("bank.xml", ""));
    EXPECT_TRUE(CppLib::endsWith("", ""));
    EXPECT_TRUE(CppLib::endsWith("abc", "abc"));
    EXPECT_FALSE(CppLib::endsWith("xml", ".xml"));
    // The comparison is case sensitive and exact, so even a trailing space makes it fail.
    EXPECT_FALSE(CppLib::endsWith("bank.XML", ".xml"));
    EXPECT_FALSE(CppLib::endsWith("bank.xml ", ".xml"));
}

TEST(CppLibTest, PathParts)
{
    struct Case
    {
        const char* path;
        const char* fileName;
        const char* withoutExtension;
        const char* extension;
        const char* baseName;
    };
    // The helpers split on the last dot in the whole path and on the last backslash. baseName is
    // the file name without its extension, so ".hidden" has an empty base name and "hidden" as its
    // extension, and a trailing backslash leaves an empty file name.
    const Case cases[] = {
        {"C:\\Data\\Banks\\Live.bnk", "Live.bnk", "C:\\Data\\Banks\\Live", "bnk", "Live"},
        {"Live.bnk", "Live.bnk", "Live", "bnk", "Live"},
        {"my.live.set.bnk", "my.live.set.bnk", "my.live.set", "bnk", "my.live.set"},
        {"NoExtension", "NoExtension", "NoExtension", "", "NoExtension"},
        {".hidden", ".hidden", "", "hidden", ""},
        {"name.", "name.", "name", "", "name"},
        {"C:\\Data\\Banks\\", "", "C:\\Data\\Banks\\", "", ""},
        // Only a backslash separates folders.
        {"a/b.txt", "a/b.txt", "a/b", "txt", "a/b"},
        // The last dot wins even when it is in a folder name.
        {"C:\\v1.2\\readme", "readme", "C:\\v1", "2\\readme", "readme"},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(CppLib::getFileName(c.path), c.fileName);
        EXPECT_EQ(CppLib::removeExtension(c.path), c.withoutExtension);
        EXPECT_EQ(CppLib::getExtension(c.path), c.extension);
        EXPECT_EQ(CppLib::getBaseName(c.path), c.baseName);
    }
}

TEST(CppLibTest, IntToZeroPaddedString)
{
    struct Case
    {
        int value;
        int width;
        const char* expected;
    };
    // Width is the total length, and zeros fill in front of the whole text, sign included, so -5
    // (two characters) at width 3 becomes "0-5", and the eleven characters of INT_MIN at width 12
    // get one zero. A width no larger than the text, including zero or below, leaves the text as
    // it is.
    const Case cases[] = {
        {7, 3, "007"},
        {1234, 3, "1234"},
        {123, 3, "123"},
        {0, 1, "0"},
        {0, 4, "0000"},
        {5, 0, "5"},
        {5, -3, "5"},
        // The zeros go in front of the minus sign.
        {-5, 3, "0-5"},
        {-5, 2, "-5"},
        {INT_MIN, 12, "0-2147483648"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.value) + " width " + std::to_string(c.width));
        EXPECT_EQ(CppLib::intToZeroPaddedString(c.value, c.width), c.expected);
    }
}

TEST(CppLibTest, IsValidFileName)
{
    struct Case
    {
        const char* name;
        bool valid;
    };
    const Case cases[] = {
        {"My Preset", true}, {"  padded  ", true}, {"dots.and-dashes_(1)", true},
        {"", false},         {"   ", false},       {"a\\b", false},
        {"a/b", false},      {"a:b", false},       {"a*b", false},
        {"a?b", false},      {"a\"b", false},      {"a<b", false},
        {"a>b", false},      {"a|b", false},       {"COM1", false},
        {"nul.pst", false},  {"CONSOLE", true},    {"COM10", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CppLib::isValidFileName(c.name), c.valid);
    }
}

TEST(CppLibTest, DeviceNamesAreRecognisedInAnyCaseWithAnyExtension)
{
    struct Case
    {
        const char* path;
        bool device;
    };
    // Matching ignores case and looks only at the last path component, split on either slash.
    // Whatever follows the first dot is ignored, as are trailing blanks and a colon, but a leading
    // blank, a prefix or a longer stem is not. Bare COM or LPT, COM0 and COM10 are not devices,
    // and "NUL\\" ends in an empty component.
    const Case cases[] = {
        {"CON", true},
        {"prn", true},
        {"Aux.txt", true},
        {"NUL.tar.gz", true},
        {"COM1", true},
        {"com9.seq", true},
        {"LPT1.pst", true},
        {"lpt9", true},
        {"CONIN$", true},
        {"conout$.log", true},
        {"COM1 .seq", true},
        {"NUL  ", true},
        {"COM1:", true},
        {"COM\xB9.bnk", true},
        {"LPT\xB2", true},
        {"C:\\Users\\me\\Sequences\\COM1.seq", true},
        {"Banks/aux.bnk", true},
        {"", false},
        {"CONSOLE", false},
        {"CON1", false},
        {"COM", false},
        {"COM0", false},
        {"COM10", false},
        {"LPT", false},
        {"xNUL", false},
        {" NUL", false},
        {"NULL.pst", false},
        {"My COM1.pst", false},
        {"COM1 Bass.pst", false},
        {"C:\\COM1\\bank.bnk", false},
        {"NUL\\", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(CppLib::isDeviceName(c.path), c.device);
    }
}

TEST(CppLibTest, StringToIntReadsLikeAClassicStream)
{
    struct Case
    {
        const char* name;
        const char* text;
        bool ok;
        int value;  // expected result; the preset 4242 when the read fails
    };
    // Reads like extracting an int from a stream: leading white space is skipped, a single
    // optional sign must be directly followed by digits, and reading stops at the first non-digit,
    // so "0x1F" gives 0 and "1,2" gives 1. Any failure, including a value outside the int range
    // however many digits it has, returns false and leaves value at 4242.
    const Case cases[] = {
        {"plain", "12", true, 12},
        {"trailing letters ignored", "12abc", true, 12},
        {"negative", "-3", true, -3},
        {"plus sign", "+12", true, 12},
        {"leading white space", " \t\n 42", true, 42},
        {"trailing blanks", "7  ", true, 7},
        {"leading zeros", "0000000000000000007", true, 7},
        {"zero", "0", true, 0},
        {"minus zero", "-0", true, 0},
        {"hex is decimal 0", "0x1F", true, 0},
        {"stops at second number", "1,2", true, 1},
        {"largest", "2147483647", true, INT_MAX},
        {"smallest", "-2147483648", true, INT_MIN},
        {"empty", "", false, 4242},
        {"blanks only", "   ", false, 4242},
        {"word", "abc", false, 4242},
        {"sign only", "-", false, 4242},
        {"blank after sign", "- 5", false, 4242},
        {"two signs", "+-5", false, 4242},
        {"just above largest", "2147483648", false, 4242},
        {"just below smallest", "-2147483649", false, 4242},
        {"eleven digits", "12345678901", false, 4242},
        {"far too long", "99999999999999999999999999", false, 4242},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        int value = 4242;
        EXPECT_EQ(CppLib::stringToInt(c.text, value), c.ok);
        EXPECT_EQ(value, c.value);
    }
}

TEST(CppLibTest, IntToString)
{
    EXPECT_EQ(CppLib::intToString(0), "0");
    EXPECT_EQ(CppLib::intToString(1234567), "1234567");
    EXPECT_EQ(CppLib::intToString(-42), "-42");
    EXPECT_EQ(CppLib::intToString(INT_MAX), "2147483647");
    EXPECT_EQ(CppLib::intToString(INT_MIN), "-2147483648");
}

TEST(CppLibTest, IntToStringRoundTripsThroughStringToInt)
{
    // Covers both ends of the int range, where the minus sign and the largest magnitude must
    // survive the round trip.
    for (int value : {INT_MIN, -100000, -1, 0, 1, 480, INT_MAX})
    {
        int read = 4242;
        ASSERT_TRUE(CppLib::stringToInt(CppLib::intToString(value), read));
        EXPECT_EQ(read, value);
    }
}
}  // namespace
}  // namespace CppLibTest
