#pragma once

#include "functions/model/MoveWindowSettingsType.h"
#include "gui/screens/functionsettings/BatchSettingsDialog.h"
#include "gui/toolkit/Button.h"

namespace Gui::FunctionSettingsWindow
{
// Where the main window moves (X and Y, each relative or fixed), with CURRENT taking its present position.
class MoveWindowSettingsDialog final
    : public BatchSettingsDialog<Backend::FunctionManagement::MoveWindowSettingsType>,
      public Button::Listener
{
  public:
    static constexpr char WINDOW_PROPERTY[] = "MoveWindowSettingsDialog";

    MoveWindowSettingsDialog(PelGuiIF* gui, FunctionSettingsListener* listener);
    void create(HINSTANCE instance, HWND parent);
    void showBatch() override;
    void buttonChanged(int id, bool checked) override;

  private:
    void applyEdit(int id) override;
    void showValue(int id, const RelativeFixedValue& value);
    void markMixedValues();

    Button current;
};

}  // namespace Gui::FunctionSettingsWindow
