#include "base/PresetList.h"

#include "base/CppLib.h"
#include "base/PresetFolder.h"

#include <algorithm>

int PresetList::find(const std::string& name) const
{
    for (size_t i = 0; i < size(); ++i)
    {
        if ((*this)[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

void PresetList::remove(const std::string& name)
{
    const int position = find(name);
    if (position >= 0)
        erase(begin() + position);
}

void PresetList::addOrUpdate(const PresetInfo& info)
{
    const int position = find(info.name);
    if (position >= 0)
    {
        (*this)[static_cast<size_t>(position)] = info;
        return;
    }
    // Into its place rather than sorting the whole list again: a folder is listed one entry at a time.
    insert(std::upper_bound(begin(), end(), info,
                            [](const PresetInfo& a, const PresetInfo& b) { return a.name < b.name; }),
           info);
}

void PresetList::sortByName()
{
    // std::string compares its bytes as unsigned values: capitals before small letters, digits first.
    std::stable_sort(begin(), end(),
                     [](const PresetInfo& a, const PresetInfo& b) { return a.name < b.name; });
}

bool PresetList::rename(const std::string& oldName, const std::string& newName)
{
    const int position = find(oldName);
    if (position < 0 || !PresetFolder::isValidPresetName(newName))
        return false;
    for (size_t i = 0; i < size(); ++i)
    {
        if (static_cast<int>(i) != position && CppLib::equalsIgnoringCase((*this)[i].name, newName))
            return false;
    }
    (*this)[static_cast<size_t>(position)].name = newName;
    sortByName();
    return true;
}
