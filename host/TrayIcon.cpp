/*
 * Loads four 16x16 state icons and the tray menu from resources. It adds, updates and removes one
 * notification-area icon through Shell_NotifyIconA, and each call names that icon by the window
 * and ICON_ID, which makeData fills in. showMenu sets the menu's text and check marks from the
 * current state each time before it shows the menu.
 */
#include "TrayIcon.h"

#include "resources/HostResources.h"

#include <shellapi.h>

namespace
{
const char* const TIP = "Pelkora 3";

HICON loadIcon(HINSTANCE instance, int resource)
{
    // The icon is loaded at a fixed 16x16 size.
    return static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(resource), IMAGE_ICON, 16, 16, 0));
}

NOTIFYICONDATAA makeData(HWND window)
{
    // Each call starts from zeroed data, so the shell reads only the fields that the caller's
    // uFlags name.
    NOTIFYICONDATAA data = {};
    data.cbSize = sizeof data;
    data.hWnd = window;
    data.uID = TrayIcon::ICON_ID;
    return data;
}
}  // namespace

TrayIcon::TrayIcon(HINSTANCE instance)
    : idleIcon(loadIcon(instance, IDI_IDLE))
    , midiThruIcon(loadIcon(instance, IDI_MIDI_THRU))
    , globalKeyboardIcon(loadIcon(instance, IDI_GLOBAL_KEYBOARD))
    , bothIcon(loadIcon(instance, IDI_BOTH))
    , menu(LoadMenuA(instance, MAKEINTRESOURCEA(IDR_TRAY_MENU)))
    , trayMenu(menu ? GetSubMenu(menu.get(), 0) : nullptr)
{
}

HICON TrayIcon::iconFor(bool midiThru, bool globalKeyboard) const
{
    if (midiThru && globalKeyboard)
        return bothIcon.get();
    if (midiThru)
        return midiThruIcon.get();
    if (globalKeyboard)
        return globalKeyboardIcon.get();
    return idleIcon.get();
}

bool TrayIcon::add(HWND window, UINT callbackMessage, bool midiThru, bool globalKeyboard)
{
    NOTIFYICONDATAA data = makeData(window);
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = callbackMessage;
    data.hIcon = iconFor(midiThru, globalKeyboard);
    // lstrcpynA cuts the tip to szTip's size and always ends it with a terminator.
    lstrcpynA(data.szTip, TIP, sizeof data.szTip);
    return Shell_NotifyIconA(NIM_ADD, &data) != FALSE;
}

bool TrayIcon::modify(HWND window, bool midiThru, bool globalKeyboard)
{
    NOTIFYICONDATAA data = makeData(window);
    data.uFlags = NIF_ICON;
    data.hIcon = iconFor(midiThru, globalKeyboard);
    return Shell_NotifyIconA(NIM_MODIFY, &data) != FALSE;
}

bool TrayIcon::remove(HWND window)
{
    NOTIFYICONDATAA data = makeData(window);
    return Shell_NotifyIconA(NIM_DELETE, &data) != FALSE;
}

void TrayIcon::showMenu(HWND window, POINT at, bool frameVisible, bool midiThru, bool globalKeyboard)
{
    if (trayMenu == nullptr)
        return;
    // The item keeps its command id; only its text follows whether the frame is visible.
    ModifyMenuA(trayMenu, ID_TRAY_RESTORE, MF_BYCOMMAND | MF_STRING, ID_TRAY_RESTORE,
                frameVisible ? "Hide Pelkora 3" : "Restore Pelkora 3");
    CheckMenuItem(trayMenu, ID_TRAY_MIDI_THRU, MF_BYCOMMAND | (midiThru ? MF_CHECKED : MF_UNCHECKED));
    CheckMenuItem(trayMenu, ID_TRAY_GLOBAL_KEYBOARD,
                  MF_BYCOMMAND | (globalKeyboard ? MF_CHECKED : MF_UNCHECKED));
    // The window is brought forward before the popup is shown, together with the WM_NULL below, so
    // the menu closes normally.
    SetForegroundWindow(window);
    TrackPopupMenu(trayMenu, TPM_RIGHTALIGN | TPM_BOTTOMALIGN, at.x, at.y, 0, window, nullptr);
    // Without it the menu may not close when the user clicks elsewhere.
    PostMessageA(window, WM_NULL, 0, 0);
}
