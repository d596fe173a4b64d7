/*
 * Supplies the timing-tick translation's type name, built once as a function-local static, and
 * pairs it with the display name shown in listings.
 */
#include "midiinput/midi/MidiTimingTick.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& MidiTimingTick::typeName()
{
    static const std::string name("MidiTimingTick");
    return name;
}

TranslationTypeInfo MidiTimingTick::getTypeInfo()
{
    return TranslationTypeInfo{"Midi Timing Tick", typeName()};
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
