/*
 * Wraps the four edges of a Win32 RECT, converting both ways, moving from screen to client
 * coordinates and comparing edge by edge.
 */
#include "base/Rect.h"

namespace WindowsLib
{
Rect::Rect(int leftEdge, int topEdge, int rightEdge, int bottomEdge)
    : left(leftEdge)
    , top(topEdge)
    , right(rightEdge)
    , bottom(bottomEdge)
{
}

Rect::Rect(const RECT& rect)
    : Rect(rect.left, rect.top, rect.right, rect.bottom)
{
}

RECT Rect::toRECT() const
{
    return RECT{left, top, right, bottom};
}

void Rect::screenToClient(HWND window)
{
    POINT corner{left, top};
    // A failed conversion leaves the corner, and so the rectangle, unchanged.
    if (!ScreenToClient(window, &corner))
        return;
    // Only the top-left corner is converted; its shift moves all four edges, so corner (100,50)
    // mapped to (20,10) turns right 300 into 220.
    const int dx = corner.x - left;
    const int dy = corner.y - top;
    left += dx;
    right += dx;
    top += dy;
    bottom += dy;
}

bool Rect::operator==(const Rect& other) const
{
    return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
}
}  // namespace WindowsLib
