/*
 * Reads the line-based version-2 text: blank tests, skipping blank lines and carriage returns, and
 * the numeric fields after a line's tag.
 */
#include "midiinput/events/Version2Lines.h"

#include "base/CppLib.h"

#include <sstream>

namespace Backend::MidiInput
{

bool Version2Lines::isBlank(const std::string& line)
{
    // Only spaces, tabs and carriage returns count as blank, and an empty line is blank too.
    return line.find_first_not_of(" \t\r") == std::string::npos;
}

bool Version2Lines::readNonBlank(std::istream& in, std::string& line)
{
    while (std::getline(in, line))
    {
        // Drops a trailing carriage return that a file with CRLF line ends leaves behind.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!isBlank(line))
            return true;
    }
    line.clear();
    return false;
}

std::vector<int> Version2Lines::fields(const std::string& line)
{
    std::istringstream in(line);
    std::string token;
    in >> token;
    std::vector<int> numbers;
    while (in >> token)
    {
        int number = 0;
        if (!CppLib::stringToInt(token, number))
            number = 0;
        numbers.push_back(number);
    }
    return numbers;
}

}  // namespace Backend::MidiInput
