/*
 * Sets up the note-toggle dialog by handing the shared select-and-toggle dialog its template and
 * its OFF, TOGGLE 1 and TOGGLE 2 button ids.
 */
#include "gui/screens/translationsettings/ChangeNoteToggleSettingsDialog.h"

#include "gui/screens/translationsettings/TranslationSettingsOwner.h"

namespace Gui::MidiInput::TranslationSettingsWindow
{
// Keeps external linkage only because the header's extern declaration is seen first; a
// namespace-scope const would otherwise be internal.
const char CHANGE_NOTE_TOGGLE_TRANSLATION_DIALOG_PROPERTY[] = "ChangeNoteToggleSettingsDialog";

ChangeNoteToggleSettingsDialog::ChangeNoteToggleSettingsDialog(TranslationSettingsOwner& screen,
                                                               FunctionSettingsListener* settingsListener)
    : SelectToggleSettingsDialog(
          &screen.getGui(), settingsListener,
          {IDD_CHANGE_NOTE_TOGGLE_SETTINGS, {IDC_FS_OFF, IDC_FS_TOGGLE_1, IDC_FS_TOGGLE_2}, 0})
{
}
}  // namespace Gui::MidiInput::TranslationSettingsWindow
