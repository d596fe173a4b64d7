/*
 * Supplies the tune-request translation's type name, built once as a function-local static, and
 * pairs it with the display name shown in listings.
 */
#include "midiinput/midi/MidiTuneRequest.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& MidiTuneRequest::typeName()
{
    static const std::string name("MidiTuneRequest");
    return name;
}

TranslationTypeInfo MidiTuneRequest::getTypeInfo()
{
    return TranslationTypeInfo{"Midi Tune Request", typeName()};
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
