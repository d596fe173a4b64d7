/*
 * Turns an incoming MIDI event into a reset of the core through PelIF::resetPel; the message
 * itself is never read, so any event bound to this translation does the same thing.
 */
#include "midiinput/panels/ResetPel.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& ResetPel::typeName()
{
    static const std::string name("ResetPel");
    return name;
}

TranslationTypeInfo ResetPel::getTypeInfo()
{
    return TranslationTypeInfo{"Reset PEL", typeName()};
}

void ResetPel::translate(const MidiEngine::PelMidiMessage&)
{
    // If no PelIF is attached, the event is dropped without effect.
    if (pel == nullptr)
        return;
    pel->resetPel();
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
