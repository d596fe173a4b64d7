/*
 * Edits the General settings: default bank path, mouse sensitivity and four window flags.
 * initialize fills the controls and remembers the stored default bank, command lets the user
 * browse for a bank file, accept validates the controls and copies them into fields, and post
 * sends those fields to the backend once the sheet has closed.
 */
#include "gui/root/setup/GeneralDialog.h"

#include "backend/protocol/Bank.h"
#include "base/CppLib.h"
#include "base/PelPostIF.h"
#include "base/PelUtils.h"
#include "base/RegistrySettings.h"
#include "base/SettingRows.h"
#include "gui/root/setup/SetupChecks.h"
#include "gui/toolkit/FileDialog.h"
#include "resources/DialogsResources.h"

namespace Gui
{
namespace
{
using SetupChecks::check;
using SetupChecks::isChecked;

const size_t DEFAULT_BANK_MAX_LENGTH = 2259;
}  // namespace

void GeneralDialog::initialize(HWND hwnd)
{
    // These two boxes are hidden, not disabled, when not offered; their state is still set and
    // read below.
    ShowWindow(GetDlgItem(hwnd, IDC_SETUP_ALWAYS_ON_TOP), showAlwaysOnTop ? SW_SHOW : SW_HIDE);
    ShowWindow(GetDlgItem(hwnd, IDC_SETUP_METALLIC_BORDER), showMetallicBorder ? SW_SHOW : SW_HIDE);
    // Kept so accept and post can tell whether the user changed the path.
    defaultBank = settings.getDefaultBank();
    SetDlgItemTextA(hwnd, IDC_SETUP_DEFAULT_BANK, defaultBank.c_str());
    SetDlgItemInt(hwnd, IDC_SETUP_MOUSE_SENSITIVITY, static_cast<UINT>(settings.getMouseSensitivity()),
                  FALSE);
    check(hwnd, IDC_SETUP_DOCK_TO_BOTTOM_EDGE, settings.getDockToBottomEdge());
    check(hwnd, IDC_SETUP_ALWAYS_ON_TOP, settings.getAlwaysOnTop());
    check(hwnd, IDC_SETUP_METALLIC_BORDER, settings.getUseSkinBorder());
    check(hwnd, IDC_SETUP_CLICK_ZONE_TRANSPOSE, settings.getClickZoneChannelTranspose());
}

void GeneralDialog::command(HWND hwnd, WORD id, WORD code)
{
    if (id != IDC_SETUP_BROWSE_BANK || code != BN_CLICKED)
        return;
    FileDialog dialog;
    dialog.owner = hwnd;
    dialog.filter = "Bank Files|*.bnk";
    dialog.defaultExtension = "bnk";
    // An empty result leaves the field's text as it was.
    const std::string path = dialog.open();
    if (!path.empty())
        SetDlgItemTextA(hwnd, IDC_SETUP_DEFAULT_BANK, path.c_str());
}

bool GeneralDialog::accept(HWND hwnd)
{
    // A sensitivity of 0 would divide every drag by zero: refused like an invalid buffer size.
    BOOL read = FALSE;
    // read is FALSE when the text is not an unsigned number. The range comes from the setting's
    // row, e.g. typed 0 against a row minimum of 1 is refused.
    const UINT typed = GetDlgItemInt(hwnd, IDC_SETUP_MOUSE_SENSITIVITY, &read, FALSE);
    const Backend::SettingRow& row = Backend::rowOf(Backend::Setting::MOUSE_SENSITIVITY);
    if (!read || typed < static_cast<UINT>(row.min) || typed > static_cast<UINT>(row.max))
    {
        Backend::PelUtils::showMessageBox(hwnd, "Mouse sensitivity must be 1 or more", "Invalid Entry",
                                          MB_OK);
        return false;
    }
    char path[DEFAULT_BANK_MAX_LENGTH + 1] = {};
    // Longer text is cut to fit, and the zeroed buffer keeps it terminated.
    GetDlgItemTextA(hwnd, IDC_SETUP_DEFAULT_BANK, path, sizeof path);
    bank = path;
    // A blank one stands for the program's own default bank, which the core takes at the next start.
    if (bank != defaultBank && !CppLib::isBlank(bank) && !Backend::Bank::isBankFile(bank))
    {
        Backend::PelUtils::showMessageBox(
            hwnd,
            "Default bank \"" + bank + "\" cannot be read as a bank: the file is missing or holds no bank",
            "Invalid Entry", MB_OK);
        return false;
    }
    sensitivity = static_cast<int>(typed);
    dockToBottomEdge = isChecked(hwnd, IDC_SETUP_DOCK_TO_BOTTOM_EDGE);
    alwaysOnTop = isChecked(hwnd, IDC_SETUP_ALWAYS_ON_TOP);
    useSkinBorder = isChecked(hwnd, IDC_SETUP_METALLIC_BORDER);
    clickZoneTranspose = isChecked(hwnd, IDC_SETUP_CLICK_ZONE_TRANSPOSE);
    return true;
}

void GeneralDialog::post()
{
    // Only a changed path is posted, since posting makes the core load that bank at once.
    if (bank != defaultBank)
        posts.postSetDefaultBank(bank);
    posts.postSetMouseSensitivity(sensitivity);
    posts.postSetDockToBottomEdge(dockToBottomEdge);
    posts.postSetAlwaysOnTop(alwaysOnTop);
    posts.postSetUseSkinBorder(useSkinBorder);
    posts.postSetClickZoneChannelTranspose(clickZoneTranspose);
}
}  // namespace Gui
