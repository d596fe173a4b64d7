#pragma once

#include "base/UniqueHandle.h"
#include "base/Win32.h"

// The claim of one start to be the program's only instance in the user's session: a named mutex held for
// the life of the object, so also while the running one is still setting up and has no window yet. A process
// that ends without letting go (a crash, a kill) leaves the mutex abandoned, which counts as free.
class SingleInstance
{
  public:
    static const char* const MUTEX_NAME;
    // How long a later start waits for the running one's window before it gives up and ends.
    static const DWORD WAIT_FOR_RUNNING_MS;

    explicit SingleInstance(const char* mutexName = MUTEX_NAME);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this start is the instance.
    bool isOwned() const { return owned; }

    // For a start that found the instance taken: waits until the running one has a top-level window of the
    // class, which it brings to the foreground, or until the running one has ended, when this start becomes
    // the instance. True when it did; false when it brought the window forward or the time ran out.
    bool waitForRunning(const char* windowClass, DWORD timeoutMs = WAIT_FOR_RUNNING_MS);

  private:
    void take(DWORD timeoutMs);

    WindowsLib::UniqueKernelHandle mutex;
    bool owned = false;
};
