/*
 * Declares the abstract settings interface for translation kinds that send a MIDI message,
 * together with a visitor. The visitor has one pure overload for each of the eighteen kinds
 * declared below. A caller holding only a MidiSettingsType can therefore reach the concrete kind
 * through accept without casting. The data-byte settings are MidiTranslationValue, so each byte
 * can be copied from the incoming message, offset from it or fixed.
 */
#pragma once

#include "midiinput/model/ChannelTranslation.h"
#include "midiinput/model/MidiTranslationValue.h"

namespace Backend::MidiInput::TranslationManagement
{
namespace Translations
{
class MidiActiveSensing;
class MidiBusSelect;
class MidiChannelPressure;
class MidiContinueSong;
class MidiControllerChange;
class MidiKeyPressure;
class MidiNoteOff;
class MidiNoteOn;
class MidiPitchBend;
class MidiProgramChange;
class MidiSongPosition;
class MidiSongSelect;
class MidiStartSong;
class MidiStopSong;
class MidiSystemReset;
class MidiTimingTick;
class MidiTuneRequest;
class Unchanged;
}  // namespace Translations

// The settings of the kinds that play a MIDI message: zone and output (255: none, the incoming output), the
// channel rule and where the two data bytes come from.
class MidiSettingsType
{
  public:
    // Each overload takes a concrete kind by non-const reference, so a visitor may change that
    // kind's settings.
    class Visitor
    {
      public:
        virtual void visit(Translations::MidiTuneRequest& translation) = 0;
        virtual void visit(Translations::MidiTimingTick& translation) = 0;
        virtual void visit(Translations::MidiSystemReset& translation) = 0;
        virtual void visit(Translations::MidiStopSong& translation) = 0;
        virtual void visit(Translations::MidiStartSong& translation) = 0;
        virtual void visit(Translations::MidiSongSelect& translation) = 0;
        virtual void visit(Translations::MidiSongPosition& translation) = 0;
        virtual void visit(Translations::MidiProgramChange& translation) = 0;
        virtual void visit(Translations::MidiPitchBend& translation) = 0;
        virtual void visit(Translations::MidiNoteOn& translation) = 0;
        virtual void visit(Translations::MidiNoteOff& translation) = 0;
        virtual void visit(Translations::MidiKeyPressure& translation) = 0;
        virtual void visit(Translations::MidiControllerChange& translation) = 0;
        virtual void visit(Translations::MidiContinueSong& translation) = 0;
        virtual void visit(Translations::MidiChannelPressure& translation) = 0;
        virtual void visit(Translations::MidiBusSelect& translation) = 0;
        virtual void visit(Translations::MidiActiveSensing& translation) = 0;
        virtual void visit(Translations::Unchanged& translation) = 0;

      protected:
        // Protected and non-virtual, so a visitor cannot be deleted through this base; only
        // derived classes construct or copy it.
        Visitor() = default;
        Visitor(const Visitor&) = default;
        Visitor& operator=(const Visitor&) = default;
        ~Visitor() = default;
    };

    virtual void accept(Visitor& visitor) = 0;
    virtual unsigned char getZone() const = 0;
    virtual void setZone(unsigned char zoneId) = 0;
    virtual unsigned char getOutput() const = 0;
    virtual void setOutput(unsigned char outputPort) = 0;
    virtual ChannelTranslation getChannel() const = 0;
    virtual void setChannel(const ChannelTranslation& channelRule) = 0;
    // Getters return copies; a change only takes effect when it is passed back through the
    // matching setter.
    virtual MidiTranslationValue getD1() const = 0;
    virtual void setD1(const MidiTranslationValue& value) = 0;
    virtual MidiTranslationValue getD2() const = 0;
    virtual void setD2(const MidiTranslationValue& value) = 0;

  protected:
    // The destructor is protected and non-virtual, so a settings object is never deleted through
    // this interface; it is owned and destroyed as its concrete kind.
    MidiSettingsType() = default;
    MidiSettingsType(const MidiSettingsType&) = default;
    MidiSettingsType& operator=(const MidiSettingsType&) = default;
    ~MidiSettingsType() = default;
};

}  // namespace Backend::MidiInput::TranslationManagement
