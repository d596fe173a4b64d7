/*
 * Draws and hit-tests the layer strips as a Win32 child control. The strip vector is the one state
 * that painting, hit tests and the selection methods share, and each mutator ends by resizing,
 * re-evaluating solo mode or invalidating so that the window follows it. Horizontal placement
 * comes from keyRect, which asks the injected key-rectangle source first and otherwise spreads 128
 * notes evenly over the width right of the boxes. Vertical placement is fixed at ROW_HEIGHT per
 * row. Mouse presses become parent notifications in handleButtonDown, and paint visits only the
 * rows that the update rectangle reaches.
 */
#include "gui/screens/layers/LayerCtl.h"

#include "base/PaintDc.h"
#include "base/PelGuiIF.h"
#include "base/SelectedObject.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/WidgetMessages.h"

#include <algorithm>

namespace Gui::Layers
{
const char* const LayerCtl::WINDOW_CLASS = "PELLayerCtlClass_Quenby2008";

namespace
{
// Strip notes are signed chars and may read back negative, so clamping keeps keyRect's arithmetic
// inside the keyboard; for example, -56 becomes 0.
int clampNote(int note)
{
    return std::min(127, std::max(0, note));
}
}  // namespace

LayerCtl::LayerCtl(PelGuiIF& pelGui, Listener& soloListener, Button& soloModeButton)
    : gui(&pelGui)
    , listener(&soloListener)
    , soloButton(&soloModeButton)
{
}

// The window starts with zero height, and updateHeight sizes it from the strip count. The HELP
// property carries HELP_ID for the help display that WM_NCHITTEST triggers.
void LayerCtl::create(HINSTANCE instance, HWND parent)
{
    registerWindowClass<WINDOW_PROPERTY>(instance, WINDOW_CLASS);
    const HWND window = createWindow(0, WINDOW_CLASS, "", WS_CHILD | WS_VISIBLE, 6, 25, WIDTH, 0, parent,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(CONTROL_ID)), instance);
    if (window != nullptr)
        SetPropA(window, "HELP", reinterpret_cast<HANDLE>(static_cast<INT_PTR>(HELP_ID)));
}

void LayerCtl::setStrip(int index, char minNote, char maxNote, bool mute, bool solo, const std::string& text)
{
    Strip strip;
    strip.minNote = static_cast<signed char>(minNote);
    strip.maxNote = static_cast<signed char>(maxNote);
    strip.mute = mute;
    strip.solo = solo;
    strip.text = text;
    // Any index outside the strips appends, so negative and too-large indices both land at the
    // end. The new strip's selection flags keep their false defaults.
    if (index < 0 || index >= getStripCount())
        strips.push_back(strip);
    else
        strips.insert(strips.begin() + index, strip);
    // updateSoloMode can only switch solo mode on, so adding a soloed strip turns it on.
    updateHeight();
    updateSoloMode();
    invalidate(0);
}

void LayerCtl::setStrips(std::vector<Strip> all)
{
    strips = std::move(all);
    updateHeight();
    updateSoloMode();
    invalidate(0);
}

void LayerCtl::removeStrip(int index)
{
    // An index outside the strips is ignored.
    if (index < 0 || index >= getStripCount())
        return;
    strips.erase(strips.begin() + index);
    updateHeight();
}

void LayerCtl::updateHeight()
{
    // Before create, strips are only stored and there is no window to size.
    if (getWindow() == nullptr)
        return;
    // Rows are ROW_HEIGHT apart with the last pixel line dropped, so 3 strips give 16 * 3 - 1 =
    // 47. With no strips the height is 0.
    const int height = strips.empty() ? 0 : ROW_HEIGHT * getStripCount() - 1;
    SetWindowPos(getWindow(), nullptr, 0, 0, WIDTH, height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS);
}

void LayerCtl::invalidate(int code)
{
    if (getWindow() == nullptr)
        return;
    if (code == 0)
    {
        InvalidateRect(getWindow(), nullptr, TRUE);
    }
    else
    {
        // Code 3 selects row 2 and its full-keyboard row rectangle, and code -3 selects box 2.
        // Inflating by 2 pixels covers the frames that paint draws around strips.
        const int row = code > 0 ? code - 1 : -code - 1;
        RECT rect = code > 0 ? rowRect(row) : getBoxRect(row);
        InflateRect(&rect, 2, 2);
        InvalidateRect(getWindow(), &rect, TRUE);
    }
    // UpdateWindow repaints the invalidated area at once instead of waiting for a queued WM_PAINT.
    UpdateWindow(getWindow());
}

