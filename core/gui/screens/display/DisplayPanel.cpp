/*
 * Runs the display panel. createWnd subclasses the dialog's text view, registers the panel as the
 * log's listener and posts MSG_START, whose handler asks the log for all of its text. After that,
 * a 100 ms timer asks for new text, but only while the panel's own visible style is set. The log
 * thread calls setText and appendText, which reach the view through the atomic textView and keep
 * shownCount in step with the characters shown. Mouse messages in the view start a height drag,
 * which dialogProc follows with an inverted band on the screen. On destroy, the panel posts its
 * height, detaches from the log and clears textView.
 */
#include "gui/screens/display/DisplayPanel.h"

#include "backend/display/DisplayMessageManager.h"
#include "base/MessageBlocks.h"
#include "base/PelGuiIF.h"
#include "base/PelPostIF.h"
#include "base/RegistrySettings.h"
#include "base/UniqueHandle.h"
#include "base/WindowDc.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/GuiMessages.h"
#include "gui/toolkit/WindowProperties.h"
#include "resources/DisplayResources.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace Gui::Display
{
using Backend::Display::DisplayMessageManager;

// A message in the local block; createWnd posts it once.
const UINT DisplayPanel::MSG_START = MessageBlocks::LOCAL + 21;

namespace
{
const char* const ORIG_PROC = "ORIG_PROC";
const char* const PANEL_PROPERTY = "DisplayPanel";
// Tab stops of the normal font (dialog units): output port, channel, event name, data bytes.
const int NORMAL_TAB_STOPS[4] = {90, 110, 165, 245};

void scrollToCaret(HWND view)
{
    if (view != nullptr)
        SendMessageA(view, EM_SCROLLCARET, 0, 0);
}

// Using the length for both ends of the selection puts the caret after the last character with
// nothing selected.
void caretToEnd(HWND view)
{
    const LRESULT length = SendMessageA(view, WM_GETTEXTLENGTH, 0, 0);
    SendMessageA(view, EM_SETSEL, static_cast<WPARAM>(length), length);
}
}  // namespace

// Keeps the addresses of corePosts and logMessages, which handleDestroy and detachFromLog use
// later, so both must outlive the window.
DisplayPanel::DisplayPanel(PelGuiIF& pelGui, Backend::PelPostIF& corePosts,
                           DisplayMessageManager& logMessages)
    : SkinPanel(pelGui, false, IDD_DISPLAY_PANEL, true)
    , posts(&corePosts)
    , displayMessageManager(&logMessages)
    , menu(pelGui.getGdiManager(), IDR_DISPLAY_MENU)
{
}

bool DisplayPanel::isShowing() const
{
    // Reads the style bit, not IsWindowVisible, so a panel inside a hidden parent still counts as
    // showing.
    return getWindow() != nullptr && (GetWindowLongPtrA(getWindow(), GWL_STYLE) & WS_VISIBLE) != 0;
}

bool DisplayPanel::show(bool visible)
{
    const bool wasVisible = SkinPanel::show(visible);
    // The caret is scrolled into view after every show or hide.
    scrollToCaret(textView.load());
    return wasVisible;
}

void DisplayPanel::createWnd(HINSTANCE instance, HWND parentWindow)
{
    SkinPanel::createWnd(instance, parentWindow);
    const HWND window = getWindow();
    if (window == nullptr)
        return;
    ownedWindow.reset(window);
    SetWindowTextA(window, "Gui::Display::DisplayPanel");
    const HWND view = GetDlgItem(window, IDC_DISPLAY_TEXT);
    WindowProperties::setFlag(view, "TEXT", true);
    WindowProperties::setFlag(view, "NOWHEEL", true);
    // textViewProc finds the panel through this property. It is set before subclassing, so the
    // first subclassed message already reaches handleTextViewMessage.
    SetPropA(view, PANEL_PROPERTY, static_cast<HANDLE>(this));
    WindowProperties::setInt(view, "HELP", IDS_DISPLAY_HELP);
    SendMessageA(view, EM_SETLIMITTEXT, TEXT_LIMIT, 0);
    WindowProperties::subclass(view, ORIG_PROC, &DisplayPanel::textViewProc);
    // textView is published only after the view is set up, so the log thread's calls return early
    // until then.
    textView.store(view);
    // Applies a font choice that may have been made before the window existed.
    setLargeFont(largeFont);
    modifyHeight(std::max(gui->getRegistrySettings().getDisplayHeight(), MIN_HEIGHT));
    // The listener is set while the window exists, so the log never writes into a panel without one.
    postToLog(DisplayMessageManager::MSG_SET_LISTENER, 0,
              reinterpret_cast<LPARAM>(static_cast<Backend::Display::DisplayListener*>(this)));
    // Posted, not sent, so the request for all the text goes to the log only once the message loop
    // runs, after the listener message above.
    PostMessageA(window, MSG_START, 0, 0);
    // Starts the timer at once when the panel was created visible.
    updatePolling(window);
}

void DisplayPanel::updatePolling(HWND hwnd)
{
    // A hidden panel asks for nothing: its timer would only wake the GUI ten times a second.
    const bool shown = (GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_VISIBLE) != 0;
    // polling tracks the timer's state, so repeated position changes neither restart nor kill it.
    if (shown == polling)
        return;
    polling = shown;
    if (shown)
        SetTimer(hwnd, POLL_TIMER, POLL_MS, nullptr);
    else
        KillTimer(hwnd, POLL_TIMER);
}

void DisplayPanel::setLargeFont(bool large)
{
    largeFont = large;
    const HWND view = textView.load();
    if (view == nullptr)
        return;
    // The font is cleared without a redraw before the tab stops change.
    SendMessageA(view, WM_SETFONT, 0, FALSE);
    const GdiManager& gdi = gui->getGdiManager();
    if (large)
    {
        RECT client = {};
        GetClientRect(view, &client);
        const int viewWidth = client.right - client.left;
        // The large font drops the column stops: all four are set to the client width read now,
        // and handleSize does not update them later.
        const int stops[4] = {viewWidth, viewWidth, viewWidth, viewWidth};
        SendMessageA(view, EM_SETTABSTOPS, 4, reinterpret_cast<LPARAM>(stops));
        SendMessageA(view, WM_SETFONT, reinterpret_cast<WPARAM>(gdi.getLargeFont().getHandle()), TRUE);
    }
    else
    {
        SendMessageA(view, EM_SETTABSTOPS, 4, reinterpret_cast<LPARAM>(NORMAL_TAB_STOPS));
        SendMessageA(view, WM_SETFONT, reinterpret_cast<WPARAM>(gdi.getSmallFont().getHandle()), TRUE);
    }
}

void DisplayPanel::setText(const char* text)
{
    const HWND view = textView.load();
    const int length = static_cast<int>(std::strlen(text));
    // Text that would not fit under TEXT_LIMIT is dropped as a whole, and the view stays
    // unchanged.
    if (view == nullptr || length > TEXT_LIMIT - 1)
        return;
    // appendText counts on from this number, so it is set on every replacement.
    shownCount.store(length);
    SendMessageA(view, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    // The caret goes to the end, so the next EM_REPLACESEL appends.
    SendMessageA(view, EM_SETSEL, static_cast<WPARAM>(length), length);
    scrollToCaret(view);
}

void DisplayPanel::appendText(const char* text)
{
    const HWND view = textView.load();
    if (view == nullptr)
        return;
    const int length = static_cast<int>(std::strlen(text));
    // Worked example: the view holds 29990 characters and 20 more arrive, which exceeds 29999. The
    // view text is reread, its second half from character 14995 becomes the new text, and after
    // the append shownCount is 15015.
    if (length + shownCount.load() > TEXT_LIMIT - 1)
    {
        const std::string shown = viewText(view, TEXT_LIMIT - 1);
        setText(shown.c_str() + shown.size() / 2);
    }
    // The user may have moved the selection, and EM_REPLACESEL inserts at the selection, so the
    // caret is moved to the end first.
    caretToEnd(view);
    SendMessageA(view, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text));
    shownCount.fetch_add(length);
}

std::string DisplayPanel::viewText(HWND view, int limit)
{
    // One extra byte for the terminator. WM_GETTEXT's count includes the terminator, and its
    // answer leaves it out.
    std::vector<char> buffer(static_cast<size_t>(limit) + 1, '\0');
    const LRESULT copied =
        SendMessageA(view, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
    // A negative answer is treated as an empty text.
    return std::string(buffer.data(), static_cast<size_t>(std::max<LRESULT>(copied, 0)));
}

void DisplayPanel::clearText()
{
    const HWND view = textView.load();
    if (view != nullptr)
        SetWindowTextA(view, "");
    // The count is reset even when there is no view.
    shownCount.store(0);
}

void DisplayPanel::copyText()
{
    const HWND view = textView.load();
    if (view == nullptr)
        return;
    // Selects everything with 0 and -1, copies it, then drops the selection by putting the caret
    // at the end.
    SendMessageA(view, EM_SETSEL, 0, -1);
    SendMessageA(view, WM_COPY, 0, 0);
    caretToEnd(view);
}

void DisplayPanel::postToLog(UINT message, WPARAM wParam, LPARAM lParam)
{
    displayMessageManager->postMessage(message, wParam, lParam);
}

LRESULT CALLBACK DisplayPanel::textViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = static_cast<DisplayPanel*>(GetPropA(hwnd, PANEL_PROPERTY));
    if (message == WM_DESTROY)
    {
        // On destroy, the property is removed and the subclass undone, so no later message can
        // reach a panel that is going away.
        RemovePropA(hwnd, PANEL_PROPERTY);
        return WindowProperties::unsubclassAndPass(ORIG_PROC, hwnd, message, wParam, lParam);
    }
    // Messages that arrive before SetPropA, or after the property is removed, go straight to the
    // original procedure.
    if (self == nullptr)
        return WindowProperties::callPrevious(ORIG_PROC, hwnd, message, wParam, lParam);
    return self->handleTextViewMessage(hwnd, message, wParam, lParam);
}

bool DisplayPanel::inDragZone(HWND view, POINT clientPoint) const
{
    RECT client = {};
    GetClientRect(view, &client);
    // The zone covers the bottom DRAG_ZONE pixels. With a client bottom of 200, that is y from 180
    // to 199.
    return clientPoint.y >= client.bottom - DRAG_ZONE && clientPoint.y < client.bottom;
}

LRESULT DisplayPanel::handleTextViewMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    // Returning TRUE stops the edit control from setting its own cursor, so the one chosen in
    // WM_NCHITTEST stays.
    case WM_SETCURSOR:
        return TRUE;
    case WM_NCHITTEST: {
        // The screen coordinates are read as signed, since they can be negative on monitors left
        // of or above the primary one.
        POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        ScreenToClient(hwnd, &point);
        SetCursor(LoadCursor(nullptr, inDragZone(hwnd, point) ? IDC_SIZENS : IDC_ARROW));
        gui->displayHelp(hwnd);
        // break, so the original procedure still computes the hit-test result.
        break;
    }
    case WM_CONTEXTMENU:
        showMenu(lParam);
        return 0;
    case WM_KEYDOWN:
        // These keys hand focus back to the main window and still reach the view.
        if (wParam == VK_TAB || wParam == VK_RETURN || wParam == VK_ESCAPE)
            SetFocus(gui->getWindowHandle());
        break;
    case WM_LBUTTONDOWN: {
        // A Ctrl+click goes on to the edit control unchanged.
        if ((wParam & MK_CONTROL) != 0)
            break;
        // Every other click returns 0 and never reaches the edit control, so a click neither
        // places the caret nor selects text.
        SetFocus(gui->getWindowHandle());
        const POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (inDragZone(hwnd, point))
        {
            dragging = true;
            // The capture goes to the panel window, not the view, so dialogProc receives the moves
            // and the button-up.
            SetCapture(getWindow());
        }
        return 0;
    }
    default:
        break;
    }
    return WindowProperties::callPrevious(ORIG_PROC, hwnd, message, wParam, lParam);
}

