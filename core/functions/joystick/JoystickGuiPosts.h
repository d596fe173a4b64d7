#pragma once

#include "base/Win32.h"

#include <set>
#include <vector>

namespace Backend
{
namespace Joystick
{
class AxisConfiguration;
class AxisConfigurationMap;
class JoystickButtonConfiguration;
class JoystickButtonConfigurationMap;

// The window messages that tell the joystick screen (its manager Gui::Joystick::JoystickGuiMessageManager)
// what the backend did. Heap payloads are copies that the screen deletes; freePayload frees those of a
// message nobody handles. Each is posted once, and only to a window: with a null window nothing is posted and
// no copy is made.
namespace JoystickGuiPosts
{
// lParam: std::vector<JoystickButtonConfiguration>, the configurations just set.
const UINT MSG_UPDATE_BUTTON_CONFIGURATIONS = WM_APP + 2451;
// lParam: JoystickButtonConfigurationMap.
const UINT MSG_SET_BUTTON_CONFIGURATION_MAP = WM_APP + 2452;
// lParam: AxisConfigurationMap.
const UINT MSG_SET_AXIS_CONFIGURATION_MAP = WM_APP + 2453;
// lParam: std::vector<AxisConfiguration>, the configurations just set.
const UINT MSG_UPDATE_AXIS_CONFIGURATIONS = WM_APP + 2454;
// lParam: std::set<int>, the joysticks whose device input is off.
const UINT MSG_SET_DISABLED_INPUTS = WM_APP + 2455;
// wParam: joystick | button << 8.
const UINT MSG_BUTTON_DOWN = WM_APP + 2456;
const UINT MSG_BUTTON_UP = WM_APP + 2457;
// wParam: joystick | axis << 8 | (sent value & 0xFFFF) << 16; lParam: (max & 0xFFFF) << 16 | (min & 0xFFFF).
const UINT MSG_AXIS_VALUE = WM_APP + 2458;
// After a preset load: the screen goes back to its first entry and refreshes everything.
const UINT MSG_REFRESH = WM_APP + 2459;
// The answer to a preset save (PresetFolder::savePreset): wParam the SaveResult; lParam PresetInfo.
const UINT MSG_PRESET_SAVED = WM_APP + 2460;

void postButtonConfigurations(HWND window, const std::vector<JoystickButtonConfiguration>& list);
void postButtonConfigurationMap(HWND window, const JoystickButtonConfigurationMap& map);
void postAxisConfigurationMap(HWND window, const AxisConfigurationMap& map);
void postAxisConfigurations(HWND window, const std::vector<AxisConfiguration>& list);
void postDisabledInputs(HWND window, const std::set<int>& disabled);
void postButton(HWND window, bool down, int joystick, int button);
void postAxisValue(HWND window, int joystick, int axis, int value, int min, int max);
void postRefresh(HWND window);

// Deletes the payload of one of these messages; nothing for any other.
void freePayload(const MSG& msg);
}  // namespace JoystickGuiPosts
}  // namespace Joystick
}  // namespace Backend
