/*
 * Skins windows by subclassing them and keeping all state in window properties. skinWindow points
 * a window and every descendant at this Skinner, subclasses buttons, edits and trackbars by class
 * name, and subclasses the top window so that children created later are skinned through
 * WM_PARENTNOTIFY. Each procedure finds the skinner through that property and passes messages
 * through unchanged when it is gone; releaseWindow relies on this. Drawing goes to a
 * ControlPainter built from the GUI's GdiManager on each call, and stepping goes to EditStepper. A
 * per-thread WH_CALLWNDPROC hook subclasses popup menu windows so that owner-drawn menus get a
 * frame.
 */
#include "gui/toolkit/Skinner.h"

#include "base/PelGuiIF.h"
#include "base/WindowDc.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/EditStepper.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/GuiMessages.h"
#include "gui/toolkit/WindowProperties.h"
#include "gui/toolkit/WindowText.h"

#include <string>

namespace Gui
{
using WindowProperties::hasFlag;
using WindowProperties::setFlag;

namespace
{
// Property names on each skinned window: the skinner pointer, and for each kind of subclass the
// replaced procedure, whose presence the code also takes to mean the window is already subclassed.
const char* const SKINNER_PROPERTY = "SkinnerPtr";
const char* const WINDOW_PROC = "SkinnedWindowOrigProc";
const char* const BUTTON_PROC = "SkinnedButtonOrigProc";
const char* const CHECK_BOX_PROC = "SkinnedCheckBoxOrigProc";
const char* const RADIO_BUTTON_PROC = "SkinnedRadioButtonOrigProc";
const char* const EDIT_PROC = "SkinnedEditOrigProc";
const char* const TRACKBAR_PROC = "SkinnedTrackbarOrigProc";
const char* const MENU_PROC = "SkinnedMenuOrigProc";
// The system class name of popup menu windows, which hookProc compares against each window being
// created.
const char* const MENU_WINDOW_CLASS = "#32768";

// Null for a window that was never skinned or has been released; every procedure below passes the
// message through in that case.
const Skinner* findSkinner(HWND window)
{
    return static_cast<const Skinner*>(GetPropA(window, SKINNER_PROPERTY));
}

// A longer class name is cut to 300 characters; on failure the result is empty, and skinChild
// skips such a window.
std::string getClassName(HWND window)
{
    char name[301] = {};
    if (GetClassNameA(window, name, sizeof name) == 0)
        return "";
    return name;
}

// erase decides whether the background is erased before the next WM_PAINT.
void repaint(HWND window, bool erase)
{
    InvalidateRect(window, nullptr, erase ? TRUE : FALSE);
}

// Called on WM_NCHITTEST, so the GUI is asked for help on each mouse move over the control;
// nothing happens for an unskinned one.
void showHelp(HWND control)
{
    if (const Skinner* skinner = findSkinner(control))
        skinner->getGui().displayHelp(control);
}
}  // namespace

// One hook for the whole class, installed for the thread that calls startHook.
HHOOK Skinner::m_hook = nullptr;

Skinner::Skinner(Gui::PelGuiIF& pelGui)
    : gui(&pelGui)
{
}

// A new painter on each call, built from whatever GdiManager the GUI returns at that moment.
ControlPainter Skinner::painter() const
{
    return ControlPainter(gui->getGdiManager());
}

void Skinner::startHook()
{
    // While a hook is set, a second call does nothing, even from another thread, so the hook is
    // never installed twice.
    if (m_hook == nullptr)
        m_hook = SetWindowsHookExA(WH_CALLWNDPROC, &Skinner::hookProc, nullptr, GetCurrentThreadId());
}

void Skinner::endHook()
{
    if (m_hook != nullptr)
        UnhookWindowsHookEx(m_hook);
    // Cleared even when no hook was set, so that startHook can install one again.
    m_hook = nullptr;
}

void Skinner::setNoWheel(HWND dialog, int itemId, bool noWheel)
{
    setNoWheel(GetDlgItem(dialog, itemId), noWheel);
}

void Skinner::setNoWheel(HWND window, bool noWheel)
{
    // All edit-value state is kept by EditStepper; the skinner only forwards to it.
    EditStepper::setNoWheel(window, noWheel);
}

void Skinner::showZeroAsBlank(HWND dialog, int itemId, bool blank)
{
    EditStepper::showZeroAsBlank(GetDlgItem(dialog, itemId), blank);
}

void Skinner::setMinMax(HWND dialog, int itemId, int min, int max)
{
    // The two bounds are written independently, min first.
    setMin(dialog, itemId, min);
    setMax(dialog, itemId, max);
}

void Skinner::setMin(HWND dialog, int itemId, int value)
{
    setMin(GetDlgItem(dialog, itemId), value);
}

void Skinner::setMin(HWND window, int value)
{
    EditStepper::setMin(window, value);
}

void Skinner::setMax(HWND dialog, int itemId, int value)
{
    setMax(GetDlgItem(dialog, itemId), value);
}

void Skinner::setMax(HWND window, int value)
{
    EditStepper::setMax(window, value);
}

void Skinner::setGrayText(HWND dialog, int itemId, bool gray, bool repaintItem)
{
    const HWND item = GetDlgItem(dialog, itemId);
    if (item == nullptr)
        return;
    setFlag(item, "GRAYTEXT", gray);
    // Without repaintItem the mark only shows at the item's next paint.
    if (repaintItem)
        repaint(item, false);
}

void Skinner::setText(HWND dialog, int itemId, bool text)
{
    setFlag(GetDlgItem(dialog, itemId), "TEXT", text);
}

void Skinner::setSelected(HWND dialog, int itemId, bool selected)
{
    const HWND item = GetDlgItem(dialog, itemId);
    if (item == nullptr)
        return;
    // Always repainted, without erasing the background.
    setFlag(item, "SELECTED", selected);
    repaint(item, false);
}

void Skinner::indicateInvalidValue(HWND dialog, int itemId, bool invalid)
{
    const HWND item = GetDlgItem(dialog, itemId);
    if (item == nullptr)
        return;
    // This is the same flag as setGrayText's, so clearing invalid also clears a gray mark set
    // there.
    setFlag(item, "GRAYTEXT", invalid);
    if (invalid)
    {
        // The combo box's owner ignores no change notification of its own, so it is not marked.
        if (!hasFlag(item, ComboBox::WINDOW_PROPERTY))
            setFlag(item, "MYSET", true);
        // The text changes only when the value is marked invalid; clearing leaves "?" until the
        // owner writes a value.
        SetWindowTextA(item, "?");
    }
    repaint(item, true);
}

void Skinner::enableControl(HWND dialog, int controlId, int labelId, bool enable)
{
    // Either id may be missing; a missing label or control is skipped.
    if (const HWND label = GetDlgItem(dialog, labelId))
    {
        setFlag(label, "DISABLED", !enable);
        repaint(label, true);
    }
    if (const HWND control = GetDlgItem(dialog, controlId))
    {
        EnableWindow(control, enable ? TRUE : FALSE);
        // WM_NCPAINT with wParam 1 redraws the whole non-client area, so the skinned frame follows
        // the new enabled state.
        SendMessageA(control, WM_NCPAINT, 1, 0);
    }
}

void Skinner::enableSelfPaintingControl(HWND control, HWND dialog, int labelId, bool enable)
{
    if (const HWND label = GetDlgItem(dialog, labelId))
    {
        setFlag(label, "DISABLED", !enable);
        repaint(label, true);
    }
    // Unlike enableControl, the redraw goes through WM_PAINT (invalidated without erase), not
    // through the frame.
    if (control != nullptr)
    {
        EnableWindow(control, enable ? TRUE : FALSE);
        InvalidateRect(control, nullptr, FALSE);
    }
}

// Only the low four bits decide, tested in this order. For example, low bits 3 fail every earlier
// test and give CHECK_BOX, 4 gives RADIO at the (style & 4) test, 7 gives PUSH at the second test,
// and 0 falls through to PUSH.
Skinner::ButtonKind Skinner::classifyButtonStyle(LONG_PTR style)
{
    if ((style & 9) == 9)
        return ButtonKind::RADIO;
    if ((style & 7) == 7)
        return ButtonKind::PUSH;
    if ((style & 6) == 6 || (style & 5) == 5)
        return ButtonKind::CHECK_BOX;
    if ((style & 4) != 0)
        return ButtonKind::RADIO;
    if ((style & 3) == 3 || (style & 2) != 0)
        return ButtonKind::CHECK_BOX;
    return ButtonKind::PUSH;
}

void Skinner::skinWindow(HWND window)
{
    if (window == nullptr)
        return;
    // EnumChildWindows reaches every descendant, not only the direct children, and skinChild runs
    // for each.
    EnumChildWindows(window, &Skinner::skinChildCallback, reinterpret_cast<LPARAM>(this));
    SetPropA(window, SKINNER_PROPERTY, this);
    // Skinning the same window again re-marks its tree but subclasses it only once, so windowProc
    // is never chained to itself.
    if (GetPropA(window, WINDOW_PROC) == nullptr)
        WindowProperties::subclass(window, WINDOW_PROC, &Skinner::windowProc);
}

namespace
{
// Removes the pointer only where it points at this skinner, so windows another skinner has taken
// over keep theirs.
BOOL CALLBACK releaseChild(HWND child, LPARAM skinner)
{
    if (GetPropA(child, SKINNER_PROPERTY) == reinterpret_cast<HANDLE>(skinner))
        RemovePropA(child, SKINNER_PROPERTY);
    return TRUE;
}
}  // namespace

void Skinner::releaseWindow(HWND window) const
{
    // IsWindow lets a destructor call this for a window that is already destroyed.
    if (window == nullptr || !IsWindow(window))
        return;
    const auto self = reinterpret_cast<LPARAM>(this);
    EnumChildWindows(window, &releaseChild, self);
    // EnumChildWindows leaves out the window itself, so it is released separately.
    releaseChild(window, self);
}

BOOL CALLBACK Skinner::skinChildCallback(HWND child, LPARAM skinner)
{
    reinterpret_cast<Skinner*>(skinner)->skinChild(child);
    // TRUE keeps the enumeration going over all descendants.
    return TRUE;
}

void Skinner::skinChild(HWND child)
{
    const std::string className = getClassName(child);
    // A child whose class name cannot be read gets neither the property nor a subclass.
    if (className.empty())
        return;
    // Set before the already-subclassed checks, so a child seen again is pointed at this skinner
    // even when it is not subclassed again.
    SetPropA(child, SKINNER_PROPERTY, this);
    // _stricmp matches "Button" in any case, while "Edit" and the trackbar class below must match
    // exactly.
    if (_stricmp(className.c_str(), "Button") == 0)
    {
        // Skinned once: a child seen again (a later WM_PARENTNOTIFY or skinWindow) keeps its procedure.
        if (GetPropA(child, BUTTON_PROC) || GetPropA(child, CHECK_BOX_PROC) ||
            GetPropA(child, RADIO_BUTTON_PROC))
            return;
        RECT rect = ControlPainter::windowRectAtOrigin(child);
        // A rect from windowRectAtOrigin with bottom under 16 or right at most 10 gets a new font:
        // text of exactly "+" or "-" takes getFont5, anything else getFont3. For example, right 30
        // and bottom 14 with "+" gives getFont5, with "OK" getFont3; right 40 and bottom 20 keeps
        // its font.
        if (rect.bottom < 16 || rect.right <= 10)
        {
            const std::string text = WindowText::getWindowTextUpTo(child, 199);
            const GdiManager& gdi = gui->getGdiManager();
            const HFONT font =
                (text == "+" || text == "-") ? gdi.getFont5().getHandle() : gdi.getFont3().getHandle();
            SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        }
        const LONG_PTR style = GetWindowLongPtrA(child, GWL_STYLE);
        switch (classifyButtonStyle(style))
        {
        case ButtonKind::RADIO:
            // Radio buttons and check boxes start with the flag unchecked, whatever their state
            // was; from then on their procedures answer BM_GETCHECK from the flag alone.
            setFlag(child, "CHECKED", false);
            WindowProperties::subclass(child, RADIO_BUTTON_PROC, &Skinner::radioButtonProc);
            break;
        case ButtonKind::CHECK_BOX:
            setFlag(child, "CHECKED", false);
            WindowProperties::subclass(child, CHECK_BOX_PROC, &Skinner::checkBoxProc);
            break;
        case ButtonKind::PUSH:
            WindowProperties::subclass(child, BUTTON_PROC, &Skinner::pushButtonProc);
            break;
        }
        // The type bits become owner-drawn (OR-ing 0xB into a radio style would make type 0xF).
        SetWindowLongPtrA(child, GWL_STYLE, (style & ~static_cast<LONG_PTR>(BS_TYPEMASK)) | BS_OWNERDRAW);
        // Repainted with erase, so the owner-drawn look replaces the standard one at once.
        repaint(child, true);
    }
    else if (className == "Edit")
    {
        // An edit seen again returns here before its margin is set a second time.
        if (GetPropA(child, EDIT_PROC) != nullptr)
            return;
        WindowProperties::subclass(child, EDIT_PROC, &Skinner::editProc);
        // Only edits without ES_CENTER get a 2-pixel left margin; EC_LEFTMARGIN leaves the right
        // margin as it is.
        if ((GetWindowLongPtrA(child, GWL_STYLE) & ES_CENTER) == 0)
            SendMessageA(child, EM_SETMARGINS, EC_LEFTMARGIN, MAKELPARAM(2, 0));
    }
    else if (className == TRACKBAR_CLASSA)
    {
        if (GetPropA(child, TRACKBAR_PROC) == nullptr)
            WindowProperties::subclass(child, TRACKBAR_PROC, &Skinner::trackbarProc);
    }
}

LRESULT CALLBACK Skinner::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Most messages (the backend's posts among them, thousands a second) are none of the skinner's business:
    // they skip the lookup of the skinner, a window property (a server call under Wine).
    switch (message)
    {
    case WM_ERASEBKGND:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_NCPAINT:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_PARENTNOTIFY:
    case WM_DESTROY:
        break;
    default:
        return WindowProperties::callPrevious(WINDOW_PROC, hwnd, message, wParam, lParam);
    }
    // Only the eight messages above read the property; a window whose skinner was released gets
    // its previous procedure.
    Skinner* self = const_cast<Skinner*>(findSkinner(hwnd));
    if (self == nullptr)
        return WindowProperties::callPrevious(WINDOW_PROC, hwnd, message, wParam, lParam);
    switch (message)
    {
    case WM_ERASEBKGND: {
        // Returning 1 reports the background as erased, so no default erase paints over the
        // painter's.
        self->painter().eraseBackground(hwnd, reinterpret_cast<HDC>(wParam));
        return 1;
    }
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // For a button, hwndItem names the button while hwnd is its parent; menu items are drawn
        // for hwnd, the window that received the message.
        if (item.CtlType == ODT_BUTTON)
            return self->handleDrawButtonItem(item.hwndItem, item) ? 1 : 0;
        if (item.CtlType == ODT_MENU)
            return self->handleDrawMenuItem(hwnd, item) ? 1 : 0;
        // Other owner-drawn kinds return 0, not handled.
        return 0;
    }
    case WM_MEASUREITEM:
        // Any WM_MEASUREITEM is treated as a menu item's and reported as handled, whatever the
        // painter returns.
        self->handleMeasureMenuItem(hwnd, *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
        return 1;
    case WM_NCPAINT:
        // A frame the painter declines falls through to the previous procedure.
        if (self->handleNCPaint(hwnd))
            return 0;
        break;
    case WM_CTLCOLOREDIT:
        // The brush the painter returns is the message's answer; true tells it the message was
        // WM_CTLCOLOREDIT.
        return self->painter().handleCtlColor(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam),
                                              true);
    case WM_CTLCOLORSTATIC: {
        // Read-only and disabled edits arrive here too; they keep the edit's text colours.
        const HWND control = reinterpret_cast<HWND>(lParam);
        return self->painter().handleCtlColor(control, reinterpret_cast<HDC>(wParam), false);
    }
    case WM_PARENTNOTIFY:
        // Only creation notices matter: lParam is then the new child, which skinChild marks and
        // subclasses; all other notices pass on.
        if (LOWORD(wParam) == WM_CREATE)
            self->skinChild(reinterpret_cast<HWND>(lParam));
        break;
    case WM_DESTROY:
        // The property goes before the procedure is restored, so no later message of this window
        // finds the skinner.
        RemovePropA(hwnd, SKINNER_PROPERTY);
        return WindowProperties::unsubclassAndPass(WINDOW_PROC, hwnd, message, wParam, lParam);
    default:
        break;
    }
    return WindowProperties::callPrevious(WINDOW_PROC, hwnd, message, wParam, lParam);
}

