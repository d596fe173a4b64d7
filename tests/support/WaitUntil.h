#pragma once

#include "base/Win32.h"

#include <algorithm>
#include <utility>

namespace TestSupport
{
const DWORD WAIT_TIMEOUT_MS = 10000;

// Which of the thread's messages a wait handles besides checking its condition.
enum class Handled
{
    // Messages sent to the thread's windows; posted ones stay queued: a condition may take them itself.
    SENT,
    // Every message, posted ones dispatched too: for tests whose windows must run while they wait.
    ALL,
};

// Dispatches every message waiting for this thread.
inline void pumpMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// Checks the condition until it holds or the time runs out; true when it holds. In between the thread
// sleeps until a message arrives or a few milliseconds pass (for conditions that other threads change), and
// handles the messages that `handled` names; with ALL the queue is emptied before each check.
template <class Condition>
bool waitUntil(Condition&& condition, DWORD timeoutMs = WAIT_TIMEOUT_MS, Handled handled = Handled::SENT)
{
    const DWORD POLL_MS = 5;
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    for (;;)
    {
        if (handled == Handled::ALL)
            pumpMessages();
        if (condition())
            return true;
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline)
            return false;
        const DWORD pause = static_cast<DWORD>(std::min<ULONGLONG>(deadline - now, POLL_MS));
        MsgWaitForMultipleObjects(0, nullptr, FALSE, pause, QS_ALLINPUT);
        MSG msg;
        if (handled == Handled::SENT)
            PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

// waitUntil dispatching every message.
template <class Condition> bool pumpUntil(Condition&& condition, DWORD timeoutMs = WAIT_TIMEOUT_MS)
{
    return waitUntil(std::forward<Condition>(condition), timeoutMs, Handled::ALL);
}

// Part of a wait's condition: holds once the window is the foreground window, asking for it again every
// 200 ms until then (a window shown just before may still take the foreground after the first request on a
// loaded machine).
class ForegroundRequest
{
  public:
    explicit ForegroundRequest(HWND target)
        : window(target)
    {
    }

    bool operator()()
    {
        if (GetForegroundWindow() == window)
            return true;
        const ULONGLONG now = GetTickCount64();
        if (asked == 0 || now - asked >= 200)
        {
            SetForegroundWindow(window);
            asked = now;
        }
        return GetForegroundWindow() == window;
    }

  private:
    HWND window;
    ULONGLONG asked = 0;
};

// Makes the window the foreground window, dispatching every message while it waits.
inline bool bringToFront(HWND window, DWORD timeoutMs = WAIT_TIMEOUT_MS)
{
    return pumpUntil(ForegroundRequest(window), timeoutMs);
}
}  // namespace TestSupport
