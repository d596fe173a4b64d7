#pragma once

#include "inputs/joystick/AxisConfiguration.h"
#include "inputs/joystick/JoyAxisElementId.h"
#include "inputs/joystick/JoyElementId.h"
#include "inputs/joystick/JoystickConfigurationMap.h"

namespace Backend::Joystick
{
// What sets the axes' map apart from the buttons'.
struct AxisKind
{
    using Id = JoyAxisElementId;
    using Configuration = AxisConfiguration;
    using Hash = JoyAxisElementIdHash;

    static const Id& idOf(const JoyElementId& entry) { return entry.axis; }
    static bool namesOther(const JoyElementId& entry) { return entry.button != JoyButtonElementId{}; }
    static bool selects(const JoyElementId& entry) { return entry.selectsAxis(); }
    static int indexOf(const Id& id) { return id.axis; }
    // Functions that start with a valid message, or several.
    static bool isWorthWriting(const Configuration& axis);
};

using AxisHashMap = JoystickConfigurationMap<AxisKind>::HashMap;

// The axis configurations by id.
class AxisConfigurationMap final : public JoystickConfigurationMap<AxisKind>
{
  public:
    using JoystickConfigurationMap::getMap;
    AxisHashMap& getMap() { return map; }

    bool operator==(const AxisConfigurationMap& other) const { return map == other.map; }
};
}  // namespace Backend::Joystick
