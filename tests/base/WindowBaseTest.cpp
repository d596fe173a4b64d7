#include "base/Brush.h"
#include "base/SelectedObject.h"
#include "base/UniqueHandle.h"
#include "base/WindowBase.h"
#include "support/GdiObjectCount.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace WindowBaseTest
{
namespace
{
constexpr char PROPERTY[] = "WindowBaseTest";
const char* const CLASS_NAME = "WindowBaseTestClass";

// Records the messages its window hands it.
class RecordingWindow : public WindowsLib::WindowBase
{
  public:
    ~RecordingWindow() override = default;

    HWND create()
    {
        registerClass();
        return createWindow(0, CLASS_NAME, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleA(nullptr));
    }

    std::vector<UINT> messages;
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
        if (message == WM_APP)
            return 42;
        return WindowBase::windowProc(hwnd, message, wParam, lParam);
    }

  private:
    static void registerClass()
    {
        WNDCLASSA windowClass = {};
        if (GetClassInfoA(GetModuleHandleA(nullptr), CLASS_NAME, &windowClass))
            return;
        windowClass.lpfnWndProc = &WindowBase::windowProcStatic<PROPERTY>;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = CLASS_NAME;
        RegisterClassA(&windowClass);
    }
};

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
    EXPECT_EQ(GetPropA(hwnd, PROPERTY), nullptr);
    // Default processing now: WM_APP answers 0 rather than the object's 42.
    EXPECT_EQ(SendMessageA(hwnd, WM_APP, 0, 0), 0);
    DestroyWindow(hwnd);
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
    EXPECT_EQ(Support::countGdiObjects(), before);
}
}  // namespace
}  // namespace WindowBaseTest
