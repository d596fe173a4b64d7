/*
 * Gives the controller-change translation its type name, a static string made once, and the type
 * info that joins it to the display name.
 */
#include "midiinput/midi/MidiControllerChange.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& MidiControllerChange::typeName()
{
    static const std::string name("MidiControllerChange");
    return name;
}

TranslationTypeInfo MidiControllerChange::getTypeInfo()
{
    return TranslationTypeInfo{"Midi Controller Change", typeName()};
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
