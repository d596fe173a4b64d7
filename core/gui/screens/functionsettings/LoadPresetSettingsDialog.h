#pragma once

#include "functions/model/LoadPresetSettingsType.h"
#include "gui/screens/functionsettings/BatchSettingsDialog.h"
#include "gui/toolkit/ComboBox.h"

namespace Gui
{
namespace Preset
{
class PresetGuiOwner;
}

namespace FunctionSettingsWindow
{
// The preset a load-preset function loads, chosen from the presets of the screen whose preset it loads.
class LoadPresetSettingsDialog final
    : public BatchSettingsDialog<Backend::FunctionManagement::LoadPresetSettingsType>
{
  public:
    static constexpr char WINDOW_PROPERTY[] = "LoadPresetSettingsDialog";

    LoadPresetSettingsDialog(PelGuiIF* gui, FunctionSettingsListener* listener);
    void create(HINSTANCE instance, HWND parent);
    // Lists the owner's presets. Without an owner the list is emptied: it must never offer another
    // screen's presets.
    void setPresetGuiOwner(Preset::PresetGuiOwner* owner);
    void showBatch() override;

  private:
    void applyList(int id) override;

    ComboBox presetList;
    Preset::PresetGuiOwner* presetOwner = nullptr;
};

}  // namespace FunctionSettingsWindow
}  // namespace Gui
