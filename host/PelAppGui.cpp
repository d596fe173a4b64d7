/*
 * Drives the host's top-level frame around the core's GUI on the UI thread. windowProcStatic finds
 * the object through a window property and passes each message to windowProc. With the skin border
 * on, handleSkinMessage takes sizing, painting and hit-testing first, and FrameSkin draws the
 * caption from the state paintFrame gathers. Five hot flags, each paired with a screen region to
 * repaint, track the caption button under the mouse, and the timer runs only while one is hot.
 * Caption, window-menu and tray actions mostly post requests to the core, whose replies arrive as
 * MSG_ messages that update the frame.
 */
#include "PelAppGui.h"

#include "Host.h"
#include "PelApp.h"
#include "PelAppMessageManager.h"
#include "base/MessageManagerMaster.h"
#include "base/OnOffToggle.h"
#include "base/PelGuiIF.h"
#include "base/PelIF.h"
#include "base/RegistrySettings.h"
#include "base/Trace.h"
#include "base/WindowBase.h"
#include "pel/PelMessageManager.h"
#include "resources/HostResources.h"

namespace
{
// The undocumented message with which the theme draws the caption.
const UINT WM_NCUAHDRAWCAPTION = 0xAE;
// handleNcLeftButtonDown posts this with the cursor position to start moving the frame with the
// mouse.
const WPARAM SC_DRAG_MOVE = SC_MOVE | HTCAPTION;

// Help ids that gui->displayHelp shows while the matching caption button is hot.
const int HELP_CLOSE = 5267;
const int HELP_MINIMIZE = 5266;
const int HELP_SYSTEM_PANEL = 5269;
const int HELP_DOCK = 5268;

// Cursor coordinates in lParam are signed 16-bit, so the cast keeps positions left of or above the
// primary screen negative; e.g. low word 0xFFF6 gives -10.
int signedLow(LPARAM value)
{
    return static_cast<short>(LOWORD(value));
}

int signedHigh(LPARAM value)
{
    return static_cast<short>(HIWORD(value));
}

// The caption buttons' hot zones, in client coordinates of the top border (y < 0), for a window w wide.
bool inClose(int x, int w)
{
    // For w = 300 the close zone is x 274 to 282; minimize is 256 to 266, system panel 240 to 250
    // and dock 224 to 234, so the zones never overlap.
    return w - 27 < x && x < w - 17;
}
bool inMinimize(int x, int w)
{
    return w - 45 < x && x < w - 33;
}
bool inSystemPanel(int x, int w)
{
    return w - 61 < x && x < w - 49;
}
bool inDock(int x, int w)
{
    return w - 77 < x && x < w - 65;
}
bool inMenu(int x)
{
    // Matches the p.x <= 10 test in handleNcLeftButtonDown for whole numbers.
    return x < 11;
}
}  // namespace

const char* const PelAppGui::WINDOW_CLASS = "Pelkora2008";
const char* const PelAppGui::WINDOW_PROPERTY = "PelAppGui";
const char* const PelAppGui::PRODUCT_TITLE = "Pelkora 3";

PelAppGui::PelAppGui(PelApp& application)
    : app(application)
    , gui(application.getCore().getPelMessageManager().sendCreatePelGui(false))
    , title(PRODUCT_TITLE)
    , skin(GetModuleHandleA(nullptr))
    , tray(GetModuleHandleA(nullptr))
{
    // The bank name is only available once gui exists, so the plain product title from the
    // initializer is replaced here.
    title = std::string(PRODUCT_TITLE) + " - " + gui->getCurrentBankName();
}

PelAppGui::~PelAppGui()
{
    // Without the property, windowProcStatic hands any later message to DefWindowProcA instead of
    // a deleted object.
    if (window != nullptr && IsWindow(window))
        RemovePropA(window, WINDOW_PROPERTY);
}

