/*
 * Packs a played message and its output port into the 32-bit wParam of a thread message, its time
 * into lParam, and unpacks them again on the recorder thread.
 */
#include "backend/recorder/RetroRecordEvent.h"

namespace Backend::Recorder
{
using Backend::MidiEngine::MidiMessage;

RetroRecordEvent::RetroRecordEvent(uint64_t wParam, int64_t lParam)
    : output(static_cast<char>((wParam >> 24) & 0xFF))
    , time(static_cast<uint32_t>(lParam))
{
    const unsigned status = static_cast<unsigned>(wParam & 0xFF);
    // A system status is the whole byte; a channel status carries the channel in its low nibble.
    const bool system = status >= MidiMessage::SYSTEM_EXCLUSIVE;
    message.setMessageType(static_cast<MidiMessage::MessageType>(system ? status : status & 0xF0));
    message.setChannel(static_cast<char>(system ? 0 : status & 0x0F));
    // Example: wParam 0x05403C93 gives status 0x93 (type 0x90, channel 3), D1 0x3C, D2 0x40 and
    // output 5.
    message.setD1(static_cast<char>((wParam >> 8) & 0xFF));
    message.setD2(static_cast<char>((wParam >> 16) & 0xFF));
}

uint64_t RetroRecordEvent::getWparam() const
{
    // Each byte goes through unsigned char, so a char above 127 cannot sign-extend over the higher
    // fields.
    return static_cast<uint64_t>(message.getStatusWithChannel()) |
           static_cast<uint64_t>(static_cast<unsigned char>(message.getD1())) << 8 |
           static_cast<uint64_t>(static_cast<unsigned char>(message.getD2())) << 16 |
           static_cast<uint64_t>(static_cast<unsigned char>(output)) << 24;
}
}  // namespace Backend::Recorder