bool Skinner::handleNCPaint(HWND hwnd) const
{
    return painter().handleNCPaint(hwnd);
}

bool Skinner::handleDrawButtonItem(HWND hwnd, const DRAWITEMSTRUCT& item) const
{
    return painter().handleDrawButtonItem(hwnd, item);
}

bool Skinner::handleDrawMenuItem(HWND hwnd, const DRAWITEMSTRUCT& item) const
{
    return painter().handleDrawMenuItem(hwnd, item);
}

bool Skinner::handleMeasureMenuItem(HWND hwnd, MEASUREITEMSTRUCT& item) const
{
    return painter().handleMeasureMenuItem(hwnd, item);
}

bool Skinner::handleButtonMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message)
    {
    case WM_NCHITTEST:
        // Help is requested, then false lets the previous procedure compute the hit-test result.
        showHelp(hwnd);
        return false;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
        // Keys go to the parent synchronously and are never passed to the standard button
        // procedure.
        SendMessageA(GetParent(hwnd), message, wParam, lParam);
        result = 1;
        return true;
    case WM_LBUTTONDBLCLK:
        // A double click counts as two clicks.
        PostMessageA(hwnd, WM_LBUTTONDOWN, wParam, lParam);
        // Posted, so the second press arrives as a fresh WM_LBUTTONDOWN after this message
        // returns; the double-click message itself is swallowed.
        result = 0;
        return true;
    default:
        return false;
    }
}

