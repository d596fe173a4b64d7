#pragma once

#include "backend/zones/Zone.h"

#include <array>

namespace Backend::MidiEngine
{
class PelMidiMessage;

// The engine's side of a zone: its transposition and, for every incoming note, the note its last Note On
// went to, so that the Note Off follows even when the transposition changed in between.
class ZoneRuntime
{
  public:
    explicit ZoneRuntime(const Zones::Zone& source);

    // The note the message plays: Note On transposed (folded into 0..127) and remembered, Note Off as its
    // Note On went, anything else unchanged.
    char transposeNote(const PelMidiMessage& message);

    // The transposition changes; the memory stays.
    void setZone(const Zones::Zone& source)
    {
        zone = source;
        retired = false;
    }
    const Zones::Zone& getZone() const { return zone; }

    // The zone left the map: its notes play untransposed, as in a zone without runtime, while the notes it
    // transposed still end where they went.
    void retire() { retired = true; }
    bool isRetired() const { return retired; }
    // Some Note On went to another note than its own, so a Note Off still needs the memory.
    bool remembersTransposedNote() const;

  private:
    static constexpr unsigned char NO_NOTE = 255;

    Zones::Zone zone;
    bool retired = false;
    // Indexed by the incoming note byte; a fixed table, so the clock thread never allocates here.
    std::array<unsigned char, 256> noteMemory;
};

// Folds a note outside 0..127 back by whole octaves: below 0 into 0..11, above 127 into 116..127.
int foldNote(int note);

}  // namespace Backend::MidiEngine