int PelAppGui::decodeCoordinate(uint32_t packed, int current)
{
    // Bits 16 to 31 hold the magnitude, a nonzero bits 8 to 15 negate it, and a nonzero bits 0 to
    // 7 make it relative; e.g. 0x00050101 with current 200 gives 195, and 0x00050000 gives
    // absolute 5.
    int value = static_cast<int>(packed >> 16 & 0xFFFFu);
    if ((packed >> 8 & 0xFFu) != 0)
        value = -value;
    return (packed & 0xFFu) != 0 ? current + value : value;
}

SIZE PelAppGui::frameSizeFor(int width, int height, bool skinned)
{
    // The skinned frame adds FrameSkin's four border widths; otherwise 15 each way plus the system
    // caption height, so 200 by 100 with a 23-pixel caption gives 215 by 138.
    if (skinned)
        return SIZE{width + FrameSkin::LEFT_BORDER + FrameSkin::RIGHT_BORDER,
                    height + FrameSkin::TOP_BORDER + FrameSkin::BOTTOM_BORDER};
    return SIZE{width + 15, height + GetSystemMetrics(SM_CYCAPTION) + 15};
}

void PelAppGui::run(HINSTANCE instance, int showCommand)
{
    traceCall("src\\PelAppGui", __LINE__, "PelAppGui::run", "IN");
    createWindow(instance);
    addWindowMenuItems();
    const Backend::RegistrySettings& settings = gui->getRegistrySettings();
    applyAlwaysOnTop(settings.getAlwaysOnTop());
    // The dock check mark follows the GUI's state, while always-on-top above comes from the
    // settings.
    CheckMenuItem(GetSystemMenu(window, FALSE), ID_DOCK_TO_BOTTOM_EDGE,
                  MF_BYCOMMAND | (gui->getDockToBottomEdge() ? MF_CHECKED : MF_UNCHECKED));
    // The GUI's windows are created only once the frame window exists to hold them.
    gui->create(window);
    tray.add(window, MSG_TRAY_NOTIFY, midiThru(), globalKeyboard());
    // Showing is posted, not done here, so it happens inside the message loop once the GUI and the
    // tray icon exist.
    PostMessageA(window, MSG_SHOW_WINDOW, static_cast<WPARAM>(showCommand), 0);
    // The session's end may delete this object inside the loop: from here on only statics.
    runMessageLoop();
    traceCall("src\\PelAppGui", __LINE__, "PelAppGui::run", "OUT");
}

void PelAppGui::runMessageLoop()
{
    MSG msg;
    // GetMessageA returns -1 on error, so the loop ends on an error as well as on WM_QUIT.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0)
    {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

void PelAppGui::createWindow(HINSTANCE instance)
{
    WindowsLib::WindowBase::registerWindowClass(instance, WINDOW_CLASS, &PelAppGui::windowProcStatic,
                                                LoadCursor(nullptr, IDC_ARROW), nullptr,
                                                LoadIconA(instance, MAKEINTRESOURCEA(IDI_PROGRAM)));
    // The return value is not needed: windowProcStatic stores the handle in window on WM_CREATE,
    // before this call returns.
    CreateWindowExA(0, WINDOW_CLASS, PRODUCT_TITLE, WS_SYSMENU | WS_MINIMIZEBOX, CW_USEDEFAULT, CW_USEDEFAULT,
                    300, 100, nullptr, nullptr, instance, this);
    // The backend reads the frame handle through PelApp from its own thread.
    app.setFrameWindow(window);
}

void PelAppGui::addWindowMenuItems()
{
    HMENU menu = GetSystemMenu(window, FALSE);
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, ID_DOCK_TO_BOTTOM_EDGE, "Dock To Bottom Edge");
    AppendMenuA(menu, MF_STRING, ID_SHOW_HIDE_MAIN_SCREEN, "Show/Hide Main Screen");
    AppendMenuA(menu, MF_STRING, ID_ALWAYS_ON_TOP, "Always On Top");
}

void PelAppGui::applyAlwaysOnTop(bool onTop)
{
    SetWindowPos(window, onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOREDRAW | SWP_NOACTIVATE);
    // The window-menu check mark is kept in step with the z-order on every change.
    CheckMenuItem(GetSystemMenu(window, FALSE), ID_ALWAYS_ON_TOP,
                  MF_BYCOMMAND | (onTop ? MF_CHECKED : MF_UNCHECKED));
}

bool PelAppGui::useSkinBorder()
{
    // Read from the settings on each call rather than cached, so every message sees the current
    // value.
    return gui->getRegistrySettings().getUseSkinBorder();
}

bool PelAppGui::midiThru()
{
    return gui->getRegistrySettings().getMidiThru();
}

bool PelAppGui::globalKeyboard()
{
    return gui->getRegistrySettings().getGlobalKeyboard();
}

LRESULT CALLBACK PelAppGui::windowProcStatic(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE)
    {
        // WM_CREATE carries the this pointer passed to CreateWindowExA; storing it before the
        // lookup below lets WM_CREATE itself reach windowProc.
        auto* frame = static_cast<PelAppGui*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        frame->window = hwnd;
        SetPropA(hwnd, WINDOW_PROPERTY, frame);
    }
    auto* frame = static_cast<PelAppGui*>(GetPropA(hwnd, WINDOW_PROPERTY));
    // Messages before WM_CREATE, such as WM_NCCREATE, and those after the property is removed get
    // only the default handling.
    if (frame == nullptr)
        return DefWindowProcA(hwnd, message, wParam, lParam);
    return frame->windowProc(message, wParam, lParam);
}

