/*
 * Names the key-pressure translation: typeName builds its string once, on the first call, and
 * getTypeInfo pairs it with the name shown.
 */
#include "midiinput/midi/MidiKeyPressure.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& MidiKeyPressure::typeName()
{
    static const std::string name("MidiKeyPressure");
    return name;
}

TranslationTypeInfo MidiKeyPressure::getTypeInfo()
{
    return TranslationTypeInfo{"Midi Key Pressure", typeName()};
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
