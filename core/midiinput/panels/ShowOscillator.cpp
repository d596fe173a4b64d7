/*
 * Binds a MIDI event to the oscillator screen. The PelIF members are the shortened showOsc and
 * toggleOsc, passed together to the inherited showOrToggle.
 */
#include "midiinput/panels/ShowOscillator.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& ShowOscillator::typeName()
{
    static const std::string name("ShowOscillator");
    return name;
}

TranslationTypeInfo ShowOscillator::getTypeInfo()
{
    return TranslationTypeInfo{"Show Oscillator", typeName()};
}

void ShowOscillator::translate(const MidiEngine::PelMidiMessage&)
{
    // If no core is set, the event has no effect.
    if (pel == nullptr)
        return;
    showOrToggle(&PelIF::showOsc, &PelIF::toggleOsc);
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
