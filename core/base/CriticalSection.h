#pragma once

#include "base/Win32.h"

// The lock of the engine and of the sequencer: a recursive Windows critical section. The owning thread may
// enter again and leaves as often as it entered.
class CriticalSection
{
  public:
    CriticalSection();
    // Only when no thread holds the lock or waits for it.
    ~CriticalSection();

    CriticalSection(const CriticalSection&) = delete;
    CriticalSection& operator=(const CriticalSection&) = delete;

    void enter();
    bool tryEnter();
    void leave();

    // Takes the lock while dispatching the calling thread's messages, so its windows stay responsive.
    // False when WM_QUIT arrived first: the lock is then not owned and the caller must not leave it.
    bool waitWithMessageLoop();

    // So that std::lock_guard can hold it.
    void lock() { enter(); }
    void unlock() { leave(); }

  private:
    CRITICAL_SECTION section;
};
