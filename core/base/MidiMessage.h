#pragma once

#include "base/Note.h"
#include "base/XmlItem.h"

#include <cstdint>
#include <iosfwd>
#include <string>

namespace Backend::MidiEngine
{

// One MIDI channel or system message. A system exclusive message is only its status and two data bytes.
class MidiMessage final : public XmlItem
{
  public:
    // The status byte: high nibble only for channel messages, the whole byte for system messages.
    enum MessageType : int32_t
    {
        EMPTY = 0,
        NOTE_OFF = 0x80,
        NOTE_ON = 0x90,
        KEY_PRESSURE = 0xA0,
        CONTROLLER_CHANGE = 0xB0,
        PROGRAM_CHANGE = 0xC0,
        CHANNEL_PRESSURE = 0xD0,
        PITCH_BEND = 0xE0,
        SYSTEM_EXCLUSIVE = 0xF0,
        SONG_POSITION = 0xF2,
        SONG_SELECT = 0xF3,
        UNOFFICIAL_BUS_SELECT = 0xF5,
        TUNE_REQUEST = 0xF6,
        END_OF_SYSEX = 0xF7,
        TIMING_TICK = 0xF8,
        START_SONG = 0xFA,
        CONTINUE_SONG = 0xFB,
        STOP_SONG = 0xFC,
        ACTIVE_SENSING = 0xFE,
        SYSTEM_RESET = 0xFF,
    };

    MidiMessage() = default;
    explicit MidiMessage(MessageType messageType);
    MidiMessage(MessageType messageType, char data1);
    // The channel is clamped into 0..15.
    MidiMessage(MessageType messageType, char data1, char data2, char channelNumber);
    // Inverse of getWparam; the channel is taken as it is.
    explicit MidiMessage(uint64_t word);
    explicit MidiMessage(const std::string& text);
    // A note 0..127 gives its Note On; no note gives the empty message.
    explicit MidiMessage(Note note);

    // Unlike the constructor, takes any note value.
    MidiMessage& operator=(Note note);

    MessageType getMessageType() const { return type; }
    MessageType getStatus() const { return type; }
    void setMessageType(MessageType messageType) { type = messageType; }
    char getD1() const { return d1; }
    void setD1(char data1) { d1 = data1; }
    char getD2() const { return d2; }
    void setD2(char data2) { d2 = data2; }
    char getChannel() const { return channel; }
    void setChannel(char channelNumber) { channel = channelNumber; }
    void setToNoteOn() { type = NOTE_ON; }
    void setToNoteOff() { type = NOTE_OFF; }
    // The status byte as it goes on the wire: the channel is left out of system messages and when above 15.
    unsigned char getStatusWithChannel() const;

    bool isNote() const { return type == NOTE_OFF || type == NOTE_ON; }
    bool isNoteOn() const { return type == NOTE_ON; }
    bool isNoteOff() const { return type == NOTE_OFF; }
    bool isControllerChange() const { return type == CONTROLLER_CHANGE; }
    bool isProgramChange() const { return type == PROGRAM_CHANGE; }
    bool isChannelPressure() const { return type == CHANNEL_PRESSURE; }
    bool isPitchBend() const { return type == PITCH_BEND; }
    bool isSongPosition() const { return type == SONG_POSITION; }
    bool isSongSelect() const { return type == SONG_SELECT; }
    bool isUnofficialBusSelect() const { return type == UNOFFICIAL_BUS_SELECT; }
    bool isTimingTick() const { return type == TIMING_TICK; }
    bool isSystemReset() const { return type == SYSTEM_RESET; }
    // 0xF0 and above: no channel; the low nibble of the status is part of the type.
    bool isSystemMessage() const { return type >= SYSTEM_EXCLUSIVE; }
    bool isBankMsb() const { return isControllerChange() && d1 == 0; }
    bool isBankLsb() const { return isControllerChange() && d1 == 32; }
    bool isAllSoundOff() const { return isControllerChange() && d1 == 120; }
    bool hasParameters() const;
    bool isValid() const;

    bool operator==(const MidiMessage& other) const;
    bool operator!=(const MidiMessage& other) const { return !(*this == other); }
    // Orders by type and d1 only, so <= and >= disagree on messages that differ in d2 or channel.
    bool operator<(const MidiMessage& other) const;
    bool operator<=(const MidiMessage& other) const { return *this < other || *this == other; }
    bool operator>=(const MidiMessage& other) const { return !(*this < other); }

    const std::string& getEventName() const { return getEventNameStatic(type); }
    static const std::string& getEventNameStatic(MessageType messageType);
    std::string getEventNameWithCcAndNoteDetail() const;
    std::string toXmlString() const override;

    uint64_t getWparam() const;
    // The winmm short-message word.
    uint32_t getMidiOutShortMsg() const;
    // Number of data bytes.
    int getMessageSize() const;
    // Writes status and data bytes of one MIDI file event (no delta time); returns the number of bytes.
    int writeBytes(std::ofstream& out) const;
    int writeBytes(std::ostream& out) const;

  private:
    static MessageType fixStatus(MessageType messageType);

    MessageType type = EMPTY;
    char d1 = 0;
    char d2 = 0;
    char channel = 0;
};

}  // namespace Backend::MidiEngine
