#pragma once

#include "midiinput/midi/MidiActiveSensing.h"
#include "midiinput/midi/MidiBusSelect.h"
#include "midiinput/midi/MidiChannelPressure.h"
#include "midiinput/midi/MidiContinueSong.h"
#include "midiinput/midi/MidiControllerChange.h"
#include "midiinput/midi/MidiKeyPressure.h"
#include "midiinput/midi/MidiNoteOff.h"
#include "midiinput/midi/MidiNoteOn.h"
#include "midiinput/midi/MidiPitchBend.h"
#include "midiinput/midi/MidiProgramChange.h"
#include "midiinput/midi/MidiSongPosition.h"
#include "midiinput/midi/MidiSongSelect.h"
#include "midiinput/midi/MidiStartSong.h"
#include "midiinput/midi/MidiStopSong.h"
#include "midiinput/midi/MidiSystemReset.h"
#include "midiinput/midi/MidiTimingTick.h"
#include "midiinput/midi/MidiTuneRequest.h"
#include "midiinput/midi/Unchanged.h"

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
