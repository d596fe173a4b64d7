/*
 * Names the note-on translation; the type name is a static built on the first call, so the
 * returned reference stays valid.
 */
#include "midiinput/midi/MidiNoteOn.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& MidiNoteOn::typeName()
{
    static const std::string name("MidiNoteOn");
    return name;
}

TranslationTypeInfo MidiNoteOn::getTypeInfo()
{
    return TranslationTypeInfo{"Midi Note On", typeName()};
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
