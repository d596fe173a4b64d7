/*
 * Tests CriticalSection's recursive lock and its waitWithMessageLoop, which, while another thread
 * holds the lock, keeps dispatching the calling thread's messages until it gets the lock or meets
 * WM_QUIT. A Holder owns the lock on a worker thread until letGo is called. A message-only window
 * records what gets dispatched and can react to it. takeFromOtherThread probes ownership from a
 * separate thread, because the recursive lock would always admit its own owner.
 */
#include "base/CriticalSection.h"

#include "base/UniqueHandle.h"

#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace CriticalSectionTest
{
namespace
{
// Application message numbers; the window procedure records only messages from WM_APP up and
// passes the rest to the default procedure.
const UINT MSG_COUNT = WM_APP + 1;
const UINT MSG_LATER = WM_APP + 2;
// Bounds the wait for the holder's thread to take the lock, so a lock that never gets taken fails
// the test instead of hanging it.
const DWORD TIMEOUT_MS = 10000;

// A message-only window (works without a display) that records what reaches its procedure.
class MessageWindow
{
  public:
    explicit MessageWindow(std::function<void(UINT)> handler)
        : onMessage(std::move(handler))
    {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = &MessageWindow::procedure;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = CLASS_NAME;
        RegisterClassA(&windowClass);  // fails harmlessly when already registered
        window = CreateWindowExA(0, CLASS_NAME, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 windowClass.hInstance, nullptr);
        // Stores this for the static procedure; messages sent during CreateWindowExA arrive before
        // this is stored and find a null pointer, so they go to DefWindowProcA.
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~MessageWindow() { DestroyWindow(window); }

    HWND get() const { return window; }
    std::vector<UINT> dispatched;

  private:
    static constexpr const char* CLASS_NAME = "PelCriticalSectionTestWindow";

    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* self = reinterpret_cast<MessageWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
        if (self != nullptr && message >= WM_APP)
        {
            self->dispatched.push_back(message);
            self->onMessage(message);
            return 0;
        }
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }

    HWND window = nullptr;
    std::function<void(UINT)> onMessage;
};

// Holds the lock on a thread of its own until told to let go.
class Holder
{
  public:
    // Members are initialised in declaration order, so thread must stay the last member, because
    // the worker uses the lock and both events as soon as it starts. Both events are manual reset,
    // so the destructor's second letGo has no further effect.
    explicit Holder(CriticalSection& section)
        : lock(section)
        , held(CreateEventA(nullptr, TRUE, FALSE, nullptr))
        , release(CreateEventA(nullptr, TRUE, FALSE, nullptr))
        , thread([this] {
            lock.enter();
            SetEvent(held.get());
            WaitForSingleObject(release.get(), INFINITE);
            lock.leave();
        })
    {
        // Returns only once the worker owns the lock, so each test that makes a Holder starts with
        // the lock held elsewhere.
        EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(held.get(), TIMEOUT_MS));
    }
    // Lets go in case the test did not, then joins so that the lock and the events outlive the
    // worker.
    ~Holder()
    {
        letGo();
        thread.join();
    }

    void letGo() { SetEvent(release.get()); }

  private:
    CriticalSection& lock;
    WindowsLib::UniqueKernelHandle held;
    WindowsLib::UniqueKernelHandle release;
    std::thread thread;
};

// Runs tryEnter on a new thread and gives back any lock it got, so the answer tells whether some
// other thread holds the section.
bool takeFromOtherThread(CriticalSection& section)
{
    return std::async(std::launch::async,
                      [&] {
                          const bool taken = section.tryEnter();
                          if (taken)
                              section.leave();
                          return taken;
                      })
        .get();
}

bool removeQueued(UINT message)
{
    MSG msg;
    return PeekMessageA(&msg, nullptr, message, message, PM_REMOVE) != FALSE;
}

TEST(CriticalSectionTest, FreeLockIsTakenWithoutTouchingTheQueueAndNests)
{
    CriticalSection section;
    MSG msg;
    // A thread has no message queue until it first calls a message function, and
    // PostThreadMessageA fails without one.
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);  // gives the thread its queue
    ASSERT_TRUE(PostThreadMessageA(GetCurrentThreadId(), MSG_LATER, 0, 0));

    // With the lock free, the wait takes it at once and dispatches nothing, so MSG_LATER is still
    // queued afterwards.
    EXPECT_TRUE(section.waitWithMessageLoop());
    EXPECT_TRUE(section.waitWithMessageLoop());  // recursive: the owner may take it again
    section.enter();
    EXPECT_TRUE(removeQueued(MSG_LATER));

    EXPECT_FALSE(takeFromOtherThread(section));
    section.leave();
    section.leave();
    // Three entries need three leaves; after two the lock is still held.
    EXPECT_FALSE(takeFromOtherThread(section));  // still held once
    section.leave();
    EXPECT_TRUE(takeFromOtherThread(section));
}

TEST(CriticalSectionTest, WaitDispatchesWindowMessagesUntilTheOwnerLeaves)
{
    CriticalSection section;
    Holder holder(section);
    // The third message lets the holder go, so the wait can only end after dispatching all three.
    int count = 0;
    MessageWindow window([&](UINT) {
        if (++count == 3)
            holder.letGo();
    });
    ASSERT_NE(nullptr, window.get());
    for (int i = 0; i < 3; ++i)
        PostMessageA(window.get(), MSG_COUNT, 0, 0);

    // Takes the lock once, and the tryEnter below takes it a second time, hence the two leaves.
    EXPECT_TRUE(section.waitWithMessageLoop());
    EXPECT_EQ(3u, window.dispatched.size());
    EXPECT_TRUE(section.tryEnter());
    section.leave();
    section.leave();
}

TEST(CriticalSectionTest, QuitDuringTheWaitEndsItWithoutTheLock)
{
    CriticalSection section;
    Holder holder(section);
    MessageWindow window([](UINT) {});
    ASSERT_NE(nullptr, window.get());
    PostMessageA(window.get(), MSG_COUNT, 0, 0);
    ASSERT_TRUE(PostThreadMessageA(GetCurrentThreadId(), WM_QUIT, 3, 0));
    PostMessageA(window.get(), MSG_LATER, 0, 0);

    // False means the wait stopped at the quit message without owning the lock; the message before
    // it was dispatched, and the one after it never reached the window.
    EXPECT_FALSE(section.waitWithMessageLoop());
    EXPECT_EQ((std::vector<UINT>{MSG_COUNT}), window.dispatched);
    EXPECT_FALSE(removeQueued(WM_QUIT));   // consumed by the wait
    EXPECT_TRUE(removeQueued(MSG_LATER));  // what came after it stays queued
    // Fails because the holder still owns the lock.
    EXPECT_FALSE(section.tryEnter());
}
}  // namespace
}  // namespace CriticalSectionTest
