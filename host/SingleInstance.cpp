/*
 * Claims the named mutex at construction without waiting. A start that fails can poll for the
 * running instance's window, and it becomes the instance if the mutex comes free first.
 */
#include "SingleInstance.h"

#include <algorithm>

const char* const SingleInstance::MUTEX_NAME = "Local\\Pelkora3.Instance";
const DWORD SingleInstance::WAIT_FOR_RUNNING_MS = 5000;

SingleInstance::SingleInstance(const char* mutexName)
    : mutex(CreateMutexA(nullptr, FALSE, mutexName))
{
    // A timeout of 0 tests the mutex without blocking.
    take(0);
}

SingleInstance::~SingleInstance()
{
    if (owned && mutex)
        ReleaseMutex(mutex.get());
}

bool SingleInstance::waitForRunning(const char* windowClass, DWORD timeoutMs)
{
    const DWORD POLL_MS = 50;
    // With 5000 ms, the loop ends 5000 ms after the call at the latest.
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    while (!owned)
    {
        const HWND running = FindWindowA(windowClass, nullptr);
        if (running != nullptr)
        {
            SetForegroundWindow(running);
            return false;
        }
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline)
            return false;
        // Each wait lasts at most 50 ms, less near the deadline, so the window is looked for about
        // every 50 ms.
        take(static_cast<DWORD>(std::min<ULONGLONG>(POLL_MS, deadline - now)));
    }
    return true;
}

void SingleInstance::take(DWORD timeoutMs)
{
    // Without the mutex nothing can tell two starts apart; run rather than never start.
    if (!mutex)
    {
        owned = true;
        return;
    }
    const DWORD result = WaitForSingleObject(mutex.get(), timeoutMs);
    // An abandoned mutex is owned by the waiter, just like a released one.
    owned = result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
}
