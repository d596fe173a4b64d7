/*
 * Answers the polling engine's questions from the system: each joystick and clock method forwards
 * to the winmm function with the same role, and the keyboard settings are read in the matching
 * source file.
 */
#pragma once

#include "inputs/joystick/JoystickReader.h"

namespace Backend::Joystick
{
// The system's own joystick reading and settings.
class WinmmJoystickReader final : public JoystickReader
{
  public:
    UINT getNumDevs() override { return joyGetNumDevs(); }
    // The reference is passed as the pointer that winmm fills, and winmm's status code is returned
    // unchanged.
    MMRESULT getPos(UINT joystick, JOYINFO& info) override { return joyGetPos(joystick, &info); }
    MMRESULT getPosEx(UINT joystick, JOYINFOEX& info) override { return joyGetPosEx(joystick, &info); }
    DWORD getTime() override { return timeGetTime(); }
    int getKeyboardDelay() override;
    int getKeyboardSpeed() override;
};
}  // namespace Backend::Joystick