LRESULT PelAppGui::windowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // Because useSkinBorder is read for each message, switching the skin off takes effect with the
    // next one; messages the skin handler consumes never reach the switch.
    if (useSkinBorder() && handleSkinMessage(message, wParam, lParam, result))
        return result;
    switch (message)
    {
    case MSG_SIZE_CHANGED:
        handleSizeChanged(static_cast<int>(wParam), static_cast<int>(lParam));
        return 0;
    case MSG_DOCK_TO_BOTTOM_EDGE_CHANGED:
        CheckMenuItem(GetSystemMenu(window, FALSE), ID_DOCK_TO_BOTTOM_EDGE,
                      MF_BYCOMMAND | (gui->getDockToBottomEdge() ? MF_CHECKED : MF_UNCHECKED));
        // wParam 1 means the whole frame, which handleSkinMessage turns into a null region for
        // paintFrame.
        SendMessageA(window, WM_NCPAINT, 1, 0);
        return 0;
    case MSG_ALWAYS_ON_TOP_CHANGED:
        applyAlwaysOnTop(wParam != 0);
        return 0;
    case MSG_USE_SKIN_BORDER_CHANGED:
        handleUseSkinBorderChanged(wParam != 0);
        return 0;
    case MSG_REPAINT_FRAME:
        SendMessageA(window, WM_NCPAINT, 1, 0);
        return 0;
    case MSG_UPDATE_TITLE:
        handleUpdateTitle();
        return 0;
    case MSG_TRAY_NOTIFY:
        handleTrayNotify(lParam);
        return 0;
    case MSG_MIDI_THRU_CHANGED:
    case MSG_GLOBAL_KEYBOARD_CHANGED:
        // Both changes refresh the tray icon with both current settings.
        tray.modify(window, midiThru(), globalKeyboard());
        return 0;
    case MSG_MOVE_WINDOW:
        handleMoveWindow(wParam, lParam);
        return 0;
    case MSG_SHOW_WINDOW:
        ShowWindow(window, static_cast<int>(wParam));
        UpdateWindow(window);
        return 0;
    case WM_COMMAND:
        if (handleCommand(wParam))
            return 0;
        break;
    case WM_SYSCOMMAND:
        if (handleSysCommand(wParam, lParam, result))
            return result;
        break;
    case WM_SETFOCUS:
        // Default handling first, then focus passes to the GUI's window, when it has one, so
        // keyboard input reaches it.
        result = DefWindowProcA(window, message, wParam, lParam);
        if (gui->getWindowHandle() != nullptr)
            SetFocus(gui->getWindowHandle());
        return result;
    case WM_DESTROY:
        // Kills the timer, removes the tray icon, detaches the backend and ends the message loop.
        handleDestroy();
        return 0;
    case WM_NCDESTROY:
        // WM_NCDESTROY is the last message the window gets; clearing window also makes the
        // destructor skip RemovePropA.
        RemovePropA(window, WINDOW_PROPERTY);
        window = nullptr;
        return 0;
    case WM_ENDSESSION:
        return handleEndSession(wParam);
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

bool PelAppGui::handleSkinMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message)
    {
    // With the skin on, the client area is inset by the skin's borders instead of the system
    // frame's.
    case WM_NCCALCSIZE:
        result = handleNcCalcSize(wParam, lParam);
        return true;
    case WM_SIZE:
        // The window region is rebuilt for the new size and the button regions follow it.
        handleSkinSize();
        return true;
    case WM_MOVE:
        // The button regions are in screen coordinates, so they must follow every move.
        updateButtonRegions();
        return true;
    case WM_NCPAINT:
        paintFrame(wParam == 1 ? nullptr : reinterpret_cast<HRGN>(wParam));
        return true;
    case WM_NCACTIVATE:
    case WM_NCUAHDRAWCAPTION:
        // Activation changes and the theme's caption drawing are answered by painting the skin,
        // and DefWindowProcA never runs, so the system caption is not drawn over it.
        repaintWholeFrame();
        result = TRUE;
        return true;
    case WM_SETTEXT:
        // The text is kept only in title for the skin to draw; DefWindowProcA never sees it. A
        // null text gives an empty title.
        title = lParam != 0 ? reinterpret_cast<const char*>(lParam) : "";
        repaintWholeFrame();
        result = TRUE;
        return true;
    case WM_NCHITTEST:
        result = handleNcHitTest(wParam, lParam);
        return true;
    case WM_NCLBUTTONDOWN:
        handleNcLeftButtonDown(wParam, lParam);
        return true;
    case WM_NCRBUTTONDOWN:
        result = handleNcRightButtonDown(wParam, lParam);
        return true;
    case WM_TIMER:
        handleTimer();
        return true;
    default:
        return false;
    }
}

