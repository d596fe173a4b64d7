#pragma once

#include "base/MessageManager.h"
#include "base/MessageManagerMaster.h"
#include "base/UniqueHandle.h"
#include "base/Win32.h"

// A share of the core's backend thread for tests: waiting at the barrier returns once the backend thread has
// handled every message this thread posted before. Registered after the core's own managers, before the
// thread starts; it answers a number of no component's block, so the core's behaviour stays untouched.
class BackendBarrier final : public MessageManager
{
  public:
    static const UINT MSG_BARRIER = WM_APP + 1700;

    explicit BackendBarrier(MessageManagerMaster& backend)
        : MessageManager(backend)
        , passed(CreateEventA(nullptr, FALSE, FALSE, nullptr))
    {
        backend.addMessageManager(this);
    }
    ~BackendBarrier() = default;
    BackendBarrier(const BackendBarrier&) = delete;
    BackendBarrier& operator=(const BackendBarrier&) = delete;

    bool wantMessage(UINT message) override { return message == MSG_BARRIER; }
    void handleMessage(const MSG&) override { SetEvent(passed.get()); }

    // False when the backend thread did not get there within the time.
    bool pass(DWORD milliseconds = 20000)
    {
        return master->postMessage(MSG_BARRIER, 0, 0) &&
               WaitForSingleObject(passed.get(), milliseconds) == WAIT_OBJECT_0;
    }

  private:
    WindowsLib::UniqueKernelHandle passed;
};
