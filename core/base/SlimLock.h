#pragma once

#include "base/Win32.h"

// A reader-writer lock on the system's slim lock: nothing to allocate or free, and a try that never waits.
// Meets the standard's lockable requirements, for std::unique_lock and std::shared_lock.
class SlimLock
{
  public:
    SlimLock() = default;
    SlimLock(const SlimLock&) = delete;
    SlimLock& operator=(const SlimLock&) = delete;

    void lock() { AcquireSRWLockExclusive(&srw); }
    void unlock() { ReleaseSRWLockExclusive(&srw); }
    void lock_shared() { AcquireSRWLockShared(&srw); }
    bool try_lock_shared() { return TryAcquireSRWLockShared(&srw) != FALSE; }
    void unlock_shared() { ReleaseSRWLockShared(&srw); }

  private:
    SRWLOCK srw = SRWLOCK_INIT;
};
