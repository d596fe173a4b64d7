/*
 * Converts MIDI messages between the in-memory form, the XML text form, the packed word carried in
 * wParam, the winmm short-message word and MIDI file bytes. One table of nineteen known types
 * gives each type's name and data-byte count. Validity, naming, getMessageSize and writeBytes all
 * search that table with findType. A type missing from it is invalid, is named "Unknown" and is
 * written with no data bytes.
 */
#include "base/MidiMessage.h"

#include "base/CppLib.h"
#include "base/MidiNames.h"

#include <array>
#include <fstream>
#include <ostream>

namespace Backend::MidiEngine
{
namespace
{
struct TypeInfo
{
    MidiMessage::MessageType type;
    std::string name;
    int dataBytes;
};

const std::array<TypeInfo, 19>& typeTable()
{
    static const std::array<TypeInfo, 19> table{{
        {MidiMessage::NOTE_OFF, "Note Off", 2},
        {MidiMessage::NOTE_ON, "Note On", 2},
        {MidiMessage::KEY_PRESSURE, "Key Pressure", 2},
        {MidiMessage::CONTROLLER_CHANGE, "Controller Change", 2},
        {MidiMessage::PROGRAM_CHANGE, "Program Change", 1},
        {MidiMessage::CHANNEL_PRESSURE, "Channel Pressure", 1},
        {MidiMessage::PITCH_BEND, "Pitch Bend", 2},
        {MidiMessage::SYSTEM_EXCLUSIVE, "System Exclusive", 2},
        {MidiMessage::SONG_POSITION, "Song Position", 2},
        {MidiMessage::SONG_SELECT, "Song Select", 1},
        {MidiMessage::UNOFFICIAL_BUS_SELECT, "Unofficial Bus Select", 1},
        {MidiMessage::TUNE_REQUEST, "Tune Request", 0},
        {MidiMessage::END_OF_SYSEX, "End Of Sysex", 0},
        {MidiMessage::TIMING_TICK, "Timing Tick", 0},
        {MidiMessage::START_SONG, "Start Song", 0},
        {MidiMessage::CONTINUE_SONG, "Continue Song", 0},
        {MidiMessage::STOP_SONG, "Stop Song", 0},
        {MidiMessage::ACTIVE_SENSING, "Active Sensing", 0},
        {MidiMessage::SYSTEM_RESET, "System Reset", 0},
    }};
    return table;
}

const TypeInfo* findType(MidiMessage::MessageType type)
{
    for (const TypeInfo& info : typeTable())
    {
        if (info.type == type)
        {
            return &info;
        }
    }
    return nullptr;
}

// Function-local so that other libraries' static initialisers may name messages.
const std::string& unknownName()
{
    static const std::string name = "Unknown";
    return name;
}

// Goes through unsigned char so that a negative char fills only its own byte: char -1 at position
// 1 gives 0xFF00, not sign-extended bits.
uint64_t byteAt(char value, int position)
{
    return static_cast<uint64_t>(static_cast<unsigned char>(value)) << (8 * position);
}

char byteOf(uint64_t word, int position)
{
    return static_cast<char>((word >> (8 * position)) & 0xFF);
}
}  // namespace

MidiMessage::MidiMessage(MessageType messageType)
    : type(fixStatus(messageType))
{
}

MidiMessage::MidiMessage(MessageType messageType, char data1)
    : type(fixStatus(messageType))
    , d1(data1)
{
}

// A channel of 20 becomes 15 and -3 becomes 0.
MidiMessage::MidiMessage(MessageType messageType, char data1, char data2, char channelNumber)
    : type(fixStatus(messageType))
    , d1(data1)
    , d2(data2)
    , channel(channelNumber >= 15  ? 15
              : channelNumber <= 0 ? 0
                                   : channelNumber)
{
}

// Byte 0 goes through fixStatus, so a channel nibble in it is dropped; the channel byte is not
// clamped.
MidiMessage::MidiMessage(uint64_t word)
    : type(fixStatus(static_cast<MessageType>(word & 0xFF)))
    , d1(byteOf(word, 1))
    , d2(byteOf(word, 2))
    , channel(byteOf(word, 3))
{
}

// "Note On, 60" gives NOTE_ON with d1 60. An unknown name leaves the type EMPTY but still reads
// the number into d1.
MidiMessage::MidiMessage(const std::string& text)
{
    const std::string::size_type comma = text.find(',');
    const std::string name = text.substr(0, comma);
    for (const TypeInfo& info : typeTable())
    {
        if (info.name == name)
        {
            type = info.type;
            break;
        }
    }
    // With no comma only the name is read, and d1 stays 0.
    if (comma == std::string::npos)
    {
        return;
    }
    std::string parameter = text.substr(comma + 1);
    CppLib::trim(parameter);
    if (!parameter.empty())
    {
        int value = 0;
        CppLib::stringToInt(parameter, value);
        // Keeps the low byte, so "-56" and "200" both store 0xC8.
        d1 = static_cast<char>(value & 0xFF);
    }
}

// A value that is not a note leaves the message EMPTY.
MidiMessage::MidiMessage(Note note)
{
    if (note.isNote())
    {
        type = NOTE_ON;
        d1 = static_cast<char>(note.getNumber());
    }
}

MidiMessage& MidiMessage::operator=(Note note)
{
    type = NOTE_ON;
    d1 = static_cast<char>(note.getNumber());
    d2 = 0;
    channel = 0;
    return *this;
}

MidiMessage::MessageType MidiMessage::fixStatus(MessageType messageType)
{
    // Channel types lose their low nibble, so 0x93 becomes NOTE_ON; system types and EMPTY are
    // kept whole.
    return messageType < SYSTEM_EXCLUSIVE ? static_cast<MessageType>(messageType & 0xF0) : messageType;
}

unsigned char MidiMessage::getStatusWithChannel() const
{
    // A system status has no channel nibble, and a channel above 15 would spill into the type:
    // either would turn the message into another one.
    const unsigned char status = static_cast<unsigned char>(type & 0xFF);
    const unsigned char channelByte = static_cast<unsigned char>(channel);
    if (isSystemMessage() || channelByte > 15)
    {
        return status;
    }
    // NOTE_ON on channel 3 gives 0x93.
    return static_cast<unsigned char>(status | channelByte);
}

bool MidiMessage::hasParameters() const
{
    return getMessageSize() > 0;
}

bool MidiMessage::isValid() const
{
    return findType(type) != nullptr;
}

bool MidiMessage::operator==(const MidiMessage& other) const
{
    // Compares all four fields, unlike operator<.
    return this == &other ||
           (type == other.type && d1 == other.d1 && d2 == other.d2 && channel == other.channel);
}

bool MidiMessage::operator<(const MidiMessage& other) const
{
    if (type != other.type)
    {
        return type < other.type;
    }
    // d1 is compared as signed, so 0x80 (-128) sorts before 0.
    return static_cast<signed char>(d1) < static_cast<signed char>(other.d1);
}

const std::string& MidiMessage::getEventNameStatic(MessageType messageType)
{
    const TypeInfo* info = findType(messageType);
    // Returns a reference to a static string that lives for the whole program.
    return info != nullptr ? info->name : unknownName();
}

std::string MidiMessage::getEventNameWithCcAndNoteDetail() const
{
    // Data bytes above 127 are no MIDI data and have no entry in the name tables.
    const unsigned char value = static_cast<unsigned char>(d1);
    // A d1 byte of 0x80 reads as 128 and is named "Unknown".
    const bool named = value < 128;
    if (isNote())
    {
        return "Note " + CppLib::intToString(value) + " (" +
               (named ? noteToString(value, true) : unknownName()) + ")";
    }
    if (isControllerChange())
    {
        return "Control Change " + CppLib::intToString(value) + ": " +
               (named ? getControllerName(value) : unknownName());
    }
    return getEventName();
}

std::string MidiMessage::toXmlString() const
{
    if (isNote() || isControllerChange())
    {
        // d1 is written signed, so 0xC8 becomes "-56"; the text constructor masks it back to the
        // same byte.
        return getEventName() + "," + CppLib::intToString(static_cast<signed char>(d1));
    }
    return getEventName();
}

uint64_t MidiMessage::getWparam() const
{
    // Type in byte 0, d1 in 1, d2 in 2, channel in 3; the word constructor reverses this.
    return byteAt(static_cast<char>(type & 0xFF), 0) | byteAt(d1, 1) | byteAt(d2, 2) | byteAt(channel, 3);
}

uint32_t MidiMessage::getMidiOutShortMsg() const
{
    // NOTE_ON on channel 0 with d1 60 and d2 100 gives 0x643C90.
    return getStatusWithChannel() | static_cast<uint32_t>(byteAt(d1, 1) | byteAt(d2, 2));
}

int MidiMessage::getMessageSize() const
{
    const TypeInfo* info = findType(type);
    // Unknown types report 0 data bytes.
    return info != nullptr ? info->dataBytes : 0;
}

int MidiMessage::writeBytes(std::ofstream& out) const
{
    // Forwards to the ostream overload.
    return writeBytes(static_cast<std::ostream&>(out));
}

int MidiMessage::writeBytes(std::ostream& out) const
{
    const int size = getMessageSize();
    out.put(static_cast<char>(getStatusWithChannel()));
    if (size >= 1)
    {
        out.put(d1);
    }
    if (size >= 2)
    {
        out.put(d2);
    }
    // The count includes the status byte: Note On gives 3, Timing Tick gives 1, and an unknown
    // type writes only its status and gives 1.
    return size + 1;
}

}  // namespace Backend::MidiEngine
