/*
 * Names the pitch-bend translation; the type name is a static built on the first call, so the
 * returned reference stays valid.
 */
#include "midiinput/midi/MidiPitchBend.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& MidiPitchBend::typeName()
{
    static const std::string name("MidiPitchBend");
    return name;
}

TranslationTypeInfo MidiPitchBend::getTypeInfo()
{
    return TranslationTypeInfo{"Midi Pitch Bend", typeName()};
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
