/*
 * Names the start-song translation; the type name is a static built on the first call, so the
 * returned reference stays valid.
 */
#include "midiinput/midi/MidiStartSong.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& MidiStartSong::typeName()
{
    static const std::string name("MidiStartSong");
    return name;
}

TranslationTypeInfo MidiStartSong::getTypeInfo()
{
    return TranslationTypeInfo{"Midi Start Song", typeName()};
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
