/*
 * Holds the notes sorted by note number, one entry per number, and walks one index through them.
 * processNote inserts note-ons in order and removes keys that go up, but a sounding note is only
 * marked released so that tick can end it. Each tick ends the current note when its note-off is
 * due and calls the kind's advance, then starts the note the walk stands on. It starts that note
 * at a step, or at once when the engine has no phase. stop silences and forgets everything, and it
 * also runs when the last entry goes.
 */
#include "backend/arpeggios/OrderedArpeggio.h"

#include "backend/protocol/MidiEngineIF.h"
#include "backend/sequences/SequenceSetting.h"

#include <algorithm>

namespace Backend::ArpeggioManagement::Arpeggios
{
namespace
{
// One entry per note number at most; the clock thread never has to allocate.
constexpr size_t RESERVED_ORDERED_NOTES = 256;
}  // namespace

OrderedArpeggio::OrderedArpeggio(bool descendingOrder)
    : descending(descendingOrder)
{
}

// current starts at the end position, which tick turns into 0 before anything plays.
OrderedArpeggio::OrderedArpeggio(const OrderedArpeggio& other)
    : Arpeggio(other)
    , notes(other.notes)
    , current(other.notes.size())
    , descending(other.descending)
{
    if (length <= 0)
        length = beat;
    if (midiEngine != nullptr)
        notes.reserve(RESERVED_ORDERED_NOTES);
}

void OrderedArpeggio::setMidiEngine(MidiEngine::MidiEngineIF* engine)
{
    Arpeggio::setMidiEngine(engine);
    if (engine != nullptr)
        notes.reserve(RESERVED_ORDERED_NOTES);
}

// Linear search; notes.size() means absent.
size_t OrderedArpeggio::find(char note) const
{
    for (size_t i = 0; i < notes.size(); ++i)
    {
        if (notes[i].getD1() == note)
            return i;
    }
    return notes.size();
}

void OrderedArpeggio::removeAt(size_t index)
{
    notes.erase(notes.begin() + static_cast<std::ptrdiff_t>(index));
    // The walk keeps standing on the same entry (or on the end).
    if (current > index)
        --current;
}

void OrderedArpeggio::processNote(const MidiEngine::PelMidiMessage& note,
                                  SequenceManagement::SequenceSetting& sequence)
{
    if (midiEngine == nullptr)
        return;

    if (note.isNoteOn())
    {
        // A second note-on for a held number is ignored, so the entry keeps its state and sounding
        // flag.
        if (find(note.getD1()) != notes.size())
            return;
        const bool atEnd = current >= notes.size();
        size_t place = 0;
        while (place < notes.size() && comesBefore(notes[place].getD1(), note.getD1()))
            ++place;
        notes.emplace(notes.begin() + static_cast<std::ptrdiff_t>(place), note);
        // Keeps the walk on the same entry: ascending 60, 64, 67 with the walk on 64 (index 1); 62
        // goes in at 1 and current becomes 2, still 64. A walk at the end stays at the end.
        if (atEnd || place <= current)
            ++current;
    }
    else if (note.isNoteOff())
    {
        const size_t index = find(note.getD1());
        if (index == notes.size())
            return;
        ArpeggioNote& entry = notes[index];
        if (entry.sounding)
        {
            // It ends at its next note-off.
            entry.state = ArpeggioNote::STATE_RELEASED;
            return;
        }
        // Removing the entry under the walk points it at the next one first. With three entries
        // and the walk on 1, it becomes 2, then removeAt makes it 1, the entry that followed;
        // removing the last entry wraps the walk to 0.
        if (current == index)
            current = index + 1 < notes.size() ? index + 1 : 0;
        removeAt(index);
        // The last key up stops the arpeggio and resets its timing.
        if (notes.empty())
            stop(sequence);
    }
}

void OrderedArpeggio::tick(int64_t tick, SequenceManagement::SequenceSetting& sequence)
{
    if (midiEngine == nullptr)
        return;
    // Removals in processNote can leave the walk past the end; it wraps to the first entry.
    if (current >= notes.size())
        current = 0;
    if (notes.empty())
        return;

    // Every key up: stop at once, even for notes still waiting for their note-off.
    if (std::all_of(notes.begin(), notes.end(),
                    [](const ArpeggioNote& note) { return note.state == ArpeggioNote::STATE_RELEASED; }))
    {
        stop(sequence);
        return;
    }

    ArpeggioNote& playing = notes[current];
    if (playing.state == ArpeggioNote::STATE_RELEASED)
    {
        if (isNoteOffDue(tick))
        {
            // The index is saved because advance moves current; removeAt then pulls current back
            // onto the entry that followed, or leaves it at 0 after a wrap.
            const size_t index = current;
            playing.startTick = tick;
            playNote(playing, false, sequence);
            playing.sounding = false;
            advance(sequence);
            removeAt(index);
        }
    }
    else if (playing.state == ArpeggioNote::STATE_PLAYED && playing.sounding && isNoteOffDue(tick))
    {
        playing.startTick = tick;
        playNote(playing, false, sequence);
        playing.sounding = false;
        advance(sequence);
    }

    // removeAt may have taken the only entry.
    if (notes.empty())
    {
        stop(sequence);
        return;
    }
    if (current >= notes.size())
        current = 0;

    ArpeggioNote& next = notes[current];
    // The walk still stands on a released note whose note-off is not due; nothing new starts until
    // it ends.
    if (next.state == ArpeggioNote::STATE_RELEASED)
        return;
    // With no arpeggio running, the first note sounds at once and starts the shared phase.
    const bool startsPhase = next.state == ArpeggioNote::STATE_HELD && midiEngine->getStartTime() < 0;
    if (startsPhase || isStepDue(tick))
    {
        next.startTick = tick;
        playNote(next, true, sequence);
        lastNoteOnTick = tick;
        next.sounding = true;
        next.state = ArpeggioNote::STATE_PLAYED;
        lastStepTick = tick;
        // Every note-on moves the shared start time to this tick, so later steps count from it.
        midiEngine->setStartTime(tick);
    }
}

// Silences every sounding note, released or not, then clears the set, the walk and both ticks.
// resetWalk lets a kind clear its own walk state before endStop.
void OrderedArpeggio::stop(SequenceManagement::SequenceSetting& sequence)
{
    if (midiEngine == nullptr)
        return;

    for (ArpeggioNote& note : notes)
    {
        if (note.sounding)
        {
            playNote(note, false, sequence);
            note.sounding = false;
        }
    }
    notes.clear();
    current = 0;
    lastStepTick = -1;
    lastNoteOnTick = -1;
    resetWalk();
    endStop(sequence);
}

// With three entries and the walk on index 2, current goes to 3, past the end, so the sequence
// moves one step and the walk starts again at 0.
void OrderedArpeggio::advanceInOrder(SequenceManagement::SequenceSetting& sequence)
{
    ++current;
    if (current >= notes.size())
    {
        sequence.getSequence().advance();
        current = 0;
    }
}

}  // namespace Backend::ArpeggioManagement::Arpeggios
