#pragma once

#include "base/Win32.h"

namespace Gui
{
class GuiMessageManagerMaster;

// One block of the window messages that the core posts to the GUI root window, handled on the UI thread.
class GuiMessageManager
{
  public:
    explicit GuiMessageManager(GuiMessageManagerMaster& owner)
        : master(&owner)
    {
    }
    GuiMessageManager(const GuiMessageManager&) = delete;
    GuiMessageManager& operator=(const GuiMessageManager&) = delete;
    virtual ~GuiMessageManager() = default;

    // True for every number of the manager's block.
    virtual bool wantMessage(UINT id) const = 0;
    // Performs the message and frees its heap payload.
    virtual void handleMessage(UINT id, WPARAM wParam, LPARAM lParam) = 0;

  protected:
    GuiMessageManagerMaster* master;
};
}  // namespace Gui
