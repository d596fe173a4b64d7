#pragma once

#include "base/Win32.h"
#include "base/WorkerThread.h"  // takePayload, takeLParamPayload for the handlers

class MessageManagerMaster;

// One component's share of a worker thread: it claims a range of message numbers and handles them there.
class MessageManager
{
  public:
    explicit MessageManager(MessageManagerMaster& owner);

    // Must be cheap and free of side effects: it is asked for every message of the thread.
    virtual bool wantMessage(UINT message) = 0;
    virtual void handleMessage(const MSG& msg) = 0;

    bool currentThreadIsManagerThread() const;
    MessageManagerMaster& getMaster() const { return *master; }

  protected:
    // Managers are owned and deleted through their own types, never through this base.
    ~MessageManager() = default;
    MessageManager(const MessageManager&) = default;
    MessageManager& operator=(const MessageManager&) = default;

    MessageManagerMaster* master;
};
