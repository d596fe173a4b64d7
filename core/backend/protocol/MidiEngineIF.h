#pragma once

#include "base/Win32.h"

#include <cstdint>

namespace Backend
{
namespace Oscillators
{
class Oscillator;
}
namespace MidiEngine
{
class PelMidiMessage;

// The engine as the arpeggios, the step sequences and the oscillators see it: they play into it on the clock
// thread, with the engine lock held, and the arpeggios share its phase. The engine implements it; they reach
// nothing else of it.
class MidiEngineIF
{
  public:
    // Zone transposition, then the layers or straight to the output stage.
    virtual void playMidi(const PelMidiMessage& message) = 0;
    // Queues a copy for the next time slice.
    virtual void postPlayMidi(const PelMidiMessage& message) = 0;
    // The output stage; the message's output and channel are final.
    virtual void playMidiInternal(const PelMidiMessage& message, bool useNoteStack) = 0;
    // The phase shared by the arpeggios, in engine ticks; -1 when none runs.
    virtual int64_t getStartTime() const = 0;
    // Only while there is no start time.
    virtual void setStartTime(int64_t tick) = 0;
    // Forgets the start time unless some layer's arpeggio still has a last step.
    virtual void updateStartTime() = 0;
    virtual HWND getGuiWindowHandle() const = 0;
    // The value an oscillator sent, for its strip on the screen; posted once its time slice is over.
    virtual void showOscValue(Oscillators::Oscillator& oscillator, int value) = 0;

  protected:
    MidiEngineIF() = default;
    MidiEngineIF(const MidiEngineIF&) = default;
    MidiEngineIF& operator=(const MidiEngineIF&) = default;
    ~MidiEngineIF() = default;
};

}  // namespace MidiEngine
}  // namespace Backend
