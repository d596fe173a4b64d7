/*
 * An owner-drawn button window that paints itself from its checked state, its enabled state and
 * the window properties COLOR, CHECKED, SELECTED and GRAYTEXT. It tells its listener of clicks.
 * Both creation paths end in createWindowAt: one replaces a dialog placeholder control, the other
 * places the button at a given x. A press moves focus to the GUI and sets or toggles checked.
 * Outside capture mode the listener hears at once. In capture mode the mouse is captured, and the
 * listener hears only on a release inside the client area.
 */
#include "gui/toolkit/Button.h"

#include "base/Cursor.h"
#include "base/PaintDc.h"
#include "base/PelGuiIF.h"
#include "base/SelectedObject.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/WidgetMessages.h"
#include "gui/toolkit/WindowProperties.h"
#include "gui/toolkit/WindowText.h"

namespace Gui
{
const char* const Button::WINDOW_CLASS = "PELButton_Quenby2008";

// listener and gui may be null; every use checks them first.
Button::Button(Listener* buttonListener, Gui::PelGuiIF* pelGui, bool isToggle, bool capture)
    : listener(buttonListener)
    , gui(pelGui)
    , toggle(isToggle)
    , captureMode(capture)
{
}

void Button::createWindowAt(HWND parent, HINSTANCE instance, bool visible)
{
    // No double-click style: a double click arrives as two presses.
    registerWindowClass<WINDOW_PROPERTY>(instance, WINDOW_CLASS,
                                         WindowsLib::Cursor::getSharedArrow().getHandle());
    // The control id travels in the menu parameter, as Windows takes it for child windows.
    createWindow(0, WINDOW_CLASS, text.c_str(), WS_CHILD | (visible ? WS_VISIBLE : 0), rect.left, rect.top,
                 rect.right - rect.left, rect.bottom - rect.top, parent,
                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance);
}

void Button::createFromPlaceholder(HWND placeholder)
{
    // A null placeholder leaves the button without a window.
    if (placeholder == nullptr)
        return;
    const HWND parent = GetParent(placeholder);
    RECT bounds = {};
    GetWindowRect(placeholder, &bounds);
    // GetWindowRect gives screen coordinates; mapping the rect's two corner points into the
    // parent's client space gives the position for the new child.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&bounds), 2);
    rect = bounds;
    id = GetDlgCtrlID(placeholder);
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(placeholder, GWLP_HINSTANCE));
    text = WindowText::getWindowTextAsString(placeholder);
    const bool visible = (GetWindowLongPtrA(placeholder, GWL_STYLE) & WS_VISIBLE) != 0;
    // Parent, id, instance, text and visibility are all read before this, since the placeholder
    // handle is invalid afterwards.
    DestroyWindow(placeholder);
    createWindowAt(parent, instance, visible);
}

void Button::create(const std::string& caption, int x, HWND parent, int controlId, HINSTANCE instance)
{
    text = caption;
    id = controlId;
    rect = RECT{x, 6, x + 29, 26};
    // The new button starts hidden; the caller has to show it.
    createWindowAt(parent, instance, false);
}

void Button::setCheckedState(bool state)
{
    checked = state;
    repaint();
}

void Button::repaint()
{
    if (getWindow() != nullptr)
        InvalidateRect(getWindow(), nullptr, TRUE);
}

void Button::buttonDown()
{
    if (gui != nullptr)
        gui->setFocus();
    // A toggle flips on each press; a push button stays checked until release.
    checked = toggle ? !checked : true;
    repaint();
    // Capture keeps the release coming to this window even if the mouse has left it.
    if (captureMode)
        SetCapture(getWindow());
    else if (listener != nullptr)
        listener->buttonChanged(id, checked);
}

void Button::buttonUp(LPARAM lParam)
{
    // A push button is unchecked before the listener is told, so in capture mode its listener
    // always receives false.
    if (!toggle)
    {
        checked = false;
        repaint();
    }
    if (!captureMode)
        return;
    ReleaseCapture();
    RECT client = {};
    GetClientRect(getWindow(), &client);
    const POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    // A release outside the client area sends nothing; for a toggle the state has already flipped
    // on the press.
    if (PtInRect(&client, point) && listener != nullptr)
        listener->buttonChanged(id, checked);
}

