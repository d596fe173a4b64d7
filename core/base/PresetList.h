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
    // Renames the entry and keeps the list sorted; false, changing nothing, when there is no such entry, the
    // new name is not a valid preset name or another entry has it (ignoring case, as the files' names do).
    // The screens post a rename only when this succeeds, so the list never shows a name the folder's rules
    // refuse; what the file system refuses comes back as the core's answer.
    bool rename(const std::string& oldName, const std::string& newName);
};
