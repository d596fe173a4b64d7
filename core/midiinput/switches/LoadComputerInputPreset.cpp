/*
 * Gives LoadComputerInputPreset its registry name and label, plus a translate that ignores the
 * event and asks the core to load the stored preset.
 */
#include "midiinput/switches/LoadComputerInputPreset.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& LoadComputerInputPreset::typeName()
{
    // Built once on first call and returned by reference each time after.
    static const std::string name("LoadComputerInputPreset");
    return name;
}

TranslationTypeInfo LoadComputerInputPreset::getTypeInfo()
{
    return TranslationTypeInfo{"Load Computer Input Preset", typeName()};
}

void LoadComputerInputPreset::translate(const MidiEngine::PelMidiMessage&)
{
    // A translation without a core drops the event; otherwise the same preset is loaded on every
    // event.
    if (pel == nullptr)
        return;
    pel->loadComputerInputPreset(preset);
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