void PelAppGui::handleSizeChanged(int width, int height)
{
    const SIZE size = frameSizeFor(width, height, useSkinBorder());
    // The GUI reports its client size; the frame wraps its borders around it and keeps its
    // position.
    SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS);
}

void PelAppGui::handleUseSkinBorderChanged(bool on)
{
    RECT bounds = {};
    GetWindowRect(window, &bounds);
    // A region is set only for the skin; a null region brings back the plain rectangular window.
    if (on)
        SetWindowRgn(window,
                     skin.makeWindowRegion(bounds.right - bounds.left, bounds.bottom - bounds.top, 16, 15),
                     TRUE);
    else
        SetWindowRgn(window, nullptr, TRUE);
    RECT client = {};
    // The client size comes from the GUI's window, since the frame's own client area is about to
    // change.
    GetClientRect(gui->getWindowHandle(), &client);
    const SIZE size = frameSizeFor(client.right, client.bottom, on);
    // The frame changed even when the size did not: the client area must be computed again.
    SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void PelAppGui::handleUpdateTitle()
{
    title = std::string(PRODUCT_TITLE) + " - " + gui->getCurrentBankName();
    // paintFrame draws the stored title, so only the skinned frame needs a repaint here.
    if (useSkinBorder())
        repaintWholeFrame();
}

void PelAppGui::handleTrayNotify(LPARAM mouseMessage)
{
    POINT cursor = {};
    // lParam is the mouse message of the tray callback; without a cursor position nothing is
    // shown.
    if (!GetCursorPos(&cursor))
        return;
    if (mouseMessage == WM_RBUTTONDOWN)
    {
        tray.showMenu(window, cursor, IsWindowVisible(window) != FALSE, midiThru(), globalKeyboard());
    }
    else if (mouseMessage == WM_LBUTTONDBLCLK)
    {
        SetForegroundWindow(window);
        ShowWindow(window, SW_RESTORE);
    }
}

void PelAppGui::handleMoveWindow(WPARAM packedX, LPARAM packedY)
{
    RECT bounds = {};
    GetWindowRect(window, &bounds);
    POINT corner = {bounds.left, bounds.top};
    // Only a frame without WS_EX_TOOLWINDOW maps the corner from screen coordinates to its
    // parent's.
    if ((GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) == 0)
        MapWindowPoints(nullptr, GetParent(window), &corner, 1);
    // Each axis is decoded on its own, so relative moves start from the current corner.
    const int x = decodeCoordinate(static_cast<uint32_t>(packedX), corner.x);
    const int y = decodeCoordinate(static_cast<uint32_t>(packedY), corner.y);
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_ASYNCWINDOWPOS);
}

