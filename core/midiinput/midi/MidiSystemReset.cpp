/*
 * Supplies the system-reset translation's type name, built once as a function-local static, and
 * pairs it with the display name shown in listings.
 */
#include "midiinput/midi/MidiSystemReset.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& MidiSystemReset::typeName()
{
    static const std::string name("MidiSystemReset");
    return name;
}

TranslationTypeInfo MidiSystemReset::getTypeInfo()
{
    return TranslationTypeInfo{"Midi System Reset", typeName()};
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
