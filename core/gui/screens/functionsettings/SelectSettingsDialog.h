#pragma once

#include "functions/model/SelectSettingsType.h"
#include "gui/screens/functionsettings/BatchSettingsDialog.h"
#include "gui/screens/functionsettings/SelectTypeRow.h"

namespace Gui::FunctionSettingsWindow
{
// Which program, output, zone, layer or oscillator a function addresses, and the value it sets or changes
// by; the choices follow the first function's kind.
class SelectSettingsDialog final : public BatchSettingsDialog<Backend::FunctionManagement::SelectSettingsType>
{
  public:
    static constexpr char WINDOW_PROPERTY[] = "SelectSettingsDialog";

    SelectSettingsDialog(PelGuiIF* gui, FunctionSettingsListener* listener);
    void create(HINSTANCE instance, HWND parent);
    void showBatch() override;

  private:
    void applyList(int id) override;
    void applyEdit(int id) override;
    void applySelectType();
    void applyValue();
    void layOutRow(bool hasType);

    SelectTypeRow typeRow;
    RECT typeLabelRect = {};
    RECT valueLabelRect = {};
    RECT valueRect = {};
};

}  // namespace Gui::FunctionSettingsWindow
