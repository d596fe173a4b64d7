#pragma once

#include "base/PresetInfo.h"

#include <string>
#include <vector>

namespace Gui
{
namespace Preset
{
// A screen whose presets the presets dialog and the load-preset dialogs list and change.
class PresetGuiOwner
{
  public:
    virtual void savePreset(const std::string& name, bool selectedOnly) = 0;
    virtual void renamePreset(const std::string& oldName, const std::string& newName) = 0;
    virtual void deletePreset(const std::string& name) = 0;
    virtual std::vector<PresetInfo>& getPresetList() = 0;

  protected:
    ~PresetGuiOwner() = default;
};
}  // namespace Preset
}  // namespace Gui
