/*
 * Declares the handler that claims the joystick block of window message ids, along with static
 * posting helpers for the backend side. wantMessage accepts the whole block from MSG_FIRST to
 * MSG_LAST, twelve ids, whether or not handleMessage has a case for each one. The posting helpers
 * only forward to the backend's own posting functions and add nothing of their own.
 */
#pragma once

#include "base/MessageBlocks.h"
#include "gui/framework/GuiMessageManager.h"
#include "inputs/joystick/JoystickGuiMessages.h"

#include <set>

namespace Backend::Joystick
{
// These types are only referenced here, so declarations suffice; the .cpp includes the full types.
class AxisConfigurationMap;
class JoystickButtonConfigurationMap;
}  // namespace Backend::Joystick

namespace Gui::Joystick
{
class JoystickPanel;

// The window messages the joystick backend posts to its screen; numbers and payloads are those of the
// backend's posts, defined once for both ends.
class JoystickGuiMessageManager final : public GuiMessageManager
{
  public:
    static constexpr UINT MSG_FIRST = MessageBlocks::JOYSTICK;
    static constexpr UINT MSG_UPDATE_BUTTON_CONFIGURATIONS =
        Backend::Joystick::JoystickGuiMessages::MSG_UPDATE_BUTTON_CONFIGURATIONS;
    static constexpr UINT MSG_SET_BUTTON_CONFIGURATION_MAP =
        Backend::Joystick::JoystickGuiMessages::MSG_SET_BUTTON_CONFIGURATION_MAP;
    static constexpr UINT MSG_SET_AXIS_CONFIGURATION_MAP =
        Backend::Joystick::JoystickGuiMessages::MSG_SET_AXIS_CONFIGURATION_MAP;
    static constexpr UINT MSG_UPDATE_AXIS_CONFIGURATIONS =
        Backend::Joystick::JoystickGuiMessages::MSG_UPDATE_AXIS_CONFIGURATIONS;
    static constexpr UINT MSG_SET_DISABLED_INPUTS =
        Backend::Joystick::JoystickGuiMessages::MSG_SET_DISABLED_INPUTS;
    static constexpr UINT MSG_BUTTON_DOWN = Backend::Joystick::JoystickGuiMessages::MSG_BUTTON_DOWN;
    static constexpr UINT MSG_BUTTON_UP = Backend::Joystick::JoystickGuiMessages::MSG_BUTTON_UP;
    static constexpr UINT MSG_AXIS_VALUE = Backend::Joystick::JoystickGuiMessages::MSG_AXIS_VALUE;
    static constexpr UINT MSG_REFRESH = Backend::Joystick::JoystickGuiMessages::MSG_REFRESH;
    static constexpr UINT MSG_PRESET_SAVED = Backend::Joystick::JoystickGuiMessages::MSG_PRESET_SAVED;
    static constexpr UINT MSG_PRESET_NOT_CHANGED =
        Backend::Joystick::JoystickGuiMessages::MSG_PRESET_NOT_CHANGED;
    // The bound is inclusive, so with MSG_FIRST it spans twelve ids. A new message numbered past
    // JOYSTICK + 11 reaches this manager only if this bound moves too.
    static constexpr UINT MSG_LAST = MessageBlocks::JOYSTICK + 11;

    // The first argument goes to the GuiMessageManager base, and panel becomes the target of every
    // decoded message.
    JoystickGuiMessageManager(GuiMessageManagerMaster& owner, JoystickPanel& panel);

    bool wantMessage(UINT id) const override { return id >= MSG_FIRST && id <= MSG_LAST; }
    void handleMessage(UINT id, WPARAM wParam, LPARAM lParam) override;

    // From the backend thread: copies to the screen, nothing when gui is null.
    static void postButtonConfigurationMap(HWND gui,
                                           const Backend::Joystick::JoystickButtonConfigurationMap& map)
    {
        Backend::Joystick::JoystickGuiMessages::postButtonConfigurationMap(gui, map);
    }
    static void postAxisConfigurationMap(HWND gui, const Backend::Joystick::AxisConfigurationMap& map)
    {
        Backend::Joystick::JoystickGuiMessages::postAxisConfigurationMap(gui, map);
    }
    static void postDisabledInputs(HWND gui, const std::set<int>& disabled)
    {
        Backend::Joystick::JoystickGuiMessages::postDisabledInputs(gui, disabled);
    }

  private:
    // The panel is held by reference, so it must outlive this manager, because every handled
    // message calls into it.
    JoystickPanel& owner;
};
}  // namespace Gui::Joystick
