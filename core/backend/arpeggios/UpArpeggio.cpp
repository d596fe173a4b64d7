/*
 * Builds the upward ordered arpeggio, with beat and length set from ticks when given, and steps it
 * by the base class's in-order walk.
 */
#include "backend/arpeggios/UpArpeggio.h"

namespace Backend::ArpeggioManagement::Arpeggios
{

UpArpeggio::UpArpeggio()
    : OrderedArpeggio(false)
{
}

UpArpeggio::UpArpeggio(int beatTicks, int lengthTicks)
    : OrderedArpeggio(false)
{
    beat = beatTicks;
    length = lengthTicks;
}

std::unique_ptr<Arpeggio> UpArpeggio::clone() const
{
    // The private defaulted copy constructor copies the beat, length and base-class state into the
    // clone.
    return std::unique_ptr<Arpeggio>(new UpArpeggio(*this));
}

void UpArpeggio::advance(SequenceManagement::SequenceSetting& sequence)
{
    advanceInOrder(sequence);
}

}  // namespace Backend::ArpeggioManagement::Arpeggios
