/*
 * Names the song-select translation: the type-name string is created once on first use and reused
 * by getTypeInfo alongside the displayed name.
 */
#include "midiinput/midi/MidiSongSelect.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& MidiSongSelect::typeName()
{
    static const std::string name("MidiSongSelect");
    return name;
}

TranslationTypeInfo MidiSongSelect::getTypeInfo()
{
    return TranslationTypeInfo{"Midi Song Select", typeName()};
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
