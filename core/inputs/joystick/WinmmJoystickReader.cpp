/*
 * Reads the keyboard repeat delay and speed from the system settings.
 */
#include "inputs/joystick/WinmmJoystickReader.h"

namespace Backend::Joystick
{
int WinmmJoystickReader::getKeyboardDelay()
{
    int delay = 0;
    // A failed query answers 0, which is also a value inside the setting's range.
    if (!SystemParametersInfoA(SPI_GETKEYBOARDDELAY, 0, &delay, 0))
        return 0;
    return delay;
}

int WinmmJoystickReader::getKeyboardSpeed()
{
    DWORD speed = 0;
    // The speed is read into a DWORD and then narrowed to int.
    if (!SystemParametersInfoA(SPI_GETKEYBOARDSPEED, 0, &speed, 0))
        return 0;
    return static_cast<int>(speed);
}
}  // namespace Backend::Joystick
