/*
 * Lets GUI tests drive real Win32 windows from the test thread: a host window that records what
 * its children report, timer-driven helpers that act inside the modal loops of menus and dialogs,
 * menu and keyboard helpers, screen-pixel reads and the toolkit fixture. DuringModalLoop and
 * DuringDialog each set a thread timer when constructed and file their action under the timer's id
 * in a file-level list, because the timer callback receives only that id. The callback runs while
 * a modal loop pumps messages and runs the action at most once. The destructor kills the timer and
 * drops the entry.
 */
#include "GuiTestSupport.h"

#include "GuiTestResources.h"
#include "base/PelUtils.h"
#include "gui/toolkit/PopupMenu.h"
#include "gui/toolkit/WidgetMessages.h"

namespace GuiTest
{
namespace
{
const char* const HOST_CLASS = "GuiTestHostWindow";
// Shared by every live DuringModalLoop. An entry whose action has run stays, with an empty
// function, until its object is destroyed.
std::vector<std::pair<UINT_PTR, std::function<void()>>> pendingActions;
}  // namespace

HostWindow::HostWindow(int width, int height)
{
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    registerWindowClass<WINDOW_PROPERTY>(instance, HOST_CLASS, LoadCursor(nullptr, IDC_ARROW),
                                         static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    createWindow(0, HOST_CLASS, "", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, width, height, nullptr,
                 nullptr, instance);
    // Pumped so that the creation and first paint messages are handled before the test uses the
    // window.
    TestSupport::pumpMessages();
}

HostWindow::~HostWindow()
{
    // Null when creation failed, which GuiFixture::SetUp treats as having no display.
    if (get() != nullptr)
        DestroyWindow(get());
    TestSupport::pumpMessages();
}

size_t HostWindow::count(UINT message) const
{
    size_t found = 0;
    for (const Received& r : received)
        found += r.message == message ? 1 : 0;
    return found;
}

// Searches from the newest entry, so the latest of several equal messages wins. The pointer points
// into received, so it holds only until the next message is recorded.
const Received* HostWindow::last(UINT message) const
{
    for (auto it = received.rbegin(); it != received.rend(); ++it)
        if (it->message == message)
            return &*it;
    return nullptr;
}

LRESULT HostWindow::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Records application-range messages plus WM_KEYDOWN, WM_MOUSEWHEEL, WM_COMMAND and
    // WM_LBUTTONDOWN, so count and last see what the children report rather than the host's own
    // paint and sizing traffic.
    if (message >= WM_APP || message >= 0xC000 || message == WM_KEYDOWN || message == WM_MOUSEWHEEL ||
        message == WM_COMMAND || message == WM_LBUTTONDOWN)
        received.push_back(Received{message, wParam, lParam});
    // The message is recorded before it is answered, so a test can both count validation requests
    // and choose what they return.
    if (message == Gui::WidgetMessages::UD_COMBOBOXVALIDATE)
        return validateAnswer;
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// A 20 ms timer with no window is a thread timer, so tick is dispatched by whatever loop the
// thread is pumping, including a menu's modal loop.
DuringModalLoop::DuringModalLoop(std::function<void()> action)
    : timer(SetTimer(nullptr, 0, 20, &DuringModalLoop::tick))
{
    pendingActions.emplace_back(timer, std::move(action));
}

DuringModalLoop::~DuringModalLoop()
{
    // The timer is killed before the entry is removed, so no tick can arrive for an id whose
    // action is gone. Only the first entry with this id is erased.
    KillTimer(nullptr, timer);
    for (auto it = pendingActions.begin(); it != pendingActions.end(); ++it)
        if (it->first == timer)
        {
            pendingActions.erase(it);
            break;
        }
}

void CALLBACK DuringModalLoop::tick(HWND, UINT, UINT_PTR id, DWORD)
{
    // Runs once, and only while a menu is open.
    if (findMenuWindow() == nullptr)
        return;
    for (auto& pending : pendingActions)
        if (pending.first == id && pending.second)
        {
            KillTimer(nullptr, id);
            // The action is moved into a local and its slot emptied before it runs. A nested tick
            // while the action pumps then finds nothing to do, and an action that adds a
            // DuringModalLoop may reallocate the vector, which is why pending is not touched after
            // the call.
            const auto action = std::move(pending.second);
            pending.second = nullptr;
            action();
            return;
        }
}

namespace
{
struct PendingDialogAction
{
    UINT_PTR timer;
    bool anyTitle;
    std::string title;
    std::function<void(HWND)> action;
};
std::vector<PendingDialogAction> pendingDialogActions;

struct DialogSearch
{
    const PendingDialogAction* wanted;
    HWND found;
};

// Enumeration callback: returning TRUE moves on to the thread's next top-level window, and FALSE
// stops at the match stored in search.
BOOL CALLBACK findDialog(HWND window, LPARAM search)
{
    auto& wanted = *reinterpret_cast<DialogSearch*>(search);
    char name[16] = {};
    GetClassNameA(window, name, sizeof name);
    // Only visible dialog-class windows that have an owner count, so a hidden dialog or an unowned
    // top-level one is passed over.
    if (std::string(name) != "#32770" || !IsWindowVisible(window) || GetWindow(window, GW_OWNER) == nullptr)
        return TRUE;
    char title[256] = {};
    GetWindowTextA(window, title, sizeof title);
    // With a title, the caption must match exactly, case included. An empty title therefore
    // matches only a dialog whose caption is empty.
    if (!wanted.wanted->anyTitle && wanted.wanted->title != title)
        return TRUE;
    wanted.found = window;
    return FALSE;
}
}  // namespace

DuringDialog::DuringDialog(std::function<void(HWND)> action)
    : timer(SetTimer(nullptr, 0, 20, &DuringDialog::tick))
{
    pendingDialogActions.push_back(PendingDialogAction{timer, true, std::string(), std::move(action)});
}

DuringDialog::DuringDialog(const std::string& title, std::function<void(HWND)> action)
    : timer(SetTimer(nullptr, 0, 20, &DuringDialog::tick))
{
    pendingDialogActions.push_back(PendingDialogAction{timer, false, title, std::move(action)});
}

DuringDialog::~DuringDialog()
{
    KillTimer(nullptr, timer);
    for (auto it = pendingDialogActions.begin(); it != pendingDialogActions.end(); ++it)
        if (it->timer == timer)
        {
            pendingDialogActions.erase(it);
            break;
        }
}

void CALLBACK DuringDialog::tick(HWND, UINT, UINT_PTR id, DWORD)
{
    for (auto& pending : pendingDialogActions)
    {
        // Entries that have already run keep an empty action and are skipped. Only the entry of
        // the timer that fired is handled.
        if (pending.timer != id || !pending.action)
            continue;
        DialogSearch search{&pending, nullptr};
        EnumThreadWindows(GetCurrentThreadId(), &findDialog, reinterpret_cast<LPARAM>(&search));
        // When no such dialog exists yet, the timer keeps running and the search repeats on the
        // next tick, 20 ms later.
        if (search.found == nullptr)
            return;
        KillTimer(nullptr, id);
        // Moved out for the same reason as in DuringModalLoop: an action may create another
        // DuringDialog, which pushes into pendingDialogActions while this action runs.
        const auto action = std::move(pending.action);
        pending.action = nullptr;
        action(search.found);
        return;
    }
}

HWND findMenuWindow()
{
    const HWND menu = FindWindowA("#32768", nullptr);
    return menu != nullptr && IsWindowVisible(menu) ? menu : nullptr;
}

HMENU openMenu()
{
    const HWND window = findMenuWindow();
    // MN_GETHMENU asks the menu window for the menu it is showing.
    return window == nullptr ? nullptr : reinterpret_cast<HMENU>(SendMessageA(window, MN_GETHMENU, 0, 0));
}

namespace
{
const Gui::PopupMenu::Item* itemRecord(HMENU menu, int position)
{
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_DATA;
    if (!GetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &info))
        return nullptr;
    // The item data is read as a pointer to the popup menu's own item record. An item without data
    // gives null, so itemText returns "" and itemChecked returns false.
    return reinterpret_cast<const Gui::PopupMenu::Item*>(info.dwItemData);
}
}  // namespace

std::string itemText(HMENU menu, int position)
{
    const Gui::PopupMenu::Item* item = itemRecord(menu, position);
    return item == nullptr ? "" : item->text;
}

bool itemChecked(HMENU menu, int position)
{
    const Gui::PopupMenu::Item* item = itemRecord(menu, position);
    return item != nullptr && item->checked;
}

UINT itemType(HMENU menu, int position)
{
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE;
    // The result is not checked: if there is no such item, fType keeps the zero it was initialised
    // with.
    GetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &info);
    return info.fType;
}

