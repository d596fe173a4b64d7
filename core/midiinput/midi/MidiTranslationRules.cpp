/*
 * Holds the behaviour shared by the MIDI translation kinds, parameterized by each kind's status
 * byte and zone-report mode. play copies the incoming message, rewrites its type, output, zone,
 * channel and data bytes, and posts the result to the core. targetZone tells which single-note
 * zone an event would play into, and xmlAttributes serializes the settings.
 */
#include "midiinput/midi/MidiTranslationRules.h"

#include "base/PelIF.h"
#include "base/XmlWriter.h"
#include "midiinput/model/MidiEvent.h"

namespace Backend::MidiInput::TranslationManagement::Translations
{

namespace
{
// Clamps a computed data byte to MIDI's 0..127 range, e.g. -5 gives 0 and 200 gives 127.
char dataByte(int value)
{
    return static_cast<char>(value < 0 ? 0 : value > 127 ? 127 : value);
}
}  // namespace

void MidiTranslationRules::play(PelIF& core, const MidiEngine::PelMidiMessage& input, unsigned char zone,
                                unsigned char output, const ChannelTranslation& channel,
                                const MidiTranslationValue& d1, const MidiTranslationValue& d2) const
{
    using MidiEngine::MidiMessage;
    // Input, cell, engine type and tick stay as they came.
    MidiEngine::PelMidiMessage outgoing(input);
    // A status of 0, as Unchanged uses, keeps the incoming type; every other kind forces its own
    // status, e.g. 0xFC.
    const MidiMessage::MessageType type =
        status == 0 ? input.getMessageType() : static_cast<MidiMessage::MessageType>(status);
    // With output 255 the copied message keeps its incoming port, but the zone is always
    // overwritten, so 255 is written as an unset zone too.
    if (output != 255)
        outgoing.setOutput(static_cast<char>(output));
    outgoing.setZone(static_cast<char>(zone));

    int c = static_cast<unsigned char>(input.getChannel());
    const int rule = channel.getChannel();
    // A fixed rule outside 0..15 gives 255, and so does DEFAULT: rule -1 is not UNCHANGED and is
    // below 0, so c becomes 255.
    if (rule != ChannelTranslation::UNCHANGED)
        c = rule < 0 || rule > 15 ? 255 : rule;
    // Any value of 128 or more, including an incoming channel with its high bit set, sends channel
    // 0 with the default-channel flag.
    const bool defaultChannel = c >= 128;
    const char channelNumber = static_cast<char>(defaultChannel ? 0 : c);

    MidiMessage message(type, input.getD1(), input.getD2(), channelNumber);
    // Both rules run before either byte is set, so d2's rule sees the incoming D1 rather than the
    // translated one.
    const int first = d1.evaluate(message).getValue();
    const int second = d2.evaluate(message).getValue();
    message.setD1(dataByte(first));
    message.setD2(dataByte(second));
    outgoing.setMidiMessage(message);
    outgoing.setDefaultChannel(defaultChannel);
    // Played once every translation of the event has run: a later one may change what plays it (a layer's
    // transposition).
    core.postPlayMidi(outgoing);
}

Zones::Zone MidiTranslationRules::targetZone(const MidiEvent& event, unsigned char zone,
                                             const MidiTranslationValue& d1) const
{
    Zones::Zone target;
    // The returned Zone stays default-constructed for zones of 128 or more, including the unset
    // 255, and for kinds whose mode is NEVER.
    if (zone >= 128 || zoneReport == NEVER)
        return target;
    if (zoneReport == NOTE_ON_EVENTS && !event.getMessage().isNoteOn())
        return target;
    // The zone spans one note, the clamped result of the d1 rule, e.g. a rule giving 60 sets both
    // the lowest and the highest note to 60.
    const Note note(static_cast<unsigned char>(dataByte(d1.evaluate(event.getMessage()).getValue())));
    target.id = static_cast<Zones::ZoneId>(zone);
    target.lowestNote = note;
    target.highestNote = note;
    return target;
}

std::string MidiTranslationRules::xmlAttributes(unsigned char zone, unsigned char output,
                                                const ChannelTranslation& channel,
                                                const MidiTranslationValue& d1,
                                                const MidiTranslationValue& d2)
{
    std::string text;
    // Values from 128 to 254 are written as negative numbers, e.g. 200 as -56; the XML
    // constructor's unsigned char cast turns them back.
    if (zone != 255)
        text += xmlIntAttribute("zone", static_cast<signed char>(zone));
    if (output != 255)
        text += xmlIntAttribute("output", static_cast<signed char>(output));
    // The channel is left out only at DEFAULT, so UNCHANGED and fixed numbers are written; d1 and
    // d2 are always written.
    if (channel.getChannel() != ChannelTranslation::DEFAULT)
        text += xmlItemAttribute("channel", channel);
    return text + xmlItemAttribute("d1", d1) + xmlItemAttribute("d2", d2);
}

}  // namespace Backend::MidiInput::TranslationManagement::Translations
