/*
 * Names the program-change translation: typeName builds its string once, on the first call, and
 * getTypeInfo pairs it with the name shown.
 */
#include "midiinput/midi/MidiProgramChange.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& MidiProgramChange::typeName()
{
    static const std::string name("MidiProgramChange");
    return name;
}

TranslationTypeInfo MidiProgramChange::getTypeInfo()
{
    return TranslationTypeInfo{"Midi Program Change", typeName()};
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
