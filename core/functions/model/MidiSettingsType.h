#pragma once

#include "functions/model/FunctionSettingsType.h"

namespace Backend::FunctionManagement
{
namespace Functions
{
class MidiActiveSensing;
class MidiBusSelect;
class MidiChannelPressure;
class MidiContinueSong;
class MidiControllerChange;
class MidiEndOfSysEx;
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
}  // namespace Functions

// The settings of the 18 MIDI message kinds: data values, channel, output and zone.
class MidiSettingsType : public FunctionSettingsType
{
  public:
    // One operation per kind of this settings type.
    class Visitor
    {
      public:
        virtual void visit(Functions::MidiTuneRequest& function) = 0;
        virtual void visit(Functions::MidiTimingTick& function) = 0;
        virtual void visit(Functions::MidiSystemReset& function) = 0;
        virtual void visit(Functions::MidiStopSong& function) = 0;
        virtual void visit(Functions::MidiStartSong& function) = 0;
        virtual void visit(Functions::MidiSongSelect& function) = 0;
        virtual void visit(Functions::MidiSongPosition& function) = 0;
        virtual void visit(Functions::MidiProgramChange& function) = 0;
        virtual void visit(Functions::MidiPitchBend& function) = 0;
        virtual void visit(Functions::MidiNoteOn& function) = 0;
        virtual void visit(Functions::MidiNoteOff& function) = 0;
        virtual void visit(Functions::MidiKeyPressure& function) = 0;
        virtual void visit(Functions::MidiEndOfSysEx& function) = 0;
        virtual void visit(Functions::MidiControllerChange& function) = 0;
        virtual void visit(Functions::MidiContinueSong& function) = 0;
        virtual void visit(Functions::MidiChannelPressure& function) = 0;
        virtual void visit(Functions::MidiBusSelect& function) = 0;
        virtual void visit(Functions::MidiActiveSensing& function) = 0;

      protected:
        Visitor() = default;
        Visitor(const Visitor&) = default;
        Visitor& operator=(const Visitor&) = default;
        ~Visitor() = default;
    };

    using FunctionSettingsType::accept;
    virtual void accept(Visitor& visitor) = 0;
    // The status byte without channel.
    virtual int getMessageType() const = 0;
    // -1: no zone.
    virtual char getZone() const = 0;
    virtual void setZone(char zone) = 0;
    // -1: the default output.
    virtual char getOutput() const = 0;
    virtual void setOutput(char output) = 0;
    // -1: the default channel; kinds without a channel answer -1 and ignore the setter.
    virtual char getChannel() const = 0;
    virtual void setChannel(char channel) = 0;
    // Kinds without the value answer 0 and ignore the setter; values are limited to MIDI data values.
    virtual int getD1() const = 0;
    virtual void setD1(int value) = 0;
    virtual char getD2() const = 0;
    virtual void setD2(char value) = 0;

  protected:
    MidiSettingsType() = default;
    MidiSettingsType(const MidiSettingsType&) = default;
    MidiSettingsType& operator=(const MidiSettingsType&) = default;
    ~MidiSettingsType() = default;
};

}  // namespace Backend::FunctionManagement
