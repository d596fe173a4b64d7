#pragma once

#include "base/PresetInfo.h"

#include <string>
#include <vector>

namespace Gui
{
namespace Preset
{
// The preset side of a screen that keeps named presets: the Presets dialog calls the first three, which
// post the request to the screen's backend manager and update the screen's local list.
class PresetGuiOwner
{
  public:
    virtual ~PresetGuiOwner() = default;

// The preset side of a screen that keeps presets: the Presets dialog edits the list through it and the
// load-preset settings dialogs list it.
// The side of a screen that keeps presets: the "Presets" dialog and the preset menu work through it.
// The side of a screen that keeps presets, as the preset dialog and the load-preset menus reach it.
// A screen whose presets the presets dialog and the load-preset dialogs list and change.
class PresetGuiOwner
{
  public:
    virtual void savePreset(const std::string& name, bool selectedOnly) = 0;
    virtual void renamePreset(const std::string& oldName, const std::string& newName) = 0;
    virtual void deletePreset(const std::string& name) = 0;
    virtual std::vector<PresetInfo>& getPresetList() = 0;
};
    // The screen's presets, in the order the dialogs list them.
    virtual const std::vector<PresetInfo>& getPresetList() = 0;

  protected:
    PresetGuiOwner() = default;
    PresetGuiOwner(const PresetGuiOwner&) = default;
    PresetGuiOwner& operator=(const PresetGuiOwner&) = default;
    ~PresetGuiOwner() = default;
};

    // In the order the load-preset dialog lists them.
    virtual std::vector<PresetInfo>& getPresetList() = 0;

  protected:
    ~PresetGuiOwner() = default;
};
}  // namespace Preset
}  // namespace Gui