void DisplayPanel::showMenu(LPARAM screenPoint)
{
    POINT at = {static_cast<short>(LOWORD(screenPoint)), static_cast<short>(HIWORD(screenPoint))};
    // -1 means the menu was opened from the keyboard, so the menu is placed at the cursor instead.
    if (screenPoint == -1)
        GetCursorPos(&at);
    switch (menu.show(getWindow(), at.x, at.y))
    {
    case IDM_DISPLAY_CLEAR:
        clearText();
        break;
    case IDM_DISPLAY_COPY:
        copyText();
        break;
    default:
        break;
    }
}

void DisplayPanel::moveDragLine(int screenY)
{
    RECT panel = {};
    GetWindowRect(getWindow(), &panel);
    WindowsLib::WindowDc screen(nullptr);
    // DSTINVERT undoes itself: painting the old band again erases it before the new one is drawn.
    // -1 means there is no band.
    if (dragLineY >= 0)
        PatBlt(screen.get(), panel.left, dragLineY, panel.right - panel.left, DRAG_LINE_HEIGHT, DSTINVERT);
    dragLineY = screenY;
    if (dragLineY >= 0)
        PatBlt(screen.get(), panel.left, dragLineY, panel.right - panel.left, DRAG_LINE_HEIGHT, DSTINVERT);
}

