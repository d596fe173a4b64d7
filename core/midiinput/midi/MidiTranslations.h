#pragma once

#include "base/XmlElement.h"
#include "base/XmlWriter.h"
#include "midiinput/midi/MidiTranslationRules.h"
#include "midiinput/model/MidiSettingsType.h"
#include "midiinput/model/TranslationKind.h"

#include <ostream>
#include <string>

namespace Backend::MidiInput::TranslationManagement::Translations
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
    MidiTranslation(PelIF* core, const XmlElement& element)
        : Base(core)
        , zone(static_cast<unsigned char>(element.getIntAttribute("zone", -1)))
        , output(static_cast<unsigned char>(element.getIntAttribute("output", -1)))
        , channel(element.getAttribute("channel"))
        , d1(element.getAttribute("d1"))
        , d2(element.getAttribute("d2"))
    {
    }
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
        if (this->pel)
            Kind::RULES.play(*this->pel, input, zone, output, channel, d1, d2);
    }
    Zones::Zone getTargetZone(const MidiEvent& event) const override
    {
        return Kind::RULES.targetZone(event, zone, d1);
    }
    void writeXml(std::ostream& out, int indent) const override
    {
        this->writeKindElement(out, indent,
                               MidiTranslationRules::xmlAttributes(zone, output, channel, d1, d2));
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
    unsigned char zone = 255;
    unsigned char output = 255;
    ChannelTranslation channel;
    MidiTranslationValue d1{MidiTranslationValue::USE_D1, RelativeFixedValue()};
    MidiTranslationValue d2{MidiTranslationValue::USE_D2, RelativeFixedValue()};
};

// Do not change midi event type.
class Unchanged final : public MidiTranslation<Unchanged>
{
  public:
    static constexpr MidiTranslationRules RULES{0x00, MidiTranslationRules::NOTE_ON_EVENTS};
    using MidiTranslation::MidiTranslation;
    bool isDefault() const override;
};

// Change midi event type to note on (0x9c).
class MidiNoteOn final : public MidiTranslation<MidiNoteOn>
{
  public:
    static constexpr MidiTranslationRules RULES{0x90, MidiTranslationRules::ALWAYS};
    using MidiTranslation::MidiTranslation;
};

// Change midi event type to note off (0x8c).
class MidiNoteOff final : public MidiTranslation<MidiNoteOff>
{
  public:
    static constexpr MidiTranslationRules RULES{0x80, MidiTranslationRules::NEVER};
    using MidiTranslation::MidiTranslation;
};

// Change midi event type to key pressure (0xAc).
class MidiKeyPressure final : public MidiTranslation<MidiKeyPressure>
{
  public:
    static constexpr MidiTranslationRules RULES{0xA0, MidiTranslationRules::NEVER};
    using MidiTranslation::MidiTranslation;
};

// Change midi event type to controller change (0xBc).
class MidiControllerChange final : public MidiTranslation<MidiControllerChange>
{
  public:
    static constexpr MidiTranslationRules RULES{0xB0, MidiTranslationRules::NEVER};
    using MidiTranslation::MidiTranslation;
};

// Change midi event type to program change (0xCc).
class MidiProgramChange final : public MidiTranslation<MidiProgramChange>
{
  public:
    static constexpr MidiTranslationRules RULES{0xC0, MidiTranslationRules::NEVER};
    using MidiTranslation::MidiTranslation;
};

// Change midi event type to channel pressure (0xDc).
class MidiChannelPressure final : public MidiTranslation<MidiChannelPressure>
{
  public:
    static constexpr MidiTranslationRules RULES{0xD0, MidiTranslationRules::NEVER};
    using MidiTranslation::MidiTranslation;
};

// Change midi event type to pitch bend (0xEc).
class MidiPitchBend final : public MidiTranslation<MidiPitchBend>
{
  public:
    static constexpr MidiTranslationRules RULES{0xE0, MidiTranslationRules::NEVER};
    using MidiTranslation::MidiTranslation;
};

// Change midi event type to song position (0xF2).
class MidiSongPosition final : public MidiTranslation<MidiSongPosition>
{
  public:
    static constexpr MidiTranslationRules RULES{0xF2, MidiTranslationRules::NEVER};
    using MidiTranslation::MidiTranslation;
};

// Change midi event type to song select (0xF3).
class MidiSongSelect final : public MidiTranslation<MidiSongSelect>
{
  public:
    static constexpr MidiTranslationRules RULES{0xF3, MidiTranslationRules::NEVER};
    using MidiTranslation::MidiTranslation;
};

// Change midi event type to bus select (0xF5).
class MidiBusSelect final : public MidiTranslation<MidiBusSelect>
{
  public:
    static constexpr MidiTranslationRules RULES{0xF5, MidiTranslationRules::NEVER};
    using MidiTranslation::MidiTranslation;
};

// Change midi event type to tune request (0xF6).
class MidiTuneRequest final : public MidiTranslation<MidiTuneRequest>
{
  public:
    static constexpr MidiTranslationRules RULES{0xF6, MidiTranslationRules::NEVER};
    using MidiTranslation::MidiTranslation;
};

// Change midi event type to timing tick (0xF8).
class MidiTimingTick final : public MidiTranslation<MidiTimingTick>
{
  public:
    static constexpr MidiTranslationRules RULES{0xF8, MidiTranslationRules::NEVER};
    using MidiTranslation::MidiTranslation;
};

// Change midi event type to start song (0xFA).
class MidiStartSong final : public MidiTranslation<MidiStartSong>
{
  public:
    static constexpr MidiTranslationRules RULES{0xFA, MidiTranslationRules::NEVER};
    using MidiTranslation::MidiTranslation;
};

// Change midi event type to continue song (0xFB).
class MidiContinueSong final : public MidiTranslation<MidiContinueSong>
{
  public:
    static constexpr MidiTranslationRules RULES{0xFB, MidiTranslationRules::NEVER};
    using MidiTranslation::MidiTranslation;
};

// Change midi event type to stop song (0xFC).
class MidiStopSong final : public MidiTranslation<MidiStopSong>
{
  public:
    static constexpr MidiTranslationRules RULES{0xFC, MidiTranslationRules::NEVER};
    using MidiTranslation::MidiTranslation;
};

// Change midi event type to active sensing (0xFE).
class MidiActiveSensing final : public MidiTranslation<MidiActiveSensing>
{
  public:
    static constexpr MidiTranslationRules RULES{0xFE, MidiTranslationRules::NEVER};
    using MidiTranslation::MidiTranslation;
};

// Change midi event type to system reset (0xFF).
class MidiSystemReset final : public MidiTranslation<MidiSystemReset>
{
  public:
    static constexpr MidiTranslationRules RULES{0xFF, MidiTranslationRules::NEVER};
    using MidiTranslation::MidiTranslation;
};

}  // namespace Backend::MidiInput::TranslationManagement::Translations
