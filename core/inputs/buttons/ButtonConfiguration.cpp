/*
 * Implements button configurations: ordered entries, each with a down function, an up function and
 * a keep-sending flag. Entries are read from "Function" XML elements or version-2 text lines,
 * written back as XML, compared and run. Each function has exactly one owner; copying an entry
 * clones its functions. run walks a copied list, so functions can change the configuration while
 * it runs. The helpers treat a null function and a NoFunction alike as unassigned.
 */
#include "inputs/buttons/ButtonConfiguration.h"

#include "base/XmlElement.h"
#include "base/XmlWriter.h"
#include "functions/factory/FunctionFactory.h"
#include "functions/model/NoFunction.h"

#include <ostream>
#include <sstream>

namespace Backend
{
using FunctionManagement::Function;
using FunctionManagement::FunctionFactory::createFromVersion2Code;
using FunctionManagement::Functions::NoFunction;

namespace
{
std::unique_ptr<Function> cloneOf(const std::unique_ptr<Function>& function)
{
    // A null side copies as null instead of being cloned.
    return function ? function->clone() : nullptr;
}

bool assigned(const Function* function)
{
    // Unassigned is decided by type name, so a NoFunction counts the same as a null pointer.
    return function != nullptr && function->getTypeName() != NoFunction::typeName();
}

// The function of a "Down" or "Up" element: its first child node past blank text. A comment or other
// text there gives none.
std::unique_ptr<Function> functionOf(const XmlElement& side, PelIF* pel)
{
    // Only the first non-blank child is tried. If the factory gives null for it, no later child is
    // looked at.
    for (XmlElement child = side.begin(); child != side.end(); child.next())
    {
        if (!child.isBlankText())
        {
            return FunctionManagement::FunctionFactory::createFromXml(child, pel);
        }
    }
    return nullptr;
}

void writeSide(std::ostream& out, int indent, const char* name, const Function& function)
{
    const std::string tabs = xmlIndent(indent);
    out << tabs << xmlStartTag(name) << std::endl;
    // The function's own XML goes one level deeper than its Down or Up tags.
    function.writeXml(out, indent + 1);
    out << tabs << xmlEndTag(name) << std::endl;
}

bool sameFunction(const Function* first, const Function* second)
{
    // When both sides are unassigned they match, in any mix of null and NoFunction, before
    // identity or equals is checked.
    if (!assigned(first) && !assigned(second))
    {
        return true;
    }
    if (first == second)
    {
        return true;
    }
    // At this point at least one side is assigned. A null on either side gives false; otherwise
    // the functions' own equals decides.
    return first != nullptr && second != nullptr && first->equals(*second);
}

std::string nameOf(const Function* function)
{
    return function != nullptr ? function->getTypeName() : NoFunction::typeName();
}

void addZone(std::vector<Zones::Zone>& zones, const Function* function)
{
    if (function == nullptr)
    {
        return;
    }
    const Zones::Zone zone = function->getTargetZone();
    // Functions whose zone has no notes add nothing, and zones are matched by id alone.
    if (!zone.hasNotes())
    {
        return;
    }
    bool found = false;
    for (Zones::Zone& known : zones)
    {
        if (known.id != zone.id)
        {
            continue;
        }
        found = true;
        // Each match widens the known range. An unset or higher lowest note is replaced, and an
        // unset or lower highest note is replaced. For example, known 60..72 merged with 48..64
        // becomes 48..72.
        if (!known.lowestNote.isNote() || known.lowestNote.getNumber() > zone.lowestNote.getNumber())
        {
            known.lowestNote = zone.lowestNote;
        }
        if (!known.highestNote.isNote() || known.highestNote.getNumber() < zone.highestNote.getNumber())
        {
            known.highestNote = zone.highestNote;
        }
    }
    if (!found)
    {
        // A zone seen for the first time is added with its own note range.
        zones.push_back(zone);
    }
}

// Stores function at index of the entries (appending at the end); anything else deletes it.
void setFunction(std::vector<ButtonConfiguration::ButtonFunction>& entries,
                 std::unique_ptr<Function> function, int index,
                 std::unique_ptr<Function> ButtonConfiguration::ButtonFunction::*side)
{
    // Valid indexes run from 0 to the entry count. With 3 entries, index 3 appends and index 4 is
    // refused. On refusal the moved-in function is destroyed when this returns.
    if (index < 0 || static_cast<size_t>(index) > entries.size())
    {
        return;
    }
    if (static_cast<size_t>(index) == entries.size())
    {
        entries.emplace_back();
    }
    // The old function on that side is destroyed. The other side and keepSending are left as they
    // were.
    entries[static_cast<size_t>(index)].*side = std::move(function);
}

const Function* functionAt(const std::vector<ButtonConfiguration::ButtonFunction>& entries, int index,
                           std::unique_ptr<Function> ButtonConfiguration::ButtonFunction::*side)
{
    if (index < 0 || static_cast<size_t>(index) >= entries.size())
    {
        return nullptr;
    }
    // The result is a non-owning pointer, valid until that entry's side is replaced or the entries
    // change.
    return (entries[static_cast<size_t>(index)].*side).get();
}
}  // namespace

ButtonConfiguration::ButtonFunction::ButtonFunction(bool keep, std::unique_ptr<Function> downFunction,
                                                    std::unique_ptr<Function> upFunction)
    : keepSending(keep)
    , down(std::move(downFunction))
    , up(std::move(upFunction))
{
}

ButtonConfiguration::ButtonFunction::ButtonFunction(const XmlElement& function, PelIF* pel)
    : keepSending(function.getBoolAttribute("keepSending", false))
{
    // Once a side holds a function, later Down or Up elements are ignored. An element that yields
    // no function leaves the side open for the next one.
    for (XmlElement child = function.begin(); child != function.end(); child.next())
    {
        const std::string name = child.getTagName();
        if (name == "Down" && !down)
        {
            down = functionOf(child, pel);
        }
        else if (name == "Up" && !up)
        {
            up = functionOf(child, pel);
        }
    }
}

ButtonConfiguration::ButtonFunction::ButtonFunction(PelIF* pel, const std::string& line, int zone)
{
    std::istringstream words(line);
    std::string first;
    words >> first;
    // Reading stops at the first number that fails, and the rest stay 0. For example, a line with
    // only six numbers builds the up side from six zeros.
    int numbers[11] = {};
    for (int& number : numbers)
    {
        if (!(words >> number))
        {
            break;
        }
    }
    // The factory's argument order differs from the line's. After the two values comes the zone
    // parameter (the line's own channel field is not used as the zone), then the fifth number and
    // then the fourth, the reverse of their order in the line.
    down = createFromVersion2Code(pel, numbers[0], numbers[1], numbers[2], zone, numbers[4], numbers[3]);
    // Only the low byte counts, so a keep-sending field of 256 gives false and 257 gives true.
    keepSending = static_cast<unsigned char>(numbers[5]) != 0;
    up = createFromVersion2Code(pel, numbers[6], numbers[7], numbers[8], zone, numbers[10], numbers[9]);
}

ButtonConfiguration::ButtonFunction::ButtonFunction(const ButtonFunction& other)
    : keepSending(other.keepSending)
    , down(cloneOf(other.down))
    , up(cloneOf(other.up))
{
}

ButtonConfiguration::ButtonFunction& ButtonConfiguration::ButtonFunction::operator=(
    const ButtonFunction& other)
{
    if (this != &other)
    {
        // Cloned before the old ones go, so that assigning an entry its own copy is safe.
        std::unique_ptr<Function> newDown = cloneOf(other.down);
        std::unique_ptr<Function> newUp = cloneOf(other.up);
        keepSending = other.keepSending;
        down = std::move(newDown);
        up = std::move(newUp);
    }
    return *this;
}

void ButtonConfiguration::ButtonFunction::writeXml(std::ostream& out, int indent) const
{
    const std::string tabs = xmlIndent(indent);
    // keepSending is always written. A side is written only when present, so a null side reads
    // back as null through functionOf.
    out << tabs << xmlTagStart("Function") << xmlBoolAttribute("keepSending", keepSending) << xmlTagClose()
        << std::endl;
    if (down)
    {
        // The child level comes from the length of the indent string, not from indent itself.
        writeSide(out, static_cast<int>(tabs.size()) + 1, "Down", *down);
    }
    if (up)
    {
        writeSide(out, static_cast<int>(tabs.size()) + 1, "Up", *up);
    }
    out << tabs << xmlEndTag("Function") << std::endl;
}

bool ButtonConfiguration::ButtonFunction::isAssigned() const
{
    return assigned(down.get()) || assigned(up.get());
}

void ButtonConfiguration::readXml(const XmlElement& parent, PelIF* pel)
{
    // Entries are appended to the existing list, so reading into a filled configuration keeps the
    // old entries in front.
    for (XmlElement child = parent.begin(); child != parent.end(); child.next())
    {
        if (child.getTagName() == "Function")
        {
            entries.emplace_back(child, pel);
        }
    }
}

void ButtonConfiguration::setDownFunction(std::unique_ptr<Function> function, int index)
{
    setFunction(entries, std::move(function), index, &ButtonFunction::down);
}

void ButtonConfiguration::setUpFunction(std::unique_ptr<Function> function, int index)
{
    setFunction(entries, std::move(function), index, &ButtonFunction::up);
}

std::string ButtonConfiguration::getDownFunctionName(int index) const
{
    return nameOf(functionAt(entries, index, &ButtonFunction::down));
}

std::string ButtonConfiguration::getUpFunctionName(int index) const
{
    return nameOf(functionAt(entries, index, &ButtonFunction::up));
}

bool ButtonConfiguration::operator==(const ButtonConfiguration& other) const
{
    if (this == &other)
    {
        return true;
    }
    const auto anyAssigned = [](const std::vector<ButtonFunction>& list) {
        for (const ButtonFunction& entry : list)
        {
            if (entry.isAssigned())
            {
                return true;
            }
        }
        return false;
    };
    // Two configurations with no assigned function are equal whatever their lengths and flags. For
    // example, three empty entries equal an empty list.
    if (!anyAssigned(entries) && !anyAssigned(other.entries))
    {
        return true;
    }
    // Otherwise entries are matched by position, so the same functions in a different order make
    // the configurations differ.
    if (entries.size() != other.entries.size())
    {
        return false;
    }
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const ButtonFunction& mine = entries[i];
        const ButtonFunction& theirs = other.entries[i];
        if (mine.keepSending != theirs.keepSending || !sameFunction(mine.down.get(), theirs.down.get()) ||
            !sameFunction(mine.up.get(), theirs.up.get()))
        {
            return false;
        }
    }
    return true;
}

