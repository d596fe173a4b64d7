#pragma once

#include <string>

namespace Backend::Joystick
{
// "X" 0, "Y" 1, "Z" 2, "U" 3, "V" 4, "R" 5, exactly as written; anything else -1.
int getAxisIndex(const std::string& name);
// The name of an axis index, "?" for any other index.
std::string getAxisName(int axis);
}  // namespace Backend::Joystick
