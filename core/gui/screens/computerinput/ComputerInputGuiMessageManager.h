#pragma once

#include "base/MessageBlocks.h"
#include "gui/framework/GuiMessageManager.h"
#include "inputs/keyboard/ComputerInputGuiMessages.h"

namespace Backend::ComputerInput
{
class KeyConfigurationMap;
}  // namespace Backend::ComputerInput

namespace Gui::ComputerInput
{
class ComputerInputPanel;

// The window messages the computer-input backend posts to its screen; numbers and payloads are those of
// the backend's posts, defined once for both ends.
class ComputerInputGuiMessageManager final : public GuiMessageManager
{
  public:
    static constexpr UINT MSG_FIRST = MessageBlocks::COMPUTER_INPUT;
    static constexpr UINT MSG_UPDATE_KEY_CONFIGURATIONS =
        Backend::ComputerInput::ComputerInputGuiMessages::MSG_UPDATE_KEY_CONFIGURATIONS;
    static constexpr UINT MSG_SET_KEY_CONFIGURATION_MAP =
        Backend::ComputerInput::ComputerInputGuiMessages::MSG_SET_KEY_CONFIGURATION_MAP;
    static constexpr UINT MSG_UPDATE_HOOK_CONTROL_KEYS =
        Backend::ComputerInput::ComputerInputGuiMessages::MSG_UPDATE_HOOK_CONTROL_KEYS;
    static constexpr UINT MSG_REFRESH_SETTINGS =
        Backend::ComputerInput::ComputerInputGuiMessages::MSG_REFRESH_SETTINGS;
    static constexpr UINT MSG_PRESET_SAVED =
        Backend::ComputerInput::ComputerInputGuiMessages::MSG_PRESET_SAVED;
    static constexpr UINT MSG_PRESET_NOT_CHANGED =
        Backend::ComputerInput::ComputerInputGuiMessages::MSG_PRESET_NOT_CHANGED;
    static constexpr UINT MSG_LAST = MessageBlocks::COMPUTER_INPUT + 6;

    ComputerInputGuiMessageManager(GuiMessageManagerMaster& owner, ComputerInputPanel& panel);

    bool wantMessage(UINT id) const override { return id >= MSG_FIRST && id <= MSG_LAST; }
    void handleMessage(UINT id, WPARAM wParam, LPARAM lParam) override;

    // From the backend thread: a copy of the map to the screen, nothing when gui is null.
    static void postKeyConfigurationMap(HWND gui, const Backend::ComputerInput::KeyConfigurationMap& keys,
                                        bool useKeyUpMod)
    {
        Backend::ComputerInput::ComputerInputGuiMessages::postKeyConfigurationMap(gui, keys, useKeyUpMod);
    }

  private:
    ComputerInputPanel& owner;
};
}  // namespace Gui::ComputerInput
