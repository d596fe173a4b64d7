#pragma once

#include "backend/programs/Version2Block.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class PresetFolder;

namespace Backend
{
// The kinds of blocks a version-2 program or preset holds, one per component that takes version-2 data, in
// the order their sections are written. Each component registers its kind once.
class Version2Blocks
{
  public:
    using Maker = std::function<std::unique_ptr<Version2Block>()>;

    struct Kind
    {
        // The first character of the block's first line.
        char letter;
        // The first word of a version-2 preset file's name that names this kind.
        std::string presetKind;
        // Where a preset of this kind goes; null takes no presets.
        const PresetFolder* presets;
        // A new, empty block for one import, cloned for each of its programs.
        Maker make;
    };

    void add(char letter, std::string presetKind, const PresetFolder* presets, Maker make);

    const std::vector<Kind>& getKinds() const { return kinds; }
    // The kind of a block's first line, or null.
    const Kind* findByLine(const std::string& line) const;
    const Kind* findByPresetKind(const std::string& presetKind) const;

  private:
    std::vector<Kind> kinds;
};
}  // namespace Backend