bool LayerCtl::isMultipleSelected(int kind) const
{
    // This is true only for two or more strips flagged in the given selection kind.
    return std::count_if(strips.begin(), strips.end(), [kind](const Strip& s) { return flagOf(s, kind); }) >
           1;
}

void LayerCtl::updateSoloMode()
{
    // With nothing soloed it returns without touching soloMode, so clearing the last solo leaves
    // solo mode on until setSoloMode(false).
    if (std::none_of(strips.begin(), strips.end(), [](const Strip& s) { return s.solo; }))
        return;
    soloMode = true;
    soloButton->setCheckedState(true);
    invalidate(0);
}

void LayerCtl::setSoloMode(bool on)
{
    // The listener hears of the switch-off while soloMode still reads true. Switching on notifies
    // no one.
    if (!on)
        listener->soloModeOff();
    soloMode = on;
    soloButton->setCheckedState(on);
    invalidate(0);
}

LayerCtl::Strip* LayerCtl::getStrip(int index)
{
    return index >= 0 && index < getStripCount() ? &strips[static_cast<size_t>(index)] : nullptr;
}

const LayerCtl::Strip* LayerCtl::getStrip(int index) const
{
    return index >= 0 && index < getStripCount() ? &strips[static_cast<size_t>(index)] : nullptr;
}

bool LayerCtl::keyRect(int note, RECT& rect) const
{
    // A set source that can map the note wins; otherwise the even spread below is used.
    if (keyRects && keyRects(note, getWindow(), rect))
        return true;
    // Right of the boxes, so that a strip of the whole range leaves its box free.
    const int left = BOX_WIDTH + 1;
    // This spreads 538 pixels over 128 notes starting at x 16, so note 60 gets 268..272 and note
    // 127 ends at 554, the full width. Only left and right matter to callers; top and bottom are
    // placeholders.
    rect.left = left + note * (WIDTH - left) / 128;
    rect.right = left + (note + 1) * (WIDTH - left) / 128;
    rect.top = 0;
    rect.bottom = 1;
    return true;
}

RECT LayerCtl::getStripRect(int row) const
{
    // Within each 16-pixel row the strip runs from y 2 to 13, so row 1 spans 18..29. Without a
    // strip the rectangle has zero width at x 0.
    RECT rect = {0, ROW_HEIGHT * row + 2, 0, ROW_HEIGHT * row + 13};
    const Strip* strip = getStrip(row);
    if (strip == nullptr)
        return rect;
    // Notes outside the keyboard are placed at its nearest end.
    RECT low = {};
    RECT high = {};
    // The strip runs from the left edge of its lowest key to the right edge of its highest key.
    if (keyRect(clampNote(strip->minNote), low) && keyRect(clampNote(strip->maxNote), high))
    {
        rect.left = low.left;
        rect.right = high.right;
    }
    return rect;
}

RECT LayerCtl::getBoxRect(int row)
{
    // The box has the same vertical span as the strip, from x 0 to BOX_WIDTH. It needs no strip,
    // so it also serves for invalidating boxes.
    return RECT{0, ROW_HEIGHT * row + 2, BOX_WIDTH, ROW_HEIGHT * row + 13};
}

RECT LayerCtl::rowRect(int row) const
{
    RECT rect = {0, ROW_HEIGHT * row + 2, WIDTH, ROW_HEIGHT * row + 13};
    RECT low = {};
    RECT high = {};
    // The row spans the whole keyboard, so invalidating a row covers the strip wherever its note
    // range put it.
    if (keyRect(0, low) && keyRect(127, high))
    {
        rect.left = low.left;
        rect.right = high.right;
    }
    return rect;
}

