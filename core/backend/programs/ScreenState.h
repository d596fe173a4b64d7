#pragma once

namespace Backend
{
// Which of the twelve panels show. The core only keeps it between GUI sessions; the GUI applies it.
struct ScreenState
{
    bool system = true;
    bool help = false;
    bool display = false;
    bool osc = false;
    bool joystick = false;
    bool midiInput = false;
    bool computerInput = false;
    bool control = false;
    bool output = true;
    bool layer = false;
    bool cc = false;
    bool zone = false;

    bool operator==(const ScreenState& other) const
    {
        return system == other.system && help == other.help && display == other.display && osc == other.osc &&
               joystick == other.joystick && midiInput == other.midiInput &&
               computerInput == other.computerInput && control == other.control && output == other.output &&
               layer == other.layer && cc == other.cc && zone == other.zone;
    }
    bool operator!=(const ScreenState& other) const { return !(*this == other); }
};
}  // namespace Backend
