/*
 * Shows a control's value in a numeric, centered edit box inside its grid cell and reports each
 * user change through report. The box is subclassed and finds its widget through a window
 * property. Typing arrives as EN_CHANGE, which the grid sends back to the box; the right-click
 * menu sets the text as typing would; and a middle click starts a vertical drag that sets and
 * reports the value directly. WindowText's own-set mark tells text set by setValue apart from
 * typing.
 */
#include "gui/screens/controls/grid/EditWidget.h"

#include "base/Font.h"
#include "base/PelGuiIF.h"
#include "gui/screens/controls/grid/ControlCtl.h"
#include "gui/screens/controls/grid/DragLock.h"
#include "gui/screens/controls/grid/WidgetScale.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/GuiMessages.h"
#include "gui/toolkit/PopupMenu.h"
#include "gui/toolkit/Skinner.h"
#include "gui/toolkit/WindowProperties.h"
#include "gui/toolkit/WindowText.h"
#include "inputs/controls/Control.h"

#include <string>

namespace Gui::Controls::ControlCtl
{
namespace
{
const char* const WIDGET_PROPERTY = "EditWidget";
const char* const SUBCLASS_PROPERTY = "EditWidgetSubclass";
const int LARGE_RANGE = 8192;
}  // namespace

EditWidget::EditWidget(ControlCtl& owner, const Backend::Controls::Control& control)
    : Widget(owner, control)
{
    // Without a function the event keeps its default.
    if (const Backend::Controls::ControlFunction* first = control.firstFunction())
        event = first->midiEvent;
}

void EditWidget::create(HINSTANCE instance, HWND gridWindow, const POINT& origin)
{
    // Placed 14 pixels below the cell's top, 31 by 18 pixels.
    window.reset(CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_NUMBER | ES_CENTER,
                                 origin.x + 2, origin.y + 14, 31, 18, gridWindow, nullptr, instance,
                                 nullptr));
    if (!window)
        return;
    // The widget pointer, stored as a property, lets the static subclassProc find this object.
    SetPropA(window.get(), WIDGET_PROPERTY, this);
    WindowProperties::subclass(window.get(), SUBCLASS_PROPERTY, &EditWidget::subclassProc);
    Skinner::setMin(window.get(), min);
    Skinner::setMax(window.get(), max);
    const GdiManager& gdi = getGui().getGdiManager();
    // font3 when either limit lies beyond 8192, font4 otherwise.
    const HFONT font =
        (min > LARGE_RANGE || max > LARGE_RANGE) ? gdi.getFont3().getHandle() : gdi.getFont4().getHandle();
    SendMessageA(window.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    WindowText::setWindowTextInt(window.get(), value);
    WindowProperties::setInt(window.get(), "HELP", HELP_ID);
}

void EditWidget::setValue(int newValue)
{
    // setValue does not report; a caller that wants the value sent reports it, as handleDrag does.
    value = newValue;
    if (window)
        WindowText::setWindowTextInt(window.get(), value);
}

void EditWidget::setFocus()
{
    if (window)
        SetFocus(window.get());
}

void EditWidget::handleChange(HWND hwnd)
{
    // Text set by code through WindowText is skipped, so only typing and the menu report.
    if (WindowText::checkAndClearMySet(hwnd))
        return;
    value = WindowText::getWindowTextAsInt(hwnd);
    report(value);
}

void EditWidget::showValueMenu(HWND hwnd)
{
    PopupMenu& menu = event.isProgramChange() ? getGui().getGmProgramMenu() : getGui().getDataMenu();
    menu.setSelectedIndex(value);
    POINT pointer = {};
    GetCursorPos(&pointer);
    const int chosen = menu.show(GetParent(hwnd), pointer.x, pointer.y);
    // chosen 0 means no choice, and the window is checked again because it may be gone once the
    // menu returns. Item n is value n-1; for pitch bend item 65 gives 64 << 7 = 8192.
    if (chosen > 0 && IsWindow(hwnd))
    {
        int chosenValue = chosen - 1;
        if (event.isPitchBend())
            chosenValue <<= 7;
        // Taken like typed text.
        SetWindowTextA(hwnd, std::to_string(chosenValue).c_str());
    }
    // The shared menu is unmarked for its next user.
    menu.setSelectedIndex(-1);
}

void EditWidget::handleMiddleButton(HWND hwnd, LPARAM lParam)
{
    // A middle click during a drag ends it; otherwise it starts one.
    if (DragLock::stop(hwnd))
        return;
    DragLock::start(hwnd, static_cast<short>(HIWORD(lParam)), WidgetScale::dragPosition(value, min, max),
                    &getGui().getGdiManager());
    // The context menu message the synthesized right down causes is swallowed through the MYRDOWN
    // flag, and stop sends the matching right up.
    DragLock::synthesizeDown(hwnd, MOUSEEVENTF_RIGHTDOWN);
}

void EditWidget::handleDrag(HWND hwnd, LPARAM lParam)
{
    // The new position comes from the drag position at the start and the vertical move since,
    // scaled by the mouse sensitivity.
    const int position =
        WidgetScale::dragPositionAfterMove(DragLock::startValue(hwnd), DragLock::startPosition(hwnd),
                                           static_cast<short>(HIWORD(lParam)), mouseSensitivity());
    const int newValue = WidgetScale::valueAtDragPosition(position, min, max);
    // An unchanged value is neither set nor reported.
    if (newValue == value)
        return;
    setValue(newValue);
    report(newValue);
}

LRESULT CALLBACK EditWidget::subclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = static_cast<EditWidget*>(GetPropA(hwnd, WIDGET_PROPERTY));
    // Without the widget property the message goes straight to the previous procedure.
    if (self == nullptr)
        return WindowProperties::callPrevious(SUBCLASS_PROPERTY, hwnd, message, wParam, lParam);
    return self->handleMessage(hwnd, message, wParam, lParam);
}

