/*
 * Checks a window tree for text that does not fit its control or is hidden under another window,
 * and collects each problem as a readable line in a FitReport. checkFit hands the window to a
 * Walker, whose walk visits it and then every visible descendant depth-first. Each visited window
 * gets a class-specific text check (Static, Button, Edit), a check of any text boxes it reports
 * through UD_GETTEXTBOX, and a test that each visible child stays inside its client area. One
 * Measure, with its single memory DC, serves every measurement of a walk. Each fault line starts
 * with describeWindow of the offending window.
 */
#include "FitCheck.h"

#include "base/SelectedObject.h"
#include "base/UniqueHandle.h"
#include "gui/toolkit/WidgetMessages.h"

#include <algorithm>
#include <sstream>

namespace GuiTest
{
namespace FitCheckDetail
{
std::string className(HWND window)
{
    // Class names longer than the buffer are cut off; if the call fails the zeroed buffer gives an
    // empty string.
    char name[256] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

std::string windowText(HWND window)
{
    const int length = GetWindowTextLengthA(window);
    // Sized for the reported length plus the terminator, then shrunk to the count GetWindowTextA
    // actually copied, so a length that overestimates leaves no trailing zeros.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    text.resize(static_cast<size_t>(std::max(0, GetWindowTextA(window, &text[0], length + 1))));
    return text;
}

RECT clientOnScreen(HWND window)
{
    RECT client = {};
    GetClientRect(window, &client);
    // Treating the RECT as two POINTs converts both corners to screen coordinates, so the result
    // can be compared with GetWindowRect values.
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

std::string rectText(const RECT& rect)
{
    std::ostringstream out;
    out << "(" << rect.left << "," << rect.top << ")-(" << rect.right << "," << rect.bottom << ")";
    return out.str();
}

// Measures texts in a font on a screen-compatible DC.
class Measure
{
  public:
    // The one DC is kept for the Measure's lifetime and reused by every call on it.
    Measure()
        : dc(CreateCompatibleDC(nullptr))
    {
    }

    // The rectangle DrawText needs; width 0 measures one line, a width wraps at it.
    SIZE text(HFONT font, const std::string& text, int wrapWidth, UINT format) const
    {
        // WM_GETFONT gives a null font for a control using the system font, so null is measured in
        // SYSTEM_FONT.
        const WindowsLib::SelectedObject selected(dc.get(),
                                                  font != nullptr ? font : GetStockObject(SYSTEM_FONT));
        RECT rect = {0, 0, wrapWidth, 0};
        // DT_CALCRECT makes DrawText only compute the rectangle: a single line widens right, a
        // wrapped text grows bottom down from 0.
        const UINT flags =
            DT_CALCRECT | DT_EXPANDTABS | format | (wrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE);
        // An empty text is measured as one space so it still reports a line's height; its width is
        // then given as 0, e.g. "" yields 0 x the font height.
        DrawTextA(dc.get(), text.empty() ? " " : text.c_str(), -1, &rect, flags);
        return SIZE{text.empty() ? 0 : rect.right - rect.left, rect.bottom - rect.top};
    }

    int lineHeight(HFONT font) const
    {
        const WindowsLib::SelectedObject selected(dc.get(),
                                                  font != nullptr ? font : GetStockObject(SYSTEM_FONT));
        TEXTMETRICA metrics = {};
        GetTextMetricsA(dc.get(), &metrics);
        return metrics.tmHeight;
    }

  private:
    WindowsLib::UniqueMemoryDc dc;
};

// A picture static without a picture (a message box's icon place when it has none).
bool drawsNothing(HWND window)
{
    if (_stricmp(className(window).c_str(), "Static") != 0)
        return false;
    const LONG_PTR type = GetWindowLongPtrA(window, GWL_STYLE) & SS_TYPEMASK;
    if (type != SS_ICON && type != SS_BITMAP && type != SS_ENHMETAFILE)
        return false;
    // A picture static counts as drawing nothing only when neither image query returns a handle.
    return SendMessageA(window, STM_GETIMAGE, type == SS_BITMAP ? IMAGE_BITMAP : IMAGE_ICON, 0) == 0 &&
           SendMessageA(window, STM_GETICON, 0, 0) == 0;
}

// A sibling that clips its siblings and lies below the window in the z-order never paints over it.
bool paintsBelow(HWND sibling, HWND window)
{
    if ((GetWindowLongPtrA(sibling, GWL_STYLE) & WS_CLIPSIBLINGS) == 0)
        return false;
    // GW_HWNDNEXT steps down the z-order, so meeting the sibling after the window means it lies
    // below.
    for (HWND below = GetWindow(window, GW_HWNDNEXT); below != nullptr; below = GetWindow(below, GW_HWNDNEXT))
        if (below == sibling)
            return true;
    return false;
}

class Walker
{
  public:
    FitReport report;

    void walk(HWND window)
    {
        // Counts the root as well as every visible descendant.
        ++report.windowsWalked;
        checkText(window);
        checkTextBoxes(window);
        const RECT client = clientOnScreen(window);
        for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT))
        {
            // A hidden child is skipped together with its whole subtree.
            if ((GetWindowLongPtrA(child, GWL_STYLE) & WS_VISIBLE) == 0)
                continue;
            RECT bounds = {};
            GetWindowRect(child, &bounds);
            // A window without area shows nothing, wherever it lies.
            const bool empty = bounds.right <= bounds.left || bounds.bottom <= bounds.top;
            // Both rectangles are in screen coordinates and right/bottom are exclusive, so
            // touching an edge fits: with client (0,0)-(100,50), a child ending at right 100
            // passes and one at 101 is a fault.
            if (!empty && (bounds.left < client.left || bounds.top < client.top ||
                           bounds.right > client.right || bounds.bottom > client.bottom))
                fault(child, "reaches outside its parent's client area: " + rectText(bounds) + " in " +
                                 rectText(client) + " of " + describeWindow(window));
            walk(child);
        }
    }

  private:
    void fault(HWND window, const std::string& what)
    {
        report.faults.push_back(describeWindow(window) + " " + what);
    }

    // Text fits when both needed dimensions are at most the available ones; equality fits.
    void compare(HWND window, const std::string& text, SIZE needed, int width, int height)
    {
        if (needed.cx <= width && needed.cy <= height)
            return;
        std::ostringstream out;
        out << "clips its text \"" << text << "\": needs " << needed.cx << " x " << needed.cy << ", has "
            << width << " x " << height;
        fault(window, out.str());
    }

    void checkText(HWND window)
    {
        const std::string kind = className(window);
        const LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
        const auto font = reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
        RECT client = {};
        GetClientRect(window, &client);
        const std::string text = windowText(window);
        // Class names are compared case-insensitively; windows of any other class get no text
        // check here.
        if (_stricmp(kind.c_str(), "Static") == 0)
            checkStatic(window, style, font, client, text);
        else if (_stricmp(kind.c_str(), "Button") == 0)
            checkButton(window, style, font, client, text);
        else if (_stricmp(kind.c_str(), "Edit") == 0)
            checkEdit(window, style, font, client, text);
    }

    void checkStatic(HWND window, LONG_PTR style, HFONT font, const RECT& client, const std::string& text)
    {
        const LONG_PTR type = style & SS_TYPEMASK;
        // These two static types draw one unwrapped line; left, center and right wrap, and every
        // other type (pictures, frames) is skipped next.
        const bool oneLine = type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP;
        if (!oneLine && type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT)
            return;
        if (text.empty())
            return;
        const UINT prefix = (style & SS_NOPREFIX) != 0 ? DT_NOPREFIX : 0;
        // The client rectangle starts at 0,0, so client.right is the width; a wrapping label is
        // measured at that width and overflow shows up as extra height.
        SIZE needed = measure.text(font, text, oneLine ? 0 : client.right, prefix);
        // A text that ends in an ellipsis is shortened on purpose; it still needs its height.
        if ((style & SS_ELLIPSISMASK) != 0)
            needed.cx = 0;
        compare(window, text, needed, client.right, client.bottom);
        // Where the text is drawn in the label, as its alignment places it.
        RECT drawn = {0, 0, std::min(needed.cx, client.right), std::min(needed.cy, client.bottom)};
        if (type == SS_RIGHT)
            OffsetRect(&drawn, client.right - drawn.right, 0);
        else if (type == SS_CENTER)
            OffsetRect(&drawn, (client.right - drawn.right) / 2, 0);
        checkUncovered(window, text, drawn);
    }

    // A sibling over a label's text hides it, whichever of the two paints last.
    void checkUncovered(HWND window, const std::string& text, RECT drawn)
    {
        // Moved to screen coordinates so it can be tested against siblings' window rectangles.
        MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&drawn), 2);
        const HWND parent = GetParent(window);
        for (HWND sibling = GetWindow(parent, GW_CHILD); sibling != nullptr;
             sibling = GetWindow(sibling, GW_HWNDNEXT))
        {
            // Unlike the text-box check, z-order is not considered; only hidden siblings and empty
            // picture statics are ignored.
            if (sibling == window || (GetWindowLongPtrA(sibling, GWL_STYLE) & WS_VISIBLE) == 0 ||
                drawsNothing(sibling))
                continue;
            RECT over = {};
            GetWindowRect(sibling, &over);
            RECT common = {};
            if (IntersectRect(&common, &over, &drawn))
                fault(window, "has its text \"" + text + "\" under " + describeWindow(sibling));
        }
    }