LayerCtl::Hit LayerCtl::hitTest(POINT point) const
{
    // Strip and box lie within their row: only the row under the point can hold it.
    if (point.y < 0)
        return Hit{};
    // Integer division picks the row, so y 35 is row 2. The strip is tested before the box, so a
    // point inside both counts as a strip click. PtInRect excludes the right and bottom edges.
    const int row = point.y / ROW_HEIGHT;
    if (row >= getStripCount())
        return Hit{};
    const RECT strip = getStripRect(row);
    if (PtInRect(&strip, point) != FALSE)
        return Hit{row, false};
    const RECT box = getBoxRect(row);
    if (PtInRect(&box, point) != FALSE)
        return Hit{row, true};
    return Hit{};
}

StripRows::Range LayerCtl::rowsMeeting(const RECT& rect) const
{
    // A strip, its box and their frames reach from 2 pixels above the strip to 2 below it.
    return StripRows(ROW_HEIGHT).meeting(rect.top, rect.bottom, 0, 15, getStripCount());
}

bool LayerCtl::isSelected(const Backend::Layers::LayerId& id, int kind) const
{
    const Strip* strip = getStrip(id);
    return strip != nullptr && flagOf(*strip, kind);
}

void LayerCtl::setSelected(const Backend::Layers::LayerId& id, bool selected, int kind)
{
    Strip* strip = getStrip(id);
    if (strip == nullptr)
        return;
    flagOf(*strip, kind) = selected;
    invalidate(id + 1);
}

void LayerCtl::setOthersSelected(const Backend::Layers::LayerId& except, bool selected, int kind)
{
    bool changed = false;
    for (int row = 0; row < getStripCount(); ++row)
    {
        bool& flag = flagOf(strips[static_cast<size_t>(row)], kind);
        // An except of -2 matches no row and makes value the flag's inverse, so every strip's flag
        // flips whatever selected says.
        const bool value = except == -2 ? !flag : selected;
        if (row == except || flag == value)
            continue;
        flag = value;
        changed = true;
    }
    // The changed strips repainted together.
    if (changed)
        invalidate(0);
}

bool LayerCtl::selectRange(const Backend::Layers::LayerId& first, const Backend::Layers::LayerId& last,
                           int kind)
{
    // The bounds are ordered and floored at 0. First 5 and last 2 turn rows 2..5 on and every
    // other row off, and a high past the strips stops at the last one.
    const int low = std::max(0, std::min(first, last));
    const int high = std::max(0, std::max(first, last));
    const int count = getStripCount();
    for (int row = 0; row < std::min(low, count); ++row)
        flagOf(strips[static_cast<size_t>(row)], kind) = false;
    invalidate(0);
    for (int row = low; row <= std::min(high, count - 1); ++row)
        flagOf(strips[static_cast<size_t>(row)], kind) = true;
    invalidate(0);
    for (int row = high + 1; row < count; ++row)
        flagOf(strips[static_cast<size_t>(row)], kind) = false;
    invalidate(0);
    return true;
}

Backend::Layers::LayerId LayerCtl::getNextSelected(bool restart, int kind)
{
    // getFirstSelected is this call with restart true. The cursors get the strip count and a
    // predicate reading each row's flag of this kind.
    return cursors.next(restart, kind, getStripCount(),
                        [&](int row) { return flagOf(strips[static_cast<size_t>(row)], kind); });
}

LRESULT LayerCtl::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_PAINT:
        paint();
        return 0;
    case WM_ERASEBKGND: {
        RECT client = {};
        GetClientRect(hwnd, &client);
        // This fills the client area with the GUI background brush and returns 1, so Windows
        // treats the background as erased.
        FillRect(reinterpret_cast<HDC>(wParam), &client,
                 gui->getGdiManager().getBackroundBrush().getHandle());
        return 1;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        handleButtonDown(message, lParam);
        return 0;
    case WM_NCHITTEST:
        // Help for this window is shown on every hit test, and default processing then supplies
        // the hit-test result.
        gui->displayHelp(hwnd);
        return DefWindowProcA(hwnd, message, wParam, lParam);
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

void LayerCtl::handleButtonDown(UINT message, LPARAM lParam)
{
    if (message != WM_RBUTTONDOWN)
    {
        // Left and middle presses ask Windows for a WM_MOUSELEAVE when the pointer leaves; right
        // presses do not.
        TRACKMOUSEEVENT track = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, getWindow(), 0};
        TrackMouseEvent(&track);
    }
    // Casting through short keeps negative client coordinates negative.
    const POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    const Hit hit = hitTest(point);
    if (hit.row < 0)
        return;
    UINT report = 0;
    // Box clicks report only with the left button, as solo or mute according to soloMode, while
    // strip clicks report which button was pressed. wParam carries the row and lParam carries
    // CONTROL_ID.
    if (hit.box)
    {
        if (message == WM_LBUTTONDOWN)
            report = soloMode ? WidgetMessages::LCSOLO : WidgetMessages::LCMUTE;
    }
    else if (message == WM_LBUTTONDOWN)
        report = WidgetMessages::LCLBUTTONDOWN;
    else if (message == WM_RBUTTONDOWN)
        report = WidgetMessages::LCRBUTTONDOWN;
    else
        report = WidgetMessages::LCMBUTTONDOWN;
    if (report != 0)
        SendMessageA(GetParent(getWindow()), report, static_cast<WPARAM>(hit.row), CONTROL_ID);
}

