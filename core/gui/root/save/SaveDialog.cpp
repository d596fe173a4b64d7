/*
 * Runs the Save dialog. initialize lists the current bank's programs and selects the current one.
 * Each button then opens what it needs, such as a file chooser or the bank-size dialog, followed
 * by a busy dialog that does the work on the backend or recorder thread. The busy dialog reports
 * its own failure, after which this dialog ends, while cancelling a chooser leaves it open.
 */
#include "gui/root/save/SaveDialog.h"

#include "backend/protocol/Bank.h"
#include "backend/protocol/Program.h"
#include "base/CppLib.h"
#include "base/PelGuiIF.h"
#include "base/PelIF.h"
#include "base/PelUtils.h"
#include "gui/root/save/BankSizeDialog.h"
#include "gui/root/save/ChangeBankSizeDialog.h"
#include "gui/root/save/SaveMidiDialog.h"
#include "gui/root/save/SaveToBankDialog.h"
#include "gui/root/save/SaveToCurrentBankDialog.h"
#include "gui/root/save/SaveToProgramDialog.h"
#include "gui/toolkit/FileDialog.h"
#include "resources/DialogsResources.h"

namespace Gui::Save
{
namespace
{
const char* const FILE_FILTER = "Bank Files|*.bnk|Program Files|*.prg";
}

void SaveDialog::run(HWND owner)
{
    runModal<WINDOW_PROPERTY>(Backend::PelUtils::getDllInstance(), IDD_SAVE_DIALOG, owner);
}

std::string SaveDialog::programEntry(int index, const std::string& name)
{
    // Numbers shown start at 1: index 0 named "Piano" gives "1: Piano".
    return CppLib::intToString(index + 1) + ": " + name;
}

void SaveDialog::initialize(HWND hwnd)
{
    const Backend::Bank& bank = gui.getCurrentBank();
    const Backend::Program& program = gui.getCurrentProgram();
    SetDlgItemTextA(hwnd, IDC_SAVE_CURRENT_BANK, bank.path.c_str());
    SetDlgItemTextA(hwnd, IDC_SAVE_CURRENT_PROGRAM, programEntry(program.index, program.name).c_str());
    const HWND list = GetDlgItem(hwnd, IDC_SAVE_PROGRAM_LIST);
    for (size_t i = 0; i < bank.names.size(); ++i)
        SendMessageA(list, LB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(programEntry(static_cast<int>(i), bank.names[i]).c_str()));
    // The list is filled in bank order, so the program's index is also its list position.
    SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(program.index), 0);
}

void SaveDialog::saveToCurrentBank(HWND hwnd)
{
    const LRESULT selected = SendDlgItemMessageA(hwnd, IDC_SAVE_PROGRAM_LIST, LB_GETCURSEL, 0, 0);
    // LB_ERR (nothing selected) or an index past the bank's program count saves nothing, yet the
    // dialog still closes.
    if (selected != LB_ERR && selected < gui.getNumberOfPrograms())
        SaveToCurrentBankDialog(posts, static_cast<int>(selected), gui.getCurrentBank().path).runDialog(hwnd);
    EndDialog(hwnd, 0);
}

void SaveDialog::saveToFile(HWND hwnd)
{
    FileDialog dialog;
    dialog.owner = hwnd;
    dialog.filter = FILE_FILTER;
    dialog.defaultExtension = "bnk";
    const std::string path = dialog.save();
    if (path.empty())
        return;
    // A ".prg" extension writes a program file; any other name, including the default ".bnk",
    // writes the bank.
    if (FileDialog::hasExtension(path, "prg"))
        SaveToProgramDialog(posts, path).runDialog(hwnd);
    else
        SaveToBankDialog(posts, path, gui.getCurrentBank().path).runDialog(hwnd);
    EndDialog(hwnd, 0);
}

void SaveDialog::saveMidi(HWND hwnd)
{
    FileDialog dialog;
    dialog.owner = hwnd;
    dialog.filter = "Midi File|*.mid";
    dialog.initialName = "Untitled";
    const std::string path = dialog.save();
    if (path.empty())
        return;
    // The MIDI save is handed to the retrospective recorder's message manager, not to the backend
    // posts.
    SaveMidiDialog(gui.getPelIF().getRetroRecorderMessageManager(), path).runDialog(hwnd);
    EndDialog(hwnd, 0);
}

void SaveDialog::changeBankSize(HWND hwnd)
{
    const int count = BankSizeDialog(gui.getNumberOfPrograms()).run(hwnd);
    // 0 means the size dialog was cancelled, so the Save dialog stays open.
    if (count <= 0)
        return;
    ChangeBankSizeDialog(posts, count, gui.getCurrentBank().path).runDialog(hwnd);
    EndDialog(hwnd, 0);
}

void SaveDialog::handleCommand(HWND hwnd, WPARAM wParam)
{
    // Cancel is checked before the notification code, so it closes the dialog whatever sent it.
    if (LOWORD(wParam) == IDCANCEL)
    {
        EndDialog(hwnd, 0);
        return;
    }
    // The other commands act only on notification code 0, as a button click sends.
    if (HIWORD(wParam) != 0)
        return;
    switch (LOWORD(wParam))
    {
    case IDOK:
        saveToCurrentBank(hwnd);
        break;
    case IDC_SAVE_TO_FILE:
        saveToFile(hwnd);
        break;
    case IDC_SAVE_MIDI:
        saveMidi(hwnd);
        break;
    case IDC_SAVE_BANK_SIZE:
        changeBankSize(hwnd);
        break;
    default:
        break;
    }
}

INT_PTR SaveDialog::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM)
{
    switch (message)
    {
    case WM_INITDIALOG:
        initialize(hwnd);
        return TRUE;
    case WM_COMMAND:
        handleCommand(hwnd, wParam);
        return TRUE;
    case WM_SYSCOMMAND:
        // The system uses the low four bits of wParam, so they are masked before comparing;
        // SC_CONTEXTHELP comes from the title bar's question-mark button.
        if ((wParam & 0xFFF0) == SC_CONTEXTHELP)
        {
            Backend::PelUtils::showManual("save.htm");
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}
}  // namespace Gui::Save
