#pragma once

#include "backend/zones/Zone.h"
#include "base/ElementCollection.h"
#include "base/HashMapIterator.h"
#include "base/Key.h"
#include "inputs/keyboard/KeyConfiguration.h"

#include <cstddef>
#include <iosfwd>
#include <string>
#include <unordered_map>
#include <vector>

namespace Backend
{
class PelIF;

namespace ComputerInput
{
// operator[] inserts a default configuration (no key yet) for a missing key; its callers set the key.
using KeyConfigurationHashMap = std::unordered_map<Key, KeyConfiguration>;

// Every configured computer key, one configuration per key (code and modifiers). The computer-input
// component keeps one, the computer-keyboard screen its own copy. Copies clone every function.
class KeyConfigurationMap final : public Component::ElementCollection<Key, KeyConfiguration>
{
  public:
    using ConstIterator = ConstHashMapIterator<Key, KeyConfiguration>;

    KeyConfigurationMap() = default;
    KeyConfigurationMap(const KeyConfigurationMap&) = default;
    KeyConfigurationMap& operator=(const KeyConfigurationMap&) = default;

    IteratorIF<KeyConfiguration>* createIterator() override
    {
        return new HashMapIterator<Key, KeyConfiguration>(&keys);
    }
    KeyConfiguration* find(const Key& key) override;
    const KeyConfiguration* find(const Key& key) const;
    // Walks the configurations without a heap iterator, in the map's own order.
    ConstIterator getConstIterator() const { return ConstIterator(&keys); }

    KeyConfiguration& operator[](const Key& key) { return keys[key]; }
    // The key's configuration; a missing one is inserted as {key, global, no entries}.
    KeyConfiguration& getOrCreate(const Key& key);
    // Puts the configuration in place of the one of its key (entries cloned, key and global flag).
    void set(const KeyConfiguration& configuration) { keys[configuration.key] = configuration; }

    void clear() { keys.clear(); }
    size_t size() const { return keys.size(); }
    bool empty() const { return keys.empty(); }
    const KeyConfigurationHashMap& getMap() const { return keys; }

    // Each configuration at indent + 1: every one (in key order, so that files do not depend on the hash
    // order) for an empty selection; otherwise the selected ones, then an empty element for each selected key
    // without a configuration.
    void writeXml(std::ostream& out, int indent, const std::vector<Key>& selection) const;

    // Equal when the configurations that matter are: those with two entries or more, or one assigned entry.
    bool operator==(const KeyConfigurationMap& other) const;
    bool operator!=(const KeyConfigurationMap& other) const { return !(*this == other); }

    // The "K" lines of a version-2 file and their "k" lines, from firstLine on, each in place of the
    // configuration of its key; answers the first line after them, empty at the end of the input.
    std::string importV2(PelIF* pel, std::istream& in, const std::string& firstLine);

    // The zones and note ranges of every configuration's functions, by zone number.
    std::vector<Zones::Zone> getZones() const;

  private:
    KeyConfigurationHashMap keys;
};
}  // namespace ComputerInput
}  // namespace Backend
