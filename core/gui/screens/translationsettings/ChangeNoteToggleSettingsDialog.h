/*
 * Declares the note-toggle dialog as one instance of the shared select-and-toggle template, bound
 * to the note-toggle settings type, the NoteToggle value and a window-property name.
 */
#pragma once

#include "base/NoteToggle.h"
#include "gui/screens/functionsettings/SelectToggleSettingsDialog.h"
#include "gui/screens/translationsettings/TranslationSettingsDialog.h"
#include "midiinput/model/ChangeNoteToggleSettingsType.h"

namespace Gui::MidiInput::TranslationSettingsWindow
{
// Declared extern so that one definition with linkage can serve as the template's pointer
// argument.
extern const char CHANGE_NOTE_TOGGLE_TRANSLATION_DIALOG_PROPERTY[];

// Which layers, and OFF, TOGGLE 1 or TOGGLE 2 for their note toggle.
class ChangeNoteToggleSettingsDialog final
    : public FunctionSettingsWindow::SelectToggleSettingsDialog<
          Backend::MidiInput::TranslationManagement::ChangeNoteToggleSettingsType, NoteToggle,
          CHANGE_NOTE_TOGGLE_TRANSLATION_DIALOG_PROPERTY>
{
  public:
    // The screen supplies the GUI, and the listener is passed on to the base.
    ChangeNoteToggleSettingsDialog(TranslationSettingsOwner& screen, FunctionSettingsListener* listener);
};
}  // namespace Gui::MidiInput::TranslationSettingsWindow
