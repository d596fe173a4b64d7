/*
 * Keeps the computer keys' configurations in a hash map keyed by key and modifiers, and reads,
 * writes, compares and collects zones over them. Comparison ignores configurations that do
 * nothing, so a key left with no entries counts as absent.
 */
#include "inputs/keyboard/KeyConfigurationMap.h"

#include "base/CppLib.h"

#include <algorithm>
#include <istream>

namespace Backend::ComputerInput
{
namespace
{
// A key with no entries, or with one unassigned entry, does not matter.
bool matters(const KeyConfiguration& configuration)
{
    const std::vector<ButtonConfiguration::ButtonFunction>& entries = configuration.getEntries();
    return entries.size() > 1 || (entries.size() == 1 && entries.front().isAssigned());
}

size_t countThatMatter(const KeyConfigurationHashMap& keys)
{
    return static_cast<size_t>(
        std::count_if(keys.begin(), keys.end(), [](const auto& entry) { return matters(entry.second); }));
}
}  // namespace

KeyConfiguration* KeyConfigurationMap::find(const Key& key)
{
    const auto found = keys.find(key);
    return found != keys.end() ? &found->second : nullptr;
}

const KeyConfiguration* KeyConfigurationMap::find(const Key& key) const
{
    const auto found = keys.find(key);
    return found != keys.end() ? &found->second : nullptr;
}

KeyConfiguration& KeyConfigurationMap::getOrCreate(const Key& key)
{
    // Only a missing key gets {key, global, no entries}; an existing configuration is returned
    // unchanged.
    return keys.try_emplace(key, key, true).first->second;
}

void KeyConfigurationMap::writeXml(std::ostream& out, int indent, const std::vector<Key>& selection) const
{
    std::vector<const KeyConfiguration*> written;
    std::vector<Key> emptyOnes;
    if (selection.empty())
    {
        for (const auto& entry : keys)
            written.push_back(&entry.second);
        std::sort(written.begin(), written.end(),
                  [](const KeyConfiguration* a, const KeyConfiguration* b) { return a->key < b->key; });
    }
    else
    {
        // Selection order is kept within each group, and a key selected twice is written once.
        for (const Key& key : selection)
        {
            const KeyConfiguration* configuration = find(key);
            if (configuration != nullptr)
            {
                if (std::find(written.begin(), written.end(), configuration) == written.end())
                    written.push_back(configuration);
            }
            else if (std::find(emptyOnes.begin(), emptyOnes.end(), key) == emptyOnes.end())
            {
                emptyOnes.push_back(key);
            }
        }
    }
    for (const KeyConfiguration* configuration : written)
        configuration->writeXml(out, indent + 1);
    for (const Key& key : emptyOnes)
        KeyConfiguration(key, true).writeXml(out, indent + 1);
}

bool KeyConfigurationMap::operator==(const KeyConfigurationMap& other) const
{
    // Equal counts make the one-way check below enough: if the counts match and every
    // configuration that matters here has an equal one there, the other map holds no further one
    // that matters.
    if (countThatMatter(keys) != countThatMatter(other.keys))
        return false;
    for (const auto& entry : keys)
    {
        if (!matters(entry.second))
            continue;
        const KeyConfiguration* theirs = other.find(entry.first);
        // A key that is present there but does nothing counts as a difference.
        if (theirs == nullptr || !matters(*theirs) || *theirs != entry.second)
            return false;
    }
    return true;
}

std::string KeyConfigurationMap::importV2(PelIF* pel, std::istream& in, const std::string& firstLine)
{
    std::string line = firstLine;
    for (;;)
    {
        // Blank lines between keys are skipped, and reaching the end of the input among them
        // answers empty.
        while (CppLib::isBlank(line))
        {
            if (!std::getline(in, line))
                return std::string();
        }
        if (line[0] != 'K')
            return line;
        std::string next;
        set(KeyConfiguration(pel, in, line, next));
        if (next.empty())
            return std::string();
        line = next;
    }
}

std::vector<Zones::Zone> KeyConfigurationMap::getZones() const
{
    std::vector<Zones::Zone> zones;
    for (const auto& entry : keys)
        entry.second.addZones(zones);
    // Sorted by zone id so the result does not follow hash order.
    std::sort(zones.begin(), zones.end(),
              [](const Zones::Zone& a, const Zones::Zone& b) { return a.id < b.id; });
    return zones;
}
}  // namespace Backend::ComputerInput
