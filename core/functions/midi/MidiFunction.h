/*
 * Holds one MIDI function's settings and plays them, taking every per-kind difference from the
 * derived class's constexpr KIND. Both constructors and the setters pass data values through
 * KIND's limits, so d1 and d2 always stay in the kind's range. Kinds without a channel keep -1
 * there, and kinds without a second byte keep 0. execute hands the stored values to KIND.play and
 * xmlAttributes hands them to KIND.xmlAttributes, so playing and saving share one description.
 */
#pragma once

#include "base/XmlElement.h"
#include "functions/midi/MidiKind.h"
#include "functions/model/FunctionKind.h"
#include "functions/model/MidiSettingsType.h"

#include <string>

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

// The 18 MIDI message kinds; Kind::KIND says what tells them apart.
template <class Kind> class MidiFunction : public FunctionKind<Kind, MidiSettingsType>
{
    using Base = FunctionKind<Kind, MidiSettingsType>;

  public:
    // Zone, output and channel are read as ints defaulting to -1 and narrowed to char. A kind
    // without a channel ignores any channel attribute.
    MidiFunction(const XmlElement& element, PelIF* core)
        : Base(core)
        , zone(static_cast<char>(element.getIntAttribute("zone", -1)))
        , output(static_cast<char>(element.getIntAttribute("output", -1)))
        , channel(Kind::KIND.hasChannel ? static_cast<char>(element.getIntAttribute("channel", -1)) : -1)
        , d1(Kind::KIND.readD1(element))
        , d2(Kind::KIND.readD2(element))
    {
    }

    // d2 is 0 for a kind without a second byte, whatever d2Value says. Otherwise a d2Value of 200
    // becomes 127.
    MidiFunction(PelIF* core, int d1Value, int d2Value, char channelValue = -1, char outputValue = -1,
                 char zoneValue = -1)
        : Base(core)
        , zone(zoneValue)
        , output(outputValue)
        , channel(Kind::KIND.hasChannel ? channelValue : -1)
        , d1(Kind::KIND.limitD1(d1Value))
        , d2(Kind::KIND.hasD2 ? MidiKind::limitByte(d2Value) : 0)
    {
    }

    int getMessageType() const override { return Kind::KIND.status; }
    char getZone() const override { return zone; }
    void setZone(char zoneId) override { zone = zoneId; }
    char getOutput() const override { return output; }
    void setOutput(char outputPort) override { output = outputPort; }
    char getChannel() const override { return channel; }
    void setChannel(char channelNumber) override
    {
        if (Kind::KIND.hasChannel)
        {
            channel = channelNumber;
        }
    }
    int getD1() const override { return d1; }
    void setD1(int value) override { d1 = Kind::KIND.limitD1(value); }
    char getD2() const override { return d2; }
    void setD2(char value) override
    {
        if (Kind::KIND.hasD2)
        {
            d2 = MidiKind::limitByte(value);
        }
    }

    void execute() const override { Kind::KIND.play(this->pel, d1, d2, channel, output, zone); }

    // Compares all five stored values but not the kind, since the template argument already fixes
    // it.
    bool sameSettings(const Kind& other) const
    {
        return zone == other.zone && output == other.output && channel == other.channel && d1 == other.d1 &&
               d2 == other.d2;
    }

    std::string xmlAttributes() const { return Kind::KIND.xmlAttributes(zone, output, channel, d1, d2); }

  protected:
    // -1: no zone, the default output, the default channel (and no channel for the system kinds).
    char zone;
    char output;
    char channel;
    int d1;
    char d2;
};

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
