#pragma once

#include "backend/zones/Zone.h"
#include "base/ElementCollection.h"
#include "base/HashMapIterator.h"
#include "functions/joystick/JoyButtonElementId.h"
#include "functions/joystick/JoyElementId.h"
#include "functions/joystick/JoystickButtonConfiguration.h"

#include <iosfwd>
#include <unordered_map>
#include <vector>

namespace Backend
{
namespace Joystick
{
using JoystickButtonHashMap =
    std::unordered_map<JoyButtonElementId, JoystickButtonConfiguration, JoyButtonElementIdHash>;

// The button configurations by id; operator[] inserts a default configuration for a missing id. Copies
// clone every function.
class JoystickButtonConfigurationMap final
    : public Component::ElementCollection<JoyButtonElementId, JoystickButtonConfiguration>
{
  public:
    JoystickButtonConfigurationMap() = default;
    JoystickButtonConfigurationMap(const JoystickButtonConfigurationMap&) = default;
    JoystickButtonConfigurationMap& operator=(const JoystickButtonConfigurationMap&) = default;

    IteratorIF<JoystickButtonConfiguration>* createIterator() override;
    JoystickButtonConfiguration* find(const JoyButtonElementId& id) override;
    const JoystickButtonConfiguration* find(const JoyButtonElementId& id) const;

    JoystickButtonConfiguration& operator[](const JoyButtonElementId& id) { return map[id]; }
    void clear() { map.clear(); }
    size_t size() const { return map.size(); }
    const JoystickButtonHashMap& getMap() const { return map; }

    // The elements at indent + 1, in the order of their ids. Without a selection every configuration with
    // an assigned entry or with two entries or more; with one, only the selected ones, and an empty element
    // for each selected button without a configuration.
    void writeXml(std::ostream& out, int indent, const std::vector<JoyElementId>& selection) const;

    // The zones and note ranges of every configuration's functions.
    std::vector<Zones::Zone> getZones() const;

  private:
    JoystickButtonHashMap map;
};
}  // namespace Joystick
}  // namespace Backend
