/*
 * Builds one computer key's configuration from a "Key" element or from version-2 lines, writes it
 * back as XML and compares it with another.
 */
#include "inputs/keyboard/KeyConfiguration.h"

#include "base/CppLib.h"
#include "base/XmlElement.h"
#include "base/XmlWriter.h"
#include "functions/switches/LoadPresetFunctions.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <sstream>
#include <utility>

namespace Backend::ComputerInput
{
namespace
{
// Version-2 key numbers: the modifiers in steps of 300 above the key code.
constexpr int SHIFT_AND_CONTROL_FROM = 900;
constexpr int CONTROL_FROM = 600;
constexpr int SHIFT_FROM = 300;

// Example: 965 gives code 65 with Shift and Control, 665 gives code 65 with Control, and 365 gives
// code 65 with Shift; below 300 the number is the plain code. Alt and Windows are never set.
Key keyOfVersion2Number(int number)
{
    if (number >= SHIFT_AND_CONTROL_FROM)
        return Key(KeyCode(number - SHIFT_AND_CONTROL_FROM), true, true);
    if (number >= CONTROL_FROM)
        return Key(KeyCode(number - CONTROL_FROM), false, true);
    if (number >= SHIFT_FROM)
        return Key(KeyCode(number - SHIFT_FROM), true, false);
    return Key(KeyCode(number));
}

bool isLoadComputerInputPreset(const FunctionManagement::Function* function)
{
    return function != nullptr &&
           function->getTypeName() == FunctionManagement::Functions::LoadComputerInputPreset::typeName();
}
}  // namespace

KeyConfiguration::KeyConfiguration(const XmlElement& element, PelIF* pel)
    : key(element.getAttribute("id"))
    , global(element.getBoolAttribute("global", true))
{
    readXml(element, pel);
}

KeyConfiguration::KeyConfiguration(PelIF* pel, std::istream& in, const std::string& keyLine,
                                   std::string& nextLine)
{
    // A field that fails to read restores its default and stops the later ones, because a failed
    // int extraction writes 0, which would otherwise stand. "K 365" thus keeps zone -2 and global
    // 1.
    std::istringstream words(keyLine);
    std::string first;
    int number = -1;
    int zone = -2;
    int globalNumber = 1;
    words >> first;
    if (!(words >> number))
        number = -1;
    else if (!(words >> zone))
        zone = -2;
    else if (!(words >> globalNumber))
        globalNumber = 1;
    key = keyOfVersion2Number(number);
    // Only the low byte counts, so 256 reads as not global.
    global = static_cast<unsigned char>(globalNumber) != 0;

    nextLine.clear();
    std::string line;
    // Blank lines are skipped, and each "k" line becomes one entry aimed at the K line's zone. The
    // first other line ends the key and goes back in nextLine; at the end of the input nextLine
    // stays empty.
    while (std::getline(in, line))
    {
        if (CppLib::isBlank(line))
            continue;
        if (line[0] != 'k')
        {
            nextLine = line;
            break;
        }
        getEntries().emplace_back(pel, line, zone);
    }

    // A lone preset load on the down side loads when the key comes up: the key that loads the preset may be
    // given another meaning by it, and that must not act on the same press.
    std::vector<ButtonFunction>& read = getEntries();
    if (read.size() == 1 && isLoadComputerInputPreset(read.front().down.get()) && !read.front().up)
        read.front().up = std::move(read.front().down);
}

const KeyConfiguration& KeyConfiguration::empty()
{
    // Built on the first call and never replaced.
    static const KeyConfiguration none;
    return none;
}

void KeyConfiguration::writeXml(std::ostream& out, int indent) const
{
    const std::string tabs = xmlIndent(indent);
    out << tabs << xmlTagStart("Key") << xmlItemAttribute("id", key) << xmlBoolAttribute("global", global)
        << xmlTagClose() << std::endl;
    writeEntries(out, indent + 2);
    out << tabs << xmlEndTag("Key") << std::endl;
}

bool KeyConfiguration::operator==(const KeyConfiguration& other) const
{
    // Compares the key, the global flag and the entries as the base class compares them.
    return key == other.key && global == other.global && ButtonConfiguration::operator==(other);
}
}  // namespace Backend::ComputerInput
