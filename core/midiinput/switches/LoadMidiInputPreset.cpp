#include "midiinput/switches/LoadMidiInputPreset.h"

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
    // The MIDI-input component does not load presets yet; the kind is kept so that rules holding it are read,
    // edited and saved.
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
