#pragma once

#include "backend/zones/Zone.h"
#include "base/PelMidiMessage.h"
#include "midiinput/model/ChannelTranslation.h"
#include "midiinput/model/MidiTranslationValue.h"

#include <string>

namespace Backend
{
class PelIF;

namespace MidiInput
{
class MidiEvent;

namespace TranslationManagement::Translations
{

// What tells the 18 MIDI kinds apart, and the behaviour they share.
struct MidiTranslationRules
{
    enum ZoneReport
    {
        NEVER,
        // Unchanged: only a configured note-on event plays into the zone.
        NOTE_ON_EVENTS,
        ALWAYS,
    };

    // 0 keeps the incoming message's type.
    int status;
    ZoneReport zoneReport;

    // Builds the outgoing message on the stack and hands it to the core, packed unless it carries a cell or a
    // tick.
    void play(PelIF& core, const MidiEngine::PelMidiMessage& input, unsigned char zone, unsigned char output,
              const ChannelTranslation& channel, const MidiTranslationValue& d1,
              const MidiTranslationValue& d2) const;
    Zones::Zone targetZone(const MidiEvent& event, unsigned char zone, const MidiTranslationValue& d1) const;
    // zone, output and channel unless at their defaults, then d1 and d2.
    static std::string xmlAttributes(unsigned char zone, unsigned char output,
                                     const ChannelTranslation& channel, const MidiTranslationValue& d1,
                                     const MidiTranslationValue& d2);
};

}  // namespace TranslationManagement::Translations
}  // namespace MidiInput
}  // namespace Backend
