#pragma once

#include "base/ElementCollection.h"
#include "base/HashMapIterator.h"
#include "functions/joystick/AxisConfiguration.h"
#include "functions/joystick/JoyAxisElementId.h"
#include "functions/joystick/JoyElementId.h"

#include <iosfwd>
#include <unordered_map>
#include <vector>

namespace Backend
{
namespace Joystick
{
using AxisHashMap = std::unordered_map<JoyAxisElementId, AxisConfiguration, JoyAxisElementIdHash>;

// The axis configurations by id; operator[] inserts a default configuration for a missing id.
class AxisConfigurationMap final : public Component::ElementCollection<JoyAxisElementId, AxisConfiguration>
{
  public:
    IteratorIF<AxisConfiguration>* createIterator() override;
    AxisConfiguration* find(const JoyAxisElementId& id) override;
    const AxisConfiguration* find(const JoyAxisElementId& id) const;

    AxisConfiguration& operator[](const JoyAxisElementId& id) { return map[id]; }
    void clear() { map.clear(); }
    size_t size() const { return map.size(); }
    AxisHashMap& getMap() { return map; }
    const AxisHashMap& getMap() const { return map; }

    // The elements at indent + 1, in the order of their ids. Without a selection every configuration whose
    // functions start with a valid message; with one, only the selected ones, and an empty element for each
    // selected axis without a configuration.
    void writeXml(std::ostream& out, int indent, const std::vector<JoyElementId>& selection) const;

    bool operator==(const AxisConfigurationMap& other) const { return map == other.map; }

  private:
    AxisHashMap map;
};
}  // namespace Joystick
}  // namespace Backend