LRESULT CALLBACK Skinner::pushButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // WM_DESTROY is checked before the skinner lookup, so the original procedure is restored even
    // for a released window; the other procedures do the same.
    if (message == WM_DESTROY)
        return WindowProperties::unsubclassAndPass(BUTTON_PROC, hwnd, message, wParam, lParam);
    LRESULT result = 0;
    // A released button keeps only the restore on destroy; every other message goes straight to
    // the standard procedure.
    if (findSkinner(hwnd) != nullptr && handleButtonMessage(hwnd, message, wParam, lParam, result))
        return result;
    return WindowProperties::callPrevious(BUTTON_PROC, hwnd, message, wParam, lParam);
}

namespace
{
bool releasedInside(HWND hwnd, LPARAM lParam)
{
    RECT client = {};
    GetClientRect(hwnd, &client);
    // The coordinates are signed 16-bit, and the short casts keep a release left of or above the
    // button negative: a LOWORD of 0xFFFF gives x -1, which is outside. Both right and bottom
    // edges count as inside.
    const int x = static_cast<short>(LOWORD(lParam));
    const int y = static_cast<short>(HIWORD(lParam));
    return x >= 0 && x <= client.right && y >= 0 && y <= client.bottom;
}
}  // namespace

LRESULT CALLBACK Skinner::checkBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY)
        return WindowProperties::unsubclassAndPass(CHECK_BOX_PROC, hwnd, message, wParam, lParam);
    if (findSkinner(hwnd) == nullptr)
        return WindowProperties::callPrevious(CHECK_BOX_PROC, hwnd, message, wParam, lParam);
    switch (message)
    {
    case BM_GETCHECK:
        // The checked state lives only in the CHECKED flag; the standard button's own state is not
        // read.
        return hasFlag(hwnd, "CHECKED") ? BST_CHECKED : BST_UNCHECKED;
    case BM_SETCHECK:
        // Only BST_CHECKED sets the flag; BST_INDETERMINATE clears it, as BST_UNCHECKED does.
        setFlag(hwnd, "CHECKED", wParam == BST_CHECKED);
        repaint(hwnd, false);
        return 0;
    case WM_LBUTTONUP:
        // Every release, inside the button or not, asks the parent to take the focus back.
        PostMessageA(GetParent(hwnd), GuiMessages::MSG_SET_FOCUS, 0, 0);
        // A release outside the button cancels the toggle; a release inside flips the flag.
        if (releasedInside(hwnd, lParam))
        {
            setFlag(hwnd, "CHECKED", !hasFlag(hwnd, "CHECKED"));
            repaint(hwnd, false);
        }
        // break rather than return, so the standard procedure still sees the release.
        break;
    default: {
        LRESULT result = 0;
        if (handleButtonMessage(hwnd, message, wParam, lParam, result))
            return result;
        break;
    }
    }
    return WindowProperties::callPrevious(CHECK_BOX_PROC, hwnd, message, wParam, lParam);
}

