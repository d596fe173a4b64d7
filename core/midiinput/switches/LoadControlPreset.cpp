/*
 * Gives LoadControlPreset its registry name and label, plus a translate that ignores the event and
 * asks the core to load the stored preset.
 */
#include "midiinput/switches/LoadControlPreset.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& LoadControlPreset::typeName()
{
    // Built once on first call and returned by reference each time after.
    static const std::string name("LoadControlPreset");
    return name;
}

TranslationTypeInfo LoadControlPreset::getTypeInfo()
{
    return TranslationTypeInfo{"Load Control Preset", typeName()};
}

void LoadControlPreset::translate(const MidiEngine::PelMidiMessage&)
{
    // A translation without a core drops the event; otherwise the same preset is loaded on every
    // event.
    if (pel == nullptr)
        return;
    pel->loadControlPreset(preset);
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
