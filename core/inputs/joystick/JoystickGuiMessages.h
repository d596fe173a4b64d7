#pragma once

#include "base/MessageBlocks.h"
#include "base/Win32.h"

#include <set>
#include <vector>

namespace Backend::Joystick
{
class AxisConfiguration;
class AxisConfigurationMap;
class JoystickButtonConfiguration;
class JoystickButtonConfigurationMap;

// The window messages that tell the joystick screen (its manager Gui::Joystick::JoystickGuiMessageManager)
// what the backend did. Heap payloads are copies that the screen deletes; freePayload frees those of a
// message nobody handles. Each is posted once, and only to a window: with a null window nothing is posted and
// no copy is made.
namespace JoystickGuiMessages
{
// lParam: std::vector<JoystickButtonConfiguration>, the configurations just set.
const UINT MSG_UPDATE_BUTTON_CONFIGURATIONS = MessageBlocks::JOYSTICK + 1;
// lParam: JoystickButtonConfigurationMap.
const UINT MSG_SET_BUTTON_CONFIGURATION_MAP = MessageBlocks::JOYSTICK + 2;
// lParam: AxisConfigurationMap.
const UINT MSG_SET_AXIS_CONFIGURATION_MAP = MessageBlocks::JOYSTICK + 3;
// lParam: std::vector<AxisConfiguration>, the configurations just set.
const UINT MSG_UPDATE_AXIS_CONFIGURATIONS = MessageBlocks::JOYSTICK + 4;
// lParam: std::set<int>, the joysticks whose device input is off.
const UINT MSG_SET_DISABLED_INPUTS = MessageBlocks::JOYSTICK + 5;
// wParam: joystick | button << 8.
const UINT MSG_BUTTON_DOWN = MessageBlocks::JOYSTICK + 6;
const UINT MSG_BUTTON_UP = MessageBlocks::JOYSTICK + 7;
// wParam: joystick | axis << 8 | (sent value & 0xFFFF) << 16; lParam: (max & 0xFFFF) << 16 | (min & 0xFFFF).
const UINT MSG_AXIS_VALUE = MessageBlocks::JOYSTICK + 8;
// After a preset load: the screen goes back to its first entry and refreshes everything.
const UINT MSG_REFRESH = MessageBlocks::JOYSTICK + 9;
// The answer to a preset save (PresetFolder::savePreset): wParam the SaveResult; lParam PresetInfo.
const UINT MSG_PRESET_SAVED = MessageBlocks::JOYSTICK + 10;
// The answer to a preset rename or delete that the folder refused (PresetFolder::renamePreset,
// deletePreset): lParam PresetChangeFailure.
const UINT MSG_PRESET_NOT_CHANGED = MessageBlocks::JOYSTICK + 11;

void postButtonConfigurations(HWND window, const std::vector<JoystickButtonConfiguration>& list);
void postButtonConfigurationMap(HWND window, const JoystickButtonConfigurationMap& map);
void postAxisConfigurationMap(HWND window, const AxisConfigurationMap& map);
void postAxisConfigurations(HWND window, const std::vector<AxisConfiguration>& list);
void postDisabledInputs(HWND window, const std::set<int>& disabled);
void postButton(HWND window, bool down, int joystick, int button);
void postAxisValue(HWND window, int joystick, int axis, int value, int min, int max);
void postRefresh(HWND window);

// Frees the payload of one of these messages; nothing for any other number.
void freePayload(UINT message, WPARAM wParam, LPARAM lParam);
}  // namespace JoystickGuiMessages
}  // namespace Backend::Joystick
