/*
 * Draws controls and owner-drawn menu items in the colours and fonts of the given GdiManager. It
 * picks among them by flags set as window properties, such as GRAYTEXT, TEXT, CHECKED, SELECTED
 * and COLOR, and by the item state that Windows passes in. The handlers return whether they
 * painted, so a caller can fall back to default drawing on false. Menu items are measured and
 * drawn with the same font rule, so the measured widths fit the text.
 */
#include "gui/toolkit/ControlPainter.h"

#include "base/PaintDc.h"
#include "base/SelectedObject.h"
#include "base/WindowDc.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/PopupMenu.h"
#include "gui/toolkit/WindowProperties.h"
#include "gui/toolkit/WindowText.h"

#include <algorithm>
#include <string>

namespace Gui
{
using WindowProperties::hasFlag;

namespace
{
void fillRect(HDC dc, int left, int top, int right, int bottom, HBRUSH brush)
{
    const RECT rect = {left, top, right, bottom};
    FillRect(dc, &rect, brush);
}

// A one-pixel frame just inside the rectangle.
void frame(HDC dc, const RECT& rect, HBRUSH brush)
{
    // The top and bottom strips span the full width and the sides the full height, so each corner
    // pixel is filled twice.
    fillRect(dc, rect.left, rect.top, rect.right, rect.top + 1, brush);
    fillRect(dc, rect.left, rect.bottom - 1, rect.right, rect.bottom, brush);
    fillRect(dc, rect.left, rect.top, rect.left + 1, rect.bottom, brush);
    fillRect(dc, rect.right - 1, rect.top, rect.right, rect.bottom, brush);
}
}  // namespace

ControlPainter::ControlPainter(const GdiManager& gdi)
    : palette(&gdi)
{
}

RECT ControlPainter::windowRectAtOrigin(HWND window)
{
    RECT bounds = {};
    GetWindowRect(window, &bounds);
    // For example, a window at (100, 50)-(180, 70) in screen coordinates gives (0, 0, 80, 20).
    return RECT{0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top};
}

void ControlPainter::frameMenu(HWND menu, HDC dc)
{
    const auto black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    RECT edge = windowRectAtOrigin(menu);
    RECT client = {};
    GetClientRect(menu, &client);
    // The client rectangle is mapped to screen coordinates, so its offsets from the window
    // rectangle give the border's thickness.
    MapWindowPoints(menu, nullptr, reinterpret_cast<POINT*>(&client), 2);
    RECT bounds = {};
    GetWindowRect(menu, &bounds);
    // The band is the thicker of the left and top offsets, at least 1 (written 1L because RECT
    // fields are LONG). With a client area 3 pixels in, three nested frames are drawn, each one
    // pixel inside the last.
    const int band = std::max(1L, std::max(client.left - bounds.left, client.top - bounds.top));
    for (int i = 0; i < band; ++i)
    {
        frame(dc, edge, black);
        InflateRect(&edge, -1, -1);
    }
}

LRESULT ControlPainter::handleCtlColor(HWND control, HDC dc, bool edit) const
{
    const GdiManager& gdi = *palette;
    COLORREF text = gdi.getLabelBrush().getColor();
    // A GRAYTEXT control, or a disabled non-edit, gets the disabled colour first. Next, edits and
    // TEXT-flagged controls get the text colour, and any other control keeps the label colour.
    // DISABLED is ignored for edits.
    if (hasFlag(control, "GRAYTEXT") || (!edit && hasFlag(control, "DISABLED")))
        text = gdi.getLabelDisabledBrush().getColor();
    else if (edit || hasFlag(control, "TEXT"))
        text = gdi.getTextBrush().getColor();
    SetTextColor(dc, text);
    SetBkColor(dc, gdi.getBackroundBrush().getColor());
    // The brush handle is returned as the LRESULT, which is what a WM_CTLCOLOR handler hands to
    // Windows to paint the background.
    return reinterpret_cast<LRESULT>(gdi.getBackroundBrush().getHandle());
}

void ControlPainter::eraseBackground(HWND window, HDC dc) const
{
    RECT client = {};
    GetClientRect(window, &client);
    FillRect(dc, &client, palette->getBackroundBrush().getHandle());
}

bool ControlPainter::handleNCPaint(HWND hwnd) const
{
    const LONG_PTR style = GetWindowLongPtrA(hwnd, GWL_STYLE);
    if ((style & WS_BORDER) == 0 || (style & WS_CHILD) == 0)
        return false;
    const WindowsLib::WindowDc dc = WindowsLib::WindowDc::whole(hwnd);
    if (!dc)
        return true;
    frame(dc.get(), windowRectAtOrigin(hwnd), palette->getPanelBorderBrush().getHandle());
    return true;
}

bool ControlPainter::handleDrawButtonItem(HWND hwnd, const DRAWITEMSTRUCT& item) const
{
    // A focus-only change is left to the caller, so no focus mark is drawn here.
    if (item.itemAction == ODA_FOCUS)
        return false;
    const GdiManager& gdi = *palette;
    HBRUSH brush = gdi.getUnselectedButtonBrush().getHandle();
    COLORREF fill = gdi.getUnselectedButtonBrush().getColor();
    // A COLOR property holding a Brush pointer overrides everything else. Next come disabled or
    // GRAYTEXT, then pressed or CHECKED; otherwise the unselected colour is used.
    if (const auto* colour = static_cast<const WindowsLib::Brush*>(GetPropA(hwnd, "COLOR")))
    {
        brush = colour->getHandle();
        fill = colour->getColor();
    }
    else if ((item.itemState & ODS_DISABLED) != 0 || hasFlag(hwnd, "GRAYTEXT"))
    {
        brush = gdi.getDisabledButtonBrush().getHandle();
        fill = gdi.getDisabledButtonBrush().getColor();
    }
    else if ((item.itemState & ODS_SELECTED) != 0 || hasFlag(hwnd, "CHECKED"))
    {
        brush = gdi.getSelectedButtonBrush().getHandle();
        fill = gdi.getSelectedButtonBrush().getColor();
    }
    FillRect(item.hDC, &item.rcItem, brush);
    const std::string text = WindowText::getWindowTextUpTo(hwnd, 199);
    SetBkMode(item.hDC, TRANSPARENT);
    SetBkColor(item.hDC, fill);
    SetTextColor(item.hDC,
                 hasFlag(hwnd, "SELECTED") ? gdi.getSelectedButtonBrush().getColor() : GdiManager::BLACK);
    RECT textRect = item.rcItem;
    // On buttons 15 pixels high or less, a lone minus or plus is drawn one pixel higher.
    if (textRect.bottom - textRect.top <= 15 && (text == "-" || text == "+"))
        OffsetRect(&textRect, 0, -1);
    // The button's own font, as WM_GETFONT reports it, is selected for the text.
    const auto font = reinterpret_cast<HGDIOBJ>(SendMessageA(hwnd, WM_GETFONT, 0, 0));
    const WindowsLib::SelectedObject selected(item.hDC, font);
    DrawTextA(item.hDC, text.c_str(), -1, &textRect, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    return true;
}

bool ControlPainter::handleDrawMenuItem(HWND, const DRAWITEMSTRUCT& item) const
{
    // itemData holds a pointer to the PopupMenu item; items without one are left to the caller.
    const auto* record = reinterpret_cast<const PopupMenu::Item*>(item.itemData);
    if (record == nullptr)
        return false;
    const GdiManager& gdi = *palette;
    const WindowsLib::Brush* brush = &gdi.getUnselectedButtonBrush();
    if ((item.itemState & (ODS_DISABLED | ODS_GRAYED)) != 0)
        brush = &gdi.getDisabledButtonBrush();
    else if ((item.itemState & ODS_SELECTED) != 0)
        brush = &gdi.getSelectedButtonBrush();
    FillRect(item.hDC, &item.rcItem, brush->getHandle());
    SetBkColor(item.hDC, brush->getColor());
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GdiManager::BLACK);
    // Checked items use font 7 and the rest use font 9, the same rule handleMeasureMenuItem
    // measures with, so the text fits the measured width.
    const WindowsLib::SelectedObject font(item.hDC, record->checked ? gdi.getFont7().getHandle()
                                                                    : gdi.getFont9().getHandle());
    RECT textRect = item.rcItem;
    // The text starts MENUGAP pixels in from the item's left edge.
    textRect.left += MENUGAP;
    DrawTextA(item.hDC, record->text.c_str(), -1, &textRect, DT_SINGLELINE | DT_VCENTER);
    return true;
}

bool ControlPainter::handleMeasureMenuItem(HWND hwnd, MEASUREITEMSTRUCT& item) const
{
    const auto* record = reinterpret_cast<const PopupMenu::Item*>(item.itemData);
    if (item.CtlType != ODT_MENU || record == nullptr)
        return false;
    const GdiManager& gdi = *palette;
    const WindowsLib::WindowDc dc(hwnd);
    if (!dc)
        return false;
    const WindowsLib::SelectedObject font(dc.get(), record->checked ? gdi.getFont7().getHandle()
                                                                    : gdi.getFont9().getHandle());
    SIZE extent = {};
    GetTextExtentPoint32A(dc.get(), record->text.c_str(), static_cast<int>(record->text.size()), &extent);
    // The item gets room for the text plus the left gap in width and 3 extra pixels in height. For
    // example, a 40x13 text gives a 45x16 item.
    item.itemWidth = static_cast<UINT>(extent.cx + MENUGAP);
    item.itemHeight = static_cast<UINT>(extent.cy + 3);
    return true;
}

void ControlPainter::paintEditFrame(HWND edit) const
{
    const WindowsLib::WindowDc dc(edit, nullptr, DCX_WINDOW | DCX_CACHE | DCX_CLIPSIBLINGS);
    if (!dc)
        return;
    const GdiManager& gdi = *palette;
    const RECT outer = windowRectAtOrigin(edit);
    const bool enabled = IsWindowEnabled(edit) != FALSE;
    // The outermost ring uses the control-border colour, or its disabled variant when the edit is
    // disabled; the ring one pixel further in is painted in the background colour.
    frame(dc.get(), outer,
          enabled ? gdi.getControlBorderBrush().getHandle()
                  : gdi.getControlBorderDisabledBrush().getHandle());
    const RECT inner = {outer.left + 1, outer.top + 1, outer.right - 1, outer.bottom - 1};
    frame(dc.get(), inner, gdi.getBackroundBrush().getHandle());
}

void ControlPainter::handlePaintTrackbar(HWND hwnd) const
{
    const WindowsLib::PaintDc dc(hwnd);
    if (!dc)
        return;
    const GdiManager& gdi = *palette;
    RECT client = {};
    GetClientRect(hwnd, &client);
    const WindowsLib::Brush& background =
        hasFlag(hwnd, SELECTED_CELL) ? gdi.getSelectedCellBrush() : gdi.getBackroundBrush();
    FillRect(dc.get(), &client, background.getHandle());
    RECT channel = {};
    RECT thumb = {};
    SendMessageA(hwnd, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
    SendMessageA(hwnd, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    // transposed means the channel is wider than it is tall; for a vertical trackbar this is how
    // Windows reports it.
    const bool transposed = channel.right - channel.left > channel.bottom - channel.top;
    if ((GetWindowLongPtrA(hwnd, GWL_STYLE) & TBS_VERT) != 0 && transposed)
    {
        // A vertical trackbar of Windows reports its channel transposed (Wine's reports it upright).
        const int thickness = channel.bottom - channel.top;
        const int thumbWidth = thumb.right - thumb.left;
        const int thumbHeight = thumb.bottom - thumb.top;
        RECT painted = {};
        // The channel is rebuilt upright, centred on the thumb and as thick as the reported
        // height. For example, channel (8, 10)-(108, 14) and thumb (5, 40)-(25, 50) give thickness
        // 4 and left 5 + 10 - 2 = 13, so the painted channel is (13, 15)-(17, 105).
        painted.left = thumb.left + thumbWidth / 2 - thickness / 2;
        painted.right = painted.left + thickness;
        painted.top = channel.top + thumbHeight / 2;
        painted.bottom = (channel.right - channel.left) + thumbHeight / 2;
        channel = painted;
    }
    // The thumb is filled after the channel, so it covers the part of the channel beneath it.
    FillRect(dc.get(), &channel, gdi.getUnusedButtonBrush().getHandle());
    FillRect(dc.get(), &thumb, gdi.getSelectedButtonBrush().getHandle());
}
}  // namespace Gui
