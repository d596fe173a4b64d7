#pragma once

#include <istream>
#include <string>
#include <vector>

namespace Backend::MidiInput
{

// Reading the line-based text of the previous major version.
class Version2Lines
{
  public:
    // The next line that holds more than blanks, without its line end; the empty text at the end of the
    // stream.
    static bool readNonBlank(std::istream& in, std::string& line);
    // The decimal numbers after the line's first token; a field that is no number reads as 0.
    static std::vector<int> fields(const std::string& line);
    static bool isBlank(const std::string& line);
};

}  // namespace Backend::MidiInput
