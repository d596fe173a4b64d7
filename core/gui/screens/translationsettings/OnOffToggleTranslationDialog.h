/*
 * Declares the dialog for on-off-toggle translations, which listens to its own radio buttons to
 * apply the user's choice.
 */
#pragma once

#include "gui/screens/functionsettings/RadioRow.h"
#include "gui/screens/translationsettings/TranslationSettingsDialog.h"
#include "gui/toolkit/Button.h"
#include "midiinput/model/OnOffToggleSettingsType.h"

namespace Gui::MidiInput::TranslationSettingsWindow
{
// ON, OFF or TOGGLE for the screen, MIDI thru and global keyboard switches.
class OnOffToggleTranslationDialog final
    : public TranslationDialog<Backend::MidiInput::TranslationManagement::OnOffToggleSettingsType>,
      public Button::Listener
{
  public:
    // The window-property name passed to createFromTemplate in create.
    static constexpr char WINDOW_PROPERTY[] = "OnOffToggleTranslationDialog";

    OnOffToggleTranslationDialog(TranslationSettingsOwner& screen, FunctionSettingsListener* listener);
    void create(HINSTANCE instance, HWND parent);
    void showBatch() override;
    void buttonChanged(int id, bool checked) override;

  private:
    // The ON, OFF and TOGGLE radio buttons, created in create and read on each click.
    FunctionSettingsWindow::RadioRow buttons;
};
}  // namespace Gui::MidiInput::TranslationSettingsWindow
