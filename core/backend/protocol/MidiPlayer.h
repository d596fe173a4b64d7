#pragma once

#include <cstdint>

namespace Backend::MidiEngine
{
class PelMidiMessage;

// What the engine needs of the host: the ports, the tempo clock and the thread it runs on.
// The engine holds a reference and never deletes the player, so the destructor is not part of the interface.
class MidiPlayer
{
  public:
    // Sends the message at once to its output port; an output the player does not have (255 too) is ignored.
    virtual void playMidi(const PelMidiMessage& message) = 0;
    virtual void enableMidiInput(int port, bool on) = 0;
    virtual void enableMidiOutput(int port, bool on) = 0;
    // The id of the thread that calls playTimeSlice.
    virtual uint32_t getThreadId() = 0;
    // The clock thread runs its next time slice at once.
    virtual void pulse() = 0;
    virtual void setTempo(int bpm) = 0;
    // Below 0: the internal timer drives the clock; 0 or more: the MIDI clock of that input.
    virtual void setTempoSource(char source) = 0;
    virtual char getTempoSource() = 0;
    // At the end of every time slice, on the clock thread with the engine lock held: what the slice played
    // may have been held back to leave together, and goes out now.
    virtual void endTimeSlice() {}

  protected:
    MidiPlayer() = default;
    MidiPlayer(const MidiPlayer&) = default;
    MidiPlayer& operator=(const MidiPlayer&) = default;
    ~MidiPlayer() = default;
};

}  // namespace Backend::MidiEngine