void chooseOpenMenuItem(int position)
{
    // The menu's loop takes the thread's keys: the first arrow highlights the first item.
    const HWND window = findMenuWindow();
    // Example: position 2 posts three down arrows, then Enter. The keys are posted, so they take
    // effect only when the menu's loop next reads the queue.
    for (int i = 0; i <= position; ++i)
        PostMessageA(window, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageA(window, WM_KEYDOWN, VK_RETURN, 0);
}

void closeOpenMenu()
{
    EndMenu();
}

void clickDialogButton(HWND dialog, int id)
{
    // Sent rather than posted, with notification code zero and no control handle, so it returns
    // only once the dialog has handled it. A button that opens a nested modal dialog returns only
    // when that dialog closes.
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

void sendKey(WORD virtualKey, bool up, bool extended)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    // Releases carry KEYEVENTF_KEYUP. Extended keys, such as the arrows of the separate block,
    // need KEYEVENTF_EXTENDEDKEY to arrive as those keys.
    input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0u) | (extended ? KEYEVENTF_EXTENDEDKEY : 0u);
    SendInput(1, &input, sizeof input);
    // The event is in this thread's queue once SendInput returns: pumped until none is left.
    TestSupport::pumpUntil([] { return (HIWORD(GetQueueStatus(QS_KEY)) & QS_KEY) == 0; });
}