bool PelAppGui::handleCommand(WPARAM wParam)
{
    Backend::PelMessageManager& messages = app.getCore().getPelMessageManager();
    switch (LOWORD(wParam))
    {
    case ID_TRAY_MIDI_THRU:
        // The opposite of the current setting is posted to the core; the tray only changes when
        // MSG_MIDI_THRU_CHANGED comes back.
        messages.postChangeMidiThru(OnOffToggle(midiThru() ? OnOffToggle::OFF : OnOffToggle::ON), true);
        return true;
    case ID_TRAY_GLOBAL_KEYBOARD:
        messages.postChangeGlobalKeyboard(OnOffToggle(globalKeyboard() ? OnOffToggle::OFF : OnOffToggle::ON),
                                          true);
        return true;
    case ID_TRAY_RESTORE:
        ShowWindow(window, IsWindowVisible(window) ? SW_HIDE : SW_RESTORE);
        return true;
    case ID_TRAY_EXIT:
        // Leads through WM_DESTROY to PostQuitMessage, which ends the message loop and run.
        DestroyWindow(window);
        return true;
    default:
        return false;
    }
}

bool PelAppGui::handleSysCommand(WPARAM wParam, LPARAM, LRESULT& result)
{
    Backend::PelMessageManager& messages = app.getCore().getPelMessageManager();
    result = 0;
    switch (wParam)
    {
    case ID_DOCK_TO_BOTTOM_EDGE:
        // The core is asked for the opposite state; the check mark changes only when
        // MSG_DOCK_TO_BOTTOM_EDGE_CHANGED returns.
        messages.postSetDockToBottomEdge(!gui->getDockToBottomEdge());
        return true;
    case ID_SHOW_HIDE_MAIN_SCREEN:
        messages.postToggleSystemPanel();
        return false;
    case ID_ALWAYS_ON_TOP:
        messages.postSetAlwaysOnTop(!gui->getRegistrySettings().getAlwaysOnTop());
        return true;
    default:
        return false;
    }
}

void PelAppGui::handleDestroy()
{
    KillTimer(window, TIMER_ID);
    tray.remove(window);
    // Asks the backend thread to drop the frame handle, so it stops addressing a window that is
    // going away.
    app.getCore().getMessageManagerMaster().postMessage(PelAppMessageManager::MSG_REMOVE_WINDOW_HANDLE, 0, 0);
    PostQuitMessage(0);
}

LRESULT PelAppGui::handleEndSession(WPARAM wParam)
{
    // FALSE means the session is not ending after all, so nothing is torn down.
    if (wParam == FALSE)
        return 0;
    // Deletes this object; nothing of it may be touched afterwards.
    Host::shutDown();
    // Windows may end the process at any time now; if it does not, the message loop ends.
    PostQuitMessage(0);
    return 0;
}

LRESULT PelAppGui::handleNcCalcSize(WPARAM wParam, LPARAM lParam)
{
    // With wParam FALSE the rectangle is left as it is, so the whole window is client area.
    if (wParam == FALSE)
        return 0;
    auto* params = reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam);
    RECT client = params->rgrc[0];
    client.left += FrameSkin::LEFT_BORDER;
    client.top += FrameSkin::TOP_BORDER;
    client.right -= FrameSkin::RIGHT_BORDER;
    client.bottom -= FrameSkin::BOTTOM_BORDER;
    params->rgrc[0] = client;
    // The inset rectangle is also given as the destination of the valid area that WVR_VALIDRECTS
    // keeps.
    params->rgrc[1] = client;
    return WVR_VALIDRECTS;
}

