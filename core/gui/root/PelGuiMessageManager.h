#pragma once

#include "gui/framework/GuiMessageManager.h"

namespace Gui
{
class PelGuiIF;

// The core's own block of window messages to the GUI root: each number calls its PelGuiIF operation, then
// the heap payload is freed. The numbers and payloads are those of Backend::PelGuiMessages, which the core
// posts with.
class PelGuiMessageManager final : public GuiMessageManager
{
  public:
    PelGuiMessageManager(GuiMessageManagerMaster& owner, PelGuiIF& pelGui);

    bool wantMessage(UINT id) const override;
    void handleMessage(UINT id, WPARAM wParam, LPARAM lParam) override;

  private:
    // The panels' show and toggle numbers; false for any other.
    bool handlePanelMessage(UINT id, bool flag);
    // The settings notifications with a flag or a value in wParam; false for any other number.
    bool handleValueMessage(UINT id, WPARAM wParam);

    PelGuiIF* gui;
};
}  // namespace Gui
