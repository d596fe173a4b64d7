#pragma once

#include <string>

namespace Backend::MidiEngine
{
// One MIDI output port as the host sees it; host and core exchange these in vectors, by value.
struct MidiOutputPort
{
    // 1 when opening the device failed.
    char openFailed = 0;
    // The port number: the position in the host's port list; output port 0 is the virtual port.
    char index = 0;
    std::string name;
    bool enabled = false;
    // A device of that name is present now.
    bool exists = false;

    std::string getName() const { return name; }
    // The text of the port in every output list: the name, then each of its troubles.
    std::string getDisplayName() const
    {
        std::string text = name;
        if (!enabled)
        {
            text += " (Not Enabled)";
        }
        if (!exists)
        {
            text += " (Not Found)";
        }
        if (openFailed != 0)
        {
            text += " (Couldn't Open)";
        }
        return text;
    }

    bool operator==(const MidiOutputPort& other) const
    {
        return openFailed == other.openFailed && index == other.index && name == other.name &&
               enabled == other.enabled && exists == other.exists;
    }
    bool operator!=(const MidiOutputPort& other) const { return !(*this == other); }
};
}  // namespace Backend::MidiEngine