void LayerCtl::paint()
{
    WindowsLib::PaintDc dc(getWindow());
    if (!dc)
        return;
    const GdiManager& gdi = gui->getGdiManager();
    const WindowsLib::SelectedObject font(dc.get(), gdi.getFont5().getHandle());
    const RECT& update = dc.getPaintRect();
    // Each row's strip rectangle, grown by the 2-pixel frame, is tested against the update
    // rectangle.
    const auto meets = [this, &update](int row) {
        const RECT strip = getStripRect(row);
        return strip.right + 2 >= update.left && -2 <= update.right && strip.top - 2 <= update.bottom &&
               strip.bottom + 2 >= update.top;
    };
    const StripRows::Range rows = rowsMeeting(update);
    for (int row = rows.first; row <= rows.last; ++row)
    {
        if (meets(row))
            paintRow(dc.get(), row);
    }
    // Selection frames come after every row is painted because paintRow draws a
    // background-coloured frame at the same inflated rectangle, which would cover an earlier
    // selection frame.
    for (int row = rows.first; row <= rows.last; ++row)
    {
        if (meets(row) && strips[static_cast<size_t>(row)].editSelected)
        {
            RECT frame = getStripRect(row);
            InflateRect(&frame, 2, 2);
            FrameRect(dc.get(), &frame, gdi.getFrameBrush().getHandle());
        }
    }
}

void LayerCtl::paintRow(HDC dc, int row) const
{
    const GdiManager& gdi = gui->getGdiManager();
    const Strip& strip = strips[static_cast<size_t>(row)];
    // The box shows solo state in solo mode and mute state otherwise, labelled S or M to match.
    const bool boxFlag = soloMode ? strip.solo : strip.mute;
    const WindowsLib::Brush& boxBrush =
        boxFlag ? gdi.getSelectedButtonBrush() : gdi.getUnselectedButtonBrush();
    RECT box = getBoxRect(row);
    SetBkColor(dc, boxBrush.getColor());
    FillRect(dc, &box, boxBrush.getHandle());
    DrawTextA(dc, soloMode ? "S" : "M", 1, &box, DT_SINGLELINE | DT_CENTER | DT_VCENTER);

    RECT rect = getStripRect(row);
    const WindowsLib::Brush& stripBrush = gdi.getUnselectedButtonBrush();
    SetBkColor(dc, stripBrush.getColor());
    FillRect(dc, &rect, stripBrush.getHandle());
    // The text colour marks data selection, and the previous colour is restored after drawing.
    const COLORREF previousColor =
        SetTextColor(dc, strip.dataSelected ? gdi.getSelectedButtonBrush().getColor()
                                            : gdi.getBackroundBrush().getColor());
    // With showInfo the strip's text follows a leading space; otherwise the 1-based row number is
    // centred, so row 0 shows 1.
    if (showInfo)
    {
        const std::string text = " " + strip.text;
        DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &rect,
                  DT_SINGLELINE | DT_LEFT | DT_VCENTER | DT_NOPREFIX);
    }
    else
    {
        const std::string text = std::to_string(row + 1);
        DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &rect,
                  DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    }
    SetTextColor(dc, previousColor);
    InflateRect(&rect, 2, 2);
    // This background frame erases any selection frame from an earlier paint, and paint redraws
    // the current ones afterwards.
    FrameRect(dc, &rect, gdi.getBackroundBrush().getHandle());
}
}  // namespace Gui::Layers
