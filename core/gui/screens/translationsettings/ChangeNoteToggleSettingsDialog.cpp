#include "gui/screens/translationsettings/ChangeNoteToggleSettingsDialog.h"

#include "gui/screens/translationsettings/TranslationSettingsOwner.h"

namespace Gui
{
namespace MidiInput
{
namespace TranslationSettingsWindow
{
const char CHANGE_NOTE_TOGGLE_TRANSLATION_DIALOG_PROPERTY[] = "ChangeNoteToggleSettingsDialog";

ChangeNoteToggleSettingsDialog::ChangeNoteToggleSettingsDialog(TranslationSettingsOwner& screen,
                                                               FunctionSettingsListener* settingsListener)
    : SelectToggleSettingsDialog(
          &screen.getGui(), settingsListener,
          {IDD_CHANGE_NOTE_TOGGLE_SETTINGS, {IDC_FS_OFF, IDC_FS_TOGGLE_1, IDC_FS_TOGGLE_2}, 0})
{
}

void ChangeNoteToggleSettingsDialog::setHelpIds(
    Backend::MidiInput::TranslationManagement::ChangeNoteToggleSettingsType&)
{
    const int ids[] = {IDC_FS_TYPE, IDC_FS_NUMBER, IDC_FS_OFF, IDC_FS_TOGGLE_1, IDC_FS_TOGGLE_2};
    for (size_t i = 0; i < 5; ++i)
        setHelpOf(getWindow(), ids[i], i);
}
}  // namespace TranslationSettingsWindow
}  // namespace MidiInput
}  // namespace Gui
