/*
 * Runs the busy dialog. runDialog opens the modal template, dialogProc starts the job on
 * WM_INITDIALOG and polls the worker on a timer, and either the completion message or a stopped
 * worker ends it through finish. Any answer other than SAVED is reported once the dialog has
 * closed.
 */
#include "gui/root/busy/ModalDialog.h"

#include "base/PelUtils.h"
#include "base/SaveResult.h"
#include "gui/framework/SaveFailure.h"
#include "gui/toolkit/WindowProperties.h"
#include "resources/DialogsResources.h"

namespace Gui
{
int ModalDialog::runDialog(HWND owner)
{
    // Until the worker answers, nothing is known to be written.
    result = SaveResult::NO_ANSWER;
    runModal<WINDOW_PROPERTY>(Backend::PelUtils::getDllInstance(), IDD_BUSY_DIALOG, owner);
    // A worker that stopped without answering leaves result at NO_ANSWER, so that case is reported
    // as a failure too.
    if (result != SaveResult::SAVED)
        reportFailure(owner, result);
    return result;
}

void ModalDialog::reportFailure(HWND owner, int failure) const
{
    SaveFailure::report(owner, failureHeadline(), failure, source());
}

void ModalDialog::finish(HWND hwnd)
{
    KillTimer(hwnd, WATCH_TIMER);
    EndDialog(hwnd, 0);
}

INT_PTR ModalDialog::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Tested before the switch because completionMessage is a member value and cannot be a case
    // label.
    if (message == completionMessage)
    {
        result = static_cast<int>(wParam);
        takeAnswer(lParam);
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
