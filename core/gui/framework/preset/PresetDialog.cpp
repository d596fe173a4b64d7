/*
 * Implements the presets dialog's list and add steps on top of the preset owner: names come from
 * the owner's list, and an added name goes to the owner as a save request.
 */
#include "gui/framework/preset/PresetDialog.h"

#include "base/PelUtils.h"
#include "gui/framework/preset/PresetNameDialog.h"

namespace Gui::Preset
{
std::vector<std::string> PresetDialog::names() const
{
    std::vector<std::string> result;
    for (const PresetInfo& preset : owner.getPresetList())
        result.push_back(preset.name);
    return result;
}

bool PresetDialog::add(HWND hwnd)
{
    const std::vector<std::string> existing = names();
    // The path lookup lets the add dialog find a file in the folder that the list does not show.
    PresetNameDialog dialog(PresetNameDialog::Kind::ADD, existing, std::string(),
                            [this](const std::string& name) { return owner.getPresetPath(name); });
    if (!dialog.run(hwnd))
        return false;
    // A true result only means the save was requested; the entry appears once the backend answers
    // and the dialog is refilled.
    owner.savePreset(dialog.getName(), dialog.isSelectedOnly());
    return true;
}

void PresetDialog::contextHelp()
{
    Backend::PelUtils::showManual("presets.htm");
}
}  // namespace Gui::Preset
