/*
 * Names the note-on kind and aims it at the one note it plays, in its zone.
 */
#include "functions/midi/MidiNoteOn.h"

#include "base/Note.h"

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

const std::string& MidiNoteOn::typeName()
{
    static const std::string name("MidiNoteOn");
    return name;
}

const FunctionTypeInfo& MidiNoteOn::getTypeInfo()
{
    static const FunctionTypeInfo info{"Midi Note On", typeName()};
    return info;
}

Zones::Zone MidiNoteOn::getTargetZone() const
{
    Zones::Zone target;
    // A negative zone means none, and the default Zone goes back unchanged.
    if (zone >= 0)
    {
        target.id = zone;
        // d1 holds the note. For example, zone 2 with d1 60 gives id 2 and a range of 60 to 60.
        target.lowestNote = Note(static_cast<unsigned char>(d1));
        target.highestNote = target.lowestNote;
    }
    return target;
}

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
