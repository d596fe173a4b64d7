#pragma once

#include "base/XmlElement.h"
#include "functions/midi/MidiKind.h"
#include "functions/model/FunctionKind.h"
#include "functions/model/MidiSettingsType.h"

#include <string>

namespace Backend::FunctionManagement::Functions
{

// The 18 MIDI message kinds; Kind::KIND says what tells them apart.
template <class Kind> class MidiFunction : public FunctionKind<Kind, MidiSettingsType>
{
    using Base = FunctionKind<Kind, MidiSettingsType>;

  public:
    // A new function's values: the kind's defaults, no zone, the default output and channel.
    explicit MidiFunction(PelIF* core)
        : MidiFunction(core, Kind::KIND.d1Default, Kind::KIND.d2Default)
    {
    }

    MidiFunction(PelIF* core, const XmlElement& element)
        : Base(core)
        , zone(static_cast<char>(element.getIntAttribute("zone", -1)))
        , output(static_cast<char>(element.getIntAttribute("output", -1)))
        , channel(Kind::KIND.hasChannel ? static_cast<char>(element.getIntAttribute("channel", -1)) : -1)
        , d1(Kind::KIND.readD1(element))
        , d2(Kind::KIND.readD2(element))
    {
    }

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

// Play a midi note on event (0x9c).
class MidiNoteOn final : public MidiFunction<MidiNoteOn>
{
  public:
    static constexpr MidiKind KIND{0x90, MidiKind::NOTE, "note", 255, true, "velocity",
                                   100,  true,           false,  60,  100};
    using MidiFunction::MidiFunction;
    // Its zone with its note, when it has a zone.
    Zones::Zone getTargetZone() const override;
};

// Play a midi note off event (0x8c).
class MidiNoteOff final : public MidiFunction<MidiNoteOff>
{
  public:
    static constexpr MidiKind KIND{0x80, MidiKind::NOTE, "note", 255, true, "velocity",
                                   100,  true,           false,  60,  100};
    using MidiFunction::MidiFunction;
};

// Play a midi key pressure event (0xAc).
class MidiKeyPressure final : public MidiFunction<MidiKeyPressure>
{
  public:
    static constexpr MidiKind KIND{0xA0, MidiKind::BYTE, "key", 0, true, "pressure", 0, true, false, 60, 0};
    using MidiFunction::MidiFunction;
};

// Play a midi controller change event (0xBc).
class MidiControllerChange final : public MidiFunction<MidiControllerChange>
{
  public:
    static constexpr MidiKind KIND{0xB0, MidiKind::BYTE, "controller", 0, true, "value",
                                   100,  true,           false,        0, 0};
    using MidiFunction::MidiFunction;
};

// Play a midi program change event (0xCc).
class MidiProgramChange final : public MidiFunction<MidiProgramChange>
{
  public:
    static constexpr MidiKind KIND{0xC0, MidiKind::BYTE, "program", 0, false, "", 0, true, false, 0, 0};
    using MidiFunction::MidiFunction;
};

// Play a midi channel pressure event (0xDc).
class MidiChannelPressure final : public MidiFunction<MidiChannelPressure>
{
  public:
    static constexpr MidiKind KIND{0xD0, MidiKind::BYTE, "pressure", 0, false, "", 0, true, false, 0, 0};
    using MidiFunction::MidiFunction;
};

// Play a midi pitch bend event (0xEc).
class MidiPitchBend final : public MidiFunction<MidiPitchBend>
{
  public:
    static constexpr MidiKind KIND{0xE0, MidiKind::WIDE, "value", 0, false, "", 0, true, false, 8192, 0};
    using MidiFunction::MidiFunction;
};

// Play a midi song position event (0xF2).
class MidiSongPosition final : public MidiFunction<MidiSongPosition>
{
  public:
    static constexpr MidiKind KIND{0xF2, MidiKind::WIDE, "value", 0, false, "", 0, false, false, 0, 0};
    using MidiFunction::MidiFunction;
};

// Play a midi song select event (0xF3).
class MidiSongSelect final : public MidiFunction<MidiSongSelect>
{
  public:
    static constexpr MidiKind KIND{0xF3, MidiKind::BYTE, "songNumber", 0, false, "", 0, false, true, 0, 0};
    using MidiFunction::MidiFunction;
};

// Play a midi bus select event (0xF5).
class MidiBusSelect final : public MidiFunction<MidiBusSelect>
{
  public:
    static constexpr MidiKind KIND{0xF5, MidiKind::BYTE, "busNumber", 0, false, "", 0, false, true, 0, 0};
    using MidiFunction::MidiFunction;
};

// Play a midi tune request event (0xF6).
class MidiTuneRequest final : public MidiFunction<MidiTuneRequest>
{
  public:
    static constexpr MidiKind KIND{0xF6, MidiKind::NO_DATA, "", 0, false, "", 0, false, true, 0, 0};
    using MidiFunction::MidiFunction;
};

// Play a midi timing tick event (0xF8).
class MidiTimingTick final : public MidiFunction<MidiTimingTick>
{
  public:
    static constexpr MidiKind KIND{0xF8, MidiKind::NO_DATA, "", 0, false, "", 0, false, true, 0, 0};
    using MidiFunction::MidiFunction;
};

// Play a midi start song event (0xFA).
class MidiStartSong final : public MidiFunction<MidiStartSong>
{
  public:
    static constexpr MidiKind KIND{0xFA, MidiKind::NO_DATA, "", 0, false, "", 0, false, true, 0, 0};
    using MidiFunction::MidiFunction;
};

// Play a midi continue song event (0xFB).
class MidiContinueSong final : public MidiFunction<MidiContinueSong>
{
  public:
    static constexpr MidiKind KIND{0xFB, MidiKind::NO_DATA, "", 0, false, "", 0, false, true, 0, 0};
    using MidiFunction::MidiFunction;
};

// Play a midi stop song event (0xFC).
class MidiStopSong final : public MidiFunction<MidiStopSong>
{
  public:
    static constexpr MidiKind KIND{0xFC, MidiKind::NO_DATA, "", 0, false, "", 0, false, true, 0, 0};
    using MidiFunction::MidiFunction;
};

// Play a midi active sensing event (0xFE).
class MidiActiveSensing final : public MidiFunction<MidiActiveSensing>
{
  public:
    static constexpr MidiKind KIND{0xFE, MidiKind::NO_DATA, "", 0, false, "", 0, false, true, 0, 0};
    using MidiFunction::MidiFunction;
};

// Play a midi system reset event (0xFF).
class MidiSystemReset final : public MidiFunction<MidiSystemReset>
{
  public:
    static constexpr MidiKind KIND{0xFF, MidiKind::NO_DATA, "", 0, false, "", 0, false, true, 0, 0};
    using MidiFunction::MidiFunction;
};

// Play a midi end of sysex event (0xF7).
class MidiEndOfSysEx final : public MidiFunction<MidiEndOfSysEx>
{
  public:
    static constexpr MidiKind KIND{0xF7, MidiKind::NO_DATA, "", 0, false, "", 0, false, true, 0, 0};
    using MidiFunction::MidiFunction;
};

}  // namespace Backend::FunctionManagement::Functions
