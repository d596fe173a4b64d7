#include "gui/framework/preset/PresetGuiOwner.h"

#include "base/PresetList.h"
#include "base/SaveResult.h"
#include "gui/framework/SaveFailure.h"
#include "gui/framework/preset/PresetListDialog.h"

namespace Gui::Preset
{
void PresetGuiOwner::takeSaveAnswer(PresetList& presets, int result, const PresetInfo& preset, HWND window)
{
    if (result != SaveResult::SAVED)
    {
        SaveFailure::report(presetDialog != nullptr ? presetDialog : window,
                            "The preset \"" + preset.name + "\" was not saved.", result, std::string());
        return;
    }
    presets.addOrUpdate(preset);
    if (presetDialog != nullptr)
        SendMessageA(presetDialog, PresetListDialog::MSG_REFILL, 0, 0);
}
}  // namespace Gui::Preset
