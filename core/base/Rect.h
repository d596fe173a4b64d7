#pragma once

#include "base/Win32.h"

namespace WindowsLib
{
// A rectangle stored as its four edges; the settings keep it as these 16 bytes.
class Rect
{
  public:
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    Rect() = default;
    Rect(int leftEdge, int topEdge, int rightEdge, int bottomEdge);
    explicit Rect(const RECT& rect);

    RECT toRECT() const;
    int getWidth() const { return right - left; }
    int getHeight() const { return bottom - top; }

    // Moves the rectangle from screen to the window's client coordinates, keeping its size.
    void screenToClient(HWND window);

    bool operator==(const Rect& other) const;
    bool operator!=(const Rect& other) const { return !(*this == other); }
};

static_assert(sizeof(Rect) == 16, "the registry keeps a Rect as four 32-bit values");
}  // namespace WindowsLib
