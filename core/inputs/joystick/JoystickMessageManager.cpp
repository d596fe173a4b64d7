/*
 * Decodes the joystick messages posted to the backend thread and calls the joystick manager, and
 * encodes the few messages this component posts itself. Each case unpacks wParam fields (joystick
 * in bits 0-7, button or axis in bits 8-15, scale in bits 16-31) and either lParam values or heap
 * payloads, then calls one JoystickManager method. A case that needs a payload calls nothing when
 * that payload is missing. The post methods build the layouts that handleMessage reads back.
 */
#include "inputs/joystick/JoystickMessageManager.h"

#include "base/MessageManagerMaster.h"
#include "inputs/joystick/AxisConfiguration.h"
#include "inputs/joystick/JoystickButtonConfiguration.h"
#include "inputs/joystick/JoystickManager.h"

#include <memory>

namespace Backend::Joystick
{
namespace
{
// Bits 0-7 of wParam hold the joystick number in every message; for example, wParam 0x00010302
// gives 2.
char joystickOf(const MSG& msg)
{
    return static_cast<char>(msg.wParam & 0xFF);
}

// Bits 8-15 hold the button or axis number; 0x00010302 gives 3.
int secondByteOf(const MSG& msg)
{
    return static_cast<int>((msg.wParam >> 8) & 0xFF);
}

// Bits 16-31 hold the scale, one of the SCALE_* values; 0x00010302 gives 1, which is SCALE_DEVICE.
int scaleOf(const MSG& msg)
{
    return static_cast<int>((static_cast<uint64_t>(msg.wParam) >> 16) & 0xFFFF);
}

JoyButtonElementId buttonOf(const MSG& msg)
{
    return JoyButtonElementId{joystickOf(msg), secondByteOf(msg)};
}

// Builds the joystick and scale layout that joystickOf and scaleOf read back, with no axis field
// because the message number names the axis; joystick 2 at scale 1 gives 0x00010002.
WPARAM axisWparam(int joystick, int scale)
{
    return static_cast<WPARAM>((joystick & 0xFFFF) | (scale & 0xFFFF) << 16);
}
}  // namespace

JoystickMessageManager::JoystickMessageManager(MessageManagerMaster& owner, JoystickManager& manager)
    : MessageManager(owner)
    , joystickManager(manager)
{
}

void JoystickMessageManager::handleMessage(const MSG& msg)
{
    const int64_t lParam = static_cast<int64_t>(msg.lParam);
    switch (msg.message)
    {
    case MSG_SET_BUTTON_CONFIGURATIONS:
        // Any non-zero wParam counts as the echo flag, and a missing payload skips the call.
        if (auto list = takeLParamPayload<std::vector<JoystickButtonConfiguration>>(msg))
            joystickManager.setButtonConfigurations(*list, msg.wParam != 0);
        break;
    case MSG_SET_AXIS_CONFIGURATIONS:
        if (auto list = takeLParamPayload<std::vector<AxisConfiguration>>(msg))
            joystickManager.setAxisConfigurations(*list, msg.wParam != 0);
        break;
    case MSG_XY_VALUES:
    case MSG_UV_VALUES: {
        // Each of these messages carries two axes in one lParam: XY sets axes 0 and 1, and UV sets
        // axes 3 and 4. For example, lParam 0x00400020 gives x 32 and y 64, both at the scale from
        // wParam and both handled as screen values, not device values.
        const int first = msg.message == MSG_XY_VALUES ? 0 : 3;
        const JoyAxisElementId x{joystickOf(msg), first};
        const JoyAxisElementId y{joystickOf(msg), first + 1};
        joystickManager.handleAxisValue(x, static_cast<int>(lParam & 0xFFFF), scaleOf(msg), false);
        joystickManager.handleAxisValue(y, static_cast<int>((lParam >> 16) & 0xFFFF), scaleOf(msg), false);
        break;
    }
    // Single-axis messages name their axis by message number: R maps to axis 5, after U at 3 and V
    // at 4.
    case MSG_AXIS_X_VALUE:
        handleAxisMessage(msg, 0);
        break;
    case MSG_AXIS_Y_VALUE:
        handleAxisMessage(msg, 1);
        break;
    case MSG_AXIS_Z_VALUE:
        handleAxisMessage(msg, 2);
        break;
    case MSG_AXIS_R_VALUE:
        handleAxisMessage(msg, 5);
        break;
    case MSG_AXIS_U_VALUE:
        handleAxisMessage(msg, 3);
        break;
    case MSG_AXIS_V_VALUE:
        handleAxisMessage(msg, 4);
        break;
    case MSG_AXIS_CHANGED:
    case MSG_AXIS_VALUE:
        // The axis comes from the second byte, and only MSG_AXIS_CHANGED counts as device input,
        // so only its values can be dropped for a disabled joystick.
        joystickManager.handleAxisValue(JoyAxisElementId{joystickOf(msg), secondByteOf(msg)},
                                        static_cast<int>(lParam), scaleOf(msg),
                                        msg.message == MSG_AXIS_CHANGED);
        break;
    // The device pair and the screen pair differ only in the fromDevice argument; any non-zero
    // lParam means a repeat.
    case MSG_BUTTON_DOWN:
        joystickManager.handleButtonDown(buttonOf(msg), lParam != 0, true);
        break;
    case MSG_BUTTON_UP:
        joystickManager.handleButtonUp(buttonOf(msg), true);
        break;
    case MSG_GUI_BUTTON_DOWN:
        joystickManager.handleButtonDown(buttonOf(msg), lParam != 0, false);
        break;
    case MSG_GUI_BUTTON_UP:
        joystickManager.handleButtonUp(buttonOf(msg), false);
        break;
    case MSG_LOAD_PRESET:
        if (auto name = takeLParamPayload<std::string>(msg))
            joystickManager.loadPreset(*name);
        break;
    case MSG_SAVE_PRESET: {
        // Both payloads are taken before the test, so each is taken, and freed, even when the
        // other one is missing.
        auto name = takePayload<std::string>(msg);
        auto selection = takeLParamPayload<std::vector<JoyElementId>>(msg);
        if (name && selection)
            joystickManager.savePreset(*name, *selection);
        break;
    }
    case MSG_RENAME_PRESET: {
        // As with a save, both names are taken first, and the rename runs only when both are
        // present.
        auto oldName = takePayload<std::string>(msg);
        auto newName = takeLParamPayload<std::string>(msg);
        if (oldName && newName)
            joystickManager.renamePreset(*oldName, *newName);
        break;
    }
    case MSG_DELETE_PRESET:
        if (auto name = takeLParamPayload<std::string>(msg))
            joystickManager.deletePreset(*name);
        break;
    case MSG_SET_JOYSTICK_DISABLED:
        // Only the low byte names the joystick, and any non-zero lParam turns device input on.
        joystickManager.setJoystickDisabled(static_cast<int>(msg.wParam & 0xFF), lParam != 0);
        break;
    // Numbers in the accepted range that have no case of their own, MSG_FIRST and MSG_LAST among
    // them, are ignored.
    default:
        break;
    }
}

void JoystickMessageManager::handleAxisMessage(const MSG& msg, int axis)
{
    // The whole lParam is the value here, unlike the 16-bit halves of the XY and UV messages.
    joystickManager.handleAxisValue(JoyAxisElementId{joystickOf(msg), axis}, static_cast<int>(msg.lParam),
                                    scaleOf(msg), false);
}

void JoystickMessageManager::postAxisZValue(int joystick, int value, int scale)
{
    // This arrives as MSG_AXIS_Z_VALUE, so handleMessage applies it to axis 2 with the scale
    // packed in wParam.
    master->postMessage(MSG_AXIS_Z_VALUE, axisWparam(joystick, scale), value);
}

void JoystickMessageManager::postAxisRValue(int joystick, int value, int scale)
{
    // This arrives as MSG_AXIS_R_VALUE and is applied to axis 5.
    master->postMessage(MSG_AXIS_R_VALUE, axisWparam(joystick, scale), value);
}

void JoystickMessageManager::postSavePreset(const std::string& name,
                                            const std::vector<JoyElementId>& selection)
{
    // The name goes in wParam and the selection in lParam, which is where the MSG_SAVE_PRESET case
    // takes them from; both are heap copies.
    master->postPayloads(MSG_SAVE_PRESET, std::make_unique<std::string>(name),
                         std::make_unique<std::vector<JoyElementId>>(selection));
}

void JoystickMessageManager::postRenamePreset(const std::string& oldName, const std::string& newName)
{
    master->postPayloads(MSG_RENAME_PRESET, std::make_unique<std::string>(oldName),
                         std::make_unique<std::string>(newName));
}

void JoystickMessageManager::postDeletePreset(const std::string& name)
{
    // Only lParam carries a payload here, as the MSG_DELETE_PRESET case expects.
    master->postLParamPayload(MSG_DELETE_PRESET, std::make_unique<std::string>(name));
}
}  // namespace Backend::Joystick
