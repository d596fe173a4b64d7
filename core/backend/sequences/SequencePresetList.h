#pragma once

#include <string>
#include <vector>

namespace Backend::SequenceManagement
{

// The names of the step-sequence presets, in ascending byte-wise order. The list does not prevent
// duplicates; its callers do.
class SequencePresetList
{
  public:
    using const_iterator = std::vector<std::string>::const_iterator;

    // Adds the name as it is and sorts.
    void add(const std::string& name);
    // Removes the first equal entry.
    void remove(const std::string& name);
    bool contains(const std::string& name) const;
    void clear() { names.clear(); }

    const std::vector<std::string>& getNames() const { return names; }
    size_t size() const { return names.size(); }
    bool empty() const { return names.empty(); }
    const std::string& operator[](size_t index) const { return names[index]; }
    const_iterator begin() const { return names.begin(); }
    const_iterator end() const { return names.end(); }

  private:
    std::vector<std::string> names;
};

}  // namespace Backend::SequenceManagement
