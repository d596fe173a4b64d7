/*
 * Names the continue-song translation: the type-name string is created once on first use and
 * reused by getTypeInfo alongside the displayed name.
 */
#include "midiinput/midi/MidiContinueSong.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& MidiContinueSong::typeName()
{
    static const std::string name("MidiContinueSong");
    return name;
}

TranslationTypeInfo MidiContinueSong::getTypeInfo()
{
    return TranslationTypeInfo{"Midi Continue Song", typeName()};
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