HFONT Button::fontForSize(const RECT& client) const
{
    // Small means under 16 high or at most 10 wide; e.g. a 29 x 12 button captioned + gets font 5,
    // any other caption font 3.
    const bool small = client.bottom < 16 || client.right <= 10;
    // Without a GUI the button's own font is used at every size.
    if (!small || gui == nullptr)
        return font;
    const GdiManager& gdi = gui->getGdiManager();
    return (text == "+" || text == "-") ? gdi.getFont5().getHandle() : gdi.getFont3().getHandle();
}

void Button::paint()
{
    const HWND hwnd = getWindow();
    const WindowsLib::PaintDc dc(hwnd);
    if (!dc || gui == nullptr)
        return;
    const GdiManager& gdi = gui->getGdiManager();
    RECT client = {};
    GetClientRect(hwnd, &client);
    const HFONT paintFont = fontForSize(client);
    const bool enabled = IsWindowEnabled(hwnd) != FALSE;

    // Fill priority: the disabled brush, then a brush pointer stored in the COLOR property, then
    // the selected brush when checked or flagged CHECKED, else the unselected brush.
    const WindowsLib::Brush* fill = &gdi.getUnselectedButtonBrush();
    if (!enabled)
        fill = &gdi.getDisabledButtonBrush();
    else if (const auto* colour = static_cast<const WindowsLib::Brush*>(GetPropA(hwnd, "COLOR")))
        fill = colour;
    else if (checked || WindowProperties::hasFlag(hwnd, "CHECKED"))
        fill = &gdi.getSelectedButtonBrush();

    SetBkMode(dc.get(), TRANSPARENT);
    // Text is black unless flagged SELECTED, or white when checked while disabled.
    COLORREF textColour = GdiManager::BLACK;
    if (WindowProperties::hasFlag(hwnd, "SELECTED"))
        textColour = gdi.getSelectedButtonBrush().getColor();
    else if (checked && !enabled)
        textColour = GdiManager::WHITE;
    SetTextColor(dc.get(), textColour);

    // GRAYTEXT replaces the whole fill with a split of the two button brushes.
    if (WindowProperties::hasFlag(hwnd, "GRAYTEXT"))
        WindowText::fillClientRectSplit(dc.get(), hwnd, gdi.getUnselectedButtonBrush(),
                                        gdi.getSelectedButtonBrush());
    else
        FillRect(dc.get(), &client, fill->getHandle());

    RECT textRect = client;
    // Plus, and minus in buttons at most 15 high, are drawn one pixel higher.
    if (text == "+" || (text == "-" && client.bottom <= 15))
        OffsetRect(&textRect, 0, -1);
    const WindowsLib::SelectedObject selected(dc.get(), paintFont);
    DrawTextA(dc.get(), text.c_str(), -1, &textRect, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
}

LRESULT Button::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Reports the button's single text box: only index 0 is answered, with the client rect, the
    // font painting would choose and the caption.
    if (message == WidgetMessages::UD_GETTEXTBOX)
    {
        if (wParam != 0)
            return 0;
        auto& box = *reinterpret_cast<WidgetMessages::TextBox*>(lParam);
        GetClientRect(hwnd, &box.rect);
        box.font = fontForSize(box.rect);
        box.text = text;
        return 1;
    }
    switch (message)
    {
    case WM_PAINT:
        paint();
        return 0;
    // Painting fills the whole client area, so erasing is skipped.
    case WM_ERASEBKGND:
        return 1;
    // Right clicks are swallowed.
    case WM_RBUTTONDOWN:
        return 0;
    // Shows help for the button, then lets DefWindowProcA compute the hit result.
    case WM_NCHITTEST:
        if (gui != nullptr)
            gui->displayHelp(hwnd);
        break;
    case WM_LBUTTONDOWN:
        buttonDown();
        return 0;
    case WM_LBUTTONUP:
        buttonUp(lParam);
        return 0;
    case WM_SETFONT:
        font = reinterpret_cast<HFONT>(wParam);
        // The low word of lParam asks for a redraw.
        if (LOWORD(lParam) != 0)
            repaint();
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font);
    // Fill and text colours depend on the enabled state, so it repaints.
    case WM_ENABLE:
        repaint();
        return 0;
    default:
        break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}
}  // namespace Gui
