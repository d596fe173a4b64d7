/*
 * Defines the translation kind that loads a layer preset. When it runs, it gives its stored preset
 * name to the layer manager and ignores the MIDI message that triggered it.
 */
#include "midiinput/switches/LoadLayerPreset.h"

#include "backend/layers/LayerManager.h"
#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& LoadLayerPreset::typeName()
{
    // The name is built once and returned by reference on every call.
    static const std::string name("LoadLayerPreset");
    return name;
}

TranslationTypeInfo LoadLayerPreset::getTypeInfo()
{
    return TranslationTypeInfo{"Load Layer Preset", typeName()};
}

void LoadLayerPreset::translate(const MidiEngine::PelMidiMessage&)
{
    // A kind built without a core has nowhere to load into, so it does nothing.
    if (pel == nullptr)
        return;
    pel->getLayerManager().loadPreset(preset);
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
