#include "base/CppLib.h"

#include <cstdint>
#include <limits>

namespace CppLib
{
std::string& trim(std::string& text)
{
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

std::string popToken(std::string& text, char separator)
{
    std::string token;
    const size_t pos = text.find(separator);
    if (pos == std::string::npos)
    {
        token.swap(text);
    }
    else
    {
        token = text.substr(0, pos);
        text.erase(0, pos + 1);
    }
    return trim(token);
}

bool endsWith(const std::string& text, const std::string& suffix)
{
    return suffix.size() <= text.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string getFileName(const std::string& path)
{
    const size_t pos = path.rfind('\\');
    return pos == std::string::npos ? path : path.substr(pos + 1);
}

std::string removeExtension(const std::string& name)
{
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
    std::string text = intToString(value);
    // The zeros go in front of everything, a minus sign included.
    if (width > 0 && text.size() < static_cast<size_t>(width))
        text.insert(0, static_cast<size_t>(width) - text.size(), '0');
    return text;
}

bool isValidFileName(const std::string& name)
{
    return !isBlank(name) && name.find_first_of("\\/:*?\"<>|") == std::string::npos;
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

    const int64_t limit = negative ? -static_cast<int64_t>(std::numeric_limits<int>::min())
                                   : static_cast<int64_t>(std::numeric_limits<int>::max());
    int64_t magnitude = 0;
    bool anyDigit = false;
    bool overflow = false;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos)
    {
        anyDigit = true;
        if (!overflow)
        {
            magnitude = magnitude * 10 + (text[pos] - '0');
            overflow = magnitude > limit;
        }
    }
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
