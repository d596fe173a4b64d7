#pragma once

#include "base/PresetInfo.h"

#include <string>
#include <vector>

// The presets of one folder, sorted by name as byte strings ('Zebra' before 'apple'); names are unique.
// The screens read it as the vector it is.
class PresetList : public std::vector<PresetInfo>
{
  public:
    // The position of the entry of that name, or -1.
    int find(const std::string& name) const;
    void remove(const std::string& name);
    // Takes info into the entry of the same name, or adds it; the list stays sorted.
    void addOrUpdate(const PresetInfo& info);
    void sortByName();
};
