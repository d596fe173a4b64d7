#pragma once

#include "backend/sequences/Sequence.h"

#include <map>
#include <string>

namespace Backend::SequenceManagement
{
// The steps of sequence presets by name, each preset's file read once: a version-2 bank names the same few
// presets in thousands of layers.
class SequencePresetSteps
{
  public:
    // The preset's steps; none for a preset that is missing, unreadable or names no plain file.
    const Sequence& get(const std::string& name);
    // Forgets what was read, so that the next request reads the files again.
    void clear() { loaded.clear(); }

    // Reads the preset's file (no steps for the cases above).
    static Sequence read(const std::string& name);

  private:
    std::map<std::string, Sequence> loaded;
};
}  // namespace Backend::SequenceManagement
