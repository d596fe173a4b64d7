/*
 * Posts joystick news from the backend to the screen's window. Settings travel in lParam as heap
 * copies. Button and axis events pack their numbers into wParam and lParam. freePayload is the
 * counterpart for a posted message nobody handles: it takes back the copy as the type that message
 * number carries.
 */
#include "inputs/joystick/JoystickGuiMessages.h"

#include "base/PresetChangeFailure.h"
#include "base/PresetInfo.h"
#include "base/WindowPost.h"
#include "inputs/joystick/AxisConfiguration.h"
#include "inputs/joystick/AxisConfigurationMap.h"
#include "inputs/joystick/JoystickButtonConfiguration.h"
#include "inputs/joystick/JoystickButtonConfigurationMap.h"

#include <cstdint>
#include <memory>

namespace Backend::Joystick::JoystickGuiMessages
{
using WindowsLib::takeWindowPayload;

namespace
{
// The copy is made only when there is a window, so a null window costs nothing.
template <class T> void postCopy(HWND window, UINT message, const T& value)
{
    if (window != nullptr)
        WindowsLib::postWindowPayload(window, message, 0, std::make_unique<T>(value));
}
}  // namespace

void postButtonConfigurations(HWND window, const std::vector<JoystickButtonConfiguration>& list)
{
    postCopy(window, MSG_UPDATE_BUTTON_CONFIGURATIONS, list);
}

void postButtonConfigurationMap(HWND window, const JoystickButtonConfigurationMap& map)
{
    postCopy(window, MSG_SET_BUTTON_CONFIGURATION_MAP, map);
}

void postAxisConfigurationMap(HWND window, const AxisConfigurationMap& map)
{
    postCopy(window, MSG_SET_AXIS_CONFIGURATION_MAP, map);
}

void postAxisConfigurations(HWND window, const std::vector<AxisConfiguration>& list)
{
    postCopy(window, MSG_UPDATE_AXIS_CONFIGURATIONS, list);
}

void postDisabledInputs(HWND window, const std::set<int>& disabled)
{
    postCopy(window, MSG_SET_DISABLED_INPUTS, disabled);
}

void postButton(HWND window, bool down, int joystick, int button)
{
    // Each number keeps only its low byte. For example, joystick 1 and button 33 give 1 | 33 << 8
    // = 8449.
    WindowsLib::postWindowMessage(window, down ? MSG_BUTTON_DOWN : MSG_BUTTON_UP,
                                  static_cast<WPARAM>((joystick & 0xFF) | (button & 0xFF) << 8), 0);
}

void postAxisValue(HWND window, int joystick, int axis, int value, int min, int max)
{
    // The value keeps only its low 16 bits, so -1 arrives as 65535. For example, joystick 0, axis
    // 2 and value 100 give 2 << 8 | 100 << 16 = 6554112.
    const WPARAM wParam = static_cast<WPARAM>(joystick & 0xFF) | static_cast<WPARAM>(axis & 0xFF) << 8 |
                          static_cast<WPARAM>(value & 0xFFFF) << 16;
    // The shift is done on uint32_t, so a max of 0x8000 or more cannot overflow a signed int.
    const LPARAM lParam = static_cast<LPARAM>(static_cast<uint32_t>(max & 0xFFFF) << 16 | (min & 0xFFFF));
    WindowsLib::postWindowMessage(window, MSG_AXIS_VALUE, wParam, lParam);
}

void postRefresh(HWND window)
{
    WindowsLib::postWindowMessage(window, MSG_REFRESH, 0, 0);
}

// Each case takes the payload back as the type its message was posted with and drops it. Other
// numbers leave lParam untouched.
void freePayload(UINT message, WPARAM /*wParam*/, LPARAM lParam)
{
    switch (message)
    {
    case MSG_UPDATE_BUTTON_CONFIGURATIONS:
        takeWindowPayload<std::vector<JoystickButtonConfiguration>>(lParam);
        break;
    case MSG_SET_BUTTON_CONFIGURATION_MAP:
        takeWindowPayload<JoystickButtonConfigurationMap>(lParam);
        break;
    case MSG_SET_AXIS_CONFIGURATION_MAP:
        takeWindowPayload<AxisConfigurationMap>(lParam);
        break;
    case MSG_UPDATE_AXIS_CONFIGURATIONS:
        takeWindowPayload<std::vector<AxisConfiguration>>(lParam);
        break;
    case MSG_SET_DISABLED_INPUTS:
        takeWindowPayload<std::set<int>>(lParam);
        break;
    case MSG_PRESET_SAVED:
        takeWindowPayload<PresetInfo>(lParam);
        break;
    case MSG_PRESET_NOT_CHANGED:
        takeWindowPayload<PresetChangeFailure>(lParam);
        break;
    default:
        break;
    }
}
}  // namespace Backend::Joystick::JoystickGuiMessages
