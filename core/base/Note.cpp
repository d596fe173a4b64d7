/*
 * Parses text with noteFromString and prints real notes with noteToString, octave included.
 */
#include "base/Note.h"

#include "base/MidiNames.h"

Note::Note(const std::string& text)
    : number(noteFromString(text))
{
}

std::string Note::toString() const
{
    return isNote() ? noteToString(number, true) : std::string();
}
