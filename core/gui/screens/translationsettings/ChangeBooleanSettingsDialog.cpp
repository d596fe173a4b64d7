/*
 * Sets up the boolean-change dialog by handing the shared select-and-toggle dialog its template
 * and its ON, OFF and TOGGLE button ids.
 */
#include "gui/screens/translationsettings/ChangeBooleanSettingsDialog.h"

#include "gui/screens/translationsettings/TranslationSettingsOwner.h"

namespace Gui::MidiInput::TranslationSettingsWindow
{
// Defined with linkage to match the header's extern declaration, because the base template takes
// this array as a template argument.
const char CHANGE_BOOLEAN_TRANSLATION_DIALOG_PROPERTY[] = "ChangeBooleanSettingsDialog";

ChangeBooleanSettingsDialog::ChangeBooleanSettingsDialog(TranslationSettingsOwner& screen,
                                                         FunctionSettingsListener* settingsListener)
    : SelectToggleSettingsDialog(&screen.getGui(), settingsListener,
                                 {IDD_CHANGE_BOOLEAN_SETTINGS, {IDC_FS_ON, IDC_FS_OFF, IDC_FS_TOGGLE}, 2})
{
}
}  // namespace Gui::MidiInput::TranslationSettingsWindow
