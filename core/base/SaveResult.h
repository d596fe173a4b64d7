#pragma once

// What the core answers for every file it writes on request (a program, a bank, a bank's size, MIDI files, a
// version-2 import, a preset): the wParam of the waiting dialogs' completion messages and of the screens'
// preset-saved messages. Anything but SAVED and EVENTS_LOST means that nothing was written and an old file
// stayed as it was.
namespace SaveResult
{
const int SAVED = 0;
// The file could not be written: its folder is missing or may not be written, the disk is full.
const int NOT_WRITTEN = 1;
// What was to be saved into or converted could not be read: the bank a program goes into, a version-2 file.
const int SOURCE_NOT_READ = 2;
// The name cannot stand as a file's: blank, a device name, characters a file name cannot hold.
const int INVALID_NAME = 3;
// The name of a version-2 preset file does not say whose preset it is.
const int UNKNOWN_PRESET_KIND = 4;
// No answer came: the thread that writes had stopped. The GUI's own finding, never posted.
const int NO_ANSWER = 5;
// The bank declares an encoding other than UTF-8, in which the program's text beyond ASCII would read back as
// other characters.
const int OTHER_ENCODING = 6;
// The recording lacks events played since the last save (its buffer file could not be opened or written, or
// the recorder could not keep up): the MIDI file, when there is one, holds only what the buffer kept.
const int EVENTS_LOST = 7;
// A file of that name exists already and may not be replaced (a step-sequence preset); it stayed as it was.
const int NAME_TAKEN = 8;
}  // namespace SaveResult
