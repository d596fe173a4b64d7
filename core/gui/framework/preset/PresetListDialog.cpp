/*
 * Runs the modal presets dialog. The list box is filled from names() when the dialog opens, after
 * each change and on MSG_REFILL. Add, Delete and Edit hand the selected name to the derived
 * class's add, remove and rename. initialize and finish bracket the dialog's life, at
 * WM_INITDIALOG and WM_DESTROY.
 */
#include "gui/framework/preset/PresetListDialog.h"

#include "base/PelUtils.h"
#include "gui/framework/preset/PresetNameDialog.h"
#include "resources/DialogsResources.h"

namespace Gui::Preset
{
void PresetListDialog::run(HWND owner)
{
    runModal<WINDOW_PROPERTY>(Backend::PelUtils::getDllInstance(), IDD_PRESET_DIALOG, owner);
}

void PresetListDialog::fill(HWND hwnd) const
{
    const HWND list = GetDlgItem(hwnd, IDC_PRESET_LIST);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    for (const std::string& name : names())
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    // The first name is selected after every fill, so an earlier selection is not kept.
    SendMessageA(list, LB_SETCURSEL, 0, 0);
}

std::string PresetListDialog::selectedName(HWND hwnd) const
{
    const HWND list = GetDlgItem(hwnd, IDC_PRESET_LIST);
    const LRESULT selected = SendMessageA(list, LB_GETCURSEL, 0, 0);
    if (selected == LB_ERR)
        return std::string();
    const LRESULT length = SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(selected), 0);
    // A missing selection and an empty entry both give an empty name, which the callers treat as
    // nothing selected.
    if (length == LB_ERR || length <= 0)
        return std::string();
    // One extra byte leaves room for the terminator that LB_GETTEXT writes; the resize then drops
    // it.
    std::string name(static_cast<size_t>(length) + 1, '\0');
    SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(&name[0]));
    name.resize(static_cast<size_t>(length));
    return name;
}

void PresetListDialog::deleteSelected(HWND hwnd)
{
    const std::string name = selectedName(hwnd);
    if (name.empty() || Backend::PelUtils::showMessageBox(hwnd, "Are you sure you want to delete?",
                                                          "Delete Preset", MB_YESNO) != IDYES)
        return;
    remove(name);
    fill(hwnd);
}

void PresetListDialog::editSelected(HWND hwnd)
{
    const std::string name = selectedName(hwnd);
    if (name.empty())
        return;
    const std::vector<std::string> none;
    // EDIT gets no list of existing names, so the derived rename decides what a name clash does.
    PresetNameDialog dialog(PresetNameDialog::Kind::EDIT, none, name);
    if (!dialog.run(hwnd))
        return;
    rename(name, dialog.getName());
    fill(hwnd);
}

void PresetListDialog::handleCommand(HWND hwnd, WORD id, WORD code)
{
    // List-box notifications are handled first: a double click edits, and any other notification
    // does nothing.
    if (id == IDC_PRESET_LIST)
    {
        if (code == LBN_DBLCLK)
            editSelected(hwnd);
        return;
    }
    if (id == IDCANCEL)
    {
        EndDialog(hwnd, 0);
        return;
    }
    // Past this point only notification code 0, a button click or menu command, acts, while Cancel
    // above closes on any code.
    if (code != 0)
        return;
    if (id == IDC_PRESET_ADD)
    {
        if (add(hwnd))
            fill(hwnd);
    }
    else if (id == IDC_PRESET_DELETE)
        deleteSelected(hwnd);
    else if (id == IDOK)
        editSelected(hwnd);
}

INT_PTR PresetListDialog::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM)
{
    switch (message)
    {
    case WM_INITDIALOG:
        initialize(hwnd);
        fill(hwnd);
        return TRUE;
    case WM_COMMAND:
        handleCommand(hwnd, LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    case MSG_REFILL:
        fill(hwnd);
        return TRUE;
    case WM_DESTROY:
        // finish runs on destroy, whichever way the dialog was closed.
        finish();
        return FALSE;
    case WM_SYSCOMMAND:
        // The low four bits of the system command are masked off before the comparison; other
        // system commands get default handling.
        if ((wParam & 0xFFF0) != SC_CONTEXTHELP)
            return FALSE;
        contextHelp();
        return TRUE;
    default:
        return FALSE;
    }
}
}  // namespace Gui::Preset
