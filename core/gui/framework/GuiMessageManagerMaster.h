#pragma once

#include "base/Win32.h"

#include <vector>

namespace Gui
{
class GuiMessageManager;

// Hands each window message of the GUI root window to the first registered manager that wants it. The
// managers belong to the screens that register them; all of it runs on the UI thread.
class GuiMessageManagerMaster
{
  public:
    GuiMessageManagerMaster() = default;

    void setThreadId(DWORD id) { threadId = id; }
    bool currentThreadIsManagerThread() const { return GetCurrentThreadId() == threadId; }
    // Nothing checks that blocks overlap: the first registered wins.
    void addMessageManager(GuiMessageManager* manager);
    bool wantMessage(UINT id) const;
    // 0 whether or not a manager took the message.
    LRESULT handleMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam);
    static void postMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam);

  private:
    GuiMessageManager* find(UINT id) const;

    DWORD threadId = 0;
    std::vector<GuiMessageManager*> managers;
};
}  // namespace Gui
