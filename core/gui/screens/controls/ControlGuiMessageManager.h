/*
 * Routes the controls screen's messages to its ControlPanel. wantMessage claims every id from
 * MSG_FIRST to MSG_LAST. handleMessage unpacks the ids it knows and calls the panel.
 */
#pragma once

#include "base/MessageBlocks.h"
#include "gui/framework/GuiMessageManager.h"
#include "inputs/controls/ControlGuiMessages.h"

namespace Gui::Controls
{
class ControlPanel;

// The controls screen's share of the GUI window's messages: what the controls backend posts
// (Backend::Controls::ControlGuiMessages, which defines the numbers and payloads) applied to the screen.
class ControlGuiMessageManager final : public GuiMessageManager
{
  public:
    static constexpr UINT MSG_FIRST = MessageBlocks::CONTROLS;
    static constexpr UINT MSG_UPDATE_CONTROLS = Backend::Controls::ControlGuiMessages::MSG_UPDATE_CONTROLS;
    static constexpr UINT MSG_SET_CONTROL_MAP = Backend::Controls::ControlGuiMessages::MSG_SET_CONTROL_MAP;
    static constexpr UINT MSG_SET_CONTROL_VALUE =
        Backend::Controls::ControlGuiMessages::MSG_SET_CONTROL_VALUE;
    static constexpr UINT MSG_DATA_SELECT_CONTROL =
        Backend::Controls::ControlGuiMessages::MSG_DATA_SELECT_CONTROL;
    static constexpr UINT MSG_SELECT_CONTROL = Backend::Controls::ControlGuiMessages::MSG_SELECT_CONTROL;
    static constexpr UINT MSG_PRESET_SAVED = Backend::Controls::ControlGuiMessages::MSG_PRESET_SAVED;
    static constexpr UINT MSG_PRESET_NOT_CHANGED =
        Backend::Controls::ControlGuiMessages::MSG_PRESET_NOT_CHANGED;
    // The block ends seven ids after its start, so it holds eight ids. The aliased backend numbers
    // must fall inside it, or wantMessage would not claim them.
    static constexpr UINT MSG_LAST = MessageBlocks::CONTROLS + 7;

    ControlGuiMessageManager(GuiMessageManagerMaster& owner, ControlPanel& screen);

    bool wantMessage(UINT id) const override { return id >= MSG_FIRST && id <= MSG_LAST; }
    void handleMessage(UINT id, WPARAM wParam, LPARAM lParam) override;

  private:
    // Set from the reference passed in, so it is never null. The screen must outlive this manager.
    ControlPanel* panel;
};
}  // namespace Gui::Controls
