/*
 * Checks how a MIDI event packs its rule key and what follows from it: equality, hashing and
 * ordering all go by that key, so data the key leaves out never tells two events apart. The text
 * form and the default event are checked against the same key.
 */
#include "midiinput/model/MidiEvent.h"

#include <gtest/gtest.h>

namespace MidiEventTest
{
using Backend::MidiEngine::MidiMessage;
using Backend::MidiInput::MidiEvent;

namespace
{
// Builds an event from plain ints; -1 for input or channel is the value these tests read as any
// input or any channel.
MidiEvent eventOf(int input, int channel, MidiMessage::MessageType type, int d1, int d2 = 0)
{
    return MidiEvent(static_cast<char>(input), static_cast<char>(channel),
                     MidiMessage(type, static_cast<char>(d1), static_cast<char>(d2), 0));
}

TEST(MidiEventTest, KeyHoldsInputChannelTypeAndNoteOrController)
{
    // Worked key: input 1 gives 0x01 in the top byte, channel 2 gives 0x02, note on gives 0x90 and
    // note 0x40 the low byte; velocity 100 does not appear.
    EXPECT_EQ(0x01029040, eventOf(1, 2, MidiMessage::NOTE_ON, 0x40, 100).getKey());
    EXPECT_EQ(0x0F0F8000 | 127, eventOf(15, 15, MidiMessage::NOTE_OFF, 127).getKey());
    // Input and channel -1 fill the top two bytes with 0xFF, so the key is negative and the
    // unsigned literal needs the cast to compare.
    EXPECT_EQ(static_cast<int>(0xFFFFB007), eventOf(-1, -1, MidiMessage::CONTROLLER_CHANGE, 7, 99).getKey());
    // Data byte 1 keys notes and controllers only.
    EXPECT_EQ(0x0003C000, eventOf(0, 3, MidiMessage::PROGRAM_CHANGE, 42).getKey());
    EXPECT_EQ(0x0003E000, eventOf(0, 3, MidiMessage::PITCH_BEND, 5, 64).getKey());
    EXPECT_EQ(0x0003A000, eventOf(0, 3, MidiMessage::KEY_PRESSURE, 60, 64).getKey());
}

TEST(MidiEventTest, SameRuleKeyIgnoresTheSecondDataByteAndProgramNumbers)
{
    EXPECT_EQ(eventOf(0, 0, MidiMessage::CONTROLLER_CHANGE, 7, 0),
              eventOf(0, 0, MidiMessage::CONTROLLER_CHANGE, 7, 127));
    // Program numbers 1 and 100 give one key, so the two events compare equal.
    EXPECT_EQ(eventOf(0, 0, MidiMessage::PROGRAM_CHANGE, 1), eventOf(0, 0, MidiMessage::PROGRAM_CHANGE, 100));
    EXPECT_NE(eventOf(0, 0, MidiMessage::NOTE_ON, 60), eventOf(0, 0, MidiMessage::NOTE_ON, 61));
    EXPECT_NE(eventOf(0, 0, MidiMessage::NOTE_ON, 60), eventOf(0, 0, MidiMessage::NOTE_OFF, 60));
    EXPECT_NE(eventOf(0, 0, MidiMessage::NOTE_ON, 60), eventOf(-1, 0, MidiMessage::NOTE_ON, 60));
    EXPECT_NE(eventOf(0, 0, MidiMessage::NOTE_ON, 60), eventOf(0, -1, MidiMessage::NOTE_ON, 60));
    // The hash follows the key too: velocities 9 and 10 hash alike.
    EXPECT_EQ(MidiEvent::Hash()(eventOf(2, 1, MidiMessage::NOTE_ON, 1, 9)),
              MidiEvent::Hash()(eventOf(2, 1, MidiMessage::NOTE_ON, 1, 10)));
}

TEST(MidiEventTest, OrderIsBySignedKey)
{
    // Any input (0xFF in the top byte) is a negative key and sorts first.
    EXPECT_LT(eventOf(-1, 0, MidiMessage::NOTE_ON, 60), eventOf(0, 0, MidiMessage::NOTE_ON, 60));
    EXPECT_LT(eventOf(0, 0, MidiMessage::NOTE_ON, 60), eventOf(0, 0, MidiMessage::NOTE_ON, 61));
    // The two program changes have equal keys, so neither is less than the other.
    EXPECT_FALSE(eventOf(0, 0, MidiMessage::PROGRAM_CHANGE, 1) <
                 eventOf(0, 0, MidiMessage::PROGRAM_CHANGE, 2));
}

TEST(MidiEventTest, TextIsTheEventNameWithNoteOrController)
{
    const MidiEvent controller = eventOf(0, 0, MidiMessage::CONTROLLER_CHANGE, 7, 99);
    // A controller's text adds its number after a comma; the value 99 is not written.
    EXPECT_EQ(controller.getMessage().getEventName() + ",7", controller.toXmlString());
    const MidiEvent program = eventOf(0, 0, MidiMessage::PROGRAM_CHANGE, 5);
    EXPECT_EQ(program.getMessage().getEventName(), program.toXmlString());
    // The text reads back as the same rule key.
    const MidiEvent note = eventOf(1, 2, MidiMessage::NOTE_OFF, 64, 3);
    // Reading back keeps only what the text holds, so velocity 3 is lost, which the key ignores
    // anyway.
    EXPECT_EQ(note, MidiEvent(1, 2, MidiMessage(note.toXmlString())));
}

TEST(MidiEventTest, DefaultIsAnyInputAnyChannelAndTheEmptyMessage)
{
    const MidiEvent none;
    EXPECT_EQ(-1, none.getInput());
    EXPECT_EQ(-1, none.getChannel());
    EXPECT_EQ(MidiMessage::EMPTY, none.getMessage().getMessageType());
    // Only input and channel show in the key; the empty message adds nothing below them.
    EXPECT_EQ(static_cast<int>(0xFFFF0000), none.getKey());
}
}  // namespace
}  // namespace MidiEventTest
