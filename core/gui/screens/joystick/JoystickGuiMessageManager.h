#pragma once

#include "inputs/joystick/JoystickGuiPosts.h"
#include "gui/framework/GuiMessageManager.h"

#include <set>

namespace Backend
{
namespace Joystick
{
class AxisConfigurationMap;
class JoystickButtonConfigurationMap;
}  // namespace Joystick
}  // namespace Backend

namespace Gui
{
namespace Joystick
{
class JoystickPanel;

// The window messages the joystick backend posts to its screen; numbers and payloads are those of the
// backend's posts, defined once for both ends.
class JoystickGuiMessageManager final : public GuiMessageManager
{
  public:
    static constexpr UINT MSG_FIRST = WM_APP + 2450;
    static constexpr UINT MSG_UPDATE_BUTTON_CONFIGURATIONS =
        Backend::Joystick::JoystickGuiPosts::MSG_UPDATE_BUTTON_CONFIGURATIONS;
    static constexpr UINT MSG_SET_BUTTON_CONFIGURATION_MAP =
        Backend::Joystick::JoystickGuiPosts::MSG_SET_BUTTON_CONFIGURATION_MAP;
    static constexpr UINT MSG_SET_AXIS_CONFIGURATION_MAP =
        Backend::Joystick::JoystickGuiPosts::MSG_SET_AXIS_CONFIGURATION_MAP;
    static constexpr UINT MSG_UPDATE_AXIS_CONFIGURATIONS =
        Backend::Joystick::JoystickGuiPosts::MSG_UPDATE_AXIS_CONFIGURATIONS;
    static constexpr UINT MSG_SET_DISABLED_INPUTS =
        Backend::Joystick::JoystickGuiPosts::MSG_SET_DISABLED_INPUTS;
    static constexpr UINT MSG_BUTTON_DOWN = Backend::Joystick::JoystickGuiPosts::MSG_BUTTON_DOWN;
    static constexpr UINT MSG_BUTTON_UP = Backend::Joystick::JoystickGuiPosts::MSG_BUTTON_UP;
    static constexpr UINT MSG_AXIS_VALUE = Backend::Joystick::JoystickGuiPosts::MSG_AXIS_VALUE;
    static constexpr UINT MSG_REFRESH = Backend::Joystick::JoystickGuiPosts::MSG_REFRESH;
    static constexpr UINT MSG_PRESET_SAVED = Backend::Joystick::JoystickGuiPosts::MSG_PRESET_SAVED;
    static constexpr UINT MSG_LAST = WM_APP + 2461;

    JoystickGuiMessageManager(GuiMessageManagerMaster& owner, JoystickPanel& panel);

    bool wantMessage(UINT id) const override { return id >= MSG_FIRST && id <= MSG_LAST; }
    void handleMessage(UINT id, WPARAM wParam, LPARAM lParam) override;

    // From the backend thread: copies to the screen, nothing when gui is null.
    static void postButtonConfigurationMap(HWND gui,
                                           const Backend::Joystick::JoystickButtonConfigurationMap& map)
    {
        Backend::Joystick::JoystickGuiPosts::postButtonConfigurationMap(gui, map);
    }
    static void postAxisConfigurationMap(HWND gui, const Backend::Joystick::AxisConfigurationMap& map)
    {
        Backend::Joystick::JoystickGuiPosts::postAxisConfigurationMap(gui, map);
    }
    static void postDisabledInputs(HWND gui, const std::set<int>& disabled)
    {
        Backend::Joystick::JoystickGuiPosts::postDisabledInputs(gui, disabled);
    }

  private:
    JoystickPanel& owner;
};
}  // namespace Joystick
}  // namespace Gui
