#include "gui/root/busy/ModalDialog.h"

#include "base/PelUtils.h"
#include "gui/toolkit/WindowProperties.h"
#include "resources/DialogsResources.h"

namespace Gui
{
void ModalDialog::runDialog(HWND owner)
{
    runModal<WINDOW_PROPERTY>(Backend::PelUtils::getDllInstance(), IDD_BUSY_DIALOG, owner);
}

void ModalDialog::finish(HWND hwnd)
{
    KillTimer(hwnd, WATCH_TIMER);
    EndDialog(hwnd, 0);
}

INT_PTR ModalDialog::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM)
{
    if (message == completionMessage)
    {
        finish(hwnd);
        return TRUE;
    }
    switch (message)
    {
    case WM_INITDIALOG:
        WindowProperties::setFlag(GetDlgItem(hwnd, IDC_BUSY_TEXT), "MYSET", true);
        SetDlgItemTextA(hwnd, IDC_BUSY_TEXT, text.c_str());
        if (!workerRunning())
        {
            finish(hwnd);
            return TRUE;
        }
        run(hwnd);
        SetTimer(hwnd, WATCH_TIMER, WATCH_INTERVAL_MS, nullptr);
        return TRUE;
    case WM_TIMER:
        if (wParam == WATCH_TIMER && !workerRunning())
            finish(hwnd);
        return TRUE;
    default:
        return FALSE;
    }
}
}  // namespace Gui
