/*
 * Tests the binding between a WindowBase object and its window: the object gets messages from
 * WM_NCCREATE to WM_NCDESTROY, is found through a window property named by a template argument,
 * and lets go of the window when either side goes first. RecordingWindow logs every message and
 * what it could see at WM_NCDESTROY. OwningWindow also holds its window in a UniqueWindow, so
 * destroying the object destroys the window. The last tests cover class registration, UniqueWindow
 * moves and the restoring of a DC's selected object.
 */
#include "base/WindowBase.h"

#include "base/Brush.h"
#include "base/SelectedObject.h"
#include "base/UniqueHandle.h"
#include "support/GdiObjectCount.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace WindowBaseTest
{
namespace
{
// A constexpr array rather than a pointer, because it is a template argument of
// registerWindowClass, and a string literal cannot be one while an array with static storage can.
constexpr char PROPERTY[] = "WindowBaseTest";
const char* const CLASS_NAME = "WindowBaseTestClass";

// Records the messages its window hands it.
class RecordingWindow : public WindowsLib::WindowBase
{
  public:
    ~RecordingWindow() override = default;

    // With the default parent this makes a message-only window with style 0; with a real parent it
    // makes a WS_CHILD, so the parent's destruction takes the child along.
    HWND create(HWND parent = HWND_MESSAGE)
    {
        registerWindowClass<PROPERTY>(GetModuleHandleA(nullptr), CLASS_NAME);
        return createWindow(0, CLASS_NAME, "", parent == HWND_MESSAGE ? 0 : WS_CHILD, 0, 0, 0, 0, parent,
                            nullptr, GetModuleHandleA(nullptr));
    }

    std::vector<UINT> messages;
    // Starts at a non-null sentinel, so a null read at WM_NCDESTROY shows the object was already
    // unbound and not that the handler never ran; propertyAtNcDestroy starts true for the same
    // reason.
    HWND windowAtNcDestroy = reinterpret_cast<HWND>(1);
    bool propertyAtNcDestroy = true;

  protected:
    LRESULT windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        messages.push_back(message);
        if (message == WM_NCDESTROY)
        {
            windowAtNcDestroy = getWindow();
            propertyAtNcDestroy = GetPropA(hwnd, PROPERTY) != nullptr;
        }
        // The answer 42 tells the object's procedure apart from default processing, which answers
        // 0.
        if (message == WM_APP)
            return 42;
        return WindowBase::windowProc(hwnd, message, wParam, lParam);
    }
};

// Owns its window the way the controls do: the owner is the last member, so the window's last messages
// arrive while the object and all its other members are still there.
class OwningWindow final : public RecordingWindow
{
  public:
    explicit OwningWindow(std::vector<UINT>& log)
        : destroyedLog(&log)
    {
    }

    HWND create(HWND parent = HWND_MESSAGE)
    {
        window.reset(RecordingWindow::create(parent));
        return window.get();
    }

  private:
    LRESULT windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        destroyedLog->push_back(message);
        return RecordingWindow::windowProc(hwnd, message, wParam, lParam);
    }

    // Declared before window, and members are destroyed in reverse order, so this pointer and the
    // base's vector are still valid while window's destructor delivers WM_DESTROY and
    // WM_NCDESTROY.
    std::vector<UINT>* destroyedLog;
    WindowsLib::UniqueWindow window;
};

LRESULT CALLBACK otherProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

bool contains(const std::vector<UINT>& messages, UINT message)
{
    for (UINT m : messages)
        if (m == message)
            return true;
    return false;
}

TEST(WindowBaseTest, TheObjectIsBoundFromCreationToNcDestroy)
{
    RecordingWindow object;
    const HWND hwnd = object.create();
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(object.getWindow(), hwnd);
    ASSERT_FALSE(object.messages.empty());
    EXPECT_EQ(object.messages.front(), static_cast<UINT>(WM_NCCREATE));
    EXPECT_TRUE(contains(object.messages, WM_CREATE));
    EXPECT_EQ(WindowsLib::WindowBase::find<RecordingWindow>(hwnd, PROPERTY), &object);
    EXPECT_EQ(SendMessageA(hwnd, WM_APP, 0, 0), 42);

    DestroyWindow(hwnd);
    EXPECT_EQ(object.messages.back(), static_cast<UINT>(WM_NCDESTROY));
    // The property is gone before the object hears WM_NCDESTROY, so it may delete itself there.
    EXPECT_EQ(object.windowAtNcDestroy, nullptr);
    EXPECT_FALSE(object.propertyAtNcDestroy);
    EXPECT_EQ(object.getWindow(), nullptr);
}

