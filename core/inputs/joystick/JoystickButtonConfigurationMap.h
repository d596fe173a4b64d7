#pragma once

#include "backend/zones/Zone.h"
#include "inputs/joystick/JoyButtonElementId.h"
#include "inputs/joystick/JoyElementId.h"
#include "inputs/joystick/JoystickButtonConfiguration.h"
#include "inputs/joystick/JoystickConfigurationMap.h"

#include <vector>

namespace Backend::Joystick
{
// What sets the buttons' map apart from the axes'.
struct JoystickButtonKind
{
    using Id = JoyButtonElementId;
    using Configuration = JoystickButtonConfiguration;
    using Hash = JoyButtonElementIdHash;

    static const Id& idOf(const JoyElementId& entry) { return entry.button; }
    static bool namesOther(const JoyElementId& entry) { return entry.axis != JoyAxisElementId{}; }
    static bool selects(const JoyElementId& entry) { return entry.selectsButton(); }
    static int indexOf(const Id& id) { return id.button; }
    // An assigned entry, or two entries or more.
    static bool isWorthWriting(const Configuration& button);
};

using JoystickButtonHashMap = JoystickConfigurationMap<JoystickButtonKind>::HashMap;

// The button configurations by id. Copies clone every function.
class JoystickButtonConfigurationMap final : public JoystickConfigurationMap<JoystickButtonKind>
{
  public:
    // The zones and note ranges of every configuration's functions.
    std::vector<Zones::Zone> getZones() const;
};
}  // namespace Backend::Joystick
