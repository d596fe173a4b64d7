#pragma once

#include "base/ElementCollection.h"
#include "base/HashMapIterator.h"
#include "inputs/joystick/JoyElementId.h"

#include <algorithm>
#include <ostream>
#include <unordered_map>
#include <vector>

namespace Backend::Joystick
{
// The configurations of the axes or of the buttons by id; operator[] inserts a default configuration for a
// missing id. Kind names the types (Id, Configuration, Hash) and what differs between the two:
// idOf (its half of a selection entry), namesOther (the entry names the other kind), selects (the entry
// names one of this kind that exists on a joystick), indexOf (the id's number on its joystick) and
// isWorthWriting.
template <class Kind>
class JoystickConfigurationMap
    : public Component::ElementCollection<typename Kind::Id, typename Kind::Configuration>
{
  public:
    using Id = typename Kind::Id;
    using Configuration = typename Kind::Configuration;
    using HashMap = std::unordered_map<Id, Configuration, typename Kind::Hash>;

    IteratorIF<Configuration>* createIterator() override
    {
        return new HashMapIterator<Id, Configuration, typename Kind::Hash>(&map);
    }
    Configuration* find(const Id& id) override
    {
        const auto found = map.find(id);
        return found != map.end() ? &found->second : nullptr;
    }
    const Configuration* find(const Id& id) const
    {
        const auto found = map.find(id);
        return found != map.end() ? &found->second : nullptr;
    }

    Configuration& operator[](const Id& id) { return map[id]; }
    void clear() { map.clear(); }
    size_t size() const { return map.size(); }
    const HashMap& getMap() const { return map; }

    // The elements at indent + 1, in the order of their ids. Without a selection every configuration worth
    // writing; with one, only the selected ones, and an empty element for each selected id without a
    // configuration.
    void writeXml(std::ostream& out, int indent, const std::vector<JoyElementId>& selection) const
    {
        std::vector<const Configuration*> written;
        std::vector<Id> emptyOnes;
        if (selection.empty())
        {
            for (const auto& entry : map)
            {
                if (Kind::isWorthWriting(entry.second))
                    written.push_back(&entry.second);
            }
        }
        else
        {
            for (const JoyElementId& entry : selection)
            {
                if (Kind::namesOther(entry))
                    continue;
                const Configuration* configuration = find(Kind::idOf(entry));
                if (configuration != nullptr)
                {
                    if (std::find(written.begin(), written.end(), configuration) == written.end())
                        written.push_back(configuration);
                }
                else if (Kind::selects(entry) &&
                         std::find(emptyOnes.begin(), emptyOnes.end(), Kind::idOf(entry)) == emptyOnes.end())
                {
                    emptyOnes.push_back(Kind::idOf(entry));
                }
            }
        }
        std::sort(written.begin(), written.end(), [](const Configuration* a, const Configuration* b) {
            return a->id.joystick != b->id.joystick ? a->id.joystick < b->id.joystick
                                                    : Kind::indexOf(a->id) < Kind::indexOf(b->id);
        });
        for (const Configuration* configuration : written)
            configuration->writeXml(out, indent + 1);
        for (const Id& id : emptyOnes)
        {
            Configuration empty;
            empty.id = id;
            empty.writeXml(out, indent + 1);
        }
    }

  protected:
    JoystickConfigurationMap() = default;
    JoystickConfigurationMap(const JoystickConfigurationMap&) = default;
    JoystickConfigurationMap& operator=(const JoystickConfigurationMap&) = default;
    ~JoystickConfigurationMap() = default;

    HashMap map;
};
}  // namespace Backend::Joystick
