/*
 * Gives the channel-pressure translation its type name, a static string made once, and the type
 * info that joins it to the display name.
 */
#include "midiinput/midi/MidiChannelPressure.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& MidiChannelPressure::typeName()
{
    static const std::string name("MidiChannelPressure");
    return name;
}

TranslationTypeInfo MidiChannelPressure::getTypeInfo()
{
    return TranslationTypeInfo{"Midi Channel Pressure", typeName()};
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
