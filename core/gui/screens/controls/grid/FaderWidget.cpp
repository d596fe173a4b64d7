/*
 * Runs a trackbar as a fader for one grid control. create makes and subclasses the window, and
 * from then on every message goes through subclassProc, which finds the widget by a window
 * property and hands the message to handleMessage. The grid sends the trackbar's scroll
 * notifications back as a reflected message, and handleScroll turns thumb drags and clicks beside
 * the thumb into values. A middle press starts a DragLock, and later mouse moves read the start of
 * the drag from it. Every user change goes out through report, and returnToRelease sends the
 * release value when the thumb is let go or a lock ends.
 */
#include "gui/screens/controls/grid/FaderWidget.h"

#include "base/PelGuiIF.h"
#include "gui/screens/controls/grid/ControlCtl.h"
#include "gui/screens/controls/grid/DragLock.h"
#include "gui/screens/controls/grid/WidgetScale.h"
#include "gui/toolkit/GuiMessages.h"
#include "gui/toolkit/Skinner.h"
#include "gui/toolkit/WindowProperties.h"
#include "inputs/controls/Control.h"

namespace Gui::Controls::ControlCtl
{
namespace
{
// The widget a subclassed trackbar belongs to, under whichever of the two properties it carries.
FaderWidget* findFader(HWND hwnd)
{
    // Each subclass passes its own property name to create, so a trackbar carries at most one of
    // the two; a window with neither gives null.
    if (HANDLE found = GetPropA(hwnd, "HorizontalFaderWidget"))
        return static_cast<FaderWidget*>(found);
    return static_cast<FaderWidget*>(GetPropA(hwnd, "VerticalFaderWidget"));
}
}  // namespace

FaderWidget::FaderWidget(ControlCtl& owner, const Backend::Controls::Control& control, bool isVertical,
                         const char* widgetProperty, const char* subclassProperty, UINT reflectedScroll)
    : Widget(owner, control)
    , vertical(isVertical)
    , property(widgetProperty)
    , previousProcProperty(subclassProperty)
    , reflectedScrollMessage(reflectedScroll)
    , release(control.release)
{
}

void FaderWidget::create(HINSTANCE instance, HWND gridWindow, const POINT& origin)
{
    // The trackbar starts 8 pixels right of and 10 below the origin. With these sizes a horizontal
    // fader ends at span × CELL − 3 across, and a vertical one at span × CELL − 2 down.
    const int width = vertical ? 20 : columnSpan * ControlCtl::CELL - 11;
    const int height = vertical ? rowSpan * ControlCtl::CELL - 12 : 20;
    const DWORD style = WS_CHILD | WS_VISIBLE | TBS_NOTICKS | TBS_BOTH | (vertical ? TBS_VERT : 0);
    window.reset(CreateWindowExA(0, TRACKBAR_CLASSA, name.c_str(), style, origin.x + 8, origin.y + 10, width,
                                 height, gridWindow, nullptr, instance, nullptr));
    // If creation fails, nothing is attached, and moveThumb and getWindow then see an empty
    // handle.
    if (!window)
        return;
    // The widget is stored before the subclass goes in, so subclassProc finds it from the first
    // message it receives.
    SetPropA(window.get(), property, this);
    WindowProperties::subclass(window.get(), previousProcProperty, &FaderWidget::subclassProc);
    // low and high give a valid range even when min exceeds max: min 127 and max 0 set 0..127.
    // Only the second call redraws.
    SendMessageA(window.get(), TBM_SETRANGEMIN, FALSE, low());
    SendMessageA(window.get(), TBM_SETRANGEMAX, TRUE, high());
    SendMessageA(window.get(), TBM_CLEARTICS, TRUE, 0);
    moveThumb();
    WindowProperties::setInt(window.get(), "HELP", HELP_ID);
}

void FaderWidget::moveThumb()
{
    // Before create, or after WM_DESTROY has released the handle, the value is only kept.
    if (window)
        SendMessageA(window.get(), TBM_SETPOS, TRUE, WidgetScale::faderPosition(value, min, max, vertical));
}

void FaderWidget::setValue(int newValue)
{
    value = newValue;
    moveThumb();
}

int FaderWidget::coordinate(LPARAM lParam) const
{
    // The short cast keeps a coordinate left of or above the window negative: 0xFFFB reads as −5,
    // not 65531.
    return vertical ? static_cast<short>(HIWORD(lParam)) : static_cast<short>(LOWORD(lParam));
}

void FaderWidget::returnToRelease()
{
    // A negative release means the control has none, and the value stays where the user left it.
    if (release < 0)
        return;
    value = release;
    report(release);
    moveThumb();
}

void FaderWidget::handleScroll(WPARAM wParam)
{
    // The low word carries the scroll code; for SB_THUMBTRACK the high word holds the thumb's
    // position, which is read below.
    const int code = LOWORD(wParam);
    switch (code)
    {
    case SB_THUMBTRACK: {
        SendMessageA(window.get(), TBM_GETPOS, 0, 0);
        // faderPosition is applied to a thumb position here, the reverse of moveThumb's call,
        // which maps a value to a position.
        value = WidgetScale::faderPosition(static_cast<short>(HIWORD(wParam)), min, max, vertical);
        report(value);
        break;
    }
    // This comes after a thumb drag or a click beside the thumb ends, so the release value follows
    // both.
    case SB_ENDSCROLL:
        returnToRelease();
        break;
    case SB_LINEUP:
    case SB_LINEDOWN:
    case SB_PAGEUP:
    case SB_PAGEDOWN:
    case SB_TOP:
    case SB_BOTTOM: {
        // A click beside the thumb moved it: the value follows, so the fader never shows what was not sent.
        const int position = static_cast<int>(SendMessageA(window.get(), TBM_GETPOS, 0, 0));
        const int moved = WidgetScale::faderPosition(position, min, max, vertical);
        // The value is reported only when it changes, so a page step at either end of the range
        // sends nothing.
        if (moved != value)
        {
            value = moved;
            report(value);
        }
        break;
    }
    default:
        break;
    }
}

void FaderWidget::handleMiddleButton(LPARAM lParam)
{
    // stop answers whether a lock was held, so a second middle press ends the lock and sends the
    // release value instead of starting another lock.
    if (DragLock::stop(window.get()))
    {
        returnToRelease();
        return;
    }
    // The lock keeps the press coordinate and the current value, and handleDrag measures later
    // moves from both.
    DragLock::start(window.get(), coordinate(lParam), value, &getGui().getGdiManager());
    // The WM_RBUTTONDOWN case swallows this synthesized press by its MYRDOWN flag.
    DragLock::synthesizeDown(window.get(), MOUSEEVENTF_RIGHTDOWN);
}

void FaderWidget::handleDrag(LPARAM lParam)
{
    // The value comes from the distance moved since the lock started, scaled by the span and the
    // mouse sensitivity, not from where the thumb sits.
    const int newValue =
        WidgetScale::faderDragValue(DragLock::startValue(window.get()), DragLock::startPosition(window.get()),
                                    coordinate(lParam), span(), mouseSensitivity(), min, max, vertical);
    // An unchanged value is dropped, so small moves send nothing to the listener.
    if (newValue == value)
        return;
    report(newValue);
    setValue(newValue);
}

void FaderWidget::handleWheel(WPARAM wParam)
{
    // The high bit of GetAsyncKeyState is set while Shift is down at this moment, and wheelNotches
    // is told of it.
    const int notches = WidgetScale::wheelNotches(wParam, (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0);
    const int newValue = WidgetScale::wheelValue(value, notches, min, max);
    if (newValue == value)
        return;
    value = newValue;
    report(newValue);
    moveThumb();
}

LRESULT CALLBACK FaderWidget::subclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A window with neither property gets default handling instead of a widget's.
    FaderWidget* self = findFader(hwnd);
    if (self == nullptr)
        return DefWindowProcA(hwnd, message, wParam, lParam);
    return self->handleMessage(hwnd, message, wParam, lParam);
}

LRESULT FaderWidget::handleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The reflected message is a member, not a constant, so it cannot be a case label and is
    // tested before the switch.
    if (message == reflectedScrollMessage)
    {
        handleScroll(wParam);
        return 0;
    }
    switch (message)
    {
    case WM_MBUTTONDOWN:
        handleMiddleButton(lParam);
        return 0;
    case WM_LBUTTONDOWN:
        // A left press, wherever it lands while the lock holds the mouse, ends the lock and moves nothing.
        if (DragLock::stop(hwnd))
        {
            returnToRelease();
            return 0;
        }
        break;
    case WM_PAINT:
        // The trackbar's painting fills it with the cell's own colour.
        WindowProperties::setFlag(hwnd, Skinner::SELECTED_CELL, isDataSelected());
        break;
    case WM_MOUSEMOVE:
        // While the lock holds the mouse, moves drive the value and never reach the trackbar's own
        // thumb tracking.
        if (DragLock::isCaptured(hwnd))
        {
            handleDrag(lParam);
            return 0;
        }
        break;
    case WM_RBUTTONDOWN: {
        if (WindowProperties::hasFlag(hwnd, "MYRDOWN"))
        {
            // The press this fader synthesized itself.
            WindowProperties::setFlag(hwnd, "MYRDOWN", false);
            return 0;
        }
        // The press is converted to the grid's coordinates and sent to the grid, so a right click
        // on the fader acts as one on its cell; the trackbar never sees it.
        POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        const HWND gridWindow = GetParent(hwnd);
        MapWindowPoints(hwnd, gridWindow, &point, 1);
        SendMessageA(gridWindow, WM_RBUTTONDOWN, wParam, MAKELPARAM(point.x, point.y));
        return 0;
    }
    // Keys go to the grid and never to the trackbar, so arrow keys do not move the thumb.
    case WM_KEYDOWN:
    case WM_KEYUP:
        SendMessageA(GetParent(hwnd), message, wParam, lParam);
        return 0;
    case GuiMessages::MSG_MOUSE_WHEEL:
        handleWheel(wParam);
        return 0;
    case WM_CAPTURECHANGED:
    case WM_CANCELMODE:
        // Another window took the mouse: a lock ends as if let go.
        if (DragLock::stop(hwnd))
            returnToRelease();
        // The trackbar still receives the message after the lock has ended.
        break;
    case WM_DESTROY: {
        // The lock ends first. Removing the property and releasing the handle leave the dying
        // window no way back to this widget, and then the trackbar's own procedure is restored and
        // handles the message.
        DragLock::stop(hwnd);
        RemovePropA(hwnd, property);
        window.release();
        return WindowProperties::unsubclassAndPass(previousProcProperty, hwnd, message, wParam, lParam);
    }
    default:
        break;
    }
    return WindowProperties::callPrevious(previousProcProperty, hwnd, message, wParam, lParam);
}
}  // namespace Gui::Controls::ControlCtl
