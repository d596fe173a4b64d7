#pragma once

#include "backend/sequences/SequencePresetList.h"
#include "base/PresetChangeFailure.h"

#include <functional>
#include <string>

namespace Backend::SequenceManagement
{

// The step-sequence presets: one ".seq" file per preset in the data folder's "Sequences" folder, seeded
// from the program folder's "Default\Sequences" on first use. The core keeps one manager on its
// backend thread; the GUI keeps a copy on its UI thread. Each change answers what became of it, and the list
// follows the folder: a file that could not be written, moved or deleted leaves the list as the folder is.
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
    // Writes the sequence parsed from text in its formatted form and lists the name; the SaveResult. An
    // existing file of the name is never replaced (NAME_TAKEN), and nothing is left half written.
    int savePreset(const std::string& name, const std::string& sequenceText);
    // Only when the old name is listed and the new one is neither listed nor a file; NONE when renamed. A
    // refusal lists both names as the folder holds them.
    PresetChangeFailure::Reason renamePreset(const std::string& oldName, const std::string& newName);
    // Only when the name is listed; NONE when deleted (also when its file was already gone). A refusal lists
    // the name as the folder holds it.
    PresetChangeFailure::Reason deletePreset(const std::string& name);

  private:
    // Hands take the name under which each entry of the folder is listed.
    static void forEachListedEntry(const std::function<void(const std::string&)>& take);
    PresetChangeFailure::Reason moveEntry(const std::string& oldName, const std::string& newName);
    // Lists the name exactly when an entry of the folder is listed under it.
    void relist(const std::string& name);
};

}  // namespace Backend::SequenceManagement