LRESULT EditWidget::handleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_COMMAND:
        if (HIWORD(wParam) == EN_CHANGE)
            handleChange(hwnd);
        return 0;
    case WM_KEYDOWN:
        // Escape and Return hand focus back to the grid, and WM_CHAR swallows their characters
        // below.
        if (wParam == VK_ESCAPE || wParam == VK_RETURN)
        {
            PostMessageA(GetParent(hwnd), GuiMessages::MSG_SET_FOCUS, 0, 0);
            return 0;
        }
        break;
    case WM_CHAR:
        if (wParam == 13 || wParam == 27)
            return 0;
        break;
    case WM_CONTEXTMENU:
        if (WindowProperties::hasFlag(hwnd, "MYRDOWN"))
            WindowProperties::setFlag(hwnd, "MYRDOWN", false);
        else
            showValueMenu(hwnd);
        return 0;
    case WM_MBUTTONDOWN:
        handleMiddleButton(hwnd, lParam);
        break;
    case WM_LBUTTONDOWN:
        // A real left click ends a running drag; one marked by MYLDOWN as synthesized only clears
        // the mark.
        if (WindowProperties::hasFlag(hwnd, "MYLDOWN"))
            WindowProperties::setFlag(hwnd, "MYLDOWN", false);
        else
            DragLock::stop(hwnd);
        break;
    case WM_LBUTTONUP:
        DragLock::stop(hwnd);
        break;
    case WM_MOUSEMOVE:
        if (DragLock::isCaptured(hwnd))
            handleDrag(hwnd, lParam);
        break;
    case WM_CAPTURECHANGED:
    // Losing the capture or a cancel ends the drag, which also releases a synthesized button.
    case WM_CANCELMODE:
        DragLock::stop(hwnd);
        break;
    case WM_DESTROY:
        DragLock::stop(hwnd);
        RemovePropA(hwnd, WIDGET_PROPERTY);
        // Ownership of the handle is dropped because the window is already being destroyed, and
        // the previous procedure is restored before it sees WM_DESTROY.
        window.release();
        return WindowProperties::unsubclassAndPass(SUBCLASS_PROPERTY, hwnd, message, wParam, lParam);
    default:
        break;
    }
    return WindowProperties::callPrevious(SUBCLASS_PROPERTY, hwnd, message, wParam, lParam);
}
}  // namespace Gui::Controls::ControlCtl
