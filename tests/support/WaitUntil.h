#pragma once

#include "base/Win32.h"

#include <algorithm>

namespace TestSupport
{
const DWORD WAIT_TIMEOUT_MS = 10000;

// Checks the condition until it holds or the time runs out; true when it holds. In between the thread
// sleeps until a message arrives or a few milliseconds pass (for conditions that other threads change), and
// messages sent to its windows are handled. Posted messages stay queued: a condition may take them itself.
template <class Condition> bool waitUntil(Condition&& condition, DWORD timeoutMs = WAIT_TIMEOUT_MS)
{
    const DWORD POLL_MS = 5;
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    for (;;)
    {
        if (condition())
            return true;
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline)
            return false;
        const DWORD pause = static_cast<DWORD>(std::min<ULONGLONG>(deadline - now, POLL_MS));
        MsgWaitForMultipleObjects(0, nullptr, FALSE, pause, QS_ALLINPUT);
        MSG msg;
        PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}
}  // namespace TestSupport
