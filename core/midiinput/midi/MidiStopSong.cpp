/*
 * Supplies the stop-song translation's type name, built once as a function-local static, and pairs
 * it with the display name shown in listings.
 */
#include "midiinput/midi/MidiStopSong.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& MidiStopSong::typeName()
{
    static const std::string name("MidiStopSong");
    return name;
}

TranslationTypeInfo MidiStopSong::getTypeInfo()
{
    return TranslationTypeInfo{"Midi Stop Song", typeName()};
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
