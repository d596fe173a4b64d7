/*
 * Holds one incoming MIDI event, given by input, channel and message, together with its ordered
 * list of translations, where an entry may be null. It is built from a "MidiEvent" element or from
 * version-2 lines and written back as XML. Copies are deep, cloning each translation, while moves
 * hand the pointers over. Callers ask it for entries by index and set them, test whether it still
 * does only the default, and gather the note ranges its translations play into, per zone.
 */
#include "midiinput/events/MidiEventConfiguration.h"

#include "base/XmlElement.h"
#include "base/XmlWriter.h"
#include "midiinput/events/Version2Lines.h"
#include "midiinput/factory/TranslationFactory.h"
#include "midiinput/midi/MidiTranslations.h"
#include "midiinput/model/DoNothing.h"

#include <ostream>

namespace Backend::MidiInput
{

using MidiEngine::MidiMessage;
using TranslationManagement::Translation;
namespace TranslationFactory = TranslationManagement::TranslationFactory;

namespace
{
// Version-2 event codes: 1 to 4 are plain messages, 10 to 137 controller (code - 10), 138 to 265
// note-on of note (code - 138), and 266 to 393 note-off of note (code - 266). Example: 148 gives a
// note-on of note 10. Any other code gives a default MidiMessage.
MidiMessage version2Message(int code)
{
    if (code == 1)
        return MidiMessage(MidiMessage::KEY_PRESSURE, 0, 0, 0);
    if (code == 2)
        return MidiMessage(MidiMessage::PROGRAM_CHANGE, 0, 0, 0);
    if (code == 3)
        return MidiMessage(MidiMessage::CHANNEL_PRESSURE, 0, 0, 0);
    if (code == 4)
        return MidiMessage(MidiMessage::PITCH_BEND, 0, 0, 0);
    if (code >= 10 && code <= 137)
        return MidiMessage(MidiMessage::CONTROLLER_CHANGE, static_cast<char>(code - 10), 0, 0);
    if (code >= 138 && code <= 265)
        return MidiMessage(MidiMessage::NOTE_ON, static_cast<char>(code - 138), 0, 0);
    if (code >= 266 && code <= 393)
        return MidiMessage(MidiMessage::NOTE_OFF, static_cast<char>(code - 266), 0, 0);
    return MidiMessage();
}
}  // namespace

MidiEventConfiguration::MidiEventConfiguration() = default;

MidiEventConfiguration::MidiEventConfiguration(const MidiEvent& midiEvent)
    : event(midiEvent)
{
}

// Missing input or channel attributes give -1.
MidiEventConfiguration::MidiEventConfiguration(const XmlElement& element, PelIF* core)
    : event(static_cast<char>(element.getIntAttribute("input", -1)),
            static_cast<char>(element.getIntAttribute("channel", -1)),
            MidiMessage(element.getAttribute("midiEvent")))
{
    for (XmlElement child = element.begin(); child != element.end(); child.next())
    {
        // Indentation is no entry.
        if (child.isBlankText())
            continue;
        // Whatever the factory returns is kept, so each entry's index follows its child's
        // position.
        translations.emplace_back(TranslationFactory::createFromXml(core, child));
    }
}

MidiEventConfiguration::MidiEventConfiguration(const MidiEventConfiguration& other)
    : event(other.event)
{
    copyTranslations(other);
}

MidiEventConfiguration& MidiEventConfiguration::operator=(const MidiEventConfiguration& other)
{
    // Without the guard, clearing translations first would destroy the entries that are about to
    // be copied.
    if (this != &other)
    {
        event = other.event;
        translations.clear();
        copyTranslations(other);
    }
    return *this;
}

MidiEventConfiguration::MidiEventConfiguration(MidiEventConfiguration&&) noexcept = default;
MidiEventConfiguration& MidiEventConfiguration::operator=(MidiEventConfiguration&&) noexcept = default;
MidiEventConfiguration::~MidiEventConfiguration() = default;

void MidiEventConfiguration::copyTranslations(const MidiEventConfiguration& other)
{
    // Null entries are copied as null, which keeps every later entry at its index.
    translations.reserve(other.translations.size());
    for (const TranslationPtr& translation : other.translations)
        translations.emplace_back(translation ? translation->clone() : nullptr);
}

const MidiEventConfiguration& MidiEventConfiguration::emptyConfiguration()
{
    static const MidiEventConfiguration empty;
    return empty;
}

Translation* MidiEventConfiguration::getTranslation(size_t index) const
{
    // Out of range gives null, the same as a null entry.
    return index < translations.size() ? translations[index].get() : nullptr;
}

void MidiEventConfiguration::writeXml(std::ostream& out, int indent) const
{
    const std::string tabs = xmlIndent(indent);
    out << tabs << xmlTagStart("MidiEvent") << xmlIntAttribute("input", event.getInput())
        << xmlIntAttribute("channel", event.getChannel())
        << xmlStringAttribute("midiEvent", event.toXmlString()) << xmlTagClose() << std::endl;
    for (const TranslationPtr& translation : translations)
    {
        // Null entries write nothing.
        if (translation)
            translation->writeEntryXml(out, indent + 1);
    }
    out << tabs << xmlEndTag("MidiEvent") << std::endl;
}

// Example: [default, DoNothing] and [default, null] are default; any list of three or more entries
// is not.
bool MidiEventConfiguration::isDefault() const
{
    switch (translations.size())
    {
    case 0:
        return true;
    case 1:
        return translations[0] && translations[0]->isDefault();
    case 2:
        // An empty entry does nothing, like DoNothing.
        return translations[0] && translations[0]->isDefault() &&
               (!translations[1] || translations[1]->getTypeName() == "DoNothing");
    default:
        return false;
    }
}

std::string MidiEventConfiguration::getTranslationTypeName(int index) const
{
    // Past the end, index 0 reads as Unchanged and any other index as DoNothing, matching an empty
    // list counting as default; a null entry reads as DoNothing.
    if (index < 0 || static_cast<size_t>(index) >= translations.size())
        return index == 0 ? "Unchanged" : "DoNothing";
    const TranslationPtr& translation = translations[static_cast<size_t>(index)];
    return translation ? translation->getTypeName() : "DoNothing";
}

void MidiEventConfiguration::setTranslation(TranslationPtr translation, int index)
{
    // The index may equal the size, which appends: with one entry, index 1 appends and index 2 is
    // ignored.
    if (index < 0 || static_cast<size_t>(index) > translations.size())
        return;
    if (static_cast<size_t>(index) == translations.size())
        translations.push_back(std::move(translation));
    else
        translations[static_cast<size_t>(index)] = std::move(translation);
}

void MidiEventConfiguration::setPelIF(PelIF* core)
{
    for (const TranslationPtr& translation : translations)
    {
        if (translation)
            translation->setPelIF(core);
    }
}

void MidiEventConfiguration::addZones(std::vector<Zones::Zone>& zones) const
{
    for (const TranslationPtr& translation : translations)
    {
        if (!translation)
            continue;
        const Zones::Zone zone = translation->getTargetZone(event);
        // A translation whose target zone holds no notes adds nothing.
        if (!zone.hasNotes())
            continue;
        bool known = false;
        // A zone already listed is widened instead of added: existing 40 to 60 and new 35 to 50
        // give 35 to 60. An existing bound that is no note takes the new one.
        for (Zones::Zone& existing : zones)
        {
            if (existing.id != zone.id)
                continue;
            known = true;
            if (!existing.lowestNote.isNote() ||
                existing.lowestNote.getNumber() > zone.lowestNote.getNumber())
                existing.lowestNote = zone.lowestNote;
            if (!existing.highestNote.isNote() ||
                existing.highestNote.getNumber() < zone.highestNote.getNumber())
                existing.highestNote = zone.highestNote;
        }
        if (!known)
            zones.push_back(zone);
    }
}

void MidiEventConfiguration::importV2(std::istream& in, const std::string& eLine, std::string& nextLine,
                                      int input, int channel)
{
    const std::vector<int> fields = Version2Lines::fields(eLine);
    // A missing code reads as 0, which maps to a default message, and a missing zone reads as -1.
    const int code = fields.size() > 0 ? fields[0] : 0;
    const int zone = fields.size() > 1 ? fields[1] : -1;
    // Input and channel come 1-based and are stored 0-based.
    event = MidiEvent(static_cast<char>(input - 1), static_cast<char>(channel - 1), version2Message(code));
    translations.clear();

    std::string line;
    Version2Lines::readNonBlank(in, line);
    if (!line.empty() && line[0] == 'e')
    {
        const std::vector<int> t = Version2Lines::fields(line);
        // Fields missing from the e line read as 0.
        auto at = [&t](size_t i) { return i < t.size() ? t[i] : 0; };
        // kind, output, channel, d1, d1Fixed, d2, d2Fixed
        TranslationPtr translation = TranslationFactory::createNoteTranslation(
            at(0), at(3), at(5), at(4), at(6), static_cast<char>(zone), static_cast<char>(at(1)), at(2));
        if (translation)
            translations.push_back(std::move(translation));
        Version2Lines::readNonBlank(in, line);
    }
    // The line after the event's own lines goes back to the caller.
    nextLine = line;

    // With no translation from an e line but a zone given, an Unchanged entry is added for that
    // zone, taking its data bytes through USE_D1 and USE_D2 with the default channel.
    if (translations.empty() && zone != -1)
    {
        translations.push_back(std::make_unique<TranslationManagement::Translations::Unchanged>(
            static_cast<unsigned char>(zone), 255, ChannelTranslation(ChannelTranslation::DEFAULT),
            TranslationManagement::MidiTranslationValue(TranslationManagement::MidiTranslationValue::USE_D1,
                                                        RelativeFixedValue()),
            TranslationManagement::MidiTranslationValue(TranslationManagement::MidiTranslationValue::USE_D2,
                                                        RelativeFixedValue())));
    }
}

}  // namespace Backend::MidiInput
