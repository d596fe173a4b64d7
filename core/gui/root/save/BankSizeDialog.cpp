/*
 * Runs the bank-size dialog. WM_INITDIALOG fills the edit box with the current count and keeps
 * that count in the ORIGSIZE window property. OK validates the entry and confirms a shrink before
 * ending with the new count; Cancel ends with 0, which run returns to mean no change.
 */
#include "gui/root/save/BankSizeDialog.h"

#include "base/CppLib.h"
#include "base/PelUtils.h"
#include "gui/toolkit/WindowProperties.h"
#include "resources/DialogsResources.h"

namespace Gui::Save
{
int BankSizeDialog::run(HWND owner)
{
    return static_cast<int>(
        runModal<WINDOW_PROPERTY>(Backend::PelUtils::getDllInstance(), IDD_BANK_SIZE_DIALOG, owner));
}

void BankSizeDialog::handleOk(HWND hwnd)
{
    BOOL read = FALSE;
    const UINT count = GetDlgItemInt(hwnd, IDC_BANK_SIZE_EDIT, &read, FALSE);
    // Unsigned wrap folds both bounds into one test. 0 becomes 4294967295 and fails; 1 gives 0 and
    // 1000 gives 999, which pass; 1001 gives 1000 and fails.
    if (!read || count - 1 > MAX_PROGRAMS - 1)
    {
        Backend::PelUtils::showMessageBox(
            hwnd, "Size must be between 1 and " + CppLib::intToString(static_cast<int>(MAX_PROGRAMS)),
            "Invalid entry", MB_OK);
        return;
    }
    if (static_cast<int>(count) < WindowProperties::getInt(hwnd, "ORIGSIZE") &&
        Backend::PelUtils::showMessageBox(hwnd, "This will remove programs from this bank. Are you sure?",
                                          "Confirm Shrink", MB_YESNO) != IDYES)
        return;
    EndDialog(hwnd, static_cast<INT_PTR>(count));
}

INT_PTR BankSizeDialog::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM)
{
    switch (message)
    {
    case WM_INITDIALOG:
        WindowProperties::setInt(hwnd, "ORIGSIZE", originalCount);
        SetDlgItemInt(hwnd, IDC_BANK_SIZE_EDIT, static_cast<UINT>(originalCount), FALSE);
        return TRUE;
    case WM_COMMAND:
        // OK acts only on notification code 0, as a button click sends; Cancel ends the dialog
        // whatever its code.
        if (LOWORD(wParam) == IDOK && HIWORD(wParam) == 0)
            handleOk(hwnd);
        else if (LOWORD(wParam) == IDCANCEL)
            EndDialog(hwnd, 0);
        return TRUE;
    case WM_DESTROY:
        RemovePropA(hwnd, "ORIGSIZE");
        return FALSE;
    default:
        return FALSE;
    }
}
}  // namespace Gui::Save
