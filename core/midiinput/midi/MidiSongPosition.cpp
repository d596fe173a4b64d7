/*
 * Names the song-position translation: typeName builds its string once, on the first call, and
 * getTypeInfo pairs it with the name shown.
 */
#include "midiinput/midi/MidiSongPosition.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& MidiSongPosition::typeName()
{
    static const std::string name("MidiSongPosition");
    return name;
}

TranslationTypeInfo MidiSongPosition::getTypeInfo()
{
    return TranslationTypeInfo{"Midi Song Position", typeName()};
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