void Skinner::checkRadioButton(HWND button)
{
    // Walks the group with GetNextDlgGroupItem from this button round to itself and clears CHECKED
    // on every other item it returns. For example, in a group A, B, C, checking B visits C and
    // then A and stops on returning to B; a null result also stops the walk.
    setFlag(button, "CHECKED", true);
    repaint(button, false);
    const HWND dialog = GetParent(button);
    for (HWND other = GetNextDlgGroupItem(dialog, button, FALSE); other != nullptr && other != button;
         other = GetNextDlgGroupItem(dialog, other, FALSE))
    {
        setFlag(other, "CHECKED", false);
        repaint(other, false);
    }
}

LRESULT CALLBACK Skinner::radioButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY)
        return WindowProperties::unsubclassAndPass(RADIO_BUTTON_PROC, hwnd, message, wParam, lParam);
    if (findSkinner(hwnd) == nullptr)
        return WindowProperties::callPrevious(RADIO_BUTTON_PROC, hwnd, message, wParam, lParam);
    switch (message)
    {
    case BM_GETCHECK:
        return hasFlag(hwnd, "CHECKED") ? BST_CHECKED : BST_UNCHECKED;
    case BM_SETCHECK:
        // Only checking changes a radio button; the group unchecks the others.
        if (wParam != BST_CHECKED || hasFlag(hwnd, "CHECKED"))
            return 0;
        // break after checking, so the standard procedure also receives BM_SETCHECK.
        checkRadioButton(hwnd);
        break;
    case WM_LBUTTONUP:
        PostMessageA(GetParent(hwnd), GuiMessages::MSG_SET_FOCUS, 0, 0);
        // A release on a button that is already checked changes nothing beyond the focus request.
        if (releasedInside(hwnd, lParam) && !hasFlag(hwnd, "CHECKED"))
            checkRadioButton(hwnd);
        break;
    default: {
        LRESULT result = 0;
        if (handleButtonMessage(hwnd, message, wParam, lParam, result))
            return result;
        break;
    }
    }
    return WindowProperties::callPrevious(RADIO_BUTTON_PROC, hwnd, message, wParam, lParam);
}

