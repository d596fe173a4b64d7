#include "midiinput/factory/TranslationFactory.h"

#include "base/XmlElement.h"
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
#include "midiinput/model/DoNothing.h"
#include "midiinput/selection/ChangeProgram.h"
#include "midiinput/switches/LoadMidiInputPreset.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{

using namespace Translations;

namespace
{
struct FactoryEntry
{
    const std::string& (*typeName)();
    Translation* (*fromXml)(PelIF* core, const XmlElement& element);
    Translation* (*byName)();
};

template <class Kind> Translation* fromXml(PelIF* core, const XmlElement& element)
{
    return new Kind(core, element);
}

template <class Kind> Translation* byName()
{
    return new Kind();
}

Translation* doNothingFromXml(PelIF*, const XmlElement&)
{
    return new DoNothing();
}

// A preset kind holds only the name, taken as it is.
template <class Kind> Translation* presetFromXml(PelIF* core, const XmlElement& element)
{
    return new Kind(core, element.getAttribute("preset"));
}

const FactoryEntry ENTRIES[] = {
    {&Unchanged::typeName, &fromXml<Unchanged>, &byName<Unchanged>},
    {&DoNothing::typeName, &doNothingFromXml, &byName<DoNothing>},
    {&MidiNoteOn::typeName, &fromXml<MidiNoteOn>, &byName<MidiNoteOn>},
    {&MidiNoteOff::typeName, &fromXml<MidiNoteOff>, &byName<MidiNoteOff>},
    {&MidiKeyPressure::typeName, &fromXml<MidiKeyPressure>, &byName<MidiKeyPressure>},
    {&MidiControllerChange::typeName, &fromXml<MidiControllerChange>, &byName<MidiControllerChange>},
    {&MidiProgramChange::typeName, &fromXml<MidiProgramChange>, &byName<MidiProgramChange>},
    {&MidiChannelPressure::typeName, &fromXml<MidiChannelPressure>, &byName<MidiChannelPressure>},
    {&MidiPitchBend::typeName, &fromXml<MidiPitchBend>, &byName<MidiPitchBend>},
    {&MidiSongPosition::typeName, &fromXml<MidiSongPosition>, &byName<MidiSongPosition>},
    {&MidiSongSelect::typeName, &fromXml<MidiSongSelect>, &byName<MidiSongSelect>},
    {&MidiBusSelect::typeName, &fromXml<MidiBusSelect>, &byName<MidiBusSelect>},
    {&MidiTuneRequest::typeName, &fromXml<MidiTuneRequest>, &byName<MidiTuneRequest>},
    {&MidiTimingTick::typeName, &fromXml<MidiTimingTick>, &byName<MidiTimingTick>},
    {&MidiStartSong::typeName, &fromXml<MidiStartSong>, &byName<MidiStartSong>},
    {&MidiContinueSong::typeName, &fromXml<MidiContinueSong>, &byName<MidiContinueSong>},
    {&MidiStopSong::typeName, &fromXml<MidiStopSong>, &byName<MidiStopSong>},
    {&MidiActiveSensing::typeName, &fromXml<MidiActiveSensing>, &byName<MidiActiveSensing>},
    {&MidiSystemReset::typeName, &fromXml<MidiSystemReset>, &byName<MidiSystemReset>},
    {&LoadMidiInputPreset::typeName, &presetFromXml<LoadMidiInputPreset>, &byName<LoadMidiInputPreset>},
    {&ChangeProgram::typeName, &fromXml<ChangeProgram>, &byName<ChangeProgram>},
};

const FactoryEntry* findEntry(const std::string& typeName)
{
    for (const FactoryEntry& entry : ENTRIES)
    {
        if (entry.typeName() == typeName)
            return &entry;
    }
    return nullptr;
}

MidiTranslationValue dataValue(int mode, int amount, int fixed)
{
    if (fixed != 0)
        return MidiTranslationValue(MidiTranslationValue::SPECIFIC, RelativeFixedValue(false, amount));
    if (amount != 0)
        return MidiTranslationValue(mode + 2, RelativeFixedValue(true, amount));
    return MidiTranslationValue(mode, RelativeFixedValue());
}

template <class Kind>
Translation* noteTranslation(int d1Amount, int d2Amount, int d1Fixed, int d2Fixed, char zone, char output,
                             int channel)
{
    return new Kind(static_cast<unsigned char>(zone), static_cast<unsigned char>(output),
                    ChannelTranslation(channel), dataValue(MidiTranslationValue::USE_D1, d1Amount, d1Fixed),
                    dataValue(MidiTranslationValue::USE_D2, d2Amount, d2Fixed));
}
}  // namespace

Translation* TranslationFactory::createFromXml(PelIF* core, const XmlElement& entry)
{
    // The kind is the first child node past indentation; a comment or other text there gives no kind.
    XmlElement child = entry.begin();
    while (child != entry.end() && child.isBlankText())
        child.next();
    if (!(child != entry.end()))
        return nullptr;
    const FactoryEntry* found = findEntry(child.getTagName());
    if (found == nullptr)
        return nullptr;
    Translation* translation = found->fromXml(core, child);
    translation->condition = MidiTranslationCondition(entry.getAttribute("condition"));
    return translation;
}

Translation* TranslationFactory::createByTypeName(const std::string& typeName)
{
    const FactoryEntry* found = findEntry(typeName);
    return found == nullptr ? nullptr : found->byName();
}

Translation* TranslationFactory::createNoteTranslation(int kind, int d1Amount, int d2Amount, int d1Fixed,
                                                       int d2Fixed, char zone, char output, int channel)
{
    switch (kind)
    {
    case 1:
        return noteTranslation<MidiNoteOn>(d1Amount, d2Amount, d1Fixed, d2Fixed, zone, output, channel);
    case 2:
        return noteTranslation<MidiNoteOff>(d1Amount, d2Amount, d1Fixed, d2Fixed, zone, output, channel);
    case -1:
        return noteTranslation<Unchanged>(d1Amount, d2Amount, d1Fixed, d2Fixed, zone, output, channel);
    default:
        return nullptr;
    }
}

}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
