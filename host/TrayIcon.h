#pragma once

#include "base/Win32.h"

// The notification-area icon of the frame, its four state icons and its menu.
class TrayIcon
{
  public:
    static const UINT ICON_ID = 0;

    explicit TrayIcon(HINSTANCE instance);
    ~TrayIcon();

    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    // The icon for the state: both lamps, MIDI thru only, the global keyboard only, or none.
    HICON iconFor(bool midiThru, bool globalKeyboard) const;

    bool add(HWND window, UINT callbackMessage, bool midiThru, bool globalKeyboard);
    // Replaces the icon only.
    bool modify(HWND window, bool midiThru, bool globalKeyboard);
    bool remove(HWND window);

    // Shows the menu at the point, its bottom-right corner there; a chosen command reaches the window as
    // WM_COMMAND.
    void showMenu(HWND window, POINT at, bool frameVisible, bool midiThru, bool globalKeyboard);

  private:
    HICON idleIcon;
    HICON midiThruIcon;
    HICON globalKeyboardIcon;
    HICON bothIcon;
    HMENU menu;
    // The first submenu of the menu resource.
    HMENU trayMenu;
};