LRESULT CALLBACK Skinner::editProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY)
        return WindowProperties::unsubclassAndPass(EDIT_PROC, hwnd, message, wParam, lParam);
    const Skinner* self = findSkinner(hwnd);
    if (self == nullptr)
        return WindowProperties::callPrevious(EDIT_PROC, hwnd, message, wParam, lParam);
    switch (message)
    {
    case WM_PAINT:
    case WM_ERASEBKGND:
    case WM_NCPAINT: {
        // Only framed edits (WS_BORDER or WS_EX_CLIENTEDGE) get the skinned frame; borderless ones
        // paint as standard.
        const bool bordered = (GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_BORDER) != 0 ||
                              (GetWindowLongPtrA(hwnd, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0;
        if (!bordered)
            break;
        self->painter().paintEditFrame(hwnd);
        // WM_PAINT still goes to the standard procedure after the frame is drawn; erase and
        // non-client paints are answered with 0 here and never passed on.
        if (message == WM_PAINT)
            break;
        return 0;
    }
    case WM_SETCURSOR:
        // Returning 1 ends cursor handling, so the arrow replaces the edit's usual text cursor.
        SetCursor(WindowsLib::Cursor::getSharedArrow().getHandle());
        return 1;
    case WM_CONTEXTMENU:
        // When EditStepper shows no menu, the standard edit context menu follows.
        if (self->handleContextMenu(hwnd, wParam, lParam))
            return 0;
        break;
    case WM_NCHITTEST:
        showHelp(hwnd);
        break;
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE || wParam == VK_RETURN)
        {
            // Escape and Return end editing by handing the focus back to the parent; their WM_CHAR
            // codes 13 and 27 (the same values as VK_RETURN and VK_ESCAPE) are swallowed below, so
            // the standard edit never receives them.
            PostMessageA(GetParent(hwnd), GuiMessages::MSG_SET_FOCUS, 0, 0);
            return 0;
        }
        break;
    case WM_CHAR:
        if (wParam == 13 || wParam == 27)
            return 0;
        break;
    case WM_MOUSEWHEEL:
    case GuiMessages::MSG_MOUSE_WHEEL:
        // Both the system wheel message and the GUI's own go to EditStepper; one it does not take
        // falls through to the standard edit.
        if (self->handleEditBoxMouseWheel(hwnd, message, wParam, lParam))
            return 0;
        break;
    default:
        break;
    }
    return WindowProperties::callPrevious(EDIT_PROC, hwnd, message, wParam, lParam);
}

