/*
 * Builds the boolean-change settings dialog by giving SelectToggleSettingsDialog its template, the
 * ON, OFF and TOGGLE controls in that order, and the value 2.
 */
#include "gui/screens/functionsettings/ChangeBooleanSettingsDialog.h"

namespace Gui::FunctionSettingsWindow
{

const char CHANGE_BOOLEAN_SETTINGS_DIALOG_PROPERTY[] = "ChangeBooleanSettingsDialog";

ChangeBooleanSettingsDialog::ChangeBooleanSettingsDialog(PelGuiIF* pelGui,
                                                         FunctionSettingsListener* settingsListener)
    : SelectToggleSettingsDialog(pelGui, settingsListener,
                                 {IDD_CHANGE_BOOLEAN_SETTINGS, {IDC_FS_ON, IDC_FS_OFF, IDC_FS_TOGGLE}, 2})
{
}

}  // namespace Gui::FunctionSettingsWindow
