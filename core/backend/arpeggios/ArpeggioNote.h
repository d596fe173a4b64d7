#pragma once

#include "base/PelMidiMessage.h"

#include <cstdint>

namespace Backend::ArpeggioManagement
{

// A note held by an arpeggio. The message part is the note as the layer produced it; the arpeggio only
// switches its type between note on and note off, so a note-off carries the velocity of its note-on.
class ArpeggioNote : public MidiEngine::PelMidiMessage
{
  public:
    static constexpr int STATE_HELD = 0;      // held, not played yet
    static constexpr int STATE_RELEASED = 1;  // its key went up while it sounded
    static constexpr int STATE_PLAYED = 2;    // held and played at least once

    explicit ArpeggioNote(const MidiEngine::PelMidiMessage& note)
        : PelMidiMessage(note)
    {
    }

    int state = STATE_HELD;
    // Tick of its latest note-on or note-off.
    int64_t startTick = -1;
    // A note-on went out and no note-off since.
    bool sounding = false;
    // Its note-off after release went out; the chord arpeggio removes it at the end of the tick.
    bool finished = false;
};

}  // namespace Backend::ArpeggioManagement
