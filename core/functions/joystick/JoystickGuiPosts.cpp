/*
 * Posts the backend's joystick updates to a GUI window as Win32 messages, and frees the heap
 * payloads of those messages. Configuration lists, maps and the disabled-input set are sent as
 * heap copies whose pointers travel in lParam. Button and axis events pack their numbers into
 * wParam and lParam instead, so they allocate nothing. freePayload maps each message number back
 * to its payload type to delete it. It is registered with a GuiMessageBlock spanning WM_APP + 2450
 * to WM_APP + 2699, a range that holds every message number declared for this namespace.
 */
#include "functions/joystick/JoystickGuiPosts.h"

#include "base/GuiMessageBlock.h"
#include "base/PresetInfo.h"
#include "functions/joystick/AxisConfiguration.h"
#include "functions/joystick/AxisConfigurationMap.h"
#include "functions/joystick/JoystickButtonConfiguration.h"
#include "functions/joystick/JoystickButtonConfigurationMap.h"

#include <cstdint>
#include <memory>

namespace Backend
{
namespace Joystick
{
namespace JoystickGuiPosts
{
namespace
{
// The copy belongs to the window once the post succeeded; otherwise it is freed here.
template <class T> void postCopy(HWND window, UINT message, const T& value)
{
    if (window == nullptr)
        return;
    auto payload = std::make_unique<T>(value);
    if (PostMessageA(window, message, 0, reinterpret_cast<LPARAM>(payload.get())))
        payload.release();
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
    // Only the low 8 bits of each number are kept. Joystick 2 with button 5 gives wParam 0x0502,
    // and joystick 258 would arrive as 2.
    if (window != nullptr)
        PostMessageA(window, down ? MSG_BUTTON_DOWN : MSG_BUTTON_UP,
                     static_cast<WPARAM>((joystick & 0xFF) | (button & 0xFF) << 8), 0);
}

void postAxisValue(HWND window, int joystick, int axis, int value, int min, int max)
{
    if (window == nullptr)
        return;
    // The value keeps its low 16 bits, so a negative value arrives in two's complement. Joystick
    // 1, axis 3 and value -1 give wParam 0xFFFF0301, and the receiver must sign-extend the high
    // half to get -1 back.
    const WPARAM wParam = static_cast<WPARAM>(joystick & 0xFF) | static_cast<WPARAM>(axis & 0xFF) << 8 |
                          static_cast<WPARAM>(value & 0xFFFF) << 16;
    // min and max are packed the same way, 16 bits each: min -100 and max 100 give lParam
    // 0x0064FF9C. The uint32_t cast keeps the shift of max off the sign bit of int.
    const LPARAM lParam = static_cast<LPARAM>(static_cast<uint32_t>(max & 0xFFFF) << 16 | (min & 0xFFFF));
    PostMessageA(window, MSG_AXIS_VALUE, wParam, lParam);
}

void postRefresh(HWND window)
{
    if (window != nullptr)
        PostMessageA(window, MSG_REFRESH, 0, 0);
}

void freePayload(const MSG& msg)
{
    // Each case must delete through the same type the sender allocated, because deleting through
    // any other type is undefined. MSG_PRESET_SAVED has no poster in this file, but its PresetInfo
    // payload is freed here too.
    switch (msg.message)
    {
    case MSG_UPDATE_BUTTON_CONFIGURATIONS:
        delete reinterpret_cast<std::vector<JoystickButtonConfiguration>*>(msg.lParam);
        break;
    case MSG_SET_BUTTON_CONFIGURATION_MAP:
        delete reinterpret_cast<JoystickButtonConfigurationMap*>(msg.lParam);
        break;
    case MSG_SET_AXIS_CONFIGURATION_MAP:
        delete reinterpret_cast<AxisConfigurationMap*>(msg.lParam);
        break;
    case MSG_UPDATE_AXIS_CONFIGURATIONS:
        delete reinterpret_cast<std::vector<AxisConfiguration>*>(msg.lParam);
        break;
    case MSG_SET_DISABLED_INPUTS:
        delete reinterpret_cast<std::set<int>*>(msg.lParam);
        break;
    case MSG_PRESET_SAVED:
        delete reinterpret_cast<PresetInfo*>(msg.lParam);
        break;
    default:
        break;
    }
}
namespace
{
// The joystick's block of numbers, known wherever its messages can be posted.
const GuiMessageBlock block(WM_APP + 2450, WM_APP + 2699, &freePayload);
}  // namespace

}  // namespace JoystickGuiPosts
}  // namespace Joystick
}  // namespace Backend
