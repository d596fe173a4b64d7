/*
 * Keeps a layer's held notes in press order and removes one note at a time, reporting whether the
 * top note changed.
 */
#include "backend/engine/NoteStack.h"

namespace Backend::MidiEngine
{

NoteStack::NoteStack()
{
    // Room for 128 entries, so the first 128 pushes never reallocate.
    entries.reserve(128);
}

bool NoteStack::remove(unsigned char note)
{
    if (entries.empty())
    {
        return true;
    }
    // Searches from the top down, so the latest press of a repeated note goes first.
    for (size_t i = entries.size(); i-- > 0;)
    {
        if (entries[i].note == note)
        {
            const bool wasTop = i + 1 == entries.size();
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            return wasTop;
        }
    }
    return false;
}

}  // namespace Backend::MidiEngine
