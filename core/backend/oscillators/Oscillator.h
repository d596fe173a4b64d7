#pragma once

#include "base/MidiMessage.h"
#include "base/NoteLengths.h"
#include "base/OscillatorType.h"
#include "base/TimeIntervalType.h"

#include <cstdint>
#include <iosfwd>

class XmlElement;

namespace Backend
{
namespace MidiEngine
{
class MidiEngineIF;
}

namespace Oscillators
{

// Sends one MIDI message over and over while it plays, its value sweeping between min and max in one of
// five waveforms, one cycle every speed ticks. A plain record copied by value: the backend keeps one copy
// for the screens and the files, the engine its own, which it steps on the clock thread.
class Oscillator
{
  public:
    static constexpr int MIN_SPEED = 40;
    static constexpr int MAX_SPEED = 30720;
    static constexpr int DEFAULT_DETAIL = 10;

    Oscillator() = default;
    // An "Oscillator" element: not selected, not playing, the run-time state at its start. A speed or
    // detail below 1 takes the default; min, max and a stop value are kept within the message's range.
    Oscillator(const XmlElement& element, int oscId);

    void writeXml(std::ostream& out, int indent) const;

    // Clock thread, engine lock held: one tick of the sweep; sends the value when it changes. The screen is
    // told the last value sent once the time slice is over (MidiEngine::showOscValue).
    void step(MidiEngine::MidiEngineIF& engine, int64_t tick);
    // The message with the value in it: at once through the engine, or queued for the next time slice.
    // Nothing for a message of no valid kind. The value is kept within the message's range.
    void send(MidiEngine::MidiEngineIF& engine, int value, bool queued) const;
    // Engine thread, engine lock held: starts or stops. The stop value, when there is one, goes to the GUI
    // now (in place of a swept value it was not told yet) and out at the next tick, ahead of anything the
    // sweep sends.
    void setPlaying(MidiEngine::MidiEngineIF& engine, bool on);

    // The largest value of the message's kind: 16383 for pitch bend, 127 for every other kind.
    int getValueLimit() const;
    // Keeps min, max and a stop value of 0 or more within 0..getValueLimit().
    void limitValues();

    // The place in its list (0 = first).
    int id = -1;
    // The data selection that functions address as "selected".
    bool selected = false;
    OscillatorType type{OscillatorType::SINE};
    // Ticks per cycle.
    int speed = DEFAULT_OSC_SPEED;
    // The start of a rising sweep; max below min mirrors the sweep.
    int min = 0;
    int max = 127;
    // How the screens show and step the speed: ticks on a log scale or note lengths.
    TimeIntervalType speedMode{TimeIntervalType::NOTE_INTERVAL};
    // Sent when playing starts or stops; below 0: none.
    int stopValue = -1;
    // Of the successive distinct values of a "sin", "tri" or "saw" only every detail-th is sent.
    int detail = DEFAULT_DETAIL;
    MidiEngine::MidiMessage midiMessage;
    // -1: the default output.
    char output = -1;
    // -1: the default channel.
    char channel = -1;
    // -1: no zone.
    char zone = -1;

    // Run-time state; it travels with every copy, so a list installed in the engine starts from the copy's.
    bool playing = false;
    // The last distinct value the sweep reached (or the stop value last sent); -1 at first.
    int lastValue = -1;
    double phase = 0.0;
    int changeCount = 0;
    // The tick of the previous step; 0: not stepped yet.
    int64_t lastTick = 0;
    // The stop value waits for the next tick.
    bool stopValuePending = false;
    // The value the screen has not been told yet; -1: none. The engine tells it once its time slice is over.
    int valueToShow = -1;

  private:
    bool hasDetailRule() const;
};

}  // namespace Oscillators
}  // namespace Backend
