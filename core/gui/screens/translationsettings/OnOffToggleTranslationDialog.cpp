/*
 * Lets the user set ON, OFF or TOGGLE for a batch of on-off-toggle translations through a row of
 * three radio buttons. showBatch marks the row mixed when the batch disagrees and shows the first
 * setting's mode. A click on any of the row's buttons clears the mixed mark and writes the chosen
 * value to the batch.
 */
#include "gui/screens/translationsettings/OnOffToggleTranslationDialog.h"

#include "base/OnOffToggle.h"
#include "gui/screens/translationsettings/TranslationSettingsOwner.h"
#include "resources/FunctionSettingsResources.h"

namespace Gui::MidiInput::TranslationSettingsWindow
{
using Backend::MidiInput::TranslationManagement::OnOffToggleSettingsType;

OnOffToggleTranslationDialog::OnOffToggleTranslationDialog(TranslationSettingsOwner& screen,
                                                           FunctionSettingsListener* settingsListener)
    : BatchSettingsDialog(&screen.getGui(), settingsListener, {true, false, false})
    , buttons(this, &screen.getGui(), OnOffToggle::TOGGLE)
{
}

void OnOffToggleTranslationDialog::create(HINSTANCE instance, HWND parent)
{
    if (!createFromTemplate<WINDOW_PROPERTY>(instance, parent, IDD_ON_OFF_TOGGLE_SETTINGS))
        return;
    buttons.create(getWindow(), IDC_FS_ON, IDC_FS_OFF, IDC_FS_TOGGLE);
}

void OnOffToggleTranslationDialog::showBatch()
{
    OnOffToggleSettingsType* settings = first();
    if (settings == nullptr || getWindow() == nullptr)
        return;
    buttons.markMixed(isMixed([](const OnOffToggleSettingsType& s) { return s.getType(); }));
    buttons.showValue(settings->getType().getMode());
    show(true);
    setHelpOf(getWindow(), IDC_FS_ON, 0);
    setHelpOf(getWindow(), IDC_FS_OFF, 1);
    setHelpOf(getWindow(), IDC_FS_TOGGLE, 2);
}

void OnOffToggleTranslationDialog::buttonChanged(int id, bool)
{
    // Clicks on buttons outside the row are ignored; the checked flag is not used because the row
    // is read as a whole.
    if (!buttons.hasId(id))
        return;
    buttons.markMixed(false);
    const OnOffToggle value(buttons.readValue());
    applyToBatch([&value](OnOffToggleSettingsType& s) { s.setType(value); });
}
}  // namespace Gui::MidiInput::TranslationSettingsWindow
