/*
 * Packs a rule's input, channel, message type and, for notes and controllers only, first data byte
 * into one int key.
 */
#include "midiinput/model/MidiEvent.h"

#include <cstdint>

namespace Backend::MidiInput
{

int MidiEvent::getKey() const
{
    const uint32_t type = static_cast<uint32_t>(message.getMessageType()) & 0xFF;
    const bool keyedByD1 = message.isNote() || message.isControllerChange();
    const uint32_t d1 = keyedByD1 ? static_cast<unsigned char>(message.getD1()) : 0;
    // Input 1, channel 2, type 0x90 and D1 60 give 0x0102903C; ANY_INPUT puts 0xFF in the top
    // byte, so the int comes out negative.
    const uint32_t key = static_cast<uint32_t>(static_cast<unsigned char>(input)) << 24 |
                         static_cast<uint32_t>(static_cast<unsigned char>(channel)) << 16 | type << 8 | d1;
    return static_cast<int>(key);
}

}  // namespace Backend::MidiInput
