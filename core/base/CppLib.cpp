/*
 * String and number helpers shared by the readers and writers. Only the space character counts as
 * blank in trimming and token splitting, while stringToInt also skips tabs and line breaks.
 * File-path helpers split at the last backslash and the last dot, and the device-name check
 * applies Windows' own rules for reserved names. Integers are parsed by hand, so the current
 * locale plays no part.
 */
#include "base/CppLib.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>

namespace CppLib
{
std::string& trim(std::string& text)
{
    // An empty or all-blank text becomes empty. Otherwise the tail is erased first, because
    // erasing the head first would shift the index held in last.
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
    {
        text.clear();
        return text;
    }
    const size_t last = text.find_last_not_of(' ');
    text.erase(last + 1);
    text.erase(0, first);
    return text;
}

bool isBlank(const std::string& text)
{
    return text.find_first_not_of(' ') == std::string::npos;
}

// Example: "a, b,c" gives "a". The separator is consumed and the text becomes " b,c", whose
// leading blank the next pop trims.
std::string popToken(std::string& text, char separator)
{
    size_t position = 0;
    std::string token = popToken(text, position, separator);
    text.erase(0, position);
    return token;
}

std::string popToken(const std::string& text, size_t& position, char separator)
{
    // Past the end the token is empty and position is clamped, so a loop can stop when position
    // equals the size.
    if (position >= text.size())
    {
        position = text.size();
        return std::string();
    }
    size_t end = text.find(separator, position);
    // next is taken before end is moved to the text's end, so a missing separator leaves position
    // at the size and not one beyond it.
    const size_t next = end == std::string::npos ? text.size() : end + 1;
    if (end == std::string::npos)
        end = text.size();
    size_t first = position;
    while (first < end && text[first] == ' ')
        ++first;
    while (end > first && text[end - 1] == ' ')
        --end;
    position = next;
    return text.substr(first, end - first);
}

bool endsWith(const std::string& text, const std::string& suffix)
{
    return suffix.size() <= text.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool equalsIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string getFileName(const std::string& path)
{
    // Only a backslash separates folders here. A path written with forward slashes comes back
    // whole.
    const size_t pos = path.rfind('\\');
    return pos == std::string::npos ? path : path.substr(pos + 1);
}

std::string removeExtension(const std::string& name)
{
    // The last dot wins, even one inside a folder name: "dir.x\\file" gives "dir".
    const size_t pos = name.rfind('.');
    return pos == std::string::npos ? name : name.substr(0, pos);
}

std::string getExtension(const std::string& name)
{
    const size_t pos = name.rfind('.');
    return pos == std::string::npos ? std::string() : name.substr(pos + 1);
}

std::string getBaseName(const std::string& path)
{
    return removeExtension(getFileName(path));
}

std::string intToZeroPaddedString(int value, int width)
{
    // Example: value -5 with width 3 turns "-5" into "0-5". A width of 0 or less leaves the text
    // unchanged.
    std::string text = intToString(value);
    // The zeros go in front of everything, a minus sign included.
    if (width > 0 && text.size() < static_cast<size_t>(width))
        text.insert(0, static_cast<size_t>(width) - text.size(), '0');
    return text;
}

bool isValidFileName(const std::string& name)
{
    return !isBlank(name) && name.find_first_of("\\/:*?\"<>|") == std::string::npos && !isDeviceName(name);
}

bool isDeviceName(const std::string& path)
{
    // Unlike getFileName, both slash kinds end a folder here.
    const size_t folderEnd = path.find_last_of("\\/");
    std::string name = path.substr(folderEnd == std::string::npos ? 0 : folderEnd + 1);
    // Windows looks at the name before its first dot (or a colon), without the blanks before that.
    const size_t stem = name.find_first_of(".:");
    if (stem != std::string::npos)
        name.erase(stem);
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    for (char& c : name)
    {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    if (name == "CON" || name == "PRN" || name == "AUX" || name == "NUL" || name == "CONIN$" ||
        name == "CONOUT$")
        return true;
    // Only a four-character name can be COMn or LPTn. Its fourth byte is checked next.
    if (name.size() != 4 || (name.compare(0, 3, "COM") != 0 && name.compare(0, 3, "LPT") != 0))
        return false;
    // The digits 1..9, and the superscripts one, two and three of the Western code page.
    const unsigned char digit = static_cast<unsigned char>(name[3]);
    return (digit >= '1' && digit <= '9') || digit == 0xB9 || digit == 0xB2 || digit == 0xB3;
}

bool stringToInt(const std::string& text, int& out)
{
    size_t pos = 0;
    // The white space a classic-locale stream skips.
    while (pos < text.size() && (text[pos] == ' ' || (text[pos] >= '\t' && text[pos] <= '\r')))
        ++pos;

    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
    {
        negative = text[pos] == '-';
        ++pos;
    }

    // A negative limit is one larger, so "-2147483648" fits while "2147483648" overflows. int64_t
    // holds either magnitude without wrapping.
    const int64_t limit = negative ? -static_cast<int64_t>(std::numeric_limits<int>::min())
                                   : static_cast<int64_t>(std::numeric_limits<int>::max());
    int64_t magnitude = 0;
    bool anyDigit = false;
    bool overflow = false;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos)
    {
        anyDigit = true;
        // After an overflow the remaining digits are still skipped but no longer added, so
        // magnitude cannot grow further.
        if (!overflow)
        {
            magnitude = magnitude * 10 + (text[pos] - '0');
            overflow = magnitude > limit;
        }
    }
    // Text after the digits is ignored, so "12abc" gives 12. A lone sign or blank text fails.
    if (!anyDigit || overflow)
        return false;

    out = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

std::string intToString(int value)
{
    return std::to_string(value);
}
}  // namespace CppLib
