/*
 * Converts between axis names and indices through one table, where the index is the name's
 * position in it.
 */
#include "inputs/joystick/AxisNames.h"

namespace Backend::Joystick
{
namespace
{
const char* const AXIS_NAMES[] = {"X", "Y", "Z", "U", "V", "R"};
const int AXIS_COUNT = sizeof(AXIS_NAMES) / sizeof(AXIS_NAMES[0]);
}  // namespace

int getAxisIndex(const std::string& name)
{
    for (int axis = 0; axis < AXIS_COUNT; ++axis)
    {
        // The comparison is exact and case-sensitive, so "x" gives -1.
        if (name == AXIS_NAMES[axis])
            return axis;
    }
    return -1;
}

std::string getAxisName(int axis)
{
    // A negative or too large index gives "?".
    return axis >= 0 && axis < AXIS_COUNT ? AXIS_NAMES[axis] : "?";
}
}  // namespace Backend::Joystick
