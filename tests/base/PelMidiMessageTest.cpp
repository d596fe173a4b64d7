/*
 * Tests PelMidiMessage, which wraps a MidiMessage with routing bytes (output, zone, input, a
 * default-channel flag) and optional extras (the source Cell, a tick, reset markers).
 * Constructors, factories and setters are checked field by field through expectFields. The packed
 * two-parameter form is checked byte by byte against the constructor that unpacks it.
 * needsHeapCopy tells whether packing would lose the Cell or tick, and postAndReceive sends each
 * message the way a poster would, so each round trip shows what survives.
 */
#include "base/PelMidiMessage.h"

#include <gtest/gtest.h>
#include <memory>

namespace PelMidiMessageTest
{
using Backend::MidiEngine::MidiMessage;
using Backend::MidiEngine::PelMidiMessage;

namespace
{
// Expected values are held as ints so that 0xFF can be written directly; expectFields narrows them
// to char before comparing.
struct Fields
{
    int type, d1, d2, channel;
    bool defaultChannel;
    int output, zone, input;
};

// Each int is cast to char before comparing, so 0xFF matches a getter that returns the byte,
// whether char is signed or not.
void expectFields(const PelMidiMessage& m, const Fields& f)
{
    EXPECT_EQ(m.getMessageType(), f.type);
    EXPECT_EQ(m.getD1(), static_cast<char>(f.d1));
    EXPECT_EQ(m.getD2(), static_cast<char>(f.d2));
    EXPECT_EQ(m.getChannel(), static_cast<char>(f.channel));
    EXPECT_EQ(m.isDefaultChannel(), f.defaultChannel);
    EXPECT_EQ(m.getOutput(), static_cast<char>(f.output));
    EXPECT_EQ(m.getZone(), static_cast<char>(f.zone));
    EXPECT_EQ(m.getInput(), static_cast<char>(f.input));
}

// The marks of a plain message: no source Cell, a tick of -1 meaning untimed, and neither reset
// marker set.
void expectNoRoutingExtras(const PelMidiMessage& m)
{
    EXPECT_TRUE(m.getFromControl().isNone());
    EXPECT_EQ(m.getPpq(), -1);
    EXPECT_FALSE(m.isPelReset());
    EXPECT_FALSE(m.isPelHardReset());
}

// What a poster does: a heap copy when the packed form would lose something, the two parameters otherwise.
PelMidiMessage postAndReceive(const PelMidiMessage& m)
{
    // Only the heap path keeps the Cell and tick; the packed path rebuilds the message from wParam
    // and lParam alone. The unique_ptr frees the copy after it is returned by value, as a receiver
    // taking ownership would.
    if (m.needsHeapCopy())
    {
        std::unique_ptr<PelMidiMessage> copy(new PelMidiMessage(m));
        return *copy;
    }
    return PelMidiMessage(m.getWparam(), m.getLparam());
}

// Builds a note on for key 60 at velocity 100 with output 1, channel 2 and zone 3, carrying the
// given Cell and tick.
PelMidiMessage withControl(const Cell& cell, int32_t tick)
{
    PelMidiMessage m(MidiMessage(MidiMessage::NOTE_ON, 60, 100, 0), 1, 2, 3, cell);
    m.setPpq(tick);
    return m;
}
}  // namespace

TEST(PelMidiMessageTest, DefaultsAndMarkers)
{
    EXPECT_EQ(PelMidiMessage::DEFAULT_ZONE, static_cast<char>(0xFF));
    EXPECT_EQ(PelMidiMessage::DEFAULT_OUTPUT, static_cast<char>(0xFF));
    EXPECT_EQ(PelMidiMessage::DEFAULT_INPUT, static_cast<char>(0xFF));
    EXPECT_EQ(PelMidiMessage::DEFAULT_CHANNEL, static_cast<char>(0xFF));

    // A default-constructed message has type 0, zero data and channel, the default-channel flag
    // set, every routing byte at 0xFF and no tick.
    const PelMidiMessage m;
    expectFields(m, {0, 0, 0, 0, true, 0xFF, 0xFF, 0xFF});
    expectNoRoutingExtras(m);
    EXPECT_TRUE(m.isDefaultOutput());
    EXPECT_FALSE(m.isTimedEvent());

    const PelMidiMessage reset = PelMidiMessage::createPelReset();
    expectFields(reset, {0, 0, 0, 0, true, 0xFF, 0xFF, 0xFF});
    EXPECT_TRUE(reset.isPelReset());
    EXPECT_FALSE(reset.isPelHardReset());

    const PelMidiMessage hardReset = PelMidiMessage::createPelHardReset();
    EXPECT_TRUE(hardReset.isPelHardReset());
    EXPECT_FALSE(hardReset.isPelReset());
}

TEST(PelMidiMessageTest, FieldConstructor)
{
    struct Case
    {
        const char* name;
        int type, channel;
        Fields expected;
    };
    // The trailing 480 passed to the constructor is the tick. A channel of -1 stores 0 and sets
    // the default flag, and a channel above 15 is clamped to 15. The low nibble of the status is
    // dropped, so 0x9A becomes type 0x90 with the separate channel argument 3.
    const Case cases[] = {
        {"default channel", 0x90, -1, {0x90, 60, 100, 0, true, 1, 4, 2}},
        {"channel 2", 0x90, 2, {0x90, 60, 100, 2, false, 1, 4, 2}},
        {"channel 0", 0x90, 0, {0x90, 60, 100, 0, false, 1, 4, 2}},
        {"channel clamped", 0x90, 20, {0x90, 60, 100, 15, false, 1, 4, 2}},
        {"status nibble dropped", 0x9A, 3, {0x90, 60, 100, 3, false, 1, 4, 2}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const PelMidiMessage m(static_cast<MidiMessage::MessageType>(c.type), 60, 100,
                               static_cast<char>(c.channel), 1, 4, 2, 480);
        expectFields(m, c.expected);
        EXPECT_EQ(m.getPpq(), 480);
        EXPECT_TRUE(m.isTimedEvent());
        EXPECT_TRUE(m.getFromControl().isNone());
    }

    // As the MIDI-input callback builds them.
    const PelMidiMessage fromInput(MidiMessage::CONTROLLER_CHANGE, 7, 64, 9, PelMidiMessage::DEFAULT_OUTPUT,
                                   PelMidiMessage::DEFAULT_ZONE, 3, -1);
    expectFields(fromInput, {0xB0, 7, 64, 9, false, 0xFF, 0xFF, 3});
    expectNoRoutingExtras(fromInput);
    EXPECT_TRUE(fromInput.isDefaultOutput());
}

TEST(PelMidiMessageTest, MessageAndChannelConstructor)
{
    const MidiMessage source(MidiMessage::CONTROLLER_CHANGE, 7, 64, 9);
    struct Case
    {
        const char* name;
        int channel;
        int stored;
        bool defaultChannel;
    };
    // Unlike the field constructor, this one stores a channel above 15 as given, while any
    // negative channel stores 0 and sets the default flag. Input is not an argument here and stays
    // 0xFF.
    const Case cases[] = {
        {"default channel", -1, 0, true}, {"other negative", -5, 0, true}, {"channel 0", 0, 0, false},
        {"channel 3", 3, 3, false},       {"not clamped", 20, 20, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const PelMidiMessage m(source, 2, static_cast<char>(c.channel), 5, Cell(3, 7));
        expectFields(m, {0xB0, 7, 64, c.stored, c.defaultChannel, 2, 5, 0xFF});
        EXPECT_EQ(m.getFromControl(), Cell(3, 7));
        EXPECT_EQ(m.getPpq(), -1);
    }
}

TEST(PelMidiMessageTest, PackedFormLayout)
{
    // wParam packs type, d1, d2 and channel from the low byte up: 0x90, 60 = 0x3C, 100 = 0x64,
    // then 2. lParam packs output, the default-channel flag, input and zone: 1, 0, 0xFF, 4.
    const PelMidiMessage m(MidiMessage::NOTE_ON, 60, 100, 2, 1, 4, PelMidiMessage::DEFAULT_INPUT, -1);
    EXPECT_EQ(m.getWparam(), 0x02643C90u);
    EXPECT_EQ(m.getLparam(), 0x04FF0001);
    expectFields(PelMidiMessage(m.getWparam(), m.getLparam()), {0x90, 60, 100, 2, false, 1, 4, 0xFF});

    const PelMidiMessage defaults(MidiMessage::PROGRAM_CHANGE, 5, 0, PelMidiMessage::DEFAULT_CHANNEL,
                                  PelMidiMessage::DEFAULT_OUTPUT, PelMidiMessage::DEFAULT_ZONE,
                                  PelMidiMessage::DEFAULT_INPUT, -1);
    // With everything at its default, the bytes read output 0xFF, flag 1, input 0xFF and zone
    // 0xFF.
    EXPECT_EQ(defaults.getLparam(), 0xFFFF01FF);
}

TEST(PelMidiMessageTest, ReadsPackedForm)
{
    struct Case
    {
        const char* name;
        uint64_t wParam;
        int64_t lParam;
        Fields expected;
    };
    // Any non-zero flag byte counts as the default channel. A status byte carrying a channel
    // nibble loses it while the separate channel byte is kept, so 0x93 with byte 0x14 reads as
    // type 0x90, channel 20. In the last row, the sign-extended upper half of lParam does not
    // disturb its four routing bytes.
    const Case cases[] = {
        {"note on", 0x02643C90, 0x04FF0001, {0x90, 60, 100, 2, false, 1, 4, 0xFF}},
        {"default channel flag", 0x00000090, 0x00000100, {0x90, 0, 0, 0, true, 0, 0, 0}},
        {"any non-zero flag byte", 0x00000090, 0x00002A00, {0x90, 0, 0, 0, true, 0, 0, 0}},
        {"channel nibble dropped, channel byte kept", 0x14000093, 0, {0x90, 0, 0, 0x14, false, 0, 0, 0}},
        {"system type", 0x000000F8, 0x03020100, {0xF8, 0, 0, 0, true, 0, 3, 2}},
        {"zone 255 in a sign-extended 32-bit parameter",
         0x000000B0,
         static_cast<int32_t>(0xFF0201FFu),
         {0xB0, 0, 0, 0, true, 0xFF, 0xFF, 2}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const PelMidiMessage m(c.wParam, c.lParam);
        expectFields(m, c.expected);
        expectNoRoutingExtras(m);
        // Repacking the unpacked message must reproduce the same wParam.
        EXPECT_EQ(m.getWparam(), PelMidiMessage(m.getWparam(), m.getLparam()).getWparam());
    }

    // The one-parameter form reads only the message word: channel byte 0x20 is kept, yet the
    // default flag is set and every routing byte stays 0xFF.
    const PelMidiMessage messageOnly(static_cast<uint64_t>(0x20643C91));
    expectFields(messageOnly, {0x90, 60, 100, 0x20, true, 0xFF, 0xFF, 0xFF});
    expectNoRoutingExtras(messageOnly);
}

TEST(PelMidiMessageTest, DefaultChannelSurvivesPacking)
{
    const PelMidiMessage m(MidiMessage::NOTE_ON, 60, 100, PelMidiMessage::DEFAULT_CHANNEL, 0,
                           PelMidiMessage::DEFAULT_ZONE, PelMidiMessage::DEFAULT_INPUT, -1);
    // The default-channel flag travels in the second byte of lParam, so it survives the packed
    // round trip even though the stored channel is 0.
    EXPECT_EQ((m.getLparam() >> 8) & 0xFF, 1);
    const PelMidiMessage back(m.getWparam(), m.getLparam());
    EXPECT_TRUE(back.isDefaultChannel());
    EXPECT_EQ(back.getChannel(), 0);
}

TEST(PelMidiMessageTest, Factories)
{
    struct Case
    {
        const char* name;
        PelMidiMessage message;
        Fields expected;
    };
    // createAllSoundOffCC takes the output, then the channel, and clamps the channel like the
    // field constructor does. createSystemReset takes only an output and leaves the channel as an
    // explicit 0.
    const Case cases[] = {
        {"sound off", PelMidiMessage::createAllSoundOffCC(1, 3), {0xB0, 120, 0, 3, false, 1, 0xFF, 0xFF}},
        {"sound off clamped",
         PelMidiMessage::createAllSoundOffCC(1, 20),
         {0xB0, 120, 0, 15, false, 1, 0xFF, 0xFF}},
        {"sound off default channel",
         PelMidiMessage::createAllSoundOffCC(1, -1),
         {0xB0, 120, 0, 0, true, 1, 0xFF, 0xFF}},
        {"controllers off",
         PelMidiMessage::createAllControllersOffCC(PelMidiMessage::DEFAULT_OUTPUT, 0),
         {0xB0, 121, 0, 0, false, 0xFF, 0xFF, 0xFF}},
        {"controllers off default channel",
         PelMidiMessage::createAllControllersOffCC(2, -1),
         {0xB0, 121, 0, 0, true, 2, 0xFF, 0xFF}},
        {"system reset", PelMidiMessage::createSystemReset(2), {0xFF, 0, 0, 0, false, 2, 0xFF, 0xFF}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        expectFields(c.message, c.expected);
        expectNoRoutingExtras(c.message);
    }
    // A system reset sends the lone status byte 0xFF with no data bytes.
    EXPECT_EQ(PelMidiMessage::createSystemReset(0).getMidiOutShortMsg(), 0xFFu);
}

TEST(PelMidiMessageTest, SettersAndForwarding)
{
    PelMidiMessage m = PelMidiMessage::createAllSoundOffCC(1, -1);
    // setChannel stores 20 unclamped and clears the default flag; -1 then stores 0 and sets the
    // flag again.
    m.setChannel(20);
    EXPECT_EQ(m.getChannel(), 20);
    EXPECT_FALSE(m.isDefaultChannel());
    m.setChannel(-1);
    EXPECT_EQ(m.getChannel(), 0);
    EXPECT_TRUE(m.isDefaultChannel());

    // Replacing the MidiMessage leaves the default-channel flag as it was. Even so, the status
    // sent carries the new message's channel 2, giving 0x92, then d1 0x3C and d2 0x64.
    m.setMidiMessage(MidiMessage(MidiMessage::NOTE_ON, 60, 100, 2));
    EXPECT_TRUE(m.isDefaultChannel());
    EXPECT_EQ(m.getMidiMessage(), MidiMessage(MidiMessage::NOTE_ON, 60, 100, 2));
    EXPECT_TRUE(m.isNoteOn());
    EXPECT_EQ(m.getEventName(), "Note On");
    EXPECT_EQ(m.getStatusWithChannel(), 0x92);
    EXPECT_EQ(m.getMidiOutShortMsg(), 0x00643C92u);
    m.setToNoteOff();
    EXPECT_TRUE(m.isNoteOff());
    m.setD1(61);
    m.setD2(0);
    m.setStatus(MidiMessage::TIMING_TICK);
    EXPECT_TRUE(m.isTimingTick());
    EXPECT_FALSE(m.hasParameters());
    // The layer's channel on a system message must not change it into another one.
    EXPECT_EQ(m.getMidiOutShortMsg(), 0x00003DF8u);

    m.setOutput(PelMidiMessage::DEFAULT_OUTPUT);
    EXPECT_TRUE(m.isDefaultOutput());
    m.setOutput(0);
    EXPECT_FALSE(m.isDefaultOutput());
    m.setZone(6);
    EXPECT_EQ(m.getZone(), 6);
    // A tick of 0 already counts as timed, unlike the -1 of an untimed message.
    m.setPpq(0);
    EXPECT_TRUE(m.isTimedEvent());
    m.setDefaultChannel(false);
    EXPECT_FALSE(m.isDefaultChannel());
}

TEST(PelMidiMessageTest, HeapCopyOnlyWhenPackingWouldLoseCellOrTick)
{
    struct Case
    {
        const char* name;
        Cell cell;
        int32_t tick;
        bool heap;
    };
    // A heap copy is needed when the Cell has both coordinates in 0..15 or the tick is 0 or more.
    // In every other row the Cell and tick are not carried, so the receiver sees Cell() and tick
    // -1.
    const Case cases[] = {
        {"cell 3,7", Cell(3, 7), -1, true},
        {"cell 0,0", Cell(0, 0), -1, true},
        {"cell 15,15", Cell(15, 15), -1, true},
        {"no cell no tick", Cell(), -1, false},
        {"column 16", Cell(16, 0), -1, false},
        {"row 16", Cell(0, 16), -1, false},
        {"half a cell", Cell(3, -1), -1, false},
        {"negative column", Cell(-2, 3), -1, false},
        {"tick 0", Cell(), 0, true},
        {"tick later", Cell(16, 0), 960, true},
        {"tick below -1", Cell(), -5, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const PelMidiMessage sent = withControl(c.cell, c.tick);
        EXPECT_EQ(sent.needsHeapCopy(), c.heap);

        const PelMidiMessage received = postAndReceive(sent);
        EXPECT_EQ(received.getMidiMessage(), sent.getMidiMessage());
        EXPECT_EQ(received.getOutput(), sent.getOutput());
        EXPECT_EQ(received.getZone(), sent.getZone());
        EXPECT_EQ(received.isDefaultChannel(), sent.isDefaultChannel());
        EXPECT_EQ(received.getFromControl(), c.heap ? c.cell : Cell());
        EXPECT_EQ(received.getPpq(), c.heap ? c.tick : -1);
    }
}

TEST(PelMidiMessageTest, CopyKeepsEveryField)
{
    PelMidiMessage original(MidiMessage(MidiMessage::PITCH_BEND, 1, 2, 0), 3, 4, 5, Cell(6, 7));
    original.setPpq(480);
    // Starting from a hard-reset message shows that assignment also overwrites the reset marker.
    PelMidiMessage assigned = PelMidiMessage::createPelHardReset();
    assigned = original;
    for (const PelMidiMessage& m : {PelMidiMessage(original), assigned})
    {
        expectFields(m, {0xE0, 1, 2, 4, false, 3, 5, 0xFF});
        EXPECT_EQ(m.getFromControl(), Cell(6, 7));
        EXPECT_EQ(m.getPpq(), 480);
        EXPECT_FALSE(m.isPelHardReset());
    }
}
}  // namespace PelMidiMessageTest