    void checkButton(HWND window, LONG_PTR style, HFONT font, const RECT& client, const std::string& text)
    {
        const LONG_PTR type = style & BS_TYPEMASK;
        if (text.empty() || type == BS_USERBUTTON)
            return;
        // A multi-line button wraps at its inner width; std::max keeps that width at least 1 so a
        // very narrow button is still measured wrapped, since width 0 would mean one line.
        const UINT multiLine = (style & BS_MULTILINE) != 0 ? 1 : 0;
        int width = client.right;
        int height = client.bottom;
        switch (type)
        {
        // An owner-drawn button is compared against its whole client area.
        case BS_OWNERDRAW:
            break;
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON:
            // The raised edge of a standard push button.
            width -= 2 * GetSystemMetrics(SM_CXEDGE);
            height -= 2 * GetSystemMetrics(SM_CYEDGE);
            break;
        case BS_GROUPBOX:
            // The frame's caption starts inside its left corner; the frame itself has no text height.
            width -= 2 * GetSystemMetrics(SM_CXEDGE) + 8;
            // Only one line of caption fits in a group box, whatever the box's height.
            height = measure.lineHeight(font);
            break;
        default:
            // A check box or radio button draws its mark before the text.
            width -= GetSystemMetrics(SM_CXMENUCHECK) + 4;
            break;
        }
        const SIZE needed = measure.text(font, text, multiLine != 0 ? std::max(width, 1) : 0, 0);
        compare(window, text, needed, width, height);
    }

