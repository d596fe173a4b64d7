#pragma once

#include "base/MessageBlocks.h"
#include "base/MessageManager.h"
#include "base/Win32.h"

class PelApp;

// The host's share of the backend thread: the frame window tells the application that it is gone.
class PelAppMessageManager final : public MessageManager
{
  public:
    static const UINT MSG_FIRST = MessageBlocks::HOST;
    // No parameters; posted by the frame window when it is destroyed.
    static const UINT MSG_REMOVE_WINDOW_HANDLE = MessageBlocks::HOST + 1;
    static const UINT MSG_LAST = MessageBlocks::HOST + 2;

    PelAppMessageManager(MessageManagerMaster& backendMaster, PelApp& application);
    PelAppMessageManager(const PelAppMessageManager&) = delete;
    PelAppMessageManager& operator=(const PelAppMessageManager&) = delete;
    ~PelAppMessageManager() = default;

    bool wantMessage(UINT message) override { return message >= MSG_FIRST && message <= MSG_LAST; }
    void handleMessage(const MSG& msg) override;

  private:
    PelApp* owner;
};
