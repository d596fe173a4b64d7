#pragma once

#include "base/Win32.h"

namespace Backend::Joystick
{
// What the polling engine asks of the system: winmm's joystick reading, its millisecond clock and the
// keyboard repeat settings. The shipped reader is winmm's; tests install a fake before the core is made.
class JoystickReader
{
  public:
    virtual ~JoystickReader() = default;

    virtual UINT getNumDevs() = 0;
    virtual MMRESULT getPos(UINT joystick, JOYINFO& info) = 0;
    virtual MMRESULT getPosEx(UINT joystick, JOYINFOEX& info) = 0;
    virtual DWORD getTime() = 0;
    // SPI_GETKEYBOARDDELAY (0 to 3) and SPI_GETKEYBOARDSPEED (0 to 31).
    virtual int getKeyboardDelay() = 0;
    virtual int getKeyboardSpeed() = 0;

    // The reader that joystick managers made from now on poll; null restores winmm's.
    static void setSystemReader(JoystickReader* reader);
    static JoystickReader& getSystemReader();
};
}  // namespace Backend::Joystick