void DisplayPanel::cancelDrag()
{
    // -1 erases the band and draws no new one.
    moveDragLine(-1);
    dragging = false;
}

void DisplayPanel::endDrag(int screenY)
{
    // dragging is cleared before ReleaseCapture, so the WM_CAPTURECHANGED it causes finds no drag
    // to cancel.
    cancelDrag();
    ReleaseCapture();
    RECT panel = {};
    GetWindowRect(getWindow(), &panel);
    // Worked example: with a panel top of 100 and a release at 300, the height is 300 + 5 - 100 =
    // 205, but never less than 25.
    modifyHeight(std::max(static_cast<int>(screenY + DRAG_LINE_HEIGHT - panel.top), MIN_HEIGHT));
}

void DisplayPanel::handleSize(int clientHeight)
{
    const HWND view = textView.load();
    if (view == nullptr)
        return;
    RECT bounds = {};
    // The view keeps its current width; only its height follows the client area.
    GetWindowRect(view, &bounds);
    // The view fills the client area: taller, its frame's bottom edge would be cut off.
    SetWindowPos(view, nullptr, 0, 0, bounds.right - bounds.left, clientHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    scrollToCaret(view);
}

void DisplayPanel::detachFromLog()
{
    // A manual-reset event, initially unsignalled. It travels to the log in wParam, and the wait
    // below ends when it is signalled.
    WindowsLib::UniqueKernelHandle taken(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    if (!taken)
        return;
    if (!displayMessageManager->postMessage(DisplayMessageManager::MSG_SET_LISTENER,
                                            reinterpret_cast<WPARAM>(taken.get()), 0))
        return;
    const HANDLE handles[1] = {taken.get()};
    // The log thread may be inside a send to the view: answer it, or both threads would wait for ever.
    while (MsgWaitForMultipleObjects(1, handles, FALSE, INFINITE, QS_SENDMESSAGE) != WAIT_OBJECT_0)
    {
        MSG msg;
        // Peeking with PM_QS_SENDMESSAGE delivers the pending sent messages without removing
        // anything from the queue.
        PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

void DisplayPanel::handleDestroy(HWND hwnd)
{
    // The timer is stopped before the log is detached, so no further poll is posted.
    KillTimer(hwnd, POLL_TIMER);
    polling = false;
    RECT bounds = {};
    GetWindowRect(hwnd, &bounds);
    // The height is posted for saving before the window is gone.
    posts->postSetDisplayHeight(bounds.bottom - bounds.top);
    detachFromLog();
    // Cleared last, so any later call from the log thread returns early.
    textView.store(nullptr);
}

INT_PTR DisplayPanel::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // MSG_START is not a constant expression, so it cannot be a case label and is checked before
    // the switch.
    if (message == MSG_START)
    {
        postToLog(DisplayMessageManager::MSG_SHOW_ALL_TEXT, 0, 0);
        return TRUE;
    }
    switch (message)
    {
    case WM_MOUSEMOVE:
        // A move without the left button, or outside a drag, is ignored. All of these return TRUE
        // and do not reach SkinPanel.
        if (dragging && (wParam & MK_LBUTTON) != 0)
        {
            POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            ClientToScreen(hwnd, &point);
            moveDragLine(point.y);
        }
        return TRUE;
    case WM_LBUTTONUP:
        if (dragging)
        {
            POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            ClientToScreen(hwnd, &point);
            endDrag(point.y);
        }
        return TRUE;
    case WM_NCLBUTTONUP:
        if (dragging)
            endDrag(static_cast<short>(HIWORD(lParam)));
        return TRUE;
    case WM_CAPTURECHANGED:
        // The capture went elsewhere mid-drag: the band must not stay on the screen.
        if (dragging && reinterpret_cast<HWND>(lParam) != hwnd)
            cancelDrag();
        return TRUE;
    case WM_SIZE:
        // The high word is the new client height.
        handleSize(HIWORD(lParam));
        break;
    case WM_WINDOWPOSCHANGED:
        // Every show, hide or move re-evaluates polling.
        updatePolling(hwnd);
        break;
    case WM_TIMER:
        // IsWindowVisible also checks the parents, so a panel inside a hidden parent posts nothing
        // even while its timer runs.
        if (wParam == POLL_TIMER && IsWindowVisible(hwnd))
            postToLog(DisplayMessageManager::MSG_SHOW_NEW_TEXT, 0, 0);
        return TRUE;
    case WM_DESTROY:
        handleDestroy(hwnd);
        break;
    default:
        break;
    }
    // WM_SIZE, WM_WINDOWPOSCHANGED and WM_DESTROY still reach SkinPanel after the panel's own
    // handling.
    return SkinPanel::dialogProc(hwnd, message, wParam, lParam);
}
}  // namespace Gui::Display
