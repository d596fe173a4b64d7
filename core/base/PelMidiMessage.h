#pragma once

#include "base/Cell.h"
#include "base/MidiMessage.h"

#include <cstdint>
#include <string>

namespace Backend::MidiEngine
{

// A MIDI message with the routing the engine needs. Between threads it travels packed in the two
// parameters of a window message (getWparam, getLparam) unless needsHeapCopy says otherwise.
class PelMidiMessage
{
  public:
    enum MidiEngineMessageType : int32_t
    {
        MIDI_MESSAGE = 0,
        PEL_RESET = 1,
        PEL_HARD_RESET = 2,
    };

    // 255 as a byte: no zone, the default output, not from a MIDI input; a channel below 0 means the default
    // channel.
    static constexpr char DEFAULT_ZONE = -1;
    static constexpr char DEFAULT_OUTPUT = -1;
    static constexpr char DEFAULT_INPUT = -1;
    static constexpr char DEFAULT_CHANNEL = -1;

    PelMidiMessage() = default;
    // The channel is clamped into 0..15.
    PelMidiMessage(MidiMessage::MessageType type, char d1, char d2, char channel, char outputPort,
                   char zoneId, char inputPort, int32_t tick);
    PelMidiMessage(uint64_t wParam, int64_t lParam);
    // The message part of the packed form only.
    explicit PelMidiMessage(uint64_t wParam);
    // The channel replaces the message's own and is not clamped.
    PelMidiMessage(const MidiMessage& midiMessage, char outputPort, char channel, char zoneId,
                   const Cell& control);
    virtual ~PelMidiMessage() = default;

    PelMidiMessage(const PelMidiMessage&) = default;
    PelMidiMessage& operator=(const PelMidiMessage&) = default;

    static PelMidiMessage createAllSoundOffCC(char outputPort, char channel);
    static PelMidiMessage createAllControllersOffCC(char outputPort, char channel);
    static PelMidiMessage createSystemReset(char outputPort);
    static PelMidiMessage createPelReset();
    static PelMidiMessage createPelHardReset();

    char getZone() const { return zone; }
    void setZone(char zoneId) { zone = zoneId; }
    char getOutput() const { return output; }
    void setOutput(char outputPort) { output = outputPort; }
    char getInput() const { return input; }
    bool isDefaultChannel() const { return defaultChannel; }
    void setDefaultChannel(bool isDefault) { defaultChannel = isDefault; }
    char getChannel() const { return message.getChannel(); }
    // Below 0 selects the default channel; any other value is stored as it is.
    void setChannel(char channel);
    MidiMessage getMidiMessage() const { return message; }
    void setMidiMessage(const MidiMessage& midiMessage) { message = midiMessage; }
    Cell getFromControl() const { return fromControl; }
    int32_t getPpq() const { return ppq; }
    void setPpq(int32_t tick) { ppq = tick; }

    MidiMessage::MessageType getStatus() const { return message.getStatus(); }
    MidiMessage::MessageType getMessageType() const { return message.getMessageType(); }
    void setStatus(MidiMessage::MessageType type) { message.setMessageType(type); }
    unsigned char getStatusWithChannel() const { return message.getStatusWithChannel(); }
    char getD1() const { return message.getD1(); }
    void setD1(char d1) { message.setD1(d1); }
    char getD2() const { return message.getD2(); }
    void setD2(char d2) { message.setD2(d2); }
    void setToNoteOn() { message.setToNoteOn(); }
    void setToNoteOff() { message.setToNoteOff(); }
    const std::string& getEventName() const { return message.getEventName(); }
    bool hasParameters() const { return message.hasParameters(); }
    uint32_t getMidiOutShortMsg() const { return message.getMidiOutShortMsg(); }

    bool isNote() const { return message.isNote(); }
    bool isNoteOn() const { return message.isNoteOn(); }
    bool isNoteOff() const { return message.isNoteOff(); }
    bool isControllerChange() const { return message.isControllerChange(); }
    bool isProgramChange() const { return message.isProgramChange(); }
    bool isChannelPressure() const { return message.isChannelPressure(); }
    bool isPitchBend() const { return message.isPitchBend(); }
    bool isSongSelect() const { return message.isSongSelect(); }
    bool isUnofficialBusSelect() const { return message.isUnofficialBusSelect(); }
    bool isTimingTick() const { return message.isTimingTick(); }

    bool isDefaultOutput() const { return output == DEFAULT_OUTPUT; }
    bool isPelReset() const { return engineMessageType == PEL_RESET; }
    bool isPelHardReset() const { return engineMessageType == PEL_HARD_RESET; }
    bool isTimedEvent() const { return ppq >= 0; }

    uint64_t getWparam() const { return message.getWparam(); }
    int64_t getLparam() const;
    // The packed form has no room for the cell and the tick: a message carrying either must be posted as a
    // copy.
    bool needsHeapCopy() const;

  private:
    explicit PelMidiMessage(MidiEngineMessageType marker);
    static PelMidiMessage createControllerOff(char controller, char outputPort, char channel);

    char zone = DEFAULT_ZONE;
    char output = DEFAULT_OUTPUT;
    char input = DEFAULT_INPUT;
    bool defaultChannel = true;
    MidiMessage message;
    Cell fromControl;
    MidiEngineMessageType engineMessageType = MIDI_MESSAGE;
    int32_t ppq = -1;
};

}  // namespace Backend::MidiEngine
