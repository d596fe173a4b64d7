#pragma once

#include "base/UniqueHandle.h"
#include "base/Win32.h"

// The notification-area icon of the frame, its four state icons and its menu.
class TrayIcon
{
  public:
    static const UINT ICON_ID = 0;

    explicit TrayIcon(HINSTANCE instance);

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
    WindowsLib::UniqueIcon idleIcon;
    WindowsLib::UniqueIcon midiThruIcon;
    WindowsLib::UniqueIcon globalKeyboardIcon;
    WindowsLib::UniqueIcon bothIcon;
    WindowsLib::UniqueMenu menu;
    // The first submenu of the menu resource, owned by it.
    HMENU trayMenu;
};
