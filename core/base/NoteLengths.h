#pragma once

#include <string>

// Ticks per quarter note, the engine's unit of musical time.
constexpr int PPQ = 480;
// Speed of a new oscillator in ticks.
constexpr int DEFAULT_OSC_SPEED = PPQ;

struct NoteLength
{
    int ticks;
    const char* name;
};

// The named note lengths, shortest first; index 1 is the first entry.
constexpr int NOTE_LENGTH_COUNT = 22;
extern const NoteLength NOTE_LENGTH_NAMES[NOTE_LENGTH_COUNT];

// The name of a table length; any other count as a decimal number.
std::string noteLengthToString(int ticks);
// 1..22 for a table length, otherwise 0.
int noteLengthToIndex(int ticks);
// Index of the first table length that is at least ticks; 22 above the longest.
int noteLengthToNearestIndex(int ticks);
// The length of index 1..22; a quarter note for any other index.
int noteLengthFromIndex(int index);

// Maps the magnitude of value from [inMin, inMax] onto [outMin, outMax], keeping its sign, rounded by
// adding one half and truncating. Requires inMin < inMax.
int scaleValue(int inMin, int inMax, int value, int outMin, int outMax);
// Maps a control value 0..127 onto [min, max] on a logarithmic scale, reversed: 127 gives min, 0 gives
// max. Requires 0 < min <= max.
int scaleExponential(int value, int min, int max);