void PelAppGui::handleSkinSize()
{
    RECT bounds = {};
    GetWindowRect(window, &bounds);
    SetWindowRgn(window,
                 skin.makeWindowRegion(bounds.right - bounds.left, bounds.bottom - bounds.top, 17, 15), TRUE);
    updateButtonRegions();
}

void PelAppGui::updateButtonRegions()
{
    RECT r = {};
    GetWindowRect(window, &r);
    // Each region is 40 pixels tall from the window's top, in screen coordinates; reset frees the
    // previous one. For right = 1000 the close region spans 983 to 1023.
    closeRegion.reset(CreateRectRgn(r.right - 17, r.top, r.right + 23, r.top + 40));
    minimizeRegion.reset(CreateRectRgn(r.right - 35, r.top, r.right + 5, r.top + 40));
    systemPanelRegion.reset(CreateRectRgn(r.right - 51, r.top, r.right - 11, r.top + 40));
    dockRegion.reset(CreateRectRgn(r.right - 67, r.top, r.right - 27, r.top + 40));
    menuRegion.reset(CreateRectRgn(r.left, r.top, r.left + 40, r.top + 40));
}

POINT PelAppGui::clientPoint(LPARAM lParam) const
{
    // Non-client mouse messages carry screen coordinates; points on the caption above the client
    // area come out with y < 0, which the zone tests check.
    POINT point = {signedLow(lParam), signedHigh(lParam)};
    ScreenToClient(window, &point);
    return point;
}

void PelAppGui::setHot(bool& hot, bool nowHot, const WindowsLib::UniqueGdiObject& region, int helpId)
{
    // Only a change repaints the button, since hit tests arrive on every mouse move; a helpId of
    // 0, used for the menu, shows no help.
    if (hot == nowHot)
        return;
    hot = nowHot;
    paintFrame(static_cast<HRGN>(region.get()));
    if (helpId > 0)
        gui->displayHelp(nowHot ? helpId : 0);
}

LRESULT PelAppGui::handleNcHitTest(WPARAM wParam, LPARAM lParam)
{
    // The default hit test runs first so the returned code stays the system's; the hot tracking
    // rides along on each WM_NCHITTEST.
    LRESULT result = DefWindowProcA(window, WM_NCHITTEST, wParam, lParam);
    const POINT p = clientPoint(lParam);
    RECT bounds = {};
    GetWindowRect(window, &bounds);
    int w = bounds.right - bounds.left;
    if (w < 1)
        w = 10;
    const bool top = p.y < 0;
    setHot(closeHot, top && inClose(p.x, w), closeRegion, HELP_CLOSE);
    setHot(minimizeHot, top && inMinimize(p.x, w), minimizeRegion, HELP_MINIMIZE);
    setHot(systemPanelHot, top && inSystemPanel(p.x, w), systemPanelRegion, HELP_SYSTEM_PANEL);
    setHot(dockHot, top && inDock(p.x, w), dockRegion, HELP_DOCK);
    setHot(menuHot, top && inMenu(p.x), menuRegion, 0);
    // Clears the help line whenever no zone is hot, even when it is already clear.
    if (!closeHot && !minimizeHot && !systemPanelHot && !dockHot && !menuHot)
        gui->displayHelp(0);
    watchHotButtons();
    // System caption-button codes become HTCAPTION so the system never tracks its own buttons over
    // the skin; the skin's buttons are found by position on click.
    if (result == HTMINBUTTON || result == HTMAXBUTTON || result == HTCLOSE || result == HTHELP)
        result = HTCAPTION;
    return result;
}

