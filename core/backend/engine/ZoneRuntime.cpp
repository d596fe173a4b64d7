/*
 * Transposes a zone's notes and remembers, for each incoming note byte, where its Note On went.
 * foldNote keeps each result inside 0..127.
 */
#include "backend/engine/ZoneRuntime.h"

#include "base/PelMidiMessage.h"

namespace Backend::MidiEngine
{

int foldNote(int note)
{
    if (note < 0)
    {
        // -1 gives ((-1 % 12) + 12) % 12 = 11.
        return ((note % 12) + 12) % 12;
    }
    if (note > 127)
    {
        // 130 gives 116 + 2 = 118, and 140 gives 116.
        return 116 + (note - 128) % 12;
    }
    return note;
}

ZoneRuntime::ZoneRuntime(const Zones::Zone& source)
    : zone(source)
{
    // 255 is above 127, so a Note Off with no remembered Note On plays its incoming note.
    noteMemory.fill(NO_NOTE);
}

char ZoneRuntime::transposeNote(const PelMidiMessage& message)
{
    const char incoming = message.getD1();
    // A negative data byte maps to 128..255, still inside the 256-entry table.
    const unsigned char index = static_cast<unsigned char>(incoming);
    if (message.isNoteOn())
    {
        // A retired zone still stores the note, equal to its index, so remembersTransposedNote
        // does not count it.
        const int transposed = retired ? incoming : foldNote(incoming + zone.transpose);
        noteMemory[index] = static_cast<unsigned char>(transposed);
        return static_cast<char>(transposed);
    }
    if (message.isNoteOff())
    {
        const unsigned char remembered = noteMemory[index];
        if (retired)
        {
            noteMemory[index] = NO_NOTE;  // ended: the zone can go at the next map
        }
        return remembered > 127 ? incoming : static_cast<char>(remembered);
    }
    return incoming;
}

bool ZoneRuntime::remembersTransposedNote() const
{
    for (size_t index = 0; index < noteMemory.size(); ++index)
    {
        // An entry equal to its own index was played untransposed and needs no memory.
        if (noteMemory[index] != NO_NOTE && noteMemory[index] != index)
        {
            return true;
        }
    }
    return false;
}

}  // namespace Backend::MidiEngine
