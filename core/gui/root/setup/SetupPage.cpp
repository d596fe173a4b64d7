/*
 * Routes the property sheet's messages for one setup page to its virtual calls, and keeps the flag
 * saying whether the page accepted OK, which postAccepted consumes once.
 */
#include "gui/root/setup/SetupPage.h"

#include "base/PelUtils.h"

namespace Gui
{
HINSTANCE SetupPage::instance()
{
    return Backend::PelUtils::getDllInstance();
}

void SetupPage::postAccepted()
{
    if (!accepted)
        return;
    accepted = false;
    post();
}

INT_PTR SetupPage::handleNotify(HWND hwnd, const NMHDR& header)
{
    LONG_PTR result = 0;
    switch (header.code)
    {
    case PSN_HELP:
        Backend::PelUtils::showManual("setup.htm");
        break;
    case PSN_KILLACTIVE:
        // The result is inverted here: TRUE keeps the page open.
        result = canLeave(hwnd) ? FALSE : TRUE;
        break;
    case PSN_APPLY:
        accepted = accept(hwnd);
        // Pages earlier in the sheet may already have accepted; the handler clears them all.
        if (!accepted && refused)
            refused();
        result = accepted ? PSNRET_NOERROR : PSNRET_INVALID;
        break;
    default:
        return FALSE;
    }
    // The sheet reads the notify result from DWLP_MSGRESULT; returning TRUE only marks the message
    // handled.
    SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, result);
    return TRUE;
}

INT_PTR SetupPage::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_INITDIALOG:
        initialize(hwnd);
        return TRUE;
    case WM_COMMAND:
        command(hwnd, LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    case WM_NOTIFY:
        return handleNotify(hwnd, *reinterpret_cast<const NMHDR*>(lParam));
    default:
        return FALSE;
    }
}
}  // namespace Gui
