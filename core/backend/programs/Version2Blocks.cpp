/*
 * Registry of version-2 block kinds in registration order; both lookups scan it linearly and
 * answer the first match, with a pointer into the registry's vector.
 */
#include "backend/programs/Version2Blocks.h"

#include <utility>

namespace Backend
{
void Version2Blocks::add(char letter, std::string presetKind, const PresetFolder* presets, Maker make)
{
    kinds.push_back(Kind{letter, std::move(presetKind), presets, std::move(make)});
}

const Version2Blocks::Kind* Version2Blocks::findByLine(const std::string& line) const
{
    // An empty line matches no kind.
    if (line.empty())
        return nullptr;
    for (const Kind& kind : kinds)
    {
        // Only the first character counts, and the first kind with that letter wins.
        if (kind.letter == line[0])
            return &kind;
    }
    return nullptr;
}

const Version2Blocks::Kind* Version2Blocks::findByPresetKind(const std::string& presetKind) const
{
    for (const Kind& kind : kinds)
    {
        if (kind.presetKind == presetKind)
            return &kind;
    }
    return nullptr;
}
}  // namespace Backend
