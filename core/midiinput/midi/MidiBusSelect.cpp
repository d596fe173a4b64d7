/*
 * Names the bus-select translation; the type name is a static built on the first call, so the
 * returned reference stays valid.
 */
#include "midiinput/midi/MidiBusSelect.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& MidiBusSelect::typeName()
{
    static const std::string name("MidiBusSelect");
    return name;
}

TranslationTypeInfo MidiBusSelect::getTypeInfo()
{
    return TranslationTypeInfo{"Midi Bus Select", typeName()};
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
