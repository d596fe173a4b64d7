/*
 * Keeps button configurations in a hash map keyed by id. The ones worth keeping are written as XML
 * sorted by joystick, then button, never in hash order. The selected-write path mirrors the axis
 * map: each of the two writes only its own kind of selected entry. find hands out pointers into
 * the map that stay valid until that entry is erased or the map is cleared.
 */
#include "functions/joystick/JoystickButtonConfigurationMap.h"

#include <algorithm>

namespace Backend
{
namespace Joystick
{
namespace
{
bool isWorthWriting(const JoystickButtonConfiguration& button)
{
    const auto& entries = button.getEntries();
    if (entries.empty())
        return false;
    // Two or more entries are always written. A single entry is written only when it is assigned.
    return entries.size() > 1 || entries.front().isAssigned();
}

bool lessById(const JoystickButtonConfiguration* a, const JoystickButtonConfiguration* b)
{
    // Orders by joystick first, then by button within one joystick.
    return a->id.joystick != b->id.joystick ? a->id.joystick < b->id.joystick : a->id.button < b->id.button;
}
}  // namespace

IteratorIF<JoystickButtonConfiguration>* JoystickButtonConfigurationMap::createIterator()
{
    // The iterator is allocated with new and given the map's address.
    return new HashMapIterator<JoyButtonElementId, JoystickButtonConfiguration, JoyButtonElementIdHash>(&map);
}

JoystickButtonConfiguration* JoystickButtonConfigurationMap::find(const JoyButtonElementId& id)
{
    const auto found = map.find(id);
    return found != map.end() ? &found->second : nullptr;
}

const JoystickButtonConfiguration* JoystickButtonConfigurationMap::find(const JoyButtonElementId& id) const
{
    const auto found = map.find(id);
    return found != map.end() ? &found->second : nullptr;
}

void JoystickButtonConfigurationMap::writeXml(std::ostream& out, int indent,
                                              const std::vector<JoyElementId>& selection) const
{
    std::vector<const JoystickButtonConfiguration*> written;
    std::vector<JoyButtonElementId> emptyOnes;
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
            // An entry that names an axis is left to the axis map.
            if (entry.axis != JoyAxisElementId{})
                continue;
            const JoystickButtonConfiguration* button = find(entry.button);
            if (button != nullptr)
            {
                // A button selected twice is written once.
                if (std::find(written.begin(), written.end(), button) == written.end())
                    written.push_back(button);
            }
            else if (entry.selectsButton() &&
                     std::find(emptyOnes.begin(), emptyOnes.end(), entry.button) == emptyOnes.end())
            {
                emptyOnes.push_back(entry.button);
            }
        }
    }
    // Only found configurations are sorted. The empty ones follow in selection order.
    std::sort(written.begin(), written.end(), lessById);
    for (const JoystickButtonConfiguration* button : written)
        button->writeXml(out, indent + 1);
    for (const JoyButtonElementId& id : emptyOnes)
        JoystickButtonConfiguration(id).writeXml(out, indent + 1);
}

std::vector<Zones::Zone> JoystickButtonConfigurationMap::getZones() const
{
    std::vector<Zones::Zone> zones;
    // Every configuration appends to the one vector, in the map's iteration order, which is
    // unspecified.
    for (const auto& entry : map)
        entry.second.addZones(zones);
    return zones;
}
}  // namespace Joystick
}  // namespace Backend
