/*
 * Implements the shared field helpers on Win32 dialog items, each looking up the item by id with
 * GetDlgItem. setTextByCode, showItem, setHelp, itemRect and moveItem do nothing, or return an
 * empty rectangle, when the dialog has no such item.
 */
#include "gui/screens/functionsettings/SettingsDialogFields.h"

#include "gui/toolkit/Skinner.h"
#include "gui/toolkit/WindowProperties.h"
#include "gui/toolkit/WindowText.h"

namespace Gui::FunctionSettingsWindow::SettingsDialogFields
{
void setTextByCode(HWND dialog, int itemId, const std::string& text)
{
    const HWND item = GetDlgItem(dialog, itemId);
    if (item == nullptr)
        return;
    // Set before SetWindowTextA and cleared right after it, so only the change notification of
    // this write sees the flag.
    WindowProperties::setFlag(item, "MYSET", true);
    SetWindowTextA(item, text.c_str());
    WindowProperties::setFlag(item, "MYSET", false);
}

void setIntByCode(HWND dialog, int itemId, int value)
{
    setTextByCode(dialog, itemId, std::to_string(value));
}

void showItem(HWND dialog, int itemId, bool visible)
{
    if (const HWND item = GetDlgItem(dialog, itemId))
        ShowWindow(item, visible ? SW_SHOW : SW_HIDE);
}

void markMixed(HWND dialog, int itemId, bool mixed)
{
    Skinner::indicateInvalidValue(dialog, itemId, mixed);
    // Cleared so that a leftover flag does not make the user's next change look code-made.
    WindowProperties::setFlag(GetDlgItem(dialog, itemId), "MYSET", false);
}

void clearMark(HWND dialog, int itemId)
{
    Skinner::setGrayText(dialog, itemId, false, true);
}

void setHelp(HWND dialog, int itemId, int helpId)
{
    if (const HWND item = GetDlgItem(dialog, itemId))
        WindowProperties::setInt(item, "HELP", helpId);
}

RelativeFixedValue readRelativeFixedValue(HWND dialog, int itemId)
{
    return RelativeFixedValue(WindowText::getDlgItemTextAsString(dialog, itemId));
}

RECT itemRect(HWND dialog, int itemId)
{
    RECT rect = {};
    const HWND item = GetDlgItem(dialog, itemId);
    if (item == nullptr)
        return rect;
    GetWindowRect(item, &rect);
    // Two POINTs are the top-left and bottom-right corners, both mapped from screen to dialog
    // client coordinates.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void moveItem(HWND dialog, int itemId, int x, int y)
{
    if (const HWND item = GetDlgItem(dialog, itemId))
        SetWindowPos(item, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
}  // namespace Gui::FunctionSettingsWindow::SettingsDialogFields
