#pragma once

#include <string>

namespace Backend::MidiEngine
{
// One MIDI input port as the host sees it; host and core exchange these in vectors, by value.
struct MidiInputPort
{
    // 1 when opening the device failed.
    char openFailed = 0;
    // The port number: the position in the host's port list.
    char index = 0;
    std::string name;
    bool enabled = false;
    // A device of that name is present now.
    bool exists = false;

    std::string getName() const { return name; }

    bool operator==(const MidiInputPort& other) const
    {
        return openFailed == other.openFailed && index == other.index && name == other.name &&
               enabled == other.enabled && exists == other.exists;
    }
    bool operator!=(const MidiInputPort& other) const { return !(*this == other); }
};
}  // namespace Backend::MidiEngine
