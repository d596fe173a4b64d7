/*
 * Lets the user pick the preset name that a batch of load-preset functions loads. The window sets
 * the screen through setPresetGuiOwner when this dialog is chosen. showBatch reads that screen's
 * presets again, selects the first function's name and marks the field when names differ.
 * applyList writes the chosen name to every function in the batch.
 */
#include "gui/screens/functionsettings/LoadPresetSettingsDialog.h"

#include "gui/framework/preset/PresetGuiOwner.h"
#include "gui/screens/functionsettings/SettingsDialogFields.h"
#include "resources/FunctionSettingsResources.h"

namespace Gui::FunctionSettingsWindow
{
using namespace SettingsDialogFields;
using Backend::FunctionManagement::LoadPresetSettingsType;

LoadPresetSettingsDialog::LoadPresetSettingsDialog(PelGuiIF* pelGui,
                                                   FunctionSettingsListener* settingsListener)
    : BatchSettingsDialog(pelGui, settingsListener, {true, false, false})
    , presetList(pelGui->getGdiManager())
{
}

void LoadPresetSettingsDialog::create(HINSTANCE instance, HWND parent)
{
    if (!createFromTemplate<WINDOW_PROPERTY>(instance, parent, IDD_LOAD_PRESET_SETTINGS))
        return;
    presetList.attach(GetDlgItem(getWindow(), IDC_FS_PRESET), 30);
}

void LoadPresetSettingsDialog::setPresetGuiOwner(Preset::PresetGuiOwner* owner)
{
    presetOwner = owner;
    // The list is cleared before the null check, so a null owner leaves an empty list; each preset
    // name serves as both key and shown text.
    presetList.clear();
    if (owner == nullptr)
        return;
    for (const PresetInfo& preset : owner->getPresetList())
        presetList.addItem(preset.name, preset.name);
}

void LoadPresetSettingsDialog::showBatch()
{
    // An empty batch or a missing window shows nothing.
    LoadPresetSettingsType* settings = first();
    if (settings == nullptr || getWindow() == nullptr)
        return;
    // Read again every time: the screen may have saved or deleted presets since.
    setPresetGuiOwner(presetOwner);
    presetList.setSelectedKey(settings->getPresetName());
    markMixed(getWindow(), IDC_FS_PRESET,
              isMixed([](const LoadPresetSettingsType& s) { return s.getPresetName(); }));
    show(true);
    setHelpOf(getWindow(), IDC_FS_PRESET, 0);
}

void LoadPresetSettingsDialog::applyList(int id)
{
    if (id != IDC_FS_PRESET)
        return;
    // The mark goes first, because after this every function holds the same name.
    clearMark(getWindow(), IDC_FS_PRESET);
    const std::string name = presetList.getSelectedKey();
    applyToBatch([&name](LoadPresetSettingsType& s) { s.setPresetName(name); });
}

}  // namespace Gui::FunctionSettingsWindow
