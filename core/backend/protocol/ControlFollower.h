#pragma once

namespace Backend::MidiEngine
{
class PelMidiMessage;

// Learns of every message other than a note that leaves the engine, so that the user controls that send it
// can follow. Called on the clock thread: it must not allocate, wait or block.
class ControlFollower
{
  public:
    virtual void postUpdateFromMidi(const PelMidiMessage& message) = 0;

  protected:
    ControlFollower() = default;
    ControlFollower(const ControlFollower&) = default;
    ControlFollower& operator=(const ControlFollower&) = default;
    ~ControlFollower() = default;
};
}  // namespace Backend::MidiEngine