void PelAppGui::handleNcLeftButtonDown(WPARAM, LPARAM lParam)
{
    const POINT p = clientPoint(lParam);
    RECT bounds = {};
    GetWindowRect(window, &bounds);
    int w = bounds.right - bounds.left;
    if (w < 1)
        w = 10;
    if (p.y < 0)
    {
        Backend::PelMessageManager& messages = app.getCore().getPelMessageManager();
        // Each action is posted or sent to the core, so it runs after this message has returned.
        if (inClose(p.x, w))
        {
            PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
            return;
        }
        if (inMinimize(p.x, w))
        {
            PostMessageA(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
            return;
        }
        if (inSystemPanel(p.x, w))
        {
            messages.postToggleSystemPanel();
            return;
        }
        if (inDock(p.x, w))
        {
            messages.postSetDockToBottomEdge(!gui->getDockToBottomEdge());
            return;
        }
        // Same test as inMenu's x < 11; the point goes along so the window menu opens at the
        // cursor.
        if (p.x <= 10)
        {
            PostMessageA(window, WM_SYSCOMMAND, SC_MOUSEMENU, lParam);
            return;
        }
    }
    // The skinned frame has no sizing border: anywhere else the frame follows the mouse.
    SetForegroundWindow(window);
    PostMessageA(window, WM_SYSCOMMAND, SC_DRAG_MOVE, lParam);
}

LRESULT PelAppGui::handleNcRightButtonDown(WPARAM wParam, LPARAM lParam)
{
    // The first right click shows the window menu through TrackPopupMenu; the chosen item is
    // posted as WM_SYSCOMMAND so it takes the same path as an ordinary menu pick.
    if (firstRightClick)
    {
        firstRightClick = false;
        const int command =
            static_cast<int>(TrackPopupMenu(GetSystemMenu(window, FALSE), TPM_RETURNCMD, signedLow(lParam),
                                            signedHigh(lParam), 0, window, nullptr));
        if (command != 0)
            PostMessageA(window, WM_SYSCOMMAND, static_cast<WPARAM>(command), lParam);
        return 0;
    }
    // Later clicks get the default handling, and the skin is then repainted over whatever it drew.
    const LRESULT result = DefWindowProcA(window, WM_NCRBUTTONDOWN, wParam, lParam);
    repaintWholeFrame();
    return result;
}

void PelAppGui::watchHotButtons()
{
    const bool anyHot = closeHot || minimizeHot || menuHot || systemPanelHot || dockHot;
    // timerRunning mirrors whether the timer is set, so SetTimer and KillTimer are called only on
    // a change.
    if (anyHot == timerRunning)
        return;
    timerRunning = anyHot;
    if (anyHot)
        SetTimer(window, TIMER_ID, TIMER_MILLISECONDS, nullptr);
    else
        KillTimer(window, TIMER_ID);
}

void PelAppGui::handleTimer()
{
    // Nothing is hot any more, so the timer is stopped.
    if (!closeHot && !minimizeHot && !menuHot && !systemPanelHot && !dockHot)
    {
        watchHotButtons();
        return;
    }
    POINT cursor = {};
    GetCursorPos(&cursor);
    // While the frame itself is under the cursor, hit tests keep the hot state current; any other
    // window under the cursor clears every hot button.
    if (WindowFromPoint(cursor) == window)
        return;
    gui->displayHelp(0);
    // Each button that was hot is switched off and repainted through its own region only.
    const auto clear = [this](bool& hot, const WindowsLib::UniqueGdiObject& region) {
        if (!hot)
            return;
        hot = false;
        paintFrame(static_cast<HRGN>(region.get()));
    };
    clear(closeHot, closeRegion);
    clear(minimizeHot, minimizeRegion);
    clear(menuHot, menuRegion);
    clear(systemPanelHot, systemPanelRegion);
    clear(dockHot, dockRegion);
    watchHotButtons();
}

void PelAppGui::paintFrame(HRGN region)
{
    FrameSkin::Caption caption;
    caption.title = title;
    // The full caption state is gathered on every paint, so any partial repaint draws the current
    // title, activity and hot buttons.
    caption.active = GetForegroundWindow() == window;
    caption.systemPanelShowing = gui->isSystemPanelShowing();
    caption.docked = gui->getDockToBottomEdge();
    caption.closeHot = closeHot;
    caption.minimizeHot = minimizeHot;
    caption.systemPanelHot = systemPanelHot;
    caption.dockHot = dockHot;
    caption.menuHot = menuHot;
    skin.paint(window, region, caption);
}

void PelAppGui::repaintWholeFrame()
{
    // A null region makes FrameSkin paint the whole frame.
    paintFrame(nullptr);
}
