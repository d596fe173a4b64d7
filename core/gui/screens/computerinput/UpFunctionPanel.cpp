/*
 * Shows the up side of the function entry for the selected keys: a FunctionPanel built from the
 * up-side dialog with Side::UP.
 */
#include "gui/screens/computerinput/UpFunctionPanel.h"

#include "gui/screens/computerinput/ComputerInputPanel.h"
#include "gui/toolkit/Skinner.h"
#include "resources/FunctionSettingsResources.h"

namespace Gui::ComputerInput
{
UpFunctionPanel::UpFunctionPanel(ComputerInputPanel& owner)
    : FunctionPanel(owner, IDD_UP_FUNCTION_PANEL, Side::UP)
{
}

void UpFunctionPanel::createWnd(HINSTANCE instance, HWND parentWindow)
{
    FunctionPanel::createWnd(instance, parentWindow);
    // A creation that left no window skips the naming.
    if (getWindow() != nullptr)
        SetWindowTextA(getWindow(), "UpFunctionPanel");
}

void UpFunctionPanel::refresh()
{
    // With no key edit-selected, the first selected key's code is NONE: the batch is cleared and
    // nothing else is refreshed.
    if (screen.getKeyboard().getFirstSelected(ComputerKeyboardCtl::EDIT).code.getValue() == KeyCode::NONE)
    {
        clearBatch();
        return;
    }
    FunctionPanel::refresh();
    // The function list is marked as invalid while functionsDiffer reports true.
    if (getWindow() != nullptr)
        Skinner::indicateInvalidValue(getWindow(), IDC_FS_FUNCTION_LIST, functionsDiffer());
}
}  // namespace Gui::ComputerInput
