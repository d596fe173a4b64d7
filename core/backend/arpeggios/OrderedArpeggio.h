#pragma once

#include "backend/arpeggios/Arpeggio.h"
#include "backend/arpeggios/ArpeggioNote.h"

#include <cstddef>
#include <vector>

namespace Backend::ArpeggioManagement::Arpeggios
{

// The common walk of the arpeggios that play the held notes one at a time, one note per step: the notes
// stand in an ordered set by note number, at most one entry each, and the walk stands on one entry. The
// kinds differ in the order and in how the walk advances.
class OrderedArpeggio : public Arpeggio
{
  public:
    void processNote(const MidiEngine::PelMidiMessage& note,
                     SequenceManagement::SequenceSetting& sequence) override;
    void tick(int64_t tick, SequenceManagement::SequenceSetting& sequence) override;
    void stop(SequenceManagement::SequenceSetting& sequence) override;
    void setMidiEngine(MidiEngine::MidiEngineIF* engine) override;

    // The entries in set order.
    const std::vector<ArpeggioNote>& getNotes() const { return notes; }

  protected:
    explicit OrderedArpeggio(bool descendingOrder);
    // The copy of clone: the walk starts again at the first entry, and a length of 0 or less becomes
    // the beat.
    OrderedArpeggio(const OrderedArpeggio& other);

    // Moves the walk on from the entry it stands on; may move the sequence.
    virtual void advance(SequenceManagement::SequenceSetting& sequence) = 0;
    virtual void resetWalk() {}

    // The advance of the up and down kinds: the next entry, and after the last the sequence moves on
    // and the walk starts again at the first.
    void advanceInOrder(SequenceManagement::SequenceSetting& sequence);

    // Sorted by note number (signed), ascending or descending; a vector with reserved room so that the
    // clock thread does not allocate.
    std::vector<ArpeggioNote> notes;
    // Index into notes; notes.size() is the end position.
    size_t current = 0;

  private:
    bool comesBefore(char note, char other) const { return descending ? note > other : note < other; }
    size_t find(char note) const;
    void removeAt(size_t index);

    bool descending;
};

}  // namespace Backend::ArpeggioManagement::Arpeggios
