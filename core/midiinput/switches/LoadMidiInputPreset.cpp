#include "midiinput/switches/LoadMidiInputPreset.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& LoadMidiInputPreset::typeName()
{
    static const std::string name("LoadMidiInputPreset");
    return name;
}

TranslationTypeInfo LoadMidiInputPreset::getTypeInfo()
{
    return TranslationTypeInfo{"Load Midi Input Preset", typeName()};
}

void LoadMidiInputPreset::translate(const MidiEngine::PelMidiMessage&)
{
    // The rule running this lives on until its event is done, though the preset replaces it.
    if (pel == nullptr)
        return;
    pel->loadMidiInputPreset(preset);
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