bool Skinner::handleEditBoxMouseWheel(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) const
{
    return EditStepper::handleEditBoxMouseWheel(edit, message, wParam, lParam);
}

bool Skinner::handleContextMenu(HWND edit, WPARAM, LPARAM lParam) const
{
    return EditStepper(gui->getGdiManager()).handleContextMenu(edit, lParam);
}

void Skinner::handlePaintTrackbar(HWND hwnd) const
{
    painter().handlePaintTrackbar(hwnd);
}

LRESULT CALLBACK Skinner::trackbarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY)
        return WindowProperties::unsubclassAndPass(TRACKBAR_PROC, hwnd, message, wParam, lParam);
    const Skinner* self = findSkinner(hwnd);
    if (self == nullptr)
        return WindowProperties::callPrevious(TRACKBAR_PROC, hwnd, message, wParam, lParam);
    switch (message)
    {
    case WM_PAINT:
        // The painter draws, then break passes WM_PAINT on to the standard trackbar procedure as
        // well.
        self->handlePaintTrackbar(hwnd);
        break;
    case WM_NCHITTEST:
        showHelp(hwnd);
        break;
    case WM_MOUSEWHEEL:
    case GuiMessages::MSG_MOUSE_WHEEL:
        // The screen moves its fader itself.
        SendMessageA(GetParent(hwnd), WM_MOUSEWHEEL, wParam, lParam);
        // Both kinds of wheel message reach the parent as WM_MOUSEWHEEL and never reach the
        // trackbar's own procedure.
        return 0;
    default:
        break;
    }
    return WindowProperties::callPrevious(TRACKBAR_PROC, hwnd, message, wParam, lParam);
}

