/*
 * Applies a MIDI kind's description to data values: it clamps them to range, reads them from XML,
 * writes them back as attribute text and plays them as a message. Kinds differ in d1's shape (a
 * note, a 14-bit wide value, a 7-bit byte or nothing), in whether a second byte and a channel
 * exist, and in whether playing goes through the MIDI engine's message manager or straight to
 * PelIF::playMidi.
 */
#include "functions/midi/MidiKind.h"

#include "backend/protocol/MidiEnginePostIF.h"
#include "base/CppLib.h"
#include "base/MidiNames.h"
#include "base/Note.h"
#include "base/PelIF.h"
#include "base/PelMidiMessage.h"
#include "base/XmlElement.h"
#include "base/XmlWriter.h"

#include <algorithm>

namespace Backend::FunctionManagement::Functions
{
namespace
{
const int DATA_MAX = 127;
const int WIDE_MAX = 16383;

// A number gives that note, a name the named note; an empty text no note.
int noteFromText(const std::string& text)
{
    // Text starting with a digit is parsed as a number and clamped, so "200" gives 127.
    if (!text.empty() && text[0] >= '0' && text[0] <= '9')
    {
        int number = 60;
        CppLib::stringToInt(text, number);
        return std::clamp(number, 0, DATA_MAX);
    }
    const int named = noteNameToNumber(text);
    return named == Note::NONE ? Note::NONE : std::min(named, DATA_MAX);
}
}  // namespace

int MidiKind::limitD1(int value) const
{
    switch (d1)
    {
    case NOTE:
        // Note::NONE passes through unclamped, so a missing note stays missing. WIDE allows the
        // 14-bit range, so 20000 becomes 16383.
        return value == Note::NONE ? Note::NONE : std::clamp(value, 0, DATA_MAX);
    case WIDE:
        return std::clamp(value, 0, WIDE_MAX);
    case BYTE:
        return std::clamp(value, 0, DATA_MAX);
    case NO_DATA:
        break;
    }
    return 0;
}

char MidiKind::limitByte(int value)
{
    return static_cast<char>(std::clamp(value, 0, DATA_MAX));
}

int MidiKind::readD1(const XmlElement& element) const
{
    // A note is read as text, so a note name is accepted as well as a number.
    if (d1 == NOTE)
    {
        return noteFromText(element.getAttribute(d1Name));
    }
    return d1 == NO_DATA ? 0 : limitD1(element.getIntAttribute(d1Name, d1XmlDefault));
}

char MidiKind::readD2(const XmlElement& element) const
{
    return hasD2 ? limitByte(element.getIntAttribute(d2Name, d2XmlDefault)) : 0;
}

std::string MidiKind::xmlAttributes(char zone, char output, char channel, int d1Value, char d2Value) const
{
    std::string text;
    // Any value left at -1 is omitted, and reading the text back restores -1 through the attribute
    // defaults.
    if (zone != -1)
    {
        text += xmlCharAttribute("zone", zone);
    }
    if (output != -1)
    {
        text += xmlCharAttribute("output", output);
    }
    if (hasChannel && channel != -1)
    {
        text += xmlCharAttribute("channel", channel);
    }
    if (d1 == NOTE)
    {
        text += xmlItemAttribute(d1Name, Note(static_cast<unsigned char>(d1Value)));
    }
    else if (d1 != NO_DATA)
    {
        text += xmlIntAttribute(d1Name, d1Value);
    }
    if (hasD2)
    {
        text += xmlCharAttribute(d2Name, d2Value);
    }
    return text;
}

void MidiKind::play(PelIF* pel, int d1Value, char d2Value, char channel, char output, char zone) const
{
    // A note kind holding no real note plays nothing.
    if (d1 == NOTE && !Note(static_cast<unsigned char>(d1Value)).isNote())
    {
        return;
    }
    int first = 0;
    int second = 0;
    if (d1 == WIDE)
    {
        // A wide value splits into low and high 7-bit parts: 8192 gives first 0 and second 64, and
        // 16383 gives 127 and 127.
        first = d1Value & 0x7F;
        second = (d1Value >> 7) & 0x7F;
    }
    else
    {
        first = d1 == NO_DATA ? 0 : d1Value;
        second = hasD2 ? d2Value : 0;
    }
    // A negative channel travels as channel 0 with the default-channel flag; the message limits the rest.
    const MidiEngine::PelMidiMessage message(
        static_cast<MidiEngine::MidiMessage::MessageType>(status), static_cast<char>(first),
        static_cast<char>(second), hasChannel ? channel : -1, output, viaEngine ? -1 : zone, -1, -1);
    // The engine route has already dropped the zone (passed as -1 above), while the direct route
    // keeps it.
    if (viaEngine)
    {
        pel->getMidiEngineMessageManager().postPlayMidiViaParam(message);
    }
    else
    {
        pel->playMidi(message);
    }
}

}  // namespace Backend::FunctionManagement::Functions