    void checkEdit(HWND window, LONG_PTR style, HFONT font, const RECT& client, const std::string& text)
    {
        RECT format = {};
        // EM_GETRECT gives the formatting rectangle, the area the edit actually draws text in.
        SendMessageA(window, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
        if ((style & ES_MULTILINE) != 0)
        {
            // A scrolling box shows its text a part at a time.
            if ((style & (WS_VSCROLL | ES_AUTOVSCROLL)) != 0 || text.empty())
                return;
            // Wrapped at the formatting width; the height is checked against the whole client
            // height.
            const SIZE needed = measure.text(font, text, format.right - format.left, DT_NOPREFIX);
            compare(window, text, needed, format.right - format.left, client.bottom);
            return;
        }
        // A single-line edit needs its text width and one line of the font's height.
        SIZE needed = measure.text(font, text, 0, DT_NOPREFIX);
        needed.cy = measure.lineHeight(font);
        compare(window, text, needed, format.right - format.left, client.bottom);
    }

    void checkTextBoxes(HWND window)
    {
        // Indexes count up from 0 until the window answers 0; 1000 bounds the loop.
        for (WPARAM index = 0; index < 1000; ++index)
        {
            Gui::WidgetMessages::TextBox box;
            if (SendMessageA(window, Gui::WidgetMessages::UD_GETTEXTBOX, index,
                             reinterpret_cast<LPARAM>(&box)) == 0)
                return;
            RECT client = {};
            GetClientRect(window, &client);
            // The box rectangle is in the window's client coordinates, so any part below 0 or past
            // the client size lies outside.
            if (box.rect.left < 0 || box.rect.top < 0 || box.rect.right > client.right ||
                box.rect.bottom > client.bottom)
                fault(window,
                      "draws the text \"" + box.text + "\" outside its client area: " + rectText(box.rect));
            // A box without text gets only the bounds check above.
            if (box.text.empty())
                continue;
            // A child window over the text hides what lies under it.
            for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
                 child = GetWindow(child, GW_HWNDNEXT))
            {
                if ((GetWindowLongPtrA(child, GWL_STYLE) & WS_VISIBLE) == 0)
                    continue;
                RECT over = {};
                GetWindowRect(child, &over);
                // The child's screen rectangle is brought into this window's client coordinates to
                // compare with box.rect.
                MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&over), 2);
                RECT common = {};
                if (IntersectRect(&common, &over, &box.rect))
                    fault(window, "covers its text \"" + box.text + "\" with " + describeWindow(child));
            }
            RECT onScreen = box.rect;
            MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&onScreen), 2);
            if (const HWND parent = GetParent(window))
            {
                for (HWND sibling = GetWindow(parent, GW_CHILD); sibling != nullptr;
                     sibling = GetWindow(sibling, GW_HWNDNEXT))
                {
                    // Siblings lower in the z-order that clip siblings cannot paint over the text,
                    // so only the others are tested.
                    if (sibling == window || (GetWindowLongPtrA(sibling, GWL_STYLE) & WS_VISIBLE) == 0 ||
                        paintsBelow(sibling, window))
                        continue;
                    RECT over = {};
                    GetWindowRect(sibling, &over);
                    RECT common = {};
                    if (IntersectRect(&common, &over, &onScreen))
                        fault(window, "has its text \"" + box.text + "\" under " + describeWindow(sibling));
                }
            }
            // Box text is measured as one line with no prefix handling and compared against the
            // box's own size.
            const SIZE needed = measure.text(box.font, box.text, 0, DT_NOPREFIX);
            compare(window, box.text, needed, box.rect.right - box.rect.left, box.rect.bottom - box.rect.top);
        }
    }

    Measure measure;
};
}  // namespace FitCheckDetail

std::string describeWindow(HWND window)
{
    std::ostringstream out;
    out << FitCheckDetail::className(window) << " #" << GetDlgCtrlID(window) << " \""
        << FitCheckDetail::windowText(window).substr(0, 40) << "\"";
    return out.str();
}

FitReport checkFit(HWND window)
{
    FitCheckDetail::Walker walker;
    // A null or destroyed window is not walked, so the report comes back as the walker created it.
    if (window != nullptr && IsWindow(window))
        walker.walk(window);
    return walker.report;
}
}  // namespace GuiTest
