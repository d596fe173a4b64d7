#include "backend/arpeggios/DownArpeggio.h"

namespace Backend
{
namespace ArpeggioManagement
{
namespace Arpeggios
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

void DownArpeggio::advance(SequenceSetting& sequence)
{
    advanceInOrder(sequence);
}

}  // namespace Arpeggios
}  // namespace ArpeggioManagement
}  // namespace Backend
