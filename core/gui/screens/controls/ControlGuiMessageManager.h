#pragma once

#include "inputs/controls/ControlGuiPosts.h"
#include "gui/framework/GuiMessageManager.h"

namespace Gui
{
namespace Controls
{
class ControlPanel;

// The controls screen's share of the GUI window's messages: what the controls backend posts
// (Backend::Controls::ControlGuiPosts, which defines the numbers and payloads) applied to the screen.
class ControlGuiMessageManager final : public GuiMessageManager
{
  public:
    static constexpr UINT MSG_FIRST = WM_APP + 1200;
    static constexpr UINT MSG_UPDATE_CONTROLS = Backend::Controls::ControlGuiPosts::MSG_UPDATE_CONTROLS;
    static constexpr UINT MSG_SET_CONTROL_MAP = Backend::Controls::ControlGuiPosts::MSG_SET_CONTROL_MAP;
    static constexpr UINT MSG_SET_CONTROL_VALUE = Backend::Controls::ControlGuiPosts::MSG_SET_CONTROL_VALUE;
    static constexpr UINT MSG_DATA_SELECT_CONTROL = Backend::Controls::ControlGuiPosts::MSG_DATA_SELECT_CONTROL;
    static constexpr UINT MSG_SELECT_CONTROL = Backend::Controls::ControlGuiPosts::MSG_SELECT_CONTROL;
    static constexpr UINT MSG_PRESET_SAVED = Backend::Controls::ControlGuiPosts::MSG_PRESET_SAVED;
    static constexpr UINT MSG_LAST = WM_APP + 1207;

    ControlGuiMessageManager(GuiMessageManagerMaster& owner, ControlPanel& screen);

    bool wantMessage(UINT id) const override { return id >= MSG_FIRST && id <= MSG_LAST; }
    void handleMessage(UINT id, WPARAM wParam, LPARAM lParam) override;

  private:
    ControlPanel* panel;
};
}  // namespace Controls
}  // namespace Gui
