#pragma once

#include "functions/model/SelectControlSettingsType.h"
#include "gui/screens/functionsettings/BatchSettingsDialog.h"
#include "gui/toolkit/ComboBox.h"

namespace Gui::FunctionSettingsWindow
{
// Which user control a function addresses (a direction, the selected one, a cell or all) and, for
// ChangeControl, by what value.
class SelectControlSettingsDialog final
    : public BatchSettingsDialog<Backend::FunctionManagement::SelectControlSettingsType>
{
  public:
    static constexpr char WINDOW_PROPERTY[] = "SelectControlSettingsDialog";

    SelectControlSettingsDialog(PelGuiIF* gui, FunctionSettingsListener* listener);
    void create(HINSTANCE instance, HWND parent);
    // The Row and Column lists; once, before the window exists.
    void initialize();
    void showBatch() override;

  private:
    void applyList(int id) override;
    void applyEdit(int id) override;
    void showCellLists();

    ComboBox typeList;
    ComboBox rowList;
    ComboBox columnList;
};

}  // namespace Gui::FunctionSettingsWindow
