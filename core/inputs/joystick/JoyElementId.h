#pragma once

#include "inputs/joystick/JoyAxisElementId.h"
#include "inputs/joystick/JoyButtonElementId.h"

namespace Backend::Joystick
{
// One selection entry of the joystick screen: one half names an axis or a button, the other holds the
// empty value {0, -1}.
struct JoyElementId
{
    JoyAxisElementId axis;
    JoyButtonElementId button;

    static JoyElementId ofAxis(int joystick, int axisIndex)
    {
        return JoyElementId{JoyAxisElementId{static_cast<char>(joystick), axisIndex}, JoyButtonElementId{}};
    }
    static JoyElementId ofButton(int joystick, int buttonIndex)
    {
        return JoyElementId{JoyAxisElementId{}, JoyButtonElementId{static_cast<char>(joystick), buttonIndex}};
    }

    bool selectsAxis() const { return axis.joystick >= 0 && axis.axis >= 0 && axis.axis <= 5; }
    bool selectsButton() const
    {
        return !selectsAxis() && button.joystick >= 0 && button.button >= 0 && button.button <= 35;
    }

    bool operator==(const JoyElementId& other) const { return axis == other.axis && button == other.button; }
};
}  // namespace Backend::Joystick
