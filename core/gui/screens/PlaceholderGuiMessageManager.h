#pragma once

#include "gui/shell/root/GuiMessageManager.h"

namespace Gui
{
// The GUI manager of a screen that is not built yet: takes its block's numbers and frees what they carry.
class PlaceholderGuiMessageManager final : public GuiMessageManager
{
  public:
    PlaceholderGuiMessageManager(GuiMessageManagerMaster& owner, UINT firstId, UINT lastId);

    bool wantMessage(UINT id) const override { return id >= first && id <= last; }
    void handleMessage(UINT id, WPARAM wParam, LPARAM lParam) override;

  private:
    const UINT first;
    const UINT last;
};
}  // namespace Gui
