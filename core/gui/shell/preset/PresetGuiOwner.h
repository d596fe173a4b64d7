#pragma once

#include "base/PresetInfo.h"

#include <string>
#include <vector>

namespace Gui
{
namespace Preset
{
// The side of a screen that keeps presets: the "Presets" dialog and the preset menu work through it.
class PresetGuiOwner
{
  public:
    virtual void savePreset(const std::string& name, bool selectedOnly) = 0;
    virtual void renamePreset(const std::string& oldName, const std::string& newName) = 0;
    virtual void deletePreset(const std::string& name) = 0;
    // In the order the load-preset dialog lists them.
    virtual std::vector<PresetInfo>& getPresetList() = 0;

  protected:
    ~PresetGuiOwner() = default;
};
}  // namespace Preset
}  // namespace Gui
