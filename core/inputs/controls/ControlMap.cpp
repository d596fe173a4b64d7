/*
 * Keeps the controls in a hash map keyed by cell and hands them out sorted by row, then column, so
 * that writeXml's output order does not depend on hashing. importV2 turns each line starting with
 * 'C' into a control. The Control constructor consumes that control's own following lines, and
 * importV2 returns the first line that belongs to another block.
 */
#include "inputs/controls/ControlMap.h"

#include "base/CppLib.h"

#include <algorithm>
#include <istream>

namespace Backend::Controls
{
namespace
{
// A strict weak ordering: the row decides first and x only breaks ties within a row, so cell (5,0)
// sorts before (0,1).
bool readingOrder(const Control* left, const Control* right)
{
    return left->cell.y != right->cell.y ? left->cell.y < right->cell.y : left->cell.x < right->cell.x;
}
}  // namespace

Control& ControlMap::ControlHashMap::operator[](const Cell& cell)
{
    // find first, so an existing control comes back without being copied or reset.
    auto found = map.find(cell);
    if (found != map.end())
    {
        return found->second;
    }
    Control control;
    control.cell = cell;
    // find has just missed, so emplace always inserts; the new control carries the key as its
    // cell, so a control's cell always matches its key.
    return map.emplace(cell, control).first->second;
}

Control* ControlMap::find(const Cell& cell)
{
    auto found = controls.find(cell);
    return found != controls.end() ? &found->second : nullptr;
}

const Control* ControlMap::find(const Cell& cell) const
{
    auto found = controls.find(cell);
    return found != controls.end() ? &found->second : nullptr;
}

std::vector<const Control*> ControlMap::inReadingOrder() const
{
    std::vector<const Control*> result;
    result.reserve(controls.size());
    for (const auto& entry : controls)
    {
        result.push_back(&entry.second);
    }
    std::sort(result.begin(), result.end(), readingOrder);
    return result;
}

std::vector<Control*> ControlMap::inReadingOrder()
{
    std::vector<Control*> result;
    result.reserve(controls.size());
    for (auto& entry : controls)
    {
        result.push_back(&entry.second);
    }
    std::sort(result.begin(), result.end(), readingOrder);
    return result;
}

void ControlMap::writeXml(std::ostream& out, int indent, const std::vector<Cell>& selection) const
{
    // A working copy so each matched cell can be struck out; listed cells that have no control are
    // never matched and are simply ignored.
    std::vector<Cell> remaining = selection;
    for (const Control* control : inReadingOrder())
    {
        // An empty selection means every control is written.
        if (!selection.empty())
        {
            auto listed = std::find(remaining.begin(), remaining.end(), control->cell);
            if (listed == remaining.end())
            {
                continue;
            }
            remaining.erase(listed);
        }
        control->writeXml(out, indent + 1);
    }
}

std::string ControlMap::importV2(std::istream& in, const std::string& firstLine)
{
    std::string line = firstLine;
    for (;;)
    {
        // Blank lines are skipped by reading on; reaching the end of input while skipping answers
        // empty.
        while (CppLib::isBlank(line))
        {
            if (!std::getline(in, line))
            {
                return std::string();
            }
        }
        // A non-blank line not starting with 'C' belongs to the next block and is handed back
        // unread.
        if (line[0] != 'C')
        {
            return line;
        }
        std::string next;
        // The Control constructor reads its own following lines and leaves in next the first line
        // it did not consume; an empty next ends the import.
        setControl(Control(in, line, next));
        if (next.empty())
        {
            return std::string();
        }
        line = next;
    }
}
}  // namespace Backend::Controls
