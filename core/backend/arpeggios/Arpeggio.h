#pragma once

#include "base/PelMidiMessage.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

namespace Backend::SequenceManagement
{
class Sequence;
class SequenceSetting;
}  // namespace Backend::SequenceManagement

namespace Backend
{
namespace MidiEngine
{
class MidiEngineIF;
}

namespace ArpeggioManagement
{
class ArpeggioNote;

// A layer's arpeggiator: instead of playing the layer's notes it plays them again in a rhythm on the
// engine's tick clock, optionally through the layer's step sequence. All arpeggios of an engine share
// one phase, the engine's start time, so that their steps fall together.
//
// Only the engine's clones get an engine, notes and ticks; they run on the clock thread inside the
// engine lock and take no lock of their own.
class Arpeggio
{
  public:
    static constexpr int DEFAULT_BEAT = 480;
    static constexpr int DEFAULT_LENGTH = 480;

    virtual ~Arpeggio() = default;

    Arpeggio& operator=(const Arpeggio&) = delete;

    virtual std::unique_ptr<Arpeggio> clone() const = 0;
    virtual int getBeat() const { return beat; }
    virtual void setBeat(int ticks) { beat = ticks; }
    virtual int getLength() const { return length; }
    virtual void setLength(int ticks) { length = ticks; }
    // The XML element name of the kind.
    virtual std::string getTypeName() const = 0;
    // One line: the kind's empty element with "beat" and "length".
    virtual void writeXml(std::ostream& out, int indent) const;
    // Takes a note on or note off that the layer would otherwise play; ignores everything else, and
    // everything while no engine is set.
    virtual void processNote(const MidiEngine::PelMidiMessage& note,
                             SequenceManagement::SequenceSetting& sequence) = 0;
    // Called once for every tick the engine processes, in ascending order; plays what is due.
    virtual void tick(int64_t tick, SequenceManagement::SequenceSetting& sequence) = 0;
    // Note-offs for every sounding note, all notes forgotten, own timing reset; the shared start time is
    // reset when no arpeggio of the engine runs any more, and the sequence goes back to its first step.
    virtual void stop(SequenceManagement::SequenceSetting& sequence) = 0;
    // Tick of the latest step, -1 while idle.
    virtual int64_t getLastStepTick() const { return lastStepTick; }
    virtual void setMidiEngine(MidiEngine::MidiEngineIF* engine) { midiEngine = engine; }
    // Display name, beat and length, as the layer summary shows them.
    virtual std::string toString() const = 0;

  protected:
    Arpeggio() = default;
    Arpeggio(const Arpeggio&) = default;

    std::string describe(const std::string& displayName) const;

    // A step falls on the ticks whose distance from the shared start time is a multiple of the beat.
    bool isStepDue(int64_t tick) const;
    // May move lastNoteOnTick back by whole beats when the tick count started again.
    bool isNoteOffDue(int64_t tick);
    // Sets the note's type and plays it, through the current step of the sequence when it has steps.
    void playNote(ArpeggioNote& note, bool noteOn, SequenceManagement::SequenceSetting& sequence);
    // The common part of stop once the kind has forgotten its notes.
    void endStop(SequenceManagement::SequenceSetting& sequence);

    int beat = DEFAULT_BEAT;
    int length = DEFAULT_LENGTH;
    MidiEngine::MidiEngineIF* midiEngine = nullptr;
    int64_t lastStepTick = -1;
    // Tick of the latest note-on.
    int64_t lastNoteOnTick = -1;
};

}  // namespace ArpeggioManagement
}  // namespace Backend
