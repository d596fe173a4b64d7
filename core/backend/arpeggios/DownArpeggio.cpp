/*
 * Makes the ordered walk descending and advances it in order, so notes play from highest to
 * lowest, and the sequence moves on after the lowest.
 */
#include "backend/arpeggios/DownArpeggio.h"

namespace Backend::ArpeggioManagement::Arpeggios
{

DownArpeggio::DownArpeggio()
    : OrderedArpeggio(true)
{
}

DownArpeggio::DownArpeggio(int beatTicks, int lengthTicks)
    : OrderedArpeggio(true)
{
    beat = beatTicks;
    length = lengthTicks;
}

std::unique_ptr<Arpeggio> DownArpeggio::clone() const
{
    return std::unique_ptr<Arpeggio>(new DownArpeggio(*this));
}

void DownArpeggio::advance(SequenceManagement::SequenceSetting& sequence)
{
    advanceInOrder(sequence);
}

}  // namespace Backend::ArpeggioManagement::Arpeggios
