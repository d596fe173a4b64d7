#pragma once

#include "gui/screens/translationsettings/TranslationSettingsDialog.h"
#include "gui/screens/translationsettings/ValueRow.h"
#include "gui/toolkit/Button.h"
#include "midiinput/model/MoveWindowSettingsType.h"

namespace Gui::MidiInput::TranslationSettingsWindow
{
// Where the move-window translation puts the main window: x and y each a number (fixed or relative) or
// taken from the incoming event; CURRENT takes the window's present position.
class MoveWindowSettingsDialog final
    : public TranslationDialog<Backend::MidiInput::TranslationManagement::MoveWindowSettingsType>,
      public Button::Listener
{
  public:
    static constexpr char WINDOW_PROPERTY[] = "MoveWindowSettingsDialog";

    MoveWindowSettingsDialog(TranslationSettingsOwner& screen, FunctionSettingsListener* listener);
    void create(HINSTANCE instance, HWND parent);
    void initializeLists();
    void showBatch() override;
    void buttonChanged(int id, bool checked) override;

    ValueRow& getXRow() { return xRow; }
    ValueRow& getYRow() { return yRow; }
    Button& getCurrentButton() { return currentButton; }

  private:
    void applyList(int id) override;
    void applyEdit(int id) override;
    void applyX();
    void applyY();
    void markMixedValues();

    ValueRow xRow;
    ValueRow yRow;
    Button currentButton;
};
}  // namespace Gui::MidiInput::TranslationSettingsWindow
