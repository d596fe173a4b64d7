#pragma once

#include "base/Win32.h"

namespace WindowsLib
{
// A DC of a window from GetDC, GetWindowDC or GetDCEx, given back with ReleaseDC.
class WindowDc
{
  public:
    // The client area's DC.
    explicit WindowDc(HWND hwnd)
        : window(hwnd)
        , dc(GetDC(hwnd))
    {
    }
    // GetDCEx; with DCX_INTERSECTRGN or DCX_EXCLUDERGN the region belongs to the DC from then on.
    WindowDc(HWND hwnd, HRGN clip, DWORD flags)
        : window(hwnd)
        , dc(GetDCEx(hwnd, clip, flags))
    {
    }
    ~WindowDc()
    {
        if (dc != nullptr)
            ReleaseDC(window, dc);
    }

    // The whole window's DC, frame included.
    static WindowDc whole(HWND hwnd) { return WindowDc(hwnd, GetWindowDC(hwnd)); }

    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    WindowDc(WindowDc&& other) noexcept
        : window(other.window)
        , dc(other.dc)
    {
        other.dc = nullptr;
    }
    WindowDc& operator=(WindowDc&&) = delete;

    HDC get() const { return dc; }
    explicit operator bool() const { return dc != nullptr; }

  private:
    WindowDc(HWND hwnd, HDC taken)
        : window(hwnd)
        , dc(taken)
    {
    }

    HWND window;
    HDC dc;
};
}  // namespace WindowsLib
