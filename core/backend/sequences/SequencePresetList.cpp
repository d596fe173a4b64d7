#include "backend/sequences/SequencePresetList.h"

#include <algorithm>

namespace Backend::SequenceManagement
{

void SequencePresetList::add(const std::string& name)
{
    // Into its place rather than sorting the whole list again: a folder is listed one name at a time.
    // std::string compares its bytes as unsigned values.
    names.insert(std::upper_bound(names.begin(), names.end(), name), name);
}

void SequencePresetList::remove(const std::string& name)
{
    const auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end())
        names.erase(found);
}

bool SequencePresetList::contains(const std::string& name) const
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace Backend::SequenceManagement
