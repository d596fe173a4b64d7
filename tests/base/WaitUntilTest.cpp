#include "support/WaitUntil.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace WaitUntilTest
{
TEST(WaitUntilTest, AnswersAtOnceOrWhenTheTimeIsUp)
{
    EXPECT_TRUE(TestSupport::waitUntil([] { return true; }, 0));
    int checks = 0;
    const ULONGLONG start = GetTickCount64();
    EXPECT_FALSE(TestSupport::waitUntil([&] { return ++checks < 0; }, 100));
    // The tick count moves in steps of up to about 16 ms.
    EXPECT_GE(GetTickCount64() - start, 80u);
    // It sleeps between checks rather than spinning.
    EXPECT_LT(checks, 100);
}

TEST(WaitUntilTest, AnswersMessagesSentMeanwhileAndLeavesPostedOnesToTheCondition)
{
    const HWND window =
        CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, window);
    // Another thread sends to this thread's window: only a waiter that handles sent messages lets it return.
    std::atomic<int> answered{-1};
    std::thread sender([&] {
        DWORD_PTR result = 0;
        answered = SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result) != 0 ? 1 : 0;
    });
    EXPECT_TRUE(TestSupport::waitUntil([&] { return answered.load() >= 0; }));
    sender.join();
    EXPECT_EQ(1, answered.load());

    std::thread poster([&] { PostMessageA(window, WM_APP, 7, 0); });
    MSG msg = {};
    EXPECT_TRUE(TestSupport::waitUntil(
        [&] { return PeekMessageA(&msg, window, WM_APP, WM_APP, PM_REMOVE) != FALSE; }));
    EXPECT_EQ(7u, msg.wParam);
    poster.join();
    DestroyWindow(window);
}

namespace
{
bool timerRan = false;

void CALLBACK onTimer(HWND, UINT, UINT_PTR id, DWORD)
{
    timerRan = true;
    KillTimer(nullptr, id);
}
}  // namespace

TEST(WaitUntilTest, PumpingDispatchesPostedMessagesWhileWaiting)
{
    // A thread timer runs only when its WM_TIMER is dispatched.
    timerRan = false;
    SetTimer(nullptr, 0, 1, &onTimer);
    EXPECT_FALSE(TestSupport::waitUntil([] { return timerRan; }, 100));
    EXPECT_TRUE(TestSupport::pumpUntil([] { return timerRan; }));
}
}  // namespace WaitUntilTest
