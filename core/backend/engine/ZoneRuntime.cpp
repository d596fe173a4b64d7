#include "backend/engine/ZoneRuntime.h"

#include "base/PelMidiMessage.h"

namespace Backend::MidiEngine
{

int foldNote(int note)
{
    if (note < 0)
    {
        return ((note % 12) + 12) % 12;
    }
    if (note > 127)
    {
        return 116 + (note - 128) % 12;
    }
    return note;
}

ZoneRuntime::ZoneRuntime(const Zones::Zone& source)
    : zone(source)
{
    noteMemory.fill(NO_NOTE);
}

char ZoneRuntime::transposeNote(const PelMidiMessage& message)
{
    const char incoming = message.getD1();
    const unsigned char index = static_cast<unsigned char>(incoming);
    if (message.isNoteOn())
    {
        const int transposed = foldNote(incoming + zone.transpose);
        noteMemory[index] = static_cast<unsigned char>(transposed);
        return static_cast<char>(transposed);
    }
    if (message.isNoteOff())
    {
        const unsigned char remembered = noteMemory[index];
        return remembered > 127 ? incoming : static_cast<char>(remembered);
    }
    return incoming;
}

}  // namespace Backend::MidiEngine
