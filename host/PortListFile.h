#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The files "Midi Inputs.txt" and "Midi Outputs.txt": the device names in the order the program first saw
// them, one per line ended by CR LF, so that a port keeps its number from one run to the next. Lines are
// only ever appended.
namespace PortListFile
{
const char* const INPUTS_FILE_NAME = "Midi Inputs.txt";
const char* const OUTPUTS_FILE_NAME = "Midi Outputs.txt";

// One port of a list: its name and the device of that name present now, -1 when none.
struct Item
{
    std::string name;
    int32_t deviceId;

    bool operator==(const Item& other) const { return name == other.name && deviceId == other.deviceId; }
};

// The names of a file's text: every line, an empty one too; a line may end in CR LF or in LF alone, and
// text after the last line end is a line as well.
std::vector<std::string> parseLines(const std::string& text);

// Binds the devices (names by device id) to the listed names and appends the names not listed yet, at
// most maxItems in all; skippedName is never listed (empty: none). The names to append go to added.
std::vector<Item> merge(const std::vector<std::string>& listed, const std::vector<std::string>& devices,
                        const std::string& skippedName, size_t maxItems, std::vector<std::string>& added);

// The file's text after appending the names: a line end first when its last line has none.
std::string appendText(const std::string& existing, const std::vector<std::string>& added);

// Reads the file, merges the devices and appends the new names to it. A file that cannot be read lists
// nothing; one that cannot be written keeps its old lines, and this run's list is the same.
std::vector<Item> load(const std::string& path, const std::vector<std::string>& devices,
                       const std::string& skippedName, size_t maxItems);
}  // namespace PortListFile
