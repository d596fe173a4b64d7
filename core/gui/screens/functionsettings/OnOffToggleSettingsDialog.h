/*
 * Declares the batch dialog for on/off/toggle functions, which listens to its own RadioRow's
 * buttons and writes the chosen mode to every function.
 */
#pragma once

#include "functions/model/OnOffToggleSettingsType.h"
#include "gui/screens/functionsettings/BatchSettingsDialog.h"
#include "gui/screens/functionsettings/RadioRow.h"
#include "gui/toolkit/Button.h"

namespace Gui::FunctionSettingsWindow
{
// ON, OFF or TOGGLE for the screen, MIDI thru and global keyboard switches.
class OnOffToggleSettingsDialog final
    : public BatchSettingsDialog<Backend::FunctionManagement::OnOffToggleSettingsType>,
      public Button::Listener
{
  public:
    // Passed as the template argument of createFromTemplate when the window is made.
    static constexpr char WINDOW_PROPERTY[] = "OnOffToggleSettingsDialog";

    OnOffToggleSettingsDialog(PelGuiIF* gui, FunctionSettingsListener* listener);
    void create(HINSTANCE instance, HWND parent);
    void showBatch() override;
    void buttonChanged(int id, bool checked) override;

  private:
    RadioRow buttons;
};

}  // namespace Gui::FunctionSettingsWindow
