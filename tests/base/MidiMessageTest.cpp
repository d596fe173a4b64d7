/*
 * Tests MidiMessage, which holds a type byte, two data bytes d1 and d2, and a channel as chars. It
 * converts these to and from a packed word, a text form, a short-message word and the bytes
 * written to a stream. The type table gives each known status its name and data size, and
 * writeBytes writes that many data bytes. The tests fix how constructors strip the channel nibble
 * from channel types and clamp channels, and how comparison treats d1 as signed.
 */
#include "base/MidiMessage.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace MidiMessageTest
{
using Backend::MidiEngine::MidiMessage;

namespace
{
MidiMessage::MessageType typeOf(int value)
{
    // Casts any integer, including values outside the enum, so the tests can feed unknown and
    // over-wide types.
    return static_cast<MidiMessage::MessageType>(value);
}

// A message with any channel byte, as the packed word carries it.
MidiMessage fromBytes(int type, int d1, int d2, int channel)
{
    // Uses the same layout as getWparam: type in byte 0, d1 in byte 1, d2 in byte 2 and channel in
    // byte 3, each masked to one byte first.
    return MidiMessage(static_cast<uint64_t>(type & 0xFF) | static_cast<uint64_t>(d1 & 0xFF) << 8 |
                       static_cast<uint64_t>(d2 & 0xFF) << 16 | static_cast<uint64_t>(channel & 0xFF) << 24);
}

std::vector<int> bytesOf(const std::string& text)
{
    std::vector<int> bytes;
    for (char c : text)
    {
        // Goes through unsigned char so that bytes from 0x80 up compare as 128 to 255 rather than
        // as negatives.
        bytes.push_back(static_cast<unsigned char>(c));
    }
    return bytes;
}

void expectFields(const MidiMessage& m, int type, int d1, int d2, int channel)
{
    EXPECT_EQ(m.getMessageType(), type);
    // The getters return char, so expected values are cast the same way, and 0xFF then matches a
    // stored -1.
    EXPECT_EQ(m.getD1(), static_cast<char>(d1));
    EXPECT_EQ(m.getD2(), static_cast<char>(d2));
    EXPECT_EQ(m.getChannel(), static_cast<char>(channel));
}
}  // namespace

TEST(MidiMessageTest, TypeTableGivesNameSizeAndValidity)
{
    struct Case
    {
        int type;
        const char* name;
        int size;
        bool valid;
    };
    // Size counts the data bytes after the status. Any type missing from the table, including
    // 0x1F8 past one byte, reads as Unknown, size 0 and invalid.
    const Case cases[] = {
        {0x80, "Note Off", 2, true},
        {0x90, "Note On", 2, true},
        {0xA0, "Key Pressure", 2, true},
        {0xB0, "Controller Change", 2, true},
        {0xC0, "Program Change", 1, true},
        {0xD0, "Channel Pressure", 1, true},
        {0xE0, "Pitch Bend", 2, true},
        {0xF0, "System Exclusive", 2, true},
        {0xF2, "Song Position", 2, true},
        {0xF3, "Song Select", 1, true},
        {0xF5, "Unofficial Bus Select", 1, true},
        {0xF6, "Tune Request", 0, true},
        {0xF7, "End Of Sysex", 0, true},
        {0xF8, "Timing Tick", 0, true},
        {0xFA, "Start Song", 0, true},
        {0xFB, "Continue Song", 0, true},
        {0xFC, "Stop Song", 0, true},
        {0xFE, "Active Sensing", 0, true},
        {0xFF, "System Reset", 0, true},
        {0x00, "Unknown", 0, false},
        {0x70, "Unknown", 0, false},
        {0xF1, "Unknown", 0, false},
        {0xF4, "Unknown", 0, false},
        {0xF9, "Unknown", 0, false},
        {0xFD, "Unknown", 0, false},
        {0x1F8, "Unknown", 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        const MidiMessage m(typeOf(c.type));
        EXPECT_EQ(m.getEventName(), c.name);
        EXPECT_EQ(MidiMessage::getEventNameStatic(typeOf(c.type)), c.name);
        EXPECT_EQ(m.getMessageSize(), c.size);
        EXPECT_EQ(m.hasParameters(), c.size > 0);
        EXPECT_EQ(m.isValid(), c.valid);
    }
}

TEST(MidiMessageTest, ConstructorsFixStatusAndClampChannel)
{
    expectFields(MidiMessage(), 0, 0, 0, 0);
    // Channel types lose their low nibble, so 0x93 becomes 0x90, while system types such as 0xF3
    // and 0xFF keep all eight bits.
    expectFields(MidiMessage(typeOf(0x93)), 0x90, 0, 0, 0);
    expectFields(MidiMessage(typeOf(0xF3), 7), 0xF3, 7, 0, 0);
    expectFields(MidiMessage(typeOf(0xFF)), 0xFF, 0, 0, 0);

    struct Case
    {
        const char* name;
        int channel;
        int stored;
    };
    // The channel argument is a signed char clamped to 0..15, so 20 gives 15, and both -1 (the
    // byte 255) and -3 give 0.
    const Case cases[] = {
        {"inside", 9, 9},  {"lowest", 0, 0},    {"highest", 15, 15},
        {"above", 20, 15}, {"byte 255", -1, 0}, {"negative", -3, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        expectFields(MidiMessage(typeOf(0xB7), 1, 2, static_cast<char>(c.channel)), 0xB0, 1, 2, c.stored);
    }
}

TEST(MidiMessageTest, WordConstructorIsInverseOfWparam)
{
    struct Case
    {
        const char* name;
        uint64_t word;
        int type, d1, d2, channel;
    };
    // Unlike the channel constructor, this one stores the channel byte unclamped, so 16 stays 16.
    // It drops the low nibble of a channel type but keeps a system type whole, and it ignores bits
    // above 32.
    const Case cases[] = {
        {"note on", 0x02643C90, 0x90, 60, 100, 2},
        {"channel nibble in status dropped", 0x00000095, 0x90, 0, 0, 0},
        {"system type kept whole", 0x000000F8, 0xF8, 0, 0, 0},
        {"channel not clamped", 0x10000090, 0x90, 0, 0, 16},
        {"high bytes", 0xFFFF80B0, 0xB0, 0x80, 0xFF, 0xFF},
        {"bits above 32 ignored", 0x1234000000020190ULL, 0x90, 1, 2, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const MidiMessage m(c.word);
        expectFields(m, c.type, c.d1, c.d2, c.channel);
        // getWparam must rebuild the same fields, so reading its result back gives an equal
        // message.
        EXPECT_EQ(MidiMessage(m.getWparam()), m);
    }
    // 60 is 0x3C and 100 is 0x64, so 0x90 | 0x3C << 8 | 0x64 << 16 | 2 << 24 gives 0x02643C90.
    EXPECT_EQ(MidiMessage(typeOf(0x90), 60, 100, 2).getWparam(), 0x02643C90u);
    EXPECT_EQ(fromBytes(0xFF, 0x80, 0xFE, 0xFF).getWparam(), 0xFFFE80FFu);
}

TEST(MidiMessageTest, ReadsTextForm)
{
    struct Case
    {
        const char* text;
        int type;
        int d1;
    };
    // The name must match a table name exactly up to the comma, with no trimming or case folding;
    // otherwise the type is 0, though the number is still read. The number may have spaces around
    // it and stops at the first non-digit. It becomes 0 when missing, not numeric or too large,
    // and 300 keeps its low byte, 44.
    const Case cases[] = {
        {"Note On,60", 0x90, 60},
        {"Note Off,0", 0x80, 0},
        {"Controller Change,7", 0xB0, 7},
        {"Program Change,5", 0xC0, 5},
        {"Note On,  60  ", 0x90, 60},
        {" Note On,60", 0, 60},
        {"Note On ,60", 0, 60},
        {"note on,60", 0, 60},
        {"Timing Tick", 0xF8, 0},
        {"System Reset", 0xFF, 0},
        {"Unknown", 0, 0},
        {"", 0, 0},
        {",", 0, 0},
        {"Note On", 0x90, 0},
        {"Note On,", 0x90, 0},
        {"Note On,   ", 0x90, 0},
        {"Note On,abc", 0x90, 0},
        {"Note On,60abc", 0x90, 60},
        {"Controller Change,7,9", 0xB0, 7},
        {"Note On,-1", 0x90, -1},
        {"Note On,300", 0x90, 300 & 0xFF},
        {"Note On,99999999999", 0x90, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        expectFields(MidiMessage(std::string(c.text)), c.type, c.d1, 0, 0);
    }
}

TEST(MidiMessageTest, WritesTextForm)
{
    struct Case
    {
        const char* name;
        MidiMessage message;
        const char* text;
        bool readsBack;
    };
    // Only note on, note off and controller change write ",d1", as a signed number, so 0xC8 writes
    // -56. Rows that lose d2, the channel or the number do not read back equal.
    const Case cases[] = {
        {"note on", MidiMessage(MidiMessage::NOTE_ON, 60), "Note On,60", true},
        {"note off", MidiMessage(MidiMessage::NOTE_OFF, 0), "Note Off,0", true},
        {"controller", MidiMessage(MidiMessage::CONTROLLER_CHANGE, 7, 99, 3), "Controller Change,7", false},
        {"d1 above 127 is negative", MidiMessage(MidiMessage::NOTE_ON, static_cast<char>(0xC8)),
         "Note On,-56", true},
        {"program change has no number", MidiMessage(MidiMessage::PROGRAM_CHANGE, 5), "Program Change",
         false},
        {"pitch bend has no number", MidiMessage(MidiMessage::PITCH_BEND, 5, 6, 0), "Pitch Bend", false},
        {"system", MidiMessage(MidiMessage::TIMING_TICK), "Timing Tick", true},
        {"empty", MidiMessage(), "Unknown", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.message.toXmlString(), c.text);
        if (c.readsBack)
        {
            EXPECT_EQ(MidiMessage(c.message.toXmlString()), c.message);
        }
    }
}

TEST(MidiMessageTest, EventNameWithDetail)
{
    struct Case
    {
        const char* name;
        MidiMessage message;
        const char* text;
    };
    // Notes name their pitch with 60 as C4, so 0 is C-1 and 127 is G9. Here d1 is shown unsigned,
    // from 128 to 255, with Unknown past the table, unlike the signed number in toXmlString.
    const Case cases[] = {
        {"note on", MidiMessage(MidiMessage::NOTE_ON, 60), "Note 60 (C4)"},
        {"note off lowest", MidiMessage(MidiMessage::NOTE_OFF, 0), "Note 0 (C-1)"},
        {"note highest", MidiMessage(MidiMessage::NOTE_ON, 127), "Note 127 (G9)"},
        {"controller", MidiMessage(MidiMessage::CONTROLLER_CHANGE, 7), "Control Change 7: Channel Volume"},
        {"controller 127", MidiMessage(MidiMessage::CONTROLLER_CHANGE, 127),
         "Control Change 127: Poly mode on"},
        {"note byte 128", MidiMessage(MidiMessage::NOTE_ON, static_cast<char>(0x80)), "Note 128 (Unknown)"},
        {"note byte 255", MidiMessage(MidiMessage::NOTE_OFF, static_cast<char>(0xFF)), "Note 255 (Unknown)"},
        {"controller byte 200", MidiMessage(MidiMessage::CONTROLLER_CHANGE, static_cast<char>(200)),
         "Control Change 200: Unknown"},
        {"program change", MidiMessage(MidiMessage::PROGRAM_CHANGE, 5), "Program Change"},
        {"empty", MidiMessage(), "Unknown"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.message.getEventNameWithCcAndNoteDetail(), c.text);
    }
}

TEST(MidiMessageTest, FromNoteAndAssignNote)
{
    // Notes 0 to 127 become a note on with that d1, while 128 and Note::NONE give an empty
    // message.
    expectFields(MidiMessage(Note(60)), 0x90, 60, 0, 0);
    expectFields(MidiMessage(Note(0)), 0x90, 0, 0, 0);
    expectFields(MidiMessage(Note(127)), 0x90, 127, 0, 0);
    expectFields(MidiMessage(Note(128)), 0, 0, 0, 0);
    expectFields(MidiMessage(Note(Note::NONE)), 0, 0, 0, 0);

    MidiMessage m(MidiMessage::CONTROLLER_CHANGE, 7, 100, 9);
    // Assigning a Note always sets note on, replaces d1 and zeroes d2 and the channel. This holds
    // even for Note::NONE, which leaves d1 at 0xFF.
    m = Note(Note::NONE);
    expectFields(m, 0x90, 0xFF, 0, 0);
    m = Note(64);
    expectFields(m, 0x90, 64, 0, 0);
}

TEST(MidiMessageTest, Predicates)
{
    // Bank MSB, bank LSB and all sound off are controller numbers 0, 32 and 120, and hold only on
    // controller change messages.
    const MidiMessage bankMsb(MidiMessage::CONTROLLER_CHANGE, 0);
    const MidiMessage bankLsb(MidiMessage::CONTROLLER_CHANGE, 32);
    const MidiMessage soundOff(MidiMessage::CONTROLLER_CHANGE, 120);
    const MidiMessage programZero(MidiMessage::PROGRAM_CHANGE, 0);
    EXPECT_TRUE(bankMsb.isBankMsb());
    EXPECT_FALSE(bankMsb.isBankLsb());
    EXPECT_TRUE(bankLsb.isBankLsb());
    EXPECT_TRUE(soundOff.isAllSoundOff());
    EXPECT_FALSE(programZero.isBankMsb());
    EXPECT_FALSE(MidiMessage(MidiMessage::NOTE_ON, 120).isAllSoundOff());

    MidiMessage m(MidiMessage::NOTE_ON, 60, 100, 2);
    EXPECT_TRUE(m.isNote());
    EXPECT_TRUE(m.isNoteOn());
    // Only the type changes; d1, d2 and channel stay, as the next check shows.
    m.setToNoteOff();
    EXPECT_TRUE(m.isNoteOff());
    EXPECT_TRUE(m.isNote());
    expectFields(m, 0x80, 60, 100, 2);
    EXPECT_FALSE(MidiMessage(MidiMessage::KEY_PRESSURE).isNote());
    EXPECT_TRUE(MidiMessage(MidiMessage::SONG_POSITION).isSongPosition());
    EXPECT_TRUE(MidiMessage(MidiMessage::UNOFFICIAL_BUS_SELECT).isUnofficialBusSelect());
    EXPECT_TRUE(MidiMessage(MidiMessage::SYSTEM_RESET).isSystemReset());
}

TEST(MidiMessageTest, ComparisonOrdersByTypeThenSignedD1)
{
    const MidiMessage a(MidiMessage::NOTE_ON, 60, 100, 2);
    EXPECT_TRUE(a == a);
    EXPECT_TRUE(a == MidiMessage(MidiMessage::NOTE_ON, 60, 100, 2));
    EXPECT_TRUE(a != MidiMessage(MidiMessage::NOTE_ON, 60, 100, 3));
    EXPECT_TRUE(a != MidiMessage(MidiMessage::NOTE_ON, 60, 101, 2));
    EXPECT_TRUE(a != MidiMessage(MidiMessage::NOTE_OFF, 60, 100, 2));

    // Less-than orders by type, then by d1 as a signed char, so 0xFF, read as -1, sorts before 0.
    // d2 is not compared.
    EXPECT_TRUE(MidiMessage(MidiMessage::NOTE_OFF, 100) < MidiMessage(MidiMessage::NOTE_ON, 0));
    EXPECT_TRUE(MidiMessage(MidiMessage::NOTE_ON, 1) < MidiMessage(MidiMessage::NOTE_ON, 2));
    EXPECT_TRUE(MidiMessage(MidiMessage::NOTE_ON, static_cast<char>(0xFF)) <
                MidiMessage(MidiMessage::NOTE_ON, 0));
    EXPECT_FALSE(a < a);

    // Same type and d1, another d2: neither is less, both are >=, neither is <=.
    const MidiMessage b(MidiMessage::NOTE_ON, 60, 0, 2);
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);
    // The results fit >= as the negation of <, and <= as < or full equality, so the two operators
    // are not mirror images.
    EXPECT_TRUE(a >= b);
    EXPECT_TRUE(b >= a);
    EXPECT_FALSE(a <= b);
    EXPECT_FALSE(b <= a);
    EXPECT_TRUE(a <= a);
    EXPECT_TRUE(MidiMessage(MidiMessage::NOTE_ON, 1) <= MidiMessage(MidiMessage::NOTE_ON, 2));
    EXPECT_FALSE(MidiMessage(MidiMessage::NOTE_ON, 2) <= MidiMessage(MidiMessage::NOTE_ON, 1));
}

TEST(MidiMessageTest, ShortMessageWord)
{
    struct Case
    {
        const char* name;
        MidiMessage message;
        uint32_t word;
    };
    // The word is status | d1 << 8 | d2 << 16. The channel joins the status only for channel
    // types, and only if it is 0 to 15. For example, note on channel 2 with 60 and 100 gives 0x92
    // | 0x3C00 | 0x640000 = 0x00643C92.
    const Case cases[] = {
        {"note on channel 2", MidiMessage(MidiMessage::NOTE_ON, 60, 100, 2), 0x00643C92},
        {"song position leaves channel out", MidiMessage(MidiMessage::SONG_POSITION, 1, 2, 5), 0x000201F2},
        {"controller channel 16 left out", fromBytes(0xB0, 7, 64, 16), 0x004007B0},
        {"note off channel 255 left out", fromBytes(0x80, 60, 0, 0xFF), 0x00003C80},
        {"channel 15", MidiMessage(MidiMessage::PITCH_BEND, 0, 0x40, 15), 0x004000EF},
        {"timing tick channel 2 stays a tick", MidiMessage(MidiMessage::TIMING_TICK, 0, 0, 2), 0x000000F8},
        {"song select channel 9", MidiMessage(MidiMessage::SONG_SELECT, 3, 0, 9), 0x000003F3},
        {"data bytes above 127", fromBytes(0x90, 0x80, 0xFF, 0), 0x00FF8090},
        {"empty", MidiMessage(), 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.message.getMidiOutShortMsg(), c.word);
        EXPECT_EQ(c.message.getStatusWithChannel(), c.word & 0xFF);
    }
}

TEST(MidiMessageTest, WritesFileBytes)
{
    struct Case
    {
        const char* name;
        MidiMessage message;
        std::vector<int> bytes;
    };
    // writeBytes writes the short-message status byte, then as many data bytes as the table size
    // gives, and returns the count. The unknown type 0xF9 and the empty message write the status
    // byte alone.
    const Case cases[] = {
        {"program change", MidiMessage(MidiMessage::PROGRAM_CHANGE, 5, 0, 1), {0xC1, 0x05}},
        {"note on", MidiMessage(MidiMessage::NOTE_ON, 60, 100, 2), {0x92, 0x3C, 0x64}},
        {"channel pressure", MidiMessage(MidiMessage::CHANNEL_PRESSURE, 0x40, 0x11, 15), {0xDF, 0x40}},
        {"sysex three bytes", MidiMessage(MidiMessage::SYSTEM_EXCLUSIVE, 1, 2, 0), {0xF0, 0x01, 0x02}},
        {"timing tick", MidiMessage(MidiMessage::TIMING_TICK), {0xF8}},
        {"timing tick channel 2 stays a tick", MidiMessage(MidiMessage::TIMING_TICK, 0, 0, 2), {0xF8}},
        {"song position channel 5", MidiMessage(MidiMessage::SONG_POSITION, 1, 2, 5), {0xF2, 0x01, 0x02}},
        {"note off channel 16 stays note off", fromBytes(0x80, 60, 0, 16), {0x80, 0x3C, 0x00}},
        {"unknown type", MidiMessage(typeOf(0xF9), 1, 2, 0), {0xF9}},
        {"empty", MidiMessage(), {0x00}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::ostringstream out;
        EXPECT_EQ(c.message.writeBytes(out), static_cast<int>(c.bytes.size()));
        EXPECT_EQ(bytesOf(out.str()), c.bytes);
    }
}

TEST(MidiMessageTest, WritesBytesToFile)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "MidiMessageTest.bin";
    {
        std::ofstream file(path, std::ios::binary);
        EXPECT_EQ(MidiMessage(MidiMessage::NOTE_ON, 60, 100, 2).writeBytes(file), 3);
        EXPECT_EQ(MidiMessage(MidiMessage::PROGRAM_CHANGE, 5, 0, 1).writeBytes(file), 2);
    }
    std::ifstream in(path, std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::filesystem::remove(path);
    // Two calls on one stream append in turn, three bytes and then two.
    EXPECT_EQ(bytesOf(content), (std::vector<int>{0x92, 0x3C, 0x64, 0xC1, 0x05}));
}

TEST(MidiMessageTest, CopiesAllFields)
{
    const MidiMessage original = fromBytes(0xE0, 0x11, 0x22, 0x33);
    MidiMessage copy(original);
    EXPECT_EQ(copy, original);
    MidiMessage assigned;
    assigned = original;
    expectFields(assigned, 0xE0, 0x11, 0x22, 0x33);
    // setChannel stores 20 unclamped, and changing the copy leaves the original as it was.
    copy.setChannel(20);
    EXPECT_EQ(copy.getChannel(), 20);
    EXPECT_EQ(original.getChannel(), 0x33);
}
}  // namespace MidiMessageTest
