/*
 * Applies the backend's answers about presets to a screen's list and reports refusals to the user.
 * A successful save or a refused change alters presets and refills the open presets dialog through
 * MSG_REFILL. Every message box goes over that dialog when one is open, and otherwise over the
 * given window.
 */
#include "gui/framework/preset/PresetGuiOwner.h"

#include "base/PresetChangeFailure.h"
#include "base/PresetFolder.h"
#include "base/PresetList.h"
#include "base/SaveResult.h"
#include "gui/framework/ChangeFailure.h"
#include "gui/framework/SaveFailure.h"
#include "gui/framework/preset/PresetListDialog.h"

namespace Gui::Preset
{
void PresetGuiOwner::takeSaveAnswer(PresetList& presets, int result, const PresetInfo& preset, HWND window)
{
    // Any result other than SAVED leaves the list untouched.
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

std::string PresetGuiOwner::getPresetPath(const std::string& name) const
{
    return PresetFolder::presetPathIn(getPresetFolderName(), name);
}

void PresetGuiOwner::takeChangeFailure(PresetList& presets, const PresetChangeFailure& failure, HWND window)
{
    // Both names are dropped first and the held entries are added back, so the list shows what the
    // failure reports the folder holds under them.
    presets.remove(failure.name);
    if (failure.rename)
        presets.remove(failure.newName);
    for (const PresetInfo& held : failure.held)
        presets.addOrUpdate(held);
    if (presetDialog != nullptr)
        SendMessageA(presetDialog, PresetListDialog::MSG_REFILL, 0, 0);
    // The report comes after the refill, so the dialog behind the message already shows the
    // restored list.
    ChangeFailure::report(presetDialog != nullptr ? presetDialog : window, failure);
}

bool PresetGuiOwner::renameListed(PresetList& presets, const std::string& oldName, const std::string& newName,
                                  HWND window)
{
    if (presets.rename(oldName, newName))
        return true;
    using Reason = PresetChangeFailure::Reason;
    PresetChangeFailure failure;
    failure.rename = true;
    failure.name = oldName;
    failure.newName = newName;
    // The checks run in order: an old name that is not listed gives NO_PRESET before the new name
    // is examined, and a valid new name that still failed counts as NAME_TAKEN.
    failure.reason = presets.find(oldName) < 0                   ? Reason::NO_PRESET
                     : !PresetFolder::isValidPresetName(newName) ? Reason::INVALID_NAME
                                                                 : Reason::NAME_TAKEN;
    ChangeFailure::report(presetDialog != nullptr ? presetDialog : window, failure);
    return false;
}
}  // namespace Gui::Preset
