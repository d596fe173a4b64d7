/*
 * Parses and prints the channel rule that XML attributes hold as an int.
 */
#include "midiinput/model/ChannelTranslation.h"

#include "base/CppLib.h"

namespace Backend::MidiInput
{

ChannelTranslation::ChannelTranslation(const std::string& text)
{
    std::string trimmed = text;
    CppLib::trim(trimmed);
    if (trimmed == "unchanged")
        channel = UNCHANGED;
    else if (!CppLib::stringToInt(trimmed, channel))
        channel = DEFAULT;
}

std::string ChannelTranslation::toXmlString() const
{
    // Writes the raw int, so UNCHANGED appears as -2 and DEFAULT as -1, not as words.
    return CppLib::intToString(channel);
}

}  // namespace Backend::MidiInput
