/*
 * Keeps axis configurations in a hash map keyed by id. The ones worth keeping are written as XML
 * sorted by joystick, then axis, so the output never follows hash order. find hands out pointers
 * into the map, which stay valid until that entry is erased or the map is cleared.
 */
#include "functions/joystick/AxisConfigurationMap.h"

#include <algorithm>

namespace Backend
{
namespace Joystick
{
namespace
{
bool isWorthWriting(const AxisConfiguration& axis)
{
    if (axis.functions.empty())
        return false;
    // Two or more functions are always written. A single function is written only when its MIDI
    // event is valid.
    return axis.functions.size() > 1 || axis.functions.front().midiEvent.isValid();
}

bool lessById(const AxisConfiguration* a, const AxisConfiguration* b)
{
    return a->id.joystick != b->id.joystick ? a->id.joystick < b->id.joystick : a->id.axis < b->id.axis;
}
}  // namespace

IteratorIF<AxisConfiguration>* AxisConfigurationMap::createIterator()
{
    // The iterator is allocated with new and given the map's address.
    return new HashMapIterator<JoyAxisElementId, AxisConfiguration, JoyAxisElementIdHash>(&map);
}

AxisConfiguration* AxisConfigurationMap::find(const JoyAxisElementId& id)
{
    const auto found = map.find(id);
    return found != map.end() ? &found->second : nullptr;
}

const AxisConfiguration* AxisConfigurationMap::find(const JoyAxisElementId& id) const
{
    const auto found = map.find(id);
    return found != map.end() ? &found->second : nullptr;
}

void AxisConfigurationMap::writeXml(std::ostream& out, int indent,
                                    const std::vector<JoyElementId>& selection) const
{
    std::vector<const AxisConfiguration*> written;
    std::vector<JoyAxisElementId> emptyOnes;
    if (selection.empty())
    {
        for (const auto& entry : map)
        {
            if (isWorthWriting(entry.second))
                written.push_back(&entry.second);
        }
    }
    else
    {
        for (const JoyElementId& entry : selection)
        {
            // An entry that names a button belongs to the button map, which skips the axis entries
            // in turn.
            if (entry.button != JoyButtonElementId{})
                continue;
            const AxisConfiguration* axis = find(entry.axis);
            if (axis != nullptr)
            {
                // An axis selected twice is written once.
                if (std::find(written.begin(), written.end(), axis) == written.end())
                    written.push_back(axis);
            }
            else if (entry.selectsAxis() &&
                     std::find(emptyOnes.begin(), emptyOnes.end(), entry.axis) == emptyOnes.end())
            {
                emptyOnes.push_back(entry.axis);
            }
        }
    }
    // Only found configurations are sorted. The empty ones follow them in the order they were
    // selected.
    std::sort(written.begin(), written.end(), lessById);
    for (const AxisConfiguration* axis : written)
        axis->writeXml(out, indent + 1);
    for (const JoyAxisElementId& id : emptyOnes)
    {
        // A default configuration with only its id set, written the same way as a stored one.
        AxisConfiguration empty;
        empty.id = id;
        empty.writeXml(out, indent + 1);
    }
}
}  // namespace Joystick
}  // namespace Backend
