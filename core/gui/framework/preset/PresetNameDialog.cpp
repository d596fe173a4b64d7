/*
 * Asks for one preset name in one of three kinds: EDIT renames and starts with the old name, ADD
 * saves with an optional selected-only choice, and ADD_SEQUENCE saves without that choice. OK runs
 * the name through checkedName; then ADD asks before overwriting an existing preset and
 * ADD_SEQUENCE refuses one. Only a passing name ends the dialog with IDOK and is kept in name.
 */
#include "gui/framework/preset/PresetNameDialog.h"

#include "base/CppLib.h"
#include "base/PelUtils.h"
#include "base/PresetFolder.h"
#include "gui/toolkit/WindowText.h"
#include "resources/DialogsResources.h"

#include <algorithm>

namespace Gui::Preset
{
bool PresetNameDialog::run(HWND owner)
{
    // EDIT uses its own template, and both add kinds share the other.
    const int templateId = kind == Kind::EDIT ? IDD_EDIT_PRESET_NAME_DIALOG : IDD_ADD_PRESET_DIALOG;
    return runModal<WINDOW_PROPERTY>(Backend::PelUtils::getDllInstance(), templateId, owner) == IDOK;
}

std::string PresetNameDialog::checkedName(HWND dialog, std::string text)
{
    // The name is trimmed before every check and returned trimmed.
    CppLib::trim(text);
    if (text.empty())
    {
        Backend::PelUtils::showMessageBox(dialog, "Name cannot be blank", "Error", MB_OK);
        // An empty result means the name was refused, and the user has already been told why.
        return std::string();
    }
    // The length check counts the bytes of the trimmed text.
    if (text.size() > PresetFolder::MAX_NAME_LENGTH)
    {
        Backend::PelUtils::showMessageBox(dialog,
                                          "Name cannot be longer than " +
                                              std::to_string(PresetFolder::MAX_NAME_LENGTH) + " characters",
                                          "Error", MB_OK);
        return std::string();
    }
    if (text == "." || text == "..")
    {
        Backend::PelUtils::showMessageBox(dialog, "Name cannot be \".\" or \"..\"", "Error", MB_OK);
        return std::string();
    }
    // Device names (CON, NUL ...) are refused too: a preset file of that name would open the device.
    if (!PresetFolder::isValidPresetName(text))
    {
        Backend::PelUtils::showMessageBox(
            dialog, "Name cannot contain any of the following characters: \\ / : * ? \" < > |", "Error",
            MB_OK);
        return std::string();
    }
    return text;
}

std::string PresetNameDialog::findExisting(const std::vector<std::string>& existingNames,
                                           const PathOf& pathOf, const std::string& candidate)
{
    // The folder is asked first, so a file the list does not show still counts; without a path
    // lookup only the list is searched.
    if (pathOf)
    {
        const std::string onDisk = PresetFolder::nameOfFileAt(pathOf(candidate));
        if (!onDisk.empty())
            return onDisk;
    }
    const auto found =
        std::find_if(existingNames.begin(), existingNames.end(), [&](const std::string& existing) {
            // The match ignores case and returns the stored spelling, not the candidate.
            return CppLib::equalsIgnoringCase(existing, candidate);
        });
    return found != existingNames.end() ? *found : std::string();
}

bool PresetNameDialog::confirmOverwrite(HWND dialog, const std::vector<std::string>& existingNames,
                                        const PathOf& pathOf, std::string& name)
{
    const std::string existing = findExisting(existingNames, pathOf, name);
    if (existing.empty())
        return true;
    if (Backend::PelUtils::showMessageBox(dialog, "Preset already exists. Overwrite?", "Confirm Overwrite",
                                          MB_YESNO) != IDYES)
        return false;
    // The name takes the existing spelling so the overwrite hits the same preset: entering "bass"
    // over a listed "Bass" saves as "Bass".
    name = existing;
    return true;
}

void PresetNameDialog::initialize(HWND hwnd)
{
    // Only EDIT starts with the stored name; both add kinds start empty.
    SetDlgItemTextA(hwnd, IDC_PRESET_NAME, kind == Kind::EDIT ? name.c_str() : "");
    if (kind == Kind::ADD_SEQUENCE)
        ShowWindow(GetDlgItem(hwnd, IDC_PRESET_SELECTED_ONLY), SW_HIDE);
}

void PresetNameDialog::handleOk(HWND hwnd)
{
    std::string entered = checkedName(hwnd, WindowText::getDlgItemTextAsString(hwnd, IDC_PRESET_NAME));
    if (entered.empty())
        return;
    // A declined overwrite keeps the dialog open for another name.
    if (kind == Kind::ADD && !confirmOverwrite(hwnd, names, pathOf, entered))
        return;
    if (kind == Kind::ADD_SEQUENCE && !findExisting(names, pathOf, entered).empty())
    {
        Backend::PelUtils::showMessageBox(hwnd, "Preset already exists", "Error", MB_OK);
        return;
    }
    name = entered;
    // selectedOnly is false for every kind but ADD, even if a hidden box is checked.
    selectedOnly = kind == Kind::ADD && IsDlgButtonChecked(hwnd, IDC_PRESET_SELECTED_ONLY) == BST_CHECKED;
    EndDialog(hwnd, IDOK);
}

INT_PTR PresetNameDialog::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM)
{
    switch (message)
    {
    case WM_INITDIALOG:
        initialize(hwnd);
        return TRUE;
    case WM_COMMAND:
        // OK acts only on notification code 0, and Cancel closes with 0 on any code, which run
        // reads as not confirmed.
        if (LOWORD(wParam) == IDOK && HIWORD(wParam) == 0)
            handleOk(hwnd);
        else if (LOWORD(wParam) == IDCANCEL)
            EndDialog(hwnd, 0);
        return TRUE;
    default:
        return FALSE;
    }
}
}  // namespace Gui::Preset
