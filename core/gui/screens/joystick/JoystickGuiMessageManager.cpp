/*
 * Decodes the joystick messages that the backend posts to the screen and turns each one into a
 * single call on the panel. Messages that carry an object pass it as a pointer in lParam. Button
 * and axis messages instead pack their identifiers and numbers into wParam and lParam, which the
 * helpers below split apart.
 */
#include "gui/screens/joystick/JoystickGuiMessageManager.h"

#include "base/PresetChangeFailure.h"
#include "gui/screens/joystick/JoystickPanel.h"
#include "inputs/joystick/AxisConfiguration.h"
#include "inputs/joystick/AxisConfigurationMap.h"
#include "inputs/joystick/JoystickButtonConfiguration.h"
#include "inputs/joystick/JoystickButtonConfigurationMap.h"

#include <memory>
#include <vector>

namespace Gui::Joystick
{
namespace
{
// Adopts the object whose address lParam carries, so it is deleted when the case that read it
// ends, after the panel call returns. A zero lParam gives an empty pointer, and that case then
// does nothing.
template <class T> std::unique_ptr<T> payloadOf(LPARAM lParam)
{
    return std::unique_ptr<T>(reinterpret_cast<T*>(lParam));
}

// Joystick and element in the low two bytes of wParam.
int lowByte(WPARAM wParam)
{
    return static_cast<int>(wParam & 0xFF);
}

// Bits 8 to 15. Together with lowByte, wParam 0x0305 gives 5 and 3.
int secondByte(WPARAM wParam)
{
    return static_cast<int>((wParam >> 8) & 0xFF);
}
}  // namespace

JoystickGuiMessageManager::JoystickGuiMessageManager(GuiMessageManagerMaster& managers, JoystickPanel& panel)
    : GuiMessageManager(managers)
    , owner(panel)
{
}

void JoystickGuiMessageManager::handleMessage(UINT id, WPARAM wParam, LPARAM lParam)
{
    using namespace Backend::Joystick;
    switch (id)
    {
    case MSG_UPDATE_BUTTON_CONFIGURATIONS:
        if (const auto list = payloadOf<std::vector<JoystickButtonConfiguration>>(lParam))
            owner.updateButtonConfigurations(*list);
        break;
    case MSG_SET_BUTTON_CONFIGURATION_MAP:
        if (const auto map = payloadOf<JoystickButtonConfigurationMap>(lParam))
            owner.setButtonConfigurationMap(*map);
        break;
    case MSG_SET_AXIS_CONFIGURATION_MAP:
        if (const auto map = payloadOf<AxisConfigurationMap>(lParam))
            owner.setAxisConfigurationMap(*map);
        break;
    case MSG_UPDATE_AXIS_CONFIGURATIONS:
        if (const auto list = payloadOf<std::vector<AxisConfiguration>>(lParam))
            owner.updateAxisConfigurations(*list);
        break;
    case MSG_SET_DISABLED_INPUTS:
        if (const auto disabled = payloadOf<std::set<int>>(lParam))
            owner.setDisabledInputs(*disabled);
        break;
    case MSG_BUTTON_DOWN:
    case MSG_BUTTON_UP:
        // Down and up share one call, and the flag tells them apart.
        owner.showButtonState(
            Backend::Joystick::JoyButtonElementId{static_cast<char>(lowByte(wParam)), secondByte(wParam)},
            id == MSG_BUTTON_DOWN);
        break;
    case MSG_AXIS_VALUE: {
        // The value sits in the upper 16 bits of wParam, above the two element bytes. The range
        // sits in lParam, minimum in the low half and maximum in the high half, so lParam
        // 0x007F0000 gives 0..127. Each part is read unsigned, 0..65535.
        const auto word = static_cast<uint32_t>(wParam);
        const auto range = static_cast<uint32_t>(lParam);
        owner.showAxisValue(
            Backend::Joystick::JoyAxisElementId{static_cast<char>(lowByte(wParam)), secondByte(wParam)},
            static_cast<int>(word >> 16 & 0xFFFF), static_cast<int>(range & 0xFFFF),
            static_cast<int>(range >> 16 & 0xFFFF));
        break;
    }
    case MSG_REFRESH:
        owner.refreshAll(true);
        break;
    case MSG_PRESET_SAVED:
        if (const auto preset = payloadOf<PresetInfo>(lParam))
            owner.presetSaved(static_cast<int>(wParam), *preset);
        break;
    case MSG_PRESET_NOT_CHANGED:
        if (const auto failure = payloadOf<PresetChangeFailure>(lParam))
            owner.presetNotChanged(*failure);
        break;
    // Other ids inside the block that wantMessage accepts are dropped here.
    default:
        break;
    }
}
}  // namespace Gui::Joystick
