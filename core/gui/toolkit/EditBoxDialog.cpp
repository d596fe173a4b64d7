/*
 * Runs the modal text-entry dialog. WM_INITDIALOG fills in the caption, the prompt and the current
 * text. OK goes through handleOk's trim, blank test and optional check before the entry is stored,
 * and cancelled tells run's caller which way the dialog closed.
 */
#include "gui/toolkit/EditBoxDialog.h"

#include "base/CppLib.h"
#include "base/PelUtils.h"
#include "gui/toolkit/TextFit.h"
#include "gui/toolkit/WindowText.h"
#include "resources/CoreResources.h"

namespace Gui
{
bool EditBoxDialog::run(HWND owner)
{
    // Reset first, so that every close except an accepted OK reports a cancel.
    cancelled = true;
    runModal<WINDOW_PROPERTY>(Backend::PelUtils::getDllInstance(), IDD_EDIT_BOX_DIALOG, owner);
    return !cancelled;
}

void EditBoxDialog::handleOk(HWND hwnd)
{
    std::string entered = WindowText::getDlgItemTextAsString(hwnd, IDC_EDIT_BOX_TEXT);
    CppLib::trim(entered);
    if (entered.empty() && !allowBlank)
    {
        Backend::PelUtils::showMessageBox(hwnd, "Entry cannot be blank", "Error", MB_OK);
        return;
    }
    // check gets the entry by reference, so whatever it leaves there is what gets stored.
    if (check && !check(hwnd, entered))
        return;
    text = entered;
    cancelled = false;
    EndDialog(hwnd, IDOK);
}

INT_PTR EditBoxDialog::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM)
{
    switch (message)
    {
    case WM_INITDIALOG:
        SetWindowTextA(hwnd, caption.c_str());
        // The label's id -1 may read back as 0xFFFF from a 16-bit template.
        if (HWND label = GetDlgItem(hwnd, -1))
            SetWindowTextA(label, prompt.c_str());
        else
            SetDlgItemTextA(hwnd, 0xFFFF, prompt.c_str());
        SetDlgItemTextA(hwnd, IDC_EDIT_BOX_TEXT, text.c_str());
        TextFit::fitLabels(hwnd);
        return TRUE;
    case WM_COMMAND:
        // Only notification code 0 (BN_CLICKED) counts; IDOK with any other code is ignored.
        if (LOWORD(wParam) == IDOK && HIWORD(wParam) == 0)
        {
            handleOk(hwnd);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL)
        {
            EndDialog(hwnd, 0);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}
}  // namespace Gui
