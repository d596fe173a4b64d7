#include "gui/framework/preset/PresetGuiOwner.h"

#include "base/PelUtils.h"
#include "base/PresetChangeFailure.h"
#include "base/PresetFolder.h"
#include "base/PresetList.h"
#include "base/SaveResult.h"
#include "gui/framework/SaveFailure.h"
#include "gui/framework/preset/PresetListDialog.h"

namespace Gui::Preset
{
namespace
{
std::string changeFailureReason(const PresetChangeFailure& failure)
{
    using Reason = PresetChangeFailure::Reason;
    switch (failure.reason)
    {
    case Reason::NO_PRESET:
        return "The preset folder holds no preset of that name.";
    case Reason::INVALID_NAME:
        return "The name cannot stand as a file name.";
    case Reason::NAME_TAKEN:
        return "The preset folder already holds a preset or file named \"" + failure.newName + "\".";
    case Reason::FILE_MISSING:
        return "Its file is missing from the preset folder.";
    case Reason::FILE_IN_USE:
        return "Its file is in use by another program, or may not be changed.";
    default:
        return failure.rename ? "The file could not be renamed." : "The file could not be deleted.";
    }
}
}  // namespace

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

std::string PresetGuiOwner::getPresetPath(const std::string& name) const
{
    return PresetFolder::presetPathIn(getPresetFolderName(), name);
}

void PresetGuiOwner::takeChangeFailure(PresetList& presets, const PresetChangeFailure& failure, HWND window)
{
    presets.remove(failure.name);
    if (failure.rename)
        presets.remove(failure.newName);
    for (const PresetInfo& held : failure.held)
        presets.addOrUpdate(held);
    if (presetDialog != nullptr)
        SendMessageA(presetDialog, PresetListDialog::MSG_REFILL, 0, 0);
    tellChangeFailure(failure, window);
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
    failure.reason = presets.find(oldName) < 0                   ? Reason::NO_PRESET
                     : !PresetFolder::isValidPresetName(newName) ? Reason::INVALID_NAME
                                                                 : Reason::NAME_TAKEN;
    tellChangeFailure(failure, window);
    return false;
}

void PresetGuiOwner::tellChangeFailure(const PresetChangeFailure& failure, HWND window) const
{
    const char* const done = failure.rename ? "renamed" : "deleted";
    Backend::PelUtils::showMessageBox(presetDialog != nullptr ? presetDialog : window,
                                      "The preset \"" + failure.name + "\" was not " + done + ".\n" +
                                          changeFailureReason(failure),
                                      failure.rename ? "Not Renamed" : "Not Deleted", MB_OK | MB_ICONERROR);
}
}  // namespace Gui::Preset
