/*
 * Names the note-off translation; the type name is a static built on the first call, so the
 * returned reference stays valid.
 */
#include "midiinput/midi/MidiNoteOff.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& MidiNoteOff::typeName()
{
    static const std::string name("MidiNoteOff");
    return name;
}

TranslationTypeInfo MidiNoteOff::getTypeInfo()
{
    return TranslationTypeInfo{"Midi Note Off", typeName()};
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
