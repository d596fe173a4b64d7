/*
 * Builds routed MIDI messages and packs their routing into the lParam of a window message, one
 * byte each for output, default-channel flag, input and zone. The message itself rides in the
 * wParam through MidiMessage, so a message can cross threads without allocation.
 */
#include "base/PelMidiMessage.h"

namespace Backend::MidiEngine
{
namespace
{
char lparamByte(int64_t lParam, int position)
{
    return static_cast<char>((static_cast<uint64_t>(lParam) >> (8 * position)) & 0xFF);
}

// Goes through unsigned char so a negative char such as -1 lands as 0xFF in its own byte instead
// of sign-extending over the bytes above it.
int64_t toLparamByte(char value, int position)
{
    return static_cast<int64_t>(static_cast<unsigned char>(value)) << (8 * position);
}
}  // namespace

PelMidiMessage::PelMidiMessage(MidiMessage::MessageType type, char d1, char d2, char channel, char outputPort,
                               char zoneId, char inputPort, int32_t tick)
    : zone(zoneId)
    , output(outputPort)
    , input(inputPort)
    , defaultChannel(channel < 0)
    , message(type, d1, d2, channel)
    , ppq(tick)
{
}

// Restores only what getWparam and getLparam carry; the tick and control cell keep their defaults,
// which is why needsHeapCopy exists.
PelMidiMessage::PelMidiMessage(uint64_t wParam, int64_t lParam)
    : zone(lparamByte(lParam, 3))
    , output(lparamByte(lParam, 0))
    , input(lparamByte(lParam, 2))
    , defaultChannel(lparamByte(lParam, 1) != 0)
    , message(wParam)
{
}

PelMidiMessage::PelMidiMessage(uint64_t wParam)
    : message(wParam)
{
}

PelMidiMessage::PelMidiMessage(const MidiMessage& midiMessage, char outputPort, char channel, char zoneId,
                               const Cell& control)
    : zone(zoneId)
    , output(outputPort)
    , message(midiMessage)
    , fromControl(control)
{
    setChannel(channel);
}

PelMidiMessage::PelMidiMessage(MidiEngineMessageType marker)
    : engineMessageType(marker)
{
}

PelMidiMessage PelMidiMessage::createControllerOff(char controller, char outputPort, char channel)
{
    // The tick -1 makes these controller messages untimed.
    return PelMidiMessage(MidiMessage::CONTROLLER_CHANGE, controller, 0, channel, outputPort, DEFAULT_ZONE,
                          DEFAULT_INPUT, -1);
}

PelMidiMessage PelMidiMessage::createAllSoundOffCC(char outputPort, char channel)
{
    return createControllerOff(120, outputPort, channel);
}

PelMidiMessage PelMidiMessage::createAllControllersOffCC(char outputPort, char channel)
{
    return createControllerOff(121, outputPort, channel);
}

PelMidiMessage PelMidiMessage::createSystemReset(char outputPort)
{
    return PelMidiMessage(MidiMessage::SYSTEM_RESET, 0, 0, 0, outputPort, DEFAULT_ZONE, DEFAULT_INPUT, -1);
}

PelMidiMessage PelMidiMessage::createPelReset()
{
    return PelMidiMessage(PEL_RESET);
}

PelMidiMessage PelMidiMessage::createPelHardReset()
{
    return PelMidiMessage(PEL_HARD_RESET);
}

void PelMidiMessage::setChannel(char channel)
{
    defaultChannel = channel < 0;
    // A default channel still leaves 0 in the message, so getChannel returns 0 until a real
    // channel is set.
    message.setChannel(defaultChannel ? 0 : channel);
}

int64_t PelMidiMessage::getLparam() const
{
    // Output 2, default channel, input -1 and zone 5 pack to 0x05FF0102.
    return toLparamByte(output, 0) | toLparamByte(defaultChannel ? 1 : 0, 1) | toLparamByte(input, 2) |
           toLparamByte(zone, 3);
}

bool PelMidiMessage::needsHeapCopy() const
{
    // Unsigned so that the -1 of "no cell" is out of range too.
    const bool hasCell =
        static_cast<unsigned>(fromControl.x) <= 15 && static_cast<unsigned>(fromControl.y) <= 15;
    // A cell at 3,16 counts as no cell, yet such a message still needs a copy if its tick is 0 or
    // more.
    return hasCell || isTimedEvent();
}

}  // namespace Backend::MidiEngine
