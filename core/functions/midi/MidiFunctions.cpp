/*
 * Gives a note-on function its target zone, a one-note range at its note.
 */
#include "functions/midi/MidiFunctions.h"

#include "base/Note.h"

namespace Backend::FunctionManagement::Functions
{

Zones::Zone MidiNoteOn::getTargetZone() const
{
    Zones::Zone target;
    // A negative zone means none, so the default-built Zone is returned.
    if (zone >= 0)
    {
        target.id = zone;
        target.lowestNote = Note(static_cast<unsigned char>(d1));
        target.highestNote = target.lowestNote;
    }
    return target;
}

}  // namespace Backend::FunctionManagement::Functions
