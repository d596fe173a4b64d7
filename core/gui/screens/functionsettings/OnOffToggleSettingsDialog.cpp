/*
 * Edits the ON, OFF or TOGGLE choice of a batch of on/off/toggle functions through a RadioRow of
 * three buttons. showBatch checks the first function's mode and gives the row the mixed look when
 * the batch disagrees. A click on any of the three buttons clears that look and writes the mode
 * read from the row to every function.
 */
#include "gui/screens/functionsettings/OnOffToggleSettingsDialog.h"

#include "base/OnOffToggle.h"
#include "gui/screens/functionsettings/SettingsDialogFields.h"
#include "resources/FunctionSettingsResources.h"

namespace Gui::FunctionSettingsWindow
{
using Backend::FunctionManagement::OnOffToggleSettingsType;

OnOffToggleSettingsDialog::OnOffToggleSettingsDialog(PelGuiIF* pelGui,
                                                     FunctionSettingsListener* settingsListener)
    : BatchSettingsDialog(pelGui, settingsListener, {false, false, true})
    , buttons(this, pelGui, OnOffToggle::TOGGLE)
{
}

void OnOffToggleSettingsDialog::create(HINSTANCE instance, HWND parent)
{
    if (!createFromTemplate<WINDOW_PROPERTY>(instance, parent, IDD_ON_OFF_TOGGLE_SETTINGS))
        return;
    buttons.create(getWindow(), IDC_FS_ON, IDC_FS_OFF, IDC_FS_TOGGLE);
}

void OnOffToggleSettingsDialog::showBatch()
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

void OnOffToggleSettingsDialog::buttonChanged(int id, bool)
{
    if (!buttons.hasId(id))
        return;
    buttons.markMixed(false);
    const OnOffToggle value(buttons.readValue());
    applyToBatch([&value](OnOffToggleSettingsType& s) { s.setType(value); });
}

}  // namespace Gui::FunctionSettingsWindow
