#pragma once

#include "base/PresetInfo.h"

#include <string>
#include <vector>

namespace Gui
{
namespace Preset
{
// The side of a screen that keeps presets, as the preset dialog and the load-preset menus reach it.
class PresetGuiOwner
{
  public:
    virtual void savePreset(const std::string& name, bool selectedOnly) = 0;
    virtual void renamePreset(const std::string& oldName, const std::string& newName) = 0;
    virtual void deletePreset(const std::string& name) = 0;
    // The screen's presets, in the order the dialogs list them.
    virtual const std::vector<PresetInfo>& getPresetList() = 0;

  protected:
    PresetGuiOwner() = default;
    PresetGuiOwner(const PresetGuiOwner&) = default;
    PresetGuiOwner& operator=(const PresetGuiOwner&) = default;
    ~PresetGuiOwner() = default;
};
}  // namespace Preset
}  // namespace Gui
