/*
 * Keeps every held note in arrival order and sounds all of them together on each beat step.
 * processNote only records note-ons and marks released keys, and tick does all the playing. Each
 * tick first sends the note-offs that are due, then may move the sequence on, then sends note-ons,
 * either at once when the engine has no phase or on steps of the shared phase. When every key is
 * up, tick calls stop; otherwise it drops finished notes.
 */
#include "backend/arpeggios/ChordArpeggio.h"

#include "backend/protocol/MidiEngineIF.h"
#include "backend/sequences/SequenceSetting.h"

#include <algorithm>

namespace Backend::ArpeggioManagement::Arpeggios
{
namespace
{
// Room for a full keyboard of held notes before the clock thread would have to allocate.
constexpr size_t RESERVED_CHORD_NOTES = 128;
}  // namespace

ChordArpeggio::ChordArpeggio(int beatTicks, int lengthTicks)
{
    beat = beatTicks;
    length = lengthTicks;
}

std::unique_ptr<Arpeggio> ChordArpeggio::clone() const
{
    // The private defaulted copy brings notes, both ticks and the engine pointer over as they are.
    std::unique_ptr<ChordArpeggio> copy(new ChordArpeggio(*this));
    // As with the other kinds: a length of 0 or less would have no note-off tick at all, so a released note
    // would sound on while other keys are held.
    if (copy->length <= 0)
        copy->length = copy->beat;
    // A copy made without an engine reserves later, when setMidiEngine gives it one.
    if (copy->midiEngine != nullptr)
        copy->notes.reserve(RESERVED_CHORD_NOTES);
    return copy;
}

void ChordArpeggio::setMidiEngine(MidiEngine::MidiEngineIF* engine)
{
    Arpeggio::setMidiEngine(engine);
    if (engine != nullptr)
        notes.reserve(RESERVED_CHORD_NOTES);
}

// Each note-on gets its own entry, even a repeated number. A note-off marks every entry with that
// number released, and the next due note-off ends them.
void ChordArpeggio::processNote(const MidiEngine::PelMidiMessage& note, SequenceManagement::SequenceSetting&)
{
    if (midiEngine == nullptr)
        return;

    if (note.isNoteOn())
    {
        notes.emplace_back(note);
    }
    else if (note.isNoteOff())
    {
        for (ArpeggioNote& held : notes)
        {
            if (held.getD1() == note.getD1())
                held.state = ArpeggioNote::STATE_RELEASED;
        }
    }
}

void ChordArpeggio::tick(int64_t tick, SequenceManagement::SequenceSetting& sequence)
{
    if (midiEngine == nullptr || notes.empty())
        return;

    bool allReleased = true;
    // Asked once before the loop because isNoteOffDue may move lastNoteOnTick back; every note on
    // this tick sees the same answer.
    const bool noteOffDue = isNoteOffDue(tick);
    for (ArpeggioNote& note : notes)
    {
        // A released note finishes only on a due note-off tick, so its last note-on keeps its
        // length; if it is not sounding, it finishes without a note-off.
        if (note.state == ArpeggioNote::STATE_RELEASED)
        {
            if (!noteOffDue)
                continue;
            if (note.sounding)
            {
                note.startTick = tick;
                playNote(note, false, sequence);
                note.sounding = false;
            }
            note.finished = true;
        }
        else
        {
            allReleased = false;
            if (note.sounding && noteOffDue)
            {
                note.startTick = tick;
                playNote(note, false, sequence);
                note.sounding = false;
            }
        }
    }

    // The first step plays the sequence's first step; every later one moves it on first.
    if (sequence.getSequence().hasSteps() && isStepDue(tick) && !allReleased && lastStepTick >= 0)
        sequence.getSequence().advance();

    // With no arpeggio running, the first notes sound at once and start the shared phase.
    const bool noPhase = midiEngine->getStartTime() < 0;
    // noPhase is read once, so on the tick that starts the phase every held note plays together.
    for (ArpeggioNote& note : notes)
    {
        // A note seen for the first time takes this tick as its start.
        if (note.startTick < 0)
            note.startTick = tick;
        if (note.state == ArpeggioNote::STATE_RELEASED)
            continue;

        allReleased = false;
        if (note.state == ArpeggioNote::STATE_HELD && noPhase)
        {
            note.startTick = tick;
            playNote(note, true, sequence);
            lastNoteOnTick = tick;
            lastStepTick = tick;
            midiEngine->setStartTime(tick);
            note.sounding = true;
        }
        else if (isStepDue(tick))
        {
            // First step when another arpeggio already set the phase: recording it makes later
            // steps move the sequence on. With start time 960 and beat 480, tick 1440 is such a
            // step.
            if (lastStepTick < 0)
            {
                lastStepTick = tick;
                midiEngine->setStartTime(tick);
            }
            // Only notes that are not sounding get a note-on, so none starts twice without a
            // note-off in between.
            if (!note.sounding)
            {
                note.startTick = tick;
                playNote(note, true, sequence);
                lastNoteOnTick = tick;
                note.sounding = true;
            }
        }
    }

    // With no key held, stop silences every sounding note now instead of waiting for its due
    // note-off; while any key is held, only finished entries go.
    if (allReleased)
        stop(sequence);
    else
        notes.erase(std::remove_if(notes.begin(), notes.end(),
                                   [](const ArpeggioNote& note) { return note.finished; }),
                    notes.end());
}

// Without an engine nothing happens and the notes stay. Otherwise it sends note-offs to sounding
// notes that have not finished, forgets the notes and both ticks, and endStop updates the shared
// start time and rewinds the sequence.
void ChordArpeggio::stop(SequenceManagement::SequenceSetting& sequence)
{
    if (midiEngine == nullptr)
        return;

    for (ArpeggioNote& note : notes)
    {
        if (!note.finished && note.sounding)
        {
            playNote(note, false, sequence);
            note.sounding = false;
        }
    }
    notes.clear();
    lastStepTick = -1;
    lastNoteOnTick = -1;
    endStop(sequence);
}

}  // namespace Backend::ArpeggioManagement::Arpeggios
