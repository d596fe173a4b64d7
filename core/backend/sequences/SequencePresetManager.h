#pragma once

#include "backend/sequences/SequencePresetList.h"

#include <string>

namespace Backend::SequenceManagement
{

// The step-sequence presets: one ".seq" file per preset in the data folder's "Sequences" folder, seeded
// from the program folder's "Default\Sequences" on first use. The core keeps one manager on its
// backend thread; the GUI keeps a copy on its UI thread. Files that cannot be written, moved or deleted
// fail silently.
class SequencePresetManager : public SequencePresetList
{
  public:
    static std::string getFolder();
    // The folder, the name and ".seq"; empty for a name that is no plain file name.
    static std::string getPath(const std::string& name);
    // A name that stands for a file in the folder and nowhere else.
    static bool isValidPresetName(const std::string& name);

    // Copies the program folder's defaults when the folder is missing; an existing folder, even an
    // empty one, is left alone.
    void ensureFolder() const;
    // Rebuilds the list from the folder's entries.
    void refresh();
    // Writes the sequence parsed from text in its formatted form and lists the name.
    void savePreset(const std::string& name, const std::string& sequenceText);
    // Only when the old name is listed and the new one is not.
    void renamePreset(const std::string& oldName, const std::string& newName);
    // Only when the name is listed.
    void deletePreset(const std::string& name);
};

}  // namespace Backend::SequenceManagement
