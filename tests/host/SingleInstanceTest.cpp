#include "SingleInstance.h"

#include "base/UniqueHandle.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace SingleInstanceTest
{
namespace
{
const char* const WINDOW_CLASS = "SingleInstanceTestFrame";
const DWORD LONG_WAIT_MS = 60000;

std::string mutexName()
{
    return "Local\\SingleInstanceTest." + std::to_string(GetCurrentProcessId());
}

// The running instance, played by a thread of its own: a mutex is owned by a thread, and the same thread
// taking it again would only count up. It holds the name until let go; an abandoning holder's thread then
// ends without releasing, as a crashed process does.
class Holder
{
  public:
    Holder(const std::string& name, bool abandon)
        : ready(CreateEventA(nullptr, TRUE, FALSE, nullptr))
        , letGo(CreateEventA(nullptr, TRUE, FALSE, nullptr))
        , thread([this, name, abandon] {
            if (abandon)
            {
                const WindowsLib::UniqueKernelHandle mutex(CreateMutexA(nullptr, TRUE, name.c_str()));
                SetEvent(ready.get());
                WaitForSingleObject(letGo.get(), INFINITE);
            }
            else
            {
                const SingleInstance instance(name.c_str());
                SetEvent(ready.get());
                WaitForSingleObject(letGo.get(), INFINITE);
            }
        })
    {
        WaitForSingleObject(ready.get(), INFINITE);
    }
    ~Holder() { end(); }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    void end()
    {
        SetEvent(letGo.get());
        if (thread.joinable())
            thread.join();
    }

  private:
    WindowsLib::UniqueKernelHandle ready;
    WindowsLib::UniqueKernelHandle letGo;
    std::thread thread;
};

TEST(SingleInstanceTest, TheNameIsFreeAgainWhenItsHolderEndsWithOrWithoutReleasing)
{
    for (const bool abandon : {false, true})
    {
        SCOPED_TRACE(abandon ? "abandoned" : "released");
        const std::string name = mutexName();
        Holder holder(name, abandon);
        // This object's handle keeps the mutex alive after the holder's, so an abandoned one stays abandoned.
        SingleInstance later(name.c_str());
        EXPECT_FALSE(later.isOwned());
        holder.end();
        EXPECT_TRUE(SingleInstance(name.c_str()).isOwned());
    }
}

TEST(SingleInstanceTest, ALaterStartBringsTheRunningWindowForwardOrTakesOverWhenTheRunningOneEnds)
{
    const std::string name = mutexName();
    {
        // No window and no end: the wait gives up, and the later start is not the instance.
        Holder holder(name, false);
        SingleInstance later(name.c_str());
        EXPECT_FALSE(later.waitForRunning(WINDOW_CLASS, 50));
        EXPECT_FALSE(later.isOwned());
    }
    {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = WINDOW_CLASS;
        RegisterClassA(&windowClass);
        const WindowsLib::UniqueWindow window(CreateWindowExA(0, WINDOW_CLASS, "", WS_POPUP, 0, 0, 10, 10,
                                                              nullptr, nullptr, GetModuleHandleA(nullptr),
                                                              nullptr));
        ASSERT_TRUE(window);
        Holder holder(name, false);
        SingleInstance later(name.c_str());
        const ULONGLONG start = GetTickCount64();
        EXPECT_FALSE(later.waitForRunning(WINDOW_CLASS, LONG_WAIT_MS));
        EXPECT_LT(GetTickCount64() - start, LONG_WAIT_MS / 2) << "found the window rather than timing out";
        EXPECT_FALSE(later.isOwned());
    }
    for (const bool abandon : {false, true})
    {
        SCOPED_TRACE(abandon ? "abandoned" : "released");
        Holder holder(name, abandon);
        SingleInstance later(name.c_str());
        ASSERT_FALSE(later.isOwned());
        holder.end();
        EXPECT_TRUE(later.waitForRunning(WINDOW_CLASS, LONG_WAIT_MS));
        EXPECT_TRUE(later.isOwned());
    }
}
}  // namespace
}  // namespace SingleInstanceTest
