#pragma once

#include "base/Note.h"

#include <iosfwd>
#include <string>

namespace Backend::Zones
{
// Zones are keyed by their 8-bit id.
using ZoneId = char;

// A numbered group of notes with its transposition; copied by value into messages, the engine and the GUI.
struct Zone
{
    static constexpr ZoneId NO_ZONE = -1;

    // 0..127; -1 (255) is no zone.
    ZoneId id = NO_ZONE;
    // In semitones.
    char transpose = 0;
    Note lowestNote{Note::NONE};
    Note highestNote{Note::NONE};
    bool selected = false;

    bool operator==(const Zone& other) const
    {
        return id == other.id && transpose == other.transpose && lowestNote == other.lowestNote &&
               highestNote == other.highestNote && selected == other.selected;
    }
    bool operator!=(const Zone& other) const { return !(*this == other); }

    // A real zone number, as opposed to none or a stray byte.
    static bool isValidId(ZoneId zoneId) { return zoneId >= 0; }
    bool hasNotes() const { return lowestNote.isNote() && highestNote.isNote(); }

    // One empty "Zone" element with id and transposition; notes and selection are not stored.
    void writeXml(std::ostream& out, int indent) const;
    // "3 +12 40..52 selected", "5 -1 none": for logs and tests.
    std::string toString() const;
};
}  // namespace Backend::Zones
