/*
 * Lets the user pick which preset a batch of load-preset translations loads. The combo box lists
 * the presets of the owner given to setPresetGuiOwner, using each name as both key and label.
 * showBatch lists them again, selects the first setting's preset and marks the field mixed when
 * the batch disagrees. applyList writes the chosen name to the batch.
 */
#include "gui/screens/translationsettings/LoadPresetSettingsDialog.h"

#include "gui/framework/preset/PresetGuiOwner.h"
#include "gui/screens/translationsettings/TranslationSettingsOwner.h"
#include "resources/FunctionSettingsResources.h"

namespace Gui::MidiInput::TranslationSettingsWindow
{
using namespace FunctionSettingsWindow::SettingsDialogFields;
using Backend::MidiInput::TranslationManagement::LoadPresetSettingsType;

LoadPresetSettingsDialog::LoadPresetSettingsDialog(TranslationSettingsOwner& screen,
                                                   FunctionSettingsListener* settingsListener)
    : BatchSettingsDialog(&screen.getGui(), settingsListener, {true, false, false})
    , presetList(screen.getGui().getGdiManager())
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
    presetList.clear();
    // A screen without presets: the list must not offer another screen's.
    if (owner == nullptr)
        return;
    // Because the name is the key, setSelectedKey in showBatch can select a stored preset name
    // directly.
    for (const PresetInfo& preset : owner->getPresetList())
        presetList.addItem(preset.name, preset.name);
}

void LoadPresetSettingsDialog::showBatch()
{
    LoadPresetSettingsType* settings = first();
    if (settings == nullptr || getWindow() == nullptr)
        return;
    // Listing again on each show picks up presets the owner has gained or lost since the last one.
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
    clearMark(getWindow(), id);
    // The choice is stored by name rather than by list position.
    const std::string name = presetList.getSelectedKey();
    applyToBatch([&name](LoadPresetSettingsType& s) { s.setPresetName(name); });
}
}  // namespace Gui::MidiInput::TranslationSettingsWindow
