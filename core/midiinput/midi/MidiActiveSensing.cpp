/*
 * Names the active-sensing translation: typeName builds its string once, on the first call, and
 * getTypeInfo pairs it with the name shown.
 */
#include "midiinput/midi/MidiActiveSensing.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& MidiActiveSensing::typeName()
{
    static const std::string name("MidiActiveSensing");
    return name;
}

TranslationTypeInfo MidiActiveSensing::getTypeInfo()
{
    return TranslationTypeInfo{"Midi Active Sensing", typeName()};
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
