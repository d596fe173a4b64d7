/*
 * Measures a control's text in the control's own font and grows the control's window until the
 * text fits. neededSize gets the text's extent with DT_CALCRECT on a memory DC, then adds the
 * control's frame and, for edits, the margins of the formatting rectangle. fitToText compares that
 * size with the control's bounds in its parent. It takes any extra width from the room roomBeside
 * finds beside the control, in an order set by alignmentOf, and splits any extra height above and
 * below. fitFields and fitLabels run it over listed dialog fields and over static text children.
 */
#include "gui/toolkit/TextFit.h"

#include "base/SelectedObject.h"
#include "base/UniqueHandle.h"
#include "gui/toolkit/WindowText.h"

#include <algorithm>

namespace Gui::TextFit
{
namespace
{
std::string className(HWND window)
{
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

RECT boundsInParent(HWND window)
{
    RECT bounds = {};
    GetWindowRect(window, &bounds);
    // GetWindowRect gives screen coordinates. Mapping both corners into the parent makes the
    // result comparable with the parent's client rectangle and with the other siblings' bounds.
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

// Where the row of the control has room: the free pixels left and right of it, up to the nearest visible
// sibling beside it, and up to the parent's edges.
struct Room
{
    // Room up to the nearest visible sibling that shares a row with the control, never more than
    // the edge room on that side.
    int freeLeft;
    int freeRight;
    // Room up to the parent's client edge, ignoring siblings.
    int edgeLeft;
    int edgeRight;
};

Room roomBeside(HWND control, const RECT& own)
{
    const HWND parent = GetParent(control);
    RECT client = {};
    GetClientRect(parent, &client);
    Room room = {};
    // A control already past the parent's edge gets 0, not a negative room.
    room.edgeLeft = std::max(0, static_cast<int>(own.left - client.left));
    room.edgeRight = std::max(0, static_cast<int>(client.right - own.right));
    room.freeLeft = room.edgeLeft;
    room.freeRight = room.edgeRight;
    for (HWND sibling = GetWindow(parent, GW_CHILD); sibling != nullptr;
         sibling = GetWindow(sibling, GW_HWNDNEXT))
    {
        // Hidden siblings never block growth.
        if (sibling == control || (GetWindowLongPtrA(sibling, GWL_STYLE) & WS_VISIBLE) == 0)
            continue;
        const RECT other = boundsInParent(sibling);
        // Only siblings that share at least one row with the control count. Bands that merely
        // touch, such as other.bottom == own.top, do not.
        if (other.bottom <= own.top || other.top >= own.bottom)
            continue;
        // A sibling that already overlaps the control horizontally matches neither branch and
        // limits neither side.
        if (other.left >= own.right)
            room.freeRight = std::min(room.freeRight, static_cast<int>(other.left - own.right));
        else if (other.right <= own.left)
            room.freeLeft = std::min(room.freeLeft, static_cast<int>(own.left - other.right));
    }
    room.freeLeft = std::max(room.freeLeft, 0);
    room.freeRight = std::max(room.freeRight, 0);
    return room;
}

enum class Alignment
{
    LEFT,
    CENTRE,
    RIGHT
};

// Static and Edit controls take their alignment from their style bits. Every other class, buttons
// included, is treated as centred.
Alignment alignmentOf(HWND control)
{
    const LONG_PTR style = GetWindowLongPtrA(control, GWL_STYLE);
    const std::string kind = className(control);
    if (_stricmp(kind.c_str(), "Static") == 0)
    {
        // Static types are enumerated values under SS_TYPEMASK, not separate flags, so the masked
        // type is compared as a whole.
        const LONG_PTR type = style & SS_TYPEMASK;
        return type == SS_RIGHT ? Alignment::RIGHT : type == SS_CENTER ? Alignment::CENTRE : Alignment::LEFT;
    }
    if (_stricmp(kind.c_str(), "Edit") == 0)
        return (style & ES_RIGHT) != 0    ? Alignment::RIGHT
               : (style & ES_CENTER) != 0 ? Alignment::CENTRE
                                          : Alignment::LEFT;
    return Alignment::CENTRE;
}
}  // namespace

SIZE neededSize(HWND control, const std::string& text)
{
    const WindowsLib::UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    const auto font = reinterpret_cast<HGDIOBJ>(SendMessageA(control, WM_GETFONT, 0, 0));
    const WindowsLib::SelectedObject selected(dc.get(), font != nullptr ? font : GetStockObject(SYSTEM_FONT));
    RECT measured = {0, 0, 0, 0};
    // An empty text is measured as a space so that the height still covers one line. Its width is
    // dropped again at the return.
    DrawTextA(dc.get(), text.empty() ? " " : text.c_str(), -1, &measured,
              DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS | DT_NOPREFIX);
    TEXTMETRICA metrics = {};
    // tmHeight keeps the height at least one line of the font, even if DrawTextA reports less.
    GetTextMetricsA(dc.get(), &metrics);
    RECT window = {};
    RECT client = {};
    GetWindowRect(control, &window);
    GetClientRect(control, &client);
    // What the control keeps around its text: its frame, and an edit's margins.
    int extraWidth = (window.right - window.left) - client.right;
    const int extraHeight = (window.bottom - window.top) - client.bottom;
    // The client rectangle starts at 0,0, so window size minus client size is the frame's
    // thickness. For an edit, the client width minus the formatting rectangle's width adds the
    // margins around the text.
    if (_stricmp(className(control).c_str(), "Edit") == 0)
    {
        RECT format = {};
        SendMessageA(control, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
        extraWidth += client.right - (format.right - format.left);
    }
    return SIZE{(text.empty() ? 0 : measured.right) + extraWidth,
                std::max(static_cast<int>(measured.bottom), static_cast<int>(metrics.tmHeight)) +
                    extraHeight};
}

void fitToText(HWND control, const std::string& text)
{
    // Empty text leaves the control as it is. Each dimension only ever grows, and a dimension that
    // is already large enough is left alone.
    if (control == nullptr || text.empty())
        return;
    const SIZE needed = neededSize(control, text);
    RECT own = boundsInParent(control);
    const int wider = needed.cx - (own.right - own.left);
    const int taller = needed.cy - (own.bottom - own.top);
    if (wider <= 0 && taller <= 0)
        return;
    if (wider > 0)
    {
        const Room room = roomBeside(control, own);
        int toLeft = 0;
        int toRight = 0;
        // Moves one side by the least of three amounts: the room that side still has, the amount
        // wanted, and the width still missing. Because side already counts against available, the
        // later edge pass adds only what the free pass could not. Example: left-aligned, wider 30,
        // freeRight 10, edgeRight 50, no room on the left. The free pass gives toRight 10, and the
        // edge pass gives min(40, 30, 20) = 20, for 30 in all.
        const auto take = [&](int& side, int available, int wanted) {
            const int taken = std::min({available - side, wanted, wider - toLeft - toRight});
            if (taken > 0)
                side += taken;
        };
        const Alignment alignment = alignmentOf(control);
        if (alignment == Alignment::CENTRE)
        {
            // A centred control first tries half of the missing width on the left. The right then
            // takes the rest: with wider 31, up to 15 go left and up to 16 go right.
            take(toLeft, room.freeLeft, wider / 2);
            take(toRight, room.freeRight, wider);
        }
        // Into the free space first, then over a neighbour rather than past the parent's edge.
        const bool leftFirst = alignment == Alignment::RIGHT;
        for (const bool edge : {false, true})
        {
            // A right-aligned control tries its left side first in each pass. Any other alignment
            // tries the right side first.
            for (const bool left : {leftFirst, !leftFirst})
            {
                if (left)
                    take(toLeft, edge ? room.edgeLeft : room.freeLeft, wider);
                else
                    take(toRight, edge ? room.edgeRight : room.freeRight, wider);
            }
        }
        own.left -= toLeft;
        own.right += toRight;
    }
    if (taller > 0)
    {
        // An odd extra height puts the extra pixel below: taller 5 moves the top up 2 and the
        // bottom down 3.
        own.top -= taller / 2;
        own.bottom += taller - taller / 2;
    }
    SetWindowPos(control, nullptr, own.left, own.top, own.right - own.left, own.bottom - own.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void fitToOwnText(HWND control)
{
    fitToText(control, WindowText::getWindowTextAsString(control));
}

void fitFields(HWND dialog, std::initializer_list<std::pair<int, const char*>> widest)
{
    // An id with no control gives GetDlgItem a null handle, which fitToText ignores.
    for (const auto& field : widest)
        fitToText(GetDlgItem(dialog, field.first), field.second);
}

void fitLabels(HWND window)
{
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
    {
        const LONG_PTR type = GetWindowLongPtrA(child, GWL_STYLE) & SS_TYPEMASK;
        // Only text-showing static types are fitted, and only for the Static class, since other
        // classes can carry style bits that happen to match these values.
        const bool textType = type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_SIMPLE ||
                              type == SS_LEFTNOWORDWRAP;
        if (textType && _stricmp(className(child).c_str(), "Static") == 0)
            fitToOwnText(child);
    }
}
}  // namespace Gui::TextFit
