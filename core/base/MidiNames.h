#pragma once

#include <string>

// Names of controllers, General MIDI programs and notes (note 60 is "C4").
extern const char* const CONTROLLER_NAMES[128];
extern const char* const GM_PROGRAM_NAMES[128];
extern const char* const NOTE_NAMES[12];

// The number arguments are MIDI data values; callers check 0..127 first.
std::string getControllerName(unsigned char controller);
std::string getGmProgramName(unsigned char program);
std::string noteToString(unsigned char note, bool withOctave);
unsigned char noteFromString(const std::string& text);
unsigned char noteNameToNumber(const std::string& text);
