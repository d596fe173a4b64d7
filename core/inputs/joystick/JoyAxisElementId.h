#pragma once

#include <cstddef>

namespace Backend::Joystick
{
// One joystick axis: joystick 0 or 1, axis 0 to 5 (the names "X", "Y", "Z", "U", "V", "R").
struct JoyAxisElementId
{
    char joystick = 0;
    int axis = -1;

    bool operator==(const JoyAxisElementId& other) const
    {
        return joystick == other.joystick && axis == other.axis;
    }
    bool operator!=(const JoyAxisElementId& other) const { return !(*this == other); }
};

struct JoyAxisElementIdHash
{
    std::size_t operator()(const JoyAxisElementId& id) const
    {
        return static_cast<std::size_t>(static_cast<unsigned char>(id.joystick)) << 24 ^
               static_cast<std::size_t>(static_cast<unsigned>(id.axis));
    }
};
}  // namespace Backend::Joystick
