#pragma once

#include <string>

namespace Backend
{
// The current program's own values; the settings of its components live in the components.
struct Program
{
    std::string name;
    // Position in the current bank, from 0.
    int index = 0;
    // Beats per minute.
    int tempo = 120;
    // -1 for the internal clock, else the MIDI input whose clock drives the tempo.
    int tempoSource = -1;

    bool operator==(const Program& other) const
    {
        return name == other.name && index == other.index && tempo == other.tempo &&
               tempoSource == other.tempoSource;
    }
    bool operator!=(const Program& other) const { return !(*this == other); }
};
}  // namespace Backend
