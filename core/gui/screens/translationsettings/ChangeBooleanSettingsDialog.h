#pragma once

#include "base/OnOffToggle.h"
#include "gui/screens/functionsettings/SelectToggleSettingsDialog.h"
#include "gui/screens/translationsettings/TranslationSettingsDialog.h"
#include "midiinput/model/ChangeBooleanSettingsType.h"

namespace Gui::MidiInput::TranslationSettingsWindow
{
extern const char CHANGE_BOOLEAN_TRANSLATION_DIALOG_PROPERTY[];

// Which layers or oscillators, and ON, OFF or TOGGLE for their mute, mono, solo or playing flag.
class ChangeBooleanSettingsDialog final
    : public FunctionSettingsWindow::SelectToggleSettingsDialog<
          Backend::MidiInput::TranslationManagement::ChangeBooleanSettingsType, OnOffToggle,
          CHANGE_BOOLEAN_TRANSLATION_DIALOG_PROPERTY>
{
  public:
    ChangeBooleanSettingsDialog(TranslationSettingsOwner& screen, FunctionSettingsListener* listener);
};
}  // namespace Gui::MidiInput::TranslationSettingsWindow
