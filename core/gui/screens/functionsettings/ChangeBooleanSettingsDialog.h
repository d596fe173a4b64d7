#pragma once

#include "base/OnOffToggle.h"
#include "functions/model/ChangeBooleanSettingsType.h"
#include "gui/screens/functionsettings/SelectToggleSettingsDialog.h"

namespace Gui::FunctionSettingsWindow
{
extern const char CHANGE_BOOLEAN_SETTINGS_DIALOG_PROPERTY[];

// Which layers or oscillators, and ON, OFF or TOGGLE for their mute, mono, solo or playing flag.
class ChangeBooleanSettingsDialog final
    : public SelectToggleSettingsDialog<Backend::FunctionManagement::ChangeBooleanSettingsType, OnOffToggle,
                                        CHANGE_BOOLEAN_SETTINGS_DIALOG_PROPERTY>
{
  public:
    ChangeBooleanSettingsDialog(PelGuiIF* gui, FunctionSettingsListener* listener);
};

}  // namespace Gui::FunctionSettingsWindow
