/*
 * Base for the translation kinds that send a MIDI message. It stores the zone, the output, the
 * channel and the two data-byte rules, then passes them to the kind's static RULES for playing,
 * zone reporting and XML attributes. Kind is the derived class itself, so Kind::RULES and
 * Kind::typeName() are resolved at compile time and each kind needs no code of its own for these.
 * Reading from XML fills the fields from attributes, and writing uses the same attribute names
 * through MidiTranslationRules::xmlAttributes.
 */
#pragma once

#include "base/XmlElement.h"
#include "base/XmlWriter.h"
#include "midiinput/midi/MidiTranslationRules.h"
#include "midiinput/model/MidiSettingsType.h"
#include "midiinput/model/TranslationKind.h"
#include "midiinput/model/TranslationTypeInfo.h"

#include <ostream>
#include <string>

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

// The 18 kinds that play a MIDI message; Kind::RULES says what tells them apart.
template <class Kind> class MidiTranslation : public TranslationKind<Kind, MidiSettingsType>
{
    using Base = TranslationKind<Kind, MidiSettingsType>;

  public:
    // The defaults of a new translation: no zone, the incoming output, the default channel, D1 and D2.
    MidiTranslation()
        : Base(nullptr)
    {
    }
    // A missing zone or output attribute yields -1, which the cast turns into 255, the same unset
    // value the field defaults use.
    MidiTranslation(PelIF* core, const XmlElement& element)
        : Base(core)
        , zone(static_cast<unsigned char>(element.getIntAttribute("zone", -1)))
        , output(static_cast<unsigned char>(element.getIntAttribute("output", -1)))
        , channel(element.getAttribute("channel"))
        , d1(element.getAttribute("d1"))
        , d2(element.getAttribute("d2"))
    {
    }
    // Like the default constructor, this one passes a null core interface, so translate sends
    // nothing until a core is set.
    MidiTranslation(unsigned char zoneId, unsigned char outputPort, const ChannelTranslation& channelRule,
                    const MidiTranslationValue& first, const MidiTranslationValue& second)
        : Base(nullptr)
        , zone(zoneId)
        , output(outputPort)
        , channel(channelRule)
        , d1(first)
        , d2(second)
    {
    }

    void translate(const MidiEngine::PelMidiMessage& input) override
    {
        // Without a core interface the input is dropped with no error.
        if (this->pel)
            Kind::RULES.play(*this->pel, input, zone, output, channel, d1, d2);
    }
    Zones::Zone getTargetZone(const MidiEvent& event) const override
    {
        return Kind::RULES.targetZone(event, zone, d1);
    }
    void writeXml(std::ostream& out, int indent) const override
    {
        // The element is named by Kind::typeName(), so each kind writes its own tag while all
        // kinds share one attribute layout.
        out << xmlIndent(indent) << xmlTagStart(Kind::typeName())
            << MidiTranslationRules::xmlAttributes(zone, output, channel, d1, d2) << xmlEmptyTagEnd()
            << std::endl;
    }

    unsigned char getZone() const override { return zone; }
    void setZone(unsigned char zoneId) override { zone = zoneId; }
    unsigned char getOutput() const override { return output; }
    void setOutput(unsigned char outputPort) override { output = outputPort; }
    ChannelTranslation getChannel() const override { return channel; }
    void setChannel(const ChannelTranslation& channelRule) override { channel = channelRule; }
    MidiTranslationValue getD1() const override { return d1; }
    void setD1(const MidiTranslationValue& value) override { d1 = value; }
    MidiTranslationValue getD2() const override { return d2; }
    void setD2(const MidiTranslationValue& value) override { d2 = value; }

  protected:
    // 255 means no zone, and any value from 128 up makes targetZone report nothing; for output,
    // 255 makes play keep the incoming port.
    unsigned char zone = 255;
    unsigned char output = 255;
    ChannelTranslation channel;
    // These default modes are the ones Unchanged::isDefault checks for.
    MidiTranslationValue d1{MidiTranslationValue::USE_D1, RelativeFixedValue()};
    MidiTranslationValue d2{MidiTranslationValue::USE_D2, RelativeFixedValue()};
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
