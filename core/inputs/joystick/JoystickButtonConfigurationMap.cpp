/*
 * Decides which button configurations are worth saving, and gathers the zones of every stored
 * button configuration.
 */
#include "inputs/joystick/JoystickButtonConfigurationMap.h"

namespace Backend::Joystick
{
bool JoystickButtonKind::isWorthWriting(const Configuration& button)
{
    const auto& entries = button.getEntries();
    if (entries.empty())
        return false;
    // A single unassigned entry counts as nothing to save.
    return entries.size() > 1 || entries.front().isAssigned();
}

std::vector<Zones::Zone> JoystickButtonConfigurationMap::getZones() const
{
    std::vector<Zones::Zone> zones;
    for (const auto& entry : map)
        entry.second.addZones(zones);
    return zones;
}
}  // namespace Backend::Joystick