COLORREF screenPixel(int x, int y)
{
    const HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, x, y);
    ReleaseDC(nullptr, screen);
    return colour;
}

COLORREF pixel(HWND window, int x, int y, COLORREF expected)
{
    // RDW_UPDATENOW together with RDW_ALLCHILDREN paints the window and its children before the
    // call returns, so the screen read below starts from fresh content.
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    POINT point = {x, y};
    ClientToScreen(window, &point);
    return settledScreenPixel(point.x, point.y, expected);
}

COLORREF settledScreenPixel(int x, int y, COLORREF expected)
{
    // Wine copies a window's surface to the X server a little later: wait until the colour arrives.
    COLORREF colour = screenPixel(x, y);
    TestSupport::pumpUntil(
        [&] {
            colour = screenPixel(x, y);
            return colour == expected;
        },
        2000);
    // Returns the last colour read even when it never matched within 2000 ms, so the caller's
    // comparison fails instead of hanging.
    return colour;
}

void GuiFixture::SetUp()
{
    // The palette is made first because gui.gdiManager points into it and the skinner is built
    // from gui.
    gdi = Gui::GdiManager::createDefault();
    gui.gdiManager = gdi.get();
    skinner = std::make_unique<Gui::Skinner>(gui);
    host = std::make_unique<HostWindow>(600, 400);
    if (host->get() == nullptr)
        GTEST_SKIP() << "no display for a window";
    skinner->skinWindow(host->get());
    Gui::Skinner::startHook();
}

void GuiFixture::TearDown()
{
    // Teardown runs in the reverse order of SetUp. The hook ends before the skinned host is
    // destroyed, and the skinner goes before the palette it reaches through gui.
    Gui::Skinner::endHook();
    host.reset();
    skinner.reset();
    gdi.reset();
}

namespace
{
// The controls dialog hands what its controls tell it on to the host window, which records it.
INT_PTR CALLBACK forwardingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message >= WM_APP || message == WM_COMMAND || message == WM_MOUSEWHEEL || message == WM_KEYDOWN)
    {
        // The host's answer is stored as the dialog's message result and TRUE is returned, so a
        // control that sent the message gets the host's answer. Any other message returns FALSE
        // and gets the default dialog handling.
        const LRESULT answer = SendMessageA(GetParent(dialog), message, wParam, lParam);
        SetWindowLongPtrA(dialog, DWLP_MSGRESULT, answer);
        return TRUE;
    }
    return FALSE;
}
}  // namespace

HWND GuiFixture::createControls()
{
    const HWND dialog =
        CreateDialogParamA(Backend::PelUtils::getDllInstance(), MAKEINTRESOURCEA(IDD_TEST_CONTROLS),
                           host->get(), &forwardingDialogProc, 0);
    // Null when the resource cannot be loaded from that instance or creation fails. Skinning and
    // pumping happen only for a real dialog.
    if (dialog != nullptr)
    {
        skinner->skinWindow(dialog);
        TestSupport::pumpMessages();
    }
    return dialog;
}
}  // namespace GuiTest
