#pragma once

#include "midiinput/midi/MidiTranslations.h"

// The 18 kinds that play a MIDI message: X(kind), in the editor's order.
#define PEL_MIDI_TRANSLATION_KINDS(X)                                                                        \
    X(Unchanged)                                                                                             \
    X(MidiNoteOn)                                                                                            \
    X(MidiNoteOff)                                                                                           \
    X(MidiKeyPressure)                                                                                       \
    X(MidiControllerChange)                                                                                  \
    X(MidiProgramChange)                                                                                     \
    X(MidiChannelPressure)                                                                                   \
    X(MidiPitchBend)                                                                                         \
    X(MidiSongPosition)                                                                                      \
    X(MidiSongSelect)                                                                                        \
    X(MidiBusSelect)                                                                                         \
    X(MidiTuneRequest)                                                                                       \
    X(MidiTimingTick)                                                                                        \
    X(MidiStartSong)                                                                                         \
    X(MidiContinueSong)                                                                                      \
    X(MidiStopSong)                                                                                          \
    X(MidiActiveSensing)                                                                                     \
    X(MidiSystemReset)
