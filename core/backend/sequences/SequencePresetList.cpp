#include "backend/sequences/SequencePresetList.h"

#include <algorithm>

namespace Backend
{
namespace SequenceManagement
{

void SequencePresetList::add(const std::string& name)
{
    names.push_back(name);
    // std::string compares its bytes as unsigned values.
    std::sort(names.begin(), names.end());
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

}  // namespace SequenceManagement
}  // namespace Backend
