#pragma once

#include "base/UniqueHandle.h"

// A named mutex held for the life of the object, so that tests in different processes that share something
// of the whole machine run one at a time. An abandoned mutex (a test that crashed) counts as taken.
class MachineLock
{
  public:
    explicit MachineLock(const char* name, DWORD timeoutMs = 10 * 60 * 1000)
        : mutex(CreateMutexA(nullptr, FALSE, name))
    {
        if (!mutex)
            return;
        const DWORD result = WaitForSingleObject(mutex.get(), timeoutMs);
        owned = result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
    }
    ~MachineLock()
    {
        if (owned)
            ReleaseMutex(mutex.get());
    }
    MachineLock(const MachineLock&) = delete;
    MachineLock& operator=(const MachineLock&) = delete;

    bool isOwned() const { return owned; }

  private:
    WindowsLib::UniqueKernelHandle mutex;
    bool owned = false;
};
