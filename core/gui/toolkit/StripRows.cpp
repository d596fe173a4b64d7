/*
 * Works out which fixed-height rows of a strips control meet a pixel span, by solving the row test
 * for i with floor division. It also finds the part of a window's client area that lies on the
 * virtual screen, in screen coordinates, and maps it back to client coordinates.
 */
#include "gui/toolkit/StripRows.h"

#include <algorithm>

namespace Gui
{
namespace
{
// Rounds down also below zero.
int floorDiv(int value, int divisor)
{
    // Plain division truncates toward zero. For a negative value this takes the ceiling of the
    // magnitude and negates it, so floorDiv(-5, 20) is -1, not 0.
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}
}  // namespace

StripRows::Range StripRows::meeting(int top, int bottom, int bandTop, int bandBottom, int count) const
{
    // Row i meets when i * h + bandTop <= bottom and i * h + bandBottom >= top.
    const int first = std::max(0, floorDiv(top - bandBottom + rowHeight - 1, rowHeight));
    // With count 0, last becomes -1, so the range is empty.
    const int last = std::min(count - 1, floorDiv(bottom - bandTop, rowHeight));
    return Range{first, last};
}

RECT StripRows::onScreen(HWND window)
{
    RECT client = {};
    if (window == nullptr || !GetClientRect(window, &client))
        return RECT{};
    // The virtual screen can start at negative coordinates, so the test runs in screen space.
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const RECT screen = {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                         top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    RECT shown = {};
    if (!IntersectRect(&shown, &client, &screen))
        return RECT{};
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&shown), 2);
    return shown;
}
}  // namespace Gui
