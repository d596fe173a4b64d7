#pragma once

#include "base/NoteToggle.h"
#include "functions/model/ChangeNoteToggleSettingsType.h"
#include "gui/screens/functionsettings/SelectToggleSettingsDialog.h"

namespace Gui::FunctionSettingsWindow
{
extern const char CHANGE_NOTE_TOGGLE_SETTINGS_DIALOG_PROPERTY[];

// Which layers, and OFF, TOGGLE 1 or TOGGLE 2 for their note-toggle mode.
class ChangeNoteToggleSettingsDialog final
    : public SelectToggleSettingsDialog<Backend::FunctionManagement::ChangeNoteToggleSettingsType, NoteToggle,
                                        CHANGE_NOTE_TOGGLE_SETTINGS_DIALOG_PROPERTY>
{
  public:
    ChangeNoteToggleSettingsDialog(PelGuiIF* gui, FunctionSettingsListener* listener);
};

}  // namespace Gui::FunctionSettingsWindow
