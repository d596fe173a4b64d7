#pragma once

#include "base/Win32.h"

namespace Gui
{
class GdiManager;

// Paints the standard controls that a Skinner took over, and the owner-drawn popup menus, in the GUI's
// palette. Each control's look comes from its window properties; the painter holds only the palette.
class ControlPainter
{
  public:
    static constexpr int MENUGAP = 5;
    // The flag of a trackbar that stands in a data-selected cell: painted on the selected-cell colour.
    static constexpr char SELECTED_CELL[] = "SELECTEDCELL";

    explicit ControlPainter(const GdiManager& gdi);

    // The window's rectangle, non-client area included, with its top left at (0, 0).
    static RECT windowRectAtOrigin(HWND window);
    // A menu window's edge in black: the whole band around its client area, one pixel at least.
    static void frameMenu(HWND menu, HDC dc);

    // The text and background colours of a label or an edit; answers with the background brush.
    LRESULT handleCtlColor(HWND control, HDC dc, bool edit) const;
    void eraseBackground(HWND window, HDC dc) const;
    // The frame of a bordered child window; false for any other window.
    bool handleNCPaint(HWND hwnd) const;
    bool handleDrawButtonItem(HWND hwnd, const DRAWITEMSTRUCT& item) const;
    bool handleDrawMenuItem(HWND hwnd, const DRAWITEMSTRUCT& item) const;
    bool handleMeasureMenuItem(HWND hwnd, MEASUREITEMSTRUCT& item) const;
    void paintEditFrame(HWND edit) const;
    void handlePaintTrackbar(HWND hwnd) const;

  private:
    const GdiManager* palette;
};
}  // namespace Gui
