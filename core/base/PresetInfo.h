#pragma once

#include <string>

// One preset file of a component's preset folder.
struct PresetInfo
{
    // The file's name without folder and extension.
    std::string name;
    // True for a preset saved from a selection: loading it merges instead of replacing.
    bool merge = false;

    PresetInfo() = default;
    PresetInfo(const std::string& presetName, bool mergeFlag)
        : name(presetName)
        , merge(mergeFlag)
    {
    }
    // Reads the "merge" flag of the file's root element; a file that cannot be read gives false.
    // COM must be initialised on the calling thread.
    explicit PresetInfo(const std::string& path);
};
