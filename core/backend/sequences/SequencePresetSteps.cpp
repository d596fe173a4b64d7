/*
 * Serves preset steps from a map filled on first request: get returns the stored Sequence, or
 * reads the file once and stores the result, even an empty one, so a missing preset is not looked
 * up again.
 */
#include "backend/sequences/SequencePresetSteps.h"

#include "backend/sequences/SequencePresetManager.h"
#include "base/PresetFolder.h"
#include "base/XmlElement.h"

namespace Backend::SequenceManagement
{
const Sequence& SequencePresetSteps::get(const std::string& name)
{
    const auto found = loaded.find(name);
    if (found != loaded.end())
        return found->second;
    // The returned reference lives in a map node, so it stays valid until clear() empties the map.
    return loaded.emplace(name, read(name)).first->second;
}

Sequence SequencePresetSteps::read(const std::string& name)
{
    using Backend::SequenceManagement::SequencePresetManager;
    Sequence steps;
    if (!SequencePresetManager::isValidPresetName(name))
        return steps;
    PresetFolder::readPresetFile(SequencePresetManager::getPath(name), [&steps](const XmlElement& root) {
        if (root.begin() != root.end())
            steps = Sequence(root);
    });
    return steps;
}
}  // namespace Backend::SequenceManagement
