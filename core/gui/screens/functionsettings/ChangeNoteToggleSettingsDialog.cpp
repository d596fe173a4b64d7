/*
 * Builds the note-toggle settings dialog by giving SelectToggleSettingsDialog its template, the
 * OFF, TOGGLE 1 and TOGGLE 2 controls in that order, and the value 0.
 */
#include "gui/screens/functionsettings/ChangeNoteToggleSettingsDialog.h"

namespace Gui::FunctionSettingsWindow
{

const char CHANGE_NOTE_TOGGLE_SETTINGS_DIALOG_PROPERTY[] = "ChangeNoteToggleSettingsDialog";

ChangeNoteToggleSettingsDialog::ChangeNoteToggleSettingsDialog(PelGuiIF* pelGui,
                                                               FunctionSettingsListener* settingsListener)
    : SelectToggleSettingsDialog(
          pelGui, settingsListener,
          {IDD_CHANGE_NOTE_TOGGLE_SETTINGS, {IDC_FS_OFF, IDC_FS_TOGGLE_1, IDC_FS_TOGGLE_2}, 0})
{
}

}  // namespace Gui::FunctionSettingsWindow
