/*
 * Decides whether an axis configuration is worth saving.
 */
#include "inputs/joystick/AxisConfigurationMap.h"

namespace Backend::Joystick
{
bool AxisKind::isWorthWriting(const Configuration& axis)
{
    if (axis.functions.empty())
        return false;
    // One function with an invalid message is not written; two or more functions are written
    // whatever they hold.
    return axis.functions.size() > 1 || axis.functions.front().midiEvent.isValid();
}
}  // namespace Backend::Joystick
