/*
 * Declares the layer-preset kind on top of the shared preset translation base, which holds the
 * preset name and writes it to XML. This kind adds only its type name, its label and the load
 * step.
 */
#pragma once

#include "midiinput/model/TranslationTypeInfo.h"
#include "midiinput/switches/LoadPresetTranslation.h"

#include <string>

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

// Load a layer preset.
class LoadLayerPreset final : public LoadPresetTranslation<LoadLayerPreset>
{
  public:
    static constexpr int HELP_ID = 5373;

    using LoadPresetTranslation::LoadPresetTranslation;

    static const std::string& typeName();
    // Pairs the display label with the name from typeName().
    static TranslationTypeInfo getTypeInfo();

    void translate(const MidiEngine::PelMidiMessage& input) override;
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
