/*
 * Adds a REPEAT check button to the down side of a function panel. After the base panel builds its
 * dialog, the button takes the place of a placeholder control and gets a font and a help id.
 * refresh shows the keep-sending flag of the screen's current configuration, lets the base refresh
 * the function list and settings window, and then greys REPEAT and the function list where the
 * selected keys disagree. Clicking REPEAT writes the flag into every selected key's configuration
 * through the editor and posts copies to the screen.
 */
#include "gui/screens/computerinput/DownFunctionPanel.h"

#include "base/PelGuiIF.h"
#include "gui/screens/computerinput/ComputerInputPanel.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/Skinner.h"
#include "gui/toolkit/WindowProperties.h"
#include "inputs/keyboard/KeyConfiguration.h"
#include "resources/FunctionSettingsResources.h"

namespace Gui::ComputerInput
{
using Editor = FunctionSettingsWindow::FunctionEntryEditor;

// Side::DOWN tells the shared editor which side of each entry this panel edits; the panel itself
// is the button's listener, so REPEAT clicks arrive at buttonChanged.
DownFunctionPanel::DownFunctionPanel(ComputerInputPanel& owner)
    : FunctionPanel(owner, IDD_DOWN_FUNCTION_PANEL, Side::DOWN)
    , repeatButton(this, &owner.getGui(), true, false)
{
}

void DownFunctionPanel::createWnd(HINSTANCE instance, HWND parentWindow)
{
    // The base builds the dialog and settings window first; without a dialog there is no
    // placeholder to replace, so nothing else is set up.
    FunctionPanel::createWnd(instance, parentWindow);
    const HWND dialog = getWindow();
    if (dialog == nullptr)
        return;
    SetWindowTextA(dialog, "DownFunctionPanel");
    repeatButton.createFromPlaceholder(GetDlgItem(dialog, IDC_FS_REPEAT));
    SendMessageA(repeatButton.getWindow(), WM_SETFONT,
                 reinterpret_cast<WPARAM>(gui->getGdiManager().getFont3().getHandle()), TRUE);
    WindowProperties::setInt(repeatButton.getWindow(), "HELP", IDS_HELP_REPEAT);
}

void DownFunctionPanel::refresh()
{
    // With no key in the EDIT selection there is no configuration to show, so the editor's batch
    // is dropped instead.
    if (!screen.getKeyboard().isAnySelected(ComputerKeyboardCtl::EDIT))
    {
        clearBatch();
        return;
    }
    // Only the current configuration sets the check; refreshMixedMarks below greys it when other
    // selected keys hold a different value.
    repeatButton.setCheckedState(
        Editor::getKeepSending(&screen.getCurrentConfiguration(), getFunctionIndex()));
    if (repeatButton.getWindow() != nullptr)
        InvalidateRect(repeatButton.getWindow(), nullptr, TRUE);
    FunctionPanel::refresh();
    refreshMixedMarks();
}

void DownFunctionPanel::buttonChanged(int id, bool on)
{
    if (id == IDC_FS_REPEAT)
        setRepeat(on);
}

void DownFunctionPanel::setRepeat(bool on)
{
    // A click gives every selected key the same value, so the mixed grey no longer applies.
    WindowProperties::setFlag(repeatButton.getWindow(), "GRAYTEXT", false);
    if (repeatButton.getWindow() != nullptr)
        InvalidateRect(repeatButton.getWindow(), nullptr, FALSE);
    // Writes into the screen's own configurations, then posts copies; a selected key without a
    // configuration is posted as an empty one of its own.
    Editor::setKeepSending(findSelectedConfigurations(), getFunctionIndex(), on);
    screen.postKeyConfigurations(copySelectedConfigurations(), false);
}

void DownFunctionPanel::refreshMixedMarks()
{
    const Editor::Configurations configurations = findSelectedConfigurations();
    const int index = getFunctionIndex();
    // Both marks are computed over all selected keys at the shown entry index, not just the
    // current one.
    WindowProperties::setFlag(repeatButton.getWindow(), "GRAYTEXT",
                              Editor::keepSendingDiffers(configurations, index));
    if (repeatButton.getWindow() != nullptr)
        InvalidateRect(repeatButton.getWindow(), nullptr, FALSE);
    if (getWindow() != nullptr)
        Skinner::indicateInvalidValue(getWindow(), IDC_FS_FUNCTION_LIST,
                                      editor.kindsDiffer(configurations, index));
}
}  // namespace Gui::ComputerInput
