#pragma once

#include "gui/framework/preset/PresetGuiOwner.h"
#include "gui/framework/preset/PresetListDialog.h"

namespace Gui::Preset
{
// The "Presets" dialog of a screen that keeps presets: its requests go to the screen as preset owner.
class PresetDialog final : public PresetListDialog
{
  public:
    explicit PresetDialog(PresetGuiOwner& presetOwner)
        : owner(presetOwner)
    {
    }

  protected:
    std::vector<std::string> names() const override;
    void initialize(HWND hwnd) override { owner.setPresetDialog(hwnd); }
    void finish() override { owner.setPresetDialog(nullptr); }
    bool add(HWND hwnd) override;
    void remove(const std::string& name) override { owner.deletePreset(name); }
    void rename(const std::string& oldName, const std::string& newName) override
    {
        owner.renamePreset(oldName, newName);
    }
    void contextHelp() override;

  private:
    PresetGuiOwner& owner;
};
}  // namespace Gui::Preset
