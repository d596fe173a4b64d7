#pragma once

#include "base/Win32.h"

namespace Gui
{
// The rows of a strips control, one every rowHeight pixels from y = 0: which rows a rectangle of the control
// meets, and the part of the control that lies on the screen. A control that paints and makes child windows
// only for those rows costs the same however many strips it holds.
class StripRows
{
  public:
    // The rows from first to last; none when last < first.
    struct Range
    {
        int first;
        int last;

        bool empty() const { return last < first; }
    };

    explicit StripRows(int height)
        : rowHeight(height)
    {
    }

    // The rows among count whose band, from bandTop to bandBottom pixels below the row's top (both
    // included), meets the rectangle's rows from top to bottom (both included).
    Range meeting(int top, int bottom, int bandTop, int bandBottom, int count) const;

    // The part of the window's client area on the screen, in client coordinates; empty when none is.
    static RECT onScreen(HWND window);

  private:
    int rowHeight;
};
}  // namespace Gui