void ButtonConfiguration::addZones(std::vector<Zones::Zone>& zones) const
{
    for (const ButtonFunction& entry : entries)
    {
        addZone(zones, entry.down.get());
        addZone(zones, entry.up.get());
    }
}

void ButtonConfiguration::run(Run what) const
{
    // Nothing of this object is used after the copy: a function may delete it.
    const std::vector<ButtonFunction> copy = entries;
    for (const ButtonFunction& entry : copy)
    {
        const Function* function = nullptr;
        switch (what)
        {
        case Run::PRESS:
            function = entry.down.get();
            break;
        case Run::REPEAT:
            // A repeat runs only the down sides of keep-sending entries; up functions never
            // repeat.
            function = entry.keepSending ? entry.down.get() : nullptr;
            break;
        case Run::RELEASE:
            function = entry.up.get();
            break;
        }
        if (function != nullptr)
        {
            // Each run clones every function of every entry first, so the cost of a run grows with
            // the number of entries.
            function->execute();
        }
    }
}

void ButtonConfiguration::writeEntries(std::ostream& out, int indent) const
{
    for (const ButtonFunction& entry : entries)
    {
        // Entries are written in list order, which readXml keeps when it reads them back.
        entry.writeXml(out, indent);
    }
}

}  // namespace Backend
