/*
 * Checks that a recorded event survives being packed into the two message parameters. Each case
 * builds an event from a message, an output and a time, then rebuilds a second event from only
 * that event's wparam and lparam. The rebuilt message, channel, output and time must match. The
 * test also requires the wparam to fit in 32 bits, and the time to survive an lparam cut down to
 * 32 bits.
 */
#include "backend/recorder/RetroRecordEvent.h"

#include <gtest/gtest.h>

namespace RetroRecordEventTest
{
using Backend::MidiEngine::MidiMessage;

TEST(RetroRecordEventTest, TheEventTravelsPackedInTheTwoParameters)
{
    struct Case
    {
        const char* name;
        MidiMessage message;
        char output;
        uint32_t time;
        MidiMessage expected;
    };
    // The channel is set to 16 after construction; the last case expects it to arrive as channel
    // 0.
    MidiMessage channel16(MidiMessage::NOTE_ON, 60, 100, 0);
    channel16.setChannel(16);
    const Case cases[] = {
        {"note on, channel 15", MidiMessage(MidiMessage::NOTE_ON, 60, 100, 15), 1, 1000,
         MidiMessage(MidiMessage::NOTE_ON, 60, 100, 15)},
        {"bytes above 127 and the highest output and time", MidiMessage(MidiMessage::PITCH_BEND, -1, -128, 3),
         static_cast<char>(255), 0xFFFFFFFFu, MidiMessage(MidiMessage::PITCH_BEND, -1, -128, 3)},
        {"a system message keeps its whole status", MidiMessage(MidiMessage::SONG_POSITION, 5, 6, 0), 0, 0,
         MidiMessage(MidiMessage::SONG_POSITION, 5, 6, 0)},
        {"system reset", MidiMessage(MidiMessage::SYSTEM_RESET), 127, 7,
         MidiMessage(MidiMessage::SYSTEM_RESET)},
        {"a channel above 15 goes out as channel 0", channel16, 2, 5,
         MidiMessage(MidiMessage::NOTE_ON, 60, 100, 0)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Backend::Recorder::RetroRecordEvent sent(c.message, c.output, c.time);
        // Only the two packed values reach the receiver, so every field must be rebuilt from them.
        const Backend::Recorder::RetroRecordEvent received(sent.getWparam(), sent.getLparam());
        EXPECT_EQ(c.expected, received.message);
        EXPECT_EQ(c.expected.getChannel(), received.message.getChannel());
        EXPECT_EQ(c.output, received.output);
        EXPECT_EQ(c.time, received.time);
        // A 32-bit build carries only the low 32 bits of each parameter.
        EXPECT_EQ(sent.getWparam() & 0xFFFFFFFFu, sent.getWparam());
        // The time must come back even from a truncated lparam, up to 0xFFFFFFFF in the second
        // case.
        const Backend::Recorder::RetroRecordEvent narrow(sent.getWparam(),
                                                         static_cast<int32_t>(sent.getLparam()));
        EXPECT_EQ(c.time, narrow.time);
    }
}
}  // namespace RetroRecordEventTest
