#pragma once

#include "base/PresetInfo.h"
#include "base/Win32.h"

#include <string>
#include <vector>

class PresetList;
struct PresetChangeFailure;

namespace Gui::Preset
{
// A screen whose presets the presets dialog and the load-preset dialogs list and change.
class PresetGuiOwner
{
  public:
    virtual void savePreset(const std::string& name, bool selectedOnly) = 0;
    virtual void renamePreset(const std::string& oldName, const std::string& newName) = 0;
    virtual void deletePreset(const std::string& name) = 0;
    virtual std::vector<PresetInfo>& getPresetList() = 0;
    // The component's preset folder ("Layer Presets" ...), where the add dialog also looks for a file that
    // the list does not show.
    virtual std::string getPresetFolderName() const = 0;
    // The path of the file that the preset of name is saved to; empty for a name that is no file name.
    std::string getPresetPath(const std::string& name) const;

    // The presets dialog open on this list (null when none): it is filled again when an answer changes the
    // list while it is open.
    void setPresetDialog(HWND dialog) { presetDialog = dialog; }

  protected:
    ~PresetGuiOwner() = default;

    // The backend's answer to savePreset (the screen's preset-saved message): a written preset joins presets
    // with the merge flag its file carries; one that was not written is told the user, over window.
    void takeSaveAnswer(PresetList& presets, int result, const PresetInfo& preset, HWND window);
    // The backend's answer to a rename or delete that its folder refused (the screen's preset-not-changed
    // message): presets shows again what the folder holds under the names involved, and the user is told
    // what was not done and why, over window.
    void takeChangeFailure(PresetList& presets, const PresetChangeFailure& failure, HWND window);
    // Renames the entry of presets before the screen posts the rename; a rename that the list refuses (the
    // new name is listed already) is told the user, over window, and false.
    bool renameListed(PresetList& presets, const std::string& oldName, const std::string& newName,
                      HWND window);

  private:
    HWND presetDialog = nullptr;
};
}  // namespace Gui::Preset
