#pragma once

#include "base/MessageBlocks.h"
#include "base/MessageManager.h"
#include "base/Win32.h"
#include "inputs/joystick/JoyElementId.h"

#include <cstdint>
#include <string>
#include <vector>

class MessageManagerMaster;

namespace Backend::Joystick
{
class JoystickManager;

// The joystick component's share of the backend thread: the polling engine's events and the joystick
// screen's requests arrive here. The joystick number is the low byte of wParam in every message; heap
// payloads are deleted by the handler.
class JoystickMessageManager final : public MessageManager
{
  public:
    static constexpr UINT MSG_FIRST = MessageBlocks::JOYSTICK;  // accepted, carries nothing
    // wParam: echo flag; lParam: a heap std::vector<JoystickButtonConfiguration>.
    static constexpr UINT MSG_SET_BUTTON_CONFIGURATIONS = MessageBlocks::JOYSTICK + 1;
    // wParam: echo flag; lParam: a heap std::vector<AxisConfiguration>.
    static constexpr UINT MSG_SET_AXIS_CONFIGURATIONS = MessageBlocks::JOYSTICK + 2;
    // wParam: joystick | scale << 16; lParam: x | y << 16 (axes 0 and 1, or 3 and 4).
    static constexpr UINT MSG_XY_VALUES = MessageBlocks::JOYSTICK + 3;
    static constexpr UINT MSG_UV_VALUES = MessageBlocks::JOYSTICK + 4;
    // wParam: joystick | scale << 16; lParam: the value of one axis.
    static constexpr UINT MSG_AXIS_X_VALUE = MessageBlocks::JOYSTICK + 5;
    static constexpr UINT MSG_AXIS_Y_VALUE = MessageBlocks::JOYSTICK + 6;
    static constexpr UINT MSG_AXIS_Z_VALUE = MessageBlocks::JOYSTICK + 7;
    static constexpr UINT MSG_AXIS_R_VALUE = MessageBlocks::JOYSTICK + 8;
    static constexpr UINT MSG_AXIS_U_VALUE = MessageBlocks::JOYSTICK + 9;
    static constexpr UINT MSG_AXIS_V_VALUE = MessageBlocks::JOYSTICK + 10;
    // wParam: joystick | axis << 8 | scale << 16; lParam: the value. From the device, and not.
    static constexpr UINT MSG_AXIS_CHANGED = MessageBlocks::JOYSTICK + 11;
    static constexpr UINT MSG_AXIS_VALUE = MessageBlocks::JOYSTICK + 12;
    // wParam: joystick | button << 8; lParam: repeat flag. From the device.
    static constexpr UINT MSG_BUTTON_DOWN = MessageBlocks::JOYSTICK + 13;
    static constexpr UINT MSG_BUTTON_UP = MessageBlocks::JOYSTICK + 14;
    // As the two above, from the screen: they act on a joystick whose device input is off too.
    static constexpr UINT MSG_GUI_BUTTON_DOWN = MessageBlocks::JOYSTICK + 15;
    static constexpr UINT MSG_GUI_BUTTON_UP = MessageBlocks::JOYSTICK + 16;
    // lParam: a heap preset name.
    static constexpr UINT MSG_LOAD_PRESET = MessageBlocks::JOYSTICK + 17;
    // wParam: a heap preset name; lParam: a heap std::vector<JoyElementId>.
    static constexpr UINT MSG_SAVE_PRESET = MessageBlocks::JOYSTICK + 18;
    // wParam: a heap old name; lParam: a heap new name.
    static constexpr UINT MSG_RENAME_PRESET = MessageBlocks::JOYSTICK + 19;
    // lParam: a heap preset name.
    static constexpr UINT MSG_DELETE_PRESET = MessageBlocks::JOYSTICK + 20;
    // wParam: joystick; lParam: non-zero takes the device's input, zero ignores it.
    static constexpr UINT MSG_SET_JOYSTICK_DISABLED = MessageBlocks::JOYSTICK + 21;
    static constexpr UINT MSG_LAST = MessageBlocks::JOYSTICK + 22;  // accepted, carries nothing

    // Scales of an axis value: 0..127 (the screen's pads and sliders), a device value 0..65535, or a value
    // sent as it is, only kept inside min and max (the screen's mouse wheel).
    static constexpr int SCALE_SCREEN = 0;
    static constexpr int SCALE_DEVICE = 1;
    static constexpr int SCALE_UNCHANGED = 2;

    JoystickMessageManager(MessageManagerMaster& owner, JoystickManager& manager);

    bool wantMessage(UINT message) override { return message >= MSG_FIRST && message <= MSG_LAST; }
    void handleMessage(const MSG& msg) override;

    void postAxisZValue(int joystick, int value, int scale);
    void postAxisRValue(int joystick, int value, int scale);
    void postSavePreset(const std::string& name, const std::vector<JoyElementId>& selection);
    void postRenamePreset(const std::string& oldName, const std::string& newName);
    void postDeletePreset(const std::string& name);

  private:
    void handleAxisMessage(const MSG& msg, int axis);

    JoystickManager& joystickManager;
};
}  // namespace Backend::Joystick
