#pragma once

#include <string>
#include <utility>

// One setting kept under a registry value name. Every set marks it changed, even to the same value,
// so that saving writes exactly what was touched since loading.
template <typename T> class RegistryValue
{
  public:
    RegistryValue(std::string valueName, T defaultValue)
        : value(std::move(defaultValue))
        , name(std::move(valueName))
    {
    }

    const T& get() const { return value; }
    void set(T newValue)
    {
        value = std::move(newValue);
        changed = true;
    }
    // Loading replaces the value without marking it.
    void load(T loadedValue) { value = std::move(loadedValue); }

    bool isChanged() const { return changed; }
    void markChanged() { changed = true; }
    void clearChanged() { changed = false; }

    const std::string& getName() const { return name; }

  private:
    T value;
    bool changed = false;
    std::string name;
};