LRESULT CALLBACK Skinner::hookProc(int code, WPARAM wParam, LPARAM lParam)
{
    // Only HC_ACTION calls are acted on; lParam then describes a message that is about to be
    // delivered.
    if (code == HC_ACTION)
    {
        const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
        // WM_CREATE is seen here before the menu window's own procedure runs it, so the subclass
        // is in place from the start; the MENU_PROC check stops a second subclass.
        if (call->message == WM_CREATE && getClassName(call->hwnd) == MENU_WINDOW_CLASS &&
            GetPropA(call->hwnd, MENU_PROC) == nullptr)
            WindowProperties::subclass(call->hwnd, MENU_PROC, &Skinner::menuProc);
    }
    // Every other hook of the thread still sees the call.
    return CallNextHookEx(m_hook, code, wParam, lParam);
}

LRESULT CALLBACK Skinner::menuProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY)
        return WindowProperties::unsubclassAndPass(MENU_PROC, hwnd, message, wParam, lParam);
    // Every other message goes straight through.
    if (message != WM_NCPAINT && message != WM_PRINT && message != WM_PAINT)
        return WindowProperties::callPrevious(MENU_PROC, hwnd, message, wParam, lParam);
    // Some systems draw the menu's edge with its items (WM_PAINT), others around them (WM_NCPAINT): the black
    // frame goes on last either way.
    WindowProperties::callPrevious(MENU_PROC, hwnd, message, wParam, lParam);
    // MN_GETHMENU gives the menu this window shows; only menus whose first item is owner-drawn get
    // the frame, so the thread's standard menus keep their look.
    const auto menu = reinterpret_cast<HMENU>(SendMessageA(hwnd, MN_GETHMENU, 0, 0));
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE;
    // An empty menu fails GetMenuItemInfoA and is left unframed.
    if (menu == nullptr || !GetMenuItemInfoA(menu, 0, TRUE, &info) || (info.fType & MFT_OWNERDRAW) == 0)
        return 0;
    // For WM_PRINT, wParam is the DC to draw into, so the frame goes there instead of onto the
    // screen.
    if (message == WM_PRINT)
    {
        ControlPainter::frameMenu(hwnd, reinterpret_cast<HDC>(wParam));
        return 0;
    }
    // Otherwise the frame goes through a WindowDc from whole(hwnd); if that DC is not obtained, no
    // frame is drawn and 0 is still returned.
    const WindowsLib::WindowDc dc = WindowsLib::WindowDc::whole(hwnd);
    if (dc)
        ControlPainter::frameMenu(hwnd, dc.get());
    return 0;
}
}  // namespace Gui
