/*
 * Defines the translation kind that loads an oscillator preset. When it runs, the stored preset
 * name goes to the oscillator manager that the core returns, and the triggering MIDI message is
 * ignored.
 */
#include "midiinput/switches/LoadOscillatorPreset.h"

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

const std::string& LoadOscillatorPreset::typeName()
{
    static const std::string name("LoadOscillatorPreset");
    return name;
}

TranslationTypeInfo LoadOscillatorPreset::getTypeInfo()
{
    return TranslationTypeInfo{"Load Oscillator Preset", typeName()};
}

void LoadOscillatorPreset::translate(const MidiEngine::PelMidiMessage&)
{
    // Without a core there is no oscillator manager to reach, so the call returns at once.
    if (pel == nullptr)
        return;
    pel->getOscManager().loadPreset(preset);
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
