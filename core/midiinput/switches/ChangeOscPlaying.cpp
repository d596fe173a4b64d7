/*
 * Gives ChangeOscPlaying its registry name and label, plus a translate that ignores the event and
 * forwards the stored oscillators and switch to the oscillator manager.
 */
#include "midiinput/switches/ChangeOscPlaying.h"

#include "backend/oscillators/OscManager.h"
#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& ChangeOscPlaying::typeName()
{
    static const std::string name("ChangeOscPlaying");
    return name;
}

TranslationTypeInfo ChangeOscPlaying::getTypeInfo()
{
    // The display label differs in wording from the registry name; only typeName is the
    // identifier.
    return TranslationTypeInfo{"Start Stop Oscillator", typeName()};
}

void ChangeOscPlaying::translate(const MidiEngine::PelMidiMessage&)
{
    // A translation without a core drops the event.
    if (pel == nullptr)
        return;
    pel->getOscManager().changePlaying(type, value);
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