TEST(WindowBaseTest, AWindowThatOutlivesItsObjectNoLongerFindsIt)
{
    HWND hwnd = nullptr;
    {
        RecordingWindow object;
        hwnd = object.create();
        ASSERT_NE(hwnd, nullptr);
    }
    // The object's destructor removed its property even though the window lives on.
    EXPECT_EQ(GetPropA(hwnd, PROPERTY), nullptr);
    // Default processing now: WM_APP answers 0 rather than the object's 42.
    EXPECT_EQ(SendMessageA(hwnd, WM_APP, 0, 0), 0);
    DestroyWindow(hwnd);
}

TEST(WindowBaseTest, AClassIsRegisteredOnceAndKeptByLaterRegistrations)
{
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    const char* const name = "WindowBaseTestOnceClass";
    // The system-colour brush form, index plus one, which the class keeps as the handle value.
    const HBRUSH background = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
    ASSERT_TRUE(
        WindowsLib::WindowBase::registerWindowClass(instance, name, &otherProcedure, arrow, background));
    // A second registration, even with other parts, answers true and changes nothing.
    EXPECT_TRUE(WindowsLib::WindowBase::registerWindowClass(instance, name, &DefWindowProcA));
    WNDCLASSA registered = {};
    ASSERT_TRUE(GetClassInfoA(instance, name, &registered));
    EXPECT_EQ(registered.lpfnWndProc, &otherProcedure);
    EXPECT_EQ(registered.hCursor, arrow);
    EXPECT_EQ(registered.hbrBackground, background);
    EXPECT_TRUE(UnregisterClassA(name, instance));
}

TEST(WindowBaseTest, AnOwnedWindowGoesWithItsObjectWhichHearsItsLastMessages)
{
    std::vector<UINT> log;
    HWND hwnd = nullptr;
    {
        OwningWindow object(log);
        hwnd = object.create();
        ASSERT_NE(hwnd, nullptr);
        // Clearing here leaves only the messages caused by destroying the object.
        log.clear();
    }
    EXPECT_FALSE(IsWindow(hwnd));
    ASSERT_FALSE(log.empty());
    EXPECT_TRUE(contains(log, WM_DESTROY));
    EXPECT_EQ(log.back(), static_cast<UINT>(WM_NCDESTROY));
}

TEST(WindowBaseTest, AnOwnedWindowItsParentTookAlongIsLeftAlone)
{
    RecordingWindow parent;
    const HWND parentWindow = parent.create();
    ASSERT_NE(parentWindow, nullptr);
    std::vector<UINT> log;
    {
        OwningWindow child(log);
        ASSERT_NE(child.create(parentWindow), nullptr);
        DestroyWindow(parentWindow);
        // The parent's destruction already brought the child's last messages to the object, which
        // is still alive.
        EXPECT_EQ(log.back(), static_cast<UINT>(WM_NCDESTROY));
        log.clear();
    }
    // Nothing more reaches the log: the owner, whose window is already gone, causes no messages
    // when it is destroyed.
    EXPECT_TRUE(log.empty());

    // A moved owner hands the window on: only the last owner destroys it.
    const HWND other =
        CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(other, nullptr);
    WindowsLib::UniqueWindow last;
    {
        WindowsLib::UniqueWindow first(other);
        last = std::move(first);
    }
    EXPECT_TRUE(IsWindow(other));
    last.reset();
    EXPECT_FALSE(IsWindow(other));
}

TEST(WindowBaseTest, SelectedObjectPutsThePreviousObjectBackAndMemoryDcIsDeleted)
{
    // The first memory DC of a process creates shared objects of its own; count after it.
    {
        const WindowsLib::UniqueMemoryDc warmUp(CreateCompatibleDC(nullptr));
    }
    const int before = Support::countGdiObjects();
    ASSERT_GT(before, 0);
    {
        const WindowsLib::UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
        ASSERT_TRUE(dc);
        const WindowsLib::Brush brush(RGB(1, 2, 3));
        const HGDIOBJ original = GetCurrentObject(dc.get(), OBJ_BRUSH);
        {
            const WindowsLib::SelectedObject selected(dc.get(), brush.getHandle());
            EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_BRUSH), brush.getHandle());
        }
        EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_BRUSH), original);
    }
    // Equal counts show that the brush and the memory DC were both deleted and that the selection
    // left nothing behind.
    EXPECT_EQ(Support::countGdiObjects(), before);
}
}  // namespace
}  // namespace WindowBaseTest
