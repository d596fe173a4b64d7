/*
 * Wraps one Win32 paint cycle: BeginPaint runs when the object is built and EndPaint when it is
 * destroyed. Copying is deleted, so each BeginPaint gets exactly one EndPaint.
 */
#pragma once

#include "base/Win32.h"

namespace WindowsLib
{
// BeginPaint in the constructor, EndPaint in the destructor.
class PaintDc
{
  public:
    explicit PaintDc(HWND hwnd)
        : window(hwnd)
        , dc(BeginPaint(hwnd, &paint))
    {
    }
    ~PaintDc() { EndPaint(window, &paint); }

    PaintDc(const PaintDc&) = delete;
    PaintDc& operator=(const PaintDc&) = delete;

    HDC get() const { return dc; }
    explicit operator bool() const { return dc != nullptr; }
    const RECT& getPaintRect() const { return paint.rcPaint; }

  private:
    HWND window;
    PAINTSTRUCT paint = {};
    // Declared after paint, so paint is zero-filled before BeginPaint writes into it. Reordering
    // these members would wipe what BeginPaint filled in.
    HDC dc;
};
}  // namespace WindowsLib
