/*
 * Draws and drives a knob in a window of its own registered class, whose messages windowProc
 * handles as WindowBase's override. A left press starts a drag and a middle press starts a lock;
 * DragLock keeps both with the press's vertical coordinate and the value's drag position. Later
 * moves turn vertical distance into a new value, which is repainted and reported. Painting uses
 * two bitmaps fetched once in the constructor, one of them for a data-selected cell, and draws the
 * pointer into an off-screen buffer. A press, a button release or a lost capture that ends a drag
 * calls returnToRelease.
 */
#include "gui/screens/controls/grid/KnobWidget.h"

#include "base/Bitmap.h"
#include "base/PaintDc.h"
#include "base/PelGuiIF.h"
#include "base/SelectedObject.h"
#include "base/UniqueHandle.h"
#include "gui/screens/controls/grid/ControlCtl.h"
#include "gui/screens/controls/grid/DragLock.h"
#include "gui/screens/controls/grid/WidgetScale.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/GuiMessages.h"
#include "gui/toolkit/WindowProperties.h"
#include "gui/toolkit/WindowText.h"
#include "inputs/controls/Control.h"

namespace Gui::Controls::ControlCtl
{
namespace
{
// The side of the window; the pointer turns about CENTRE, which is half of it.
const int KNOB_WINDOW_SIZE = 22;
const int CENTRE = 11;
}  // namespace

const char* const KnobWidget::WINDOW_CLASS = "KnobCtlClass_Quenby2008";

KnobWidget::KnobWidget(ControlCtl& owner, const Backend::Controls::Control& control)
    : Widget(owner, control)
    , release(control.release)
{
    // Both faces share the foreground colour and differ only in background, so the knob in a
    // data-selected cell blends with the cell's fill.
    GdiManager& gdi = getGui().getGdiManager();
    const COLORREF foreground = gdi.getSelectedButtonBrush().getColor();
    knob = &gdi.getKnob(foreground, gdi.getBackroundBrush().getColor(), true, KNOB_SIZE);
    selectedKnob = &gdi.getKnob(foreground, gdi.getSelectedCellBrush().getColor(), true, KNOB_SIZE);
}

void KnobWidget::create(HINSTANCE instance, HWND gridWindow, const POINT& origin)
{
    registerWindowClass<WINDOW_PROPERTY>(instance, WINDOW_CLASS);
    // Placed 7 right of and 11 below the origin, just under the name rectangle, which ends at 11.
    const HWND window =
        createWindow(0, WINDOW_CLASS, name.c_str(), WS_CHILD | WS_VISIBLE, origin.x + 7, origin.y + 11,
                     KNOB_WINDOW_SIZE, KNOB_WINDOW_SIZE, gridWindow, nullptr, instance);
    ownedWindow.reset(window);
    if (window != nullptr)
        WindowProperties::setInt(window, "HELP", HELP_ID);
}

void KnobWidget::setValue(int newValue)
{
    value = newValue;
    // Before create the value is only kept. FALSE skips erasing, since paintKnob covers the whole
    // client area.
    if (WindowBase::getWindow() != nullptr)
        InvalidateRect(WindowBase::getWindow(), nullptr, FALSE);
}

void KnobWidget::paintKnob(HWND hwnd)
{
    const WindowsLib::PaintDc dc(hwnd);
    if (!dc)
        return;
    RECT client = {};
    GetClientRect(hwnd, &client);
    // The buffer lives for this paint only.
    const WindowsLib::UniqueMemoryDc buffer(CreateCompatibleDC(dc.get()));
    const WindowsLib::UniqueGdiObject bufferBitmap(
        CreateCompatibleBitmap(dc.get(), client.right, client.bottom));
    // Without a buffer nothing is drawn for this paint.
    if (!buffer || !bufferBitmap)
        return;
    const WindowsLib::SelectedObject selectedBuffer(buffer.get(), bufferBitmap.get());
    {
        // The face goes into the buffer first, so the pointer drawn next lands on top, and the
        // screen gets both in one BitBlt without flicker.
        const WindowsLib::UniqueMemoryDc face(CreateCompatibleDC(dc.get()));
        const WindowsLib::Bitmap& bitmap = isDataSelected() ? *selectedKnob : *knob;
        const WindowsLib::SelectedObject selectedFace(face.get(), bitmap.getHandle());
        BitBlt(buffer.get(), 0, 0, client.right, client.bottom, face.get(), 0, 0, SRCCOPY);
    }
    const GdiManager& gdi = getGui().getGdiManager();
    // The value becomes a drag position, and knobPointer turns that position into the pointer's
    // offset from the centre.
    const WidgetScale::Offset pointer = WidgetScale::knobPointer(WidgetScale::dragPosition(value, min, max));
    {
        const WindowsLib::SelectedObject pen(buffer.get(), gdi.getGreenPen().getHandle());
        MoveToEx(buffer.get(), CENTRE, CENTRE, nullptr);
        LineTo(buffer.get(), CENTRE + pointer.dx, CENTRE + pointer.dy);
    }
    BitBlt(dc.get(), 0, 0, client.right, client.bottom, buffer.get(), 0, 0, SRCCOPY);
}

void KnobWidget::handleButtonDown(HWND hwnd, UINT message, LPARAM lParam)
{
    if (message == WM_LBUTTONDOWN && WindowProperties::hasFlag(hwnd, "MYLDOWN"))
    {
        // The press this knob synthesized itself.
        WindowProperties::setFlag(hwnd, "MYLDOWN", false);
        return;
    }
    if (DragLock::isCaptured(hwnd))
    {
        // A real left press takes over the synthesized one: its release comes from the user.
        if (message == WM_LBUTTONDOWN)
            DragLock::forgetSynthesized(hwnd);
        DragLock::stop(hwnd);
        returnToRelease(hwnd);
        return;
    }
    // Only a middle press hands DragLock the GDI manager; a left press passes null.
    const GdiManager* lockCursor = message == WM_MBUTTONDOWN ? &getGui().getGdiManager() : nullptr;
    // The drag starts from the press's vertical coordinate and the value's drag position, and
    // handleMouseMove measures moves against both.
    DragLock::start(hwnd, static_cast<short>(HIWORD(lParam)), WidgetScale::dragPosition(value, min, max),
                    lockCursor);
    // When this synthesized left press arrives, the MYLDOWN check above catches it.
    DragLock::synthesizeDown(hwnd, MOUSEEVENTF_LEFTDOWN);
}

void KnobWidget::handleMouseMove(HWND hwnd, LPARAM lParam)
{
    if (!DragLock::isCaptured(hwnd))
        return;
    // Only vertical movement counts: it is scaled by the mouse sensitivity into a new drag
    // position, which is then turned into a value.
    const int position =
        WidgetScale::dragPositionAfterMove(DragLock::startValue(hwnd), DragLock::startPosition(hwnd),
                                           static_cast<short>(HIWORD(lParam)), mouseSensitivity());
    const int newValue = WidgetScale::valueAtDragPosition(position, min, max);
    if (newValue == value)
        return;
    setValue(newValue);
    report(newValue);
}

void KnobWidget::returnToRelease(HWND hwnd)
{
    // A negative release means there is none, and the value stays where the drag left it.
    if (release < 0)
        return;
    value = release;
    InvalidateRect(hwnd, nullptr, FALSE);
    report(release);
}

void KnobWidget::handleWheel(HWND hwnd, WPARAM wParam)
{
    const int notches = WidgetScale::wheelNotches(wParam, (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0);
    const int newValue = WidgetScale::wheelValue(value, notches, min, max);
    if (newValue == value)
        return;
    value = newValue;
    InvalidateRect(hwnd, nullptr, FALSE);
    report(newValue);
}

LRESULT KnobWidget::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_PAINT:
        paintKnob(hwnd);
        return 0;
    case WM_ERASEBKGND:
        // Returning 1 tells Windows the background is erased, so the default procedure does not
        // fill it again.
        WindowText::fillClientRect(reinterpret_cast<HDC>(wParam), hwnd,
                                   getGui().getGdiManager().getBackroundBrush().getHandle());
        return 1;
    case WM_NCHITTEST:
        // Each hit test shows the knob's help; falling through keeps the default hit-test result.
        getGui().displayHelp(hwnd);
        break;
    case WM_LBUTTONDOWN:
    case WM_MBUTTONDOWN:
        handleButtonDown(hwnd, message, lParam);
        return 0;
    case WM_LBUTTONUP:
        // Letting go ends the drag: the synthesized press is forgotten, then the release value
        // goes out. A button release without a drag does nothing.
        if (DragLock::isCaptured(hwnd))
        {
            DragLock::forgetSynthesized(hwnd);
            DragLock::stop(hwnd);
            returnToRelease(hwnd);
        }
        return 0;
    case WM_MOUSEMOVE:
        handleMouseMove(hwnd, lParam);
        return 0;
    case WM_CAPTURECHANGED:
    case WM_CANCELMODE:
        // Another window took the mouse: the drag ends as if let go.
        if (DragLock::stop(hwnd))
            returnToRelease(hwnd);
        break;
    // As on a fader, the right press is moved into the grid's coordinates and handled by the grid.
    case WM_RBUTTONDOWN: {
        POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        const HWND gridWindow = GetParent(hwnd);
        MapWindowPoints(hwnd, gridWindow, &point, 1);
        SendMessageA(gridWindow, WM_RBUTTONDOWN, wParam, MAKELPARAM(point.x, point.y));
        return 0;
    }
    case GuiMessages::MSG_MOUSE_WHEEL:
        handleWheel(hwnd, wParam);
        return 0;
    case WM_DESTROY:
        // A lock that still holds the mouse ends with the window, without sending the release
        // value.
        DragLock::stop(hwnd);
        break;
    default:
        break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}
}  // namespace Gui::Controls::ControlCtl
