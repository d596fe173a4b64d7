#pragma once

#include <cstddef>

namespace Backend::Joystick
{
// One joystick button: joystick 0 or 1, button 0 to 31, or 32 to 35 for the point-of-view directions
// forward, back, left and right.
struct JoyButtonElementId
{
    char joystick = 0;
    int button = -1;

    bool operator==(const JoyButtonElementId& other) const
    {
        return joystick == other.joystick && button == other.button;
    }
    bool operator!=(const JoyButtonElementId& other) const { return !(*this == other); }
};

struct JoyButtonElementIdHash
{
    std::size_t operator()(const JoyButtonElementId& id) const
    {
        return static_cast<std::size_t>(static_cast<unsigned char>(id.joystick)) << 24 ^
               static_cast<std::size_t>(static_cast<unsigned>(id.button));
    }
};
}  // namespace Backend::Joystick
