/*
 * Declares the MIDI-input-preset kind on top of the shared preset translation base, which keeps
 * the preset name and writes it to XML. This kind adds only its type name, its label and its run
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

// Load a midi input preset.
class LoadMidiInputPreset final : public LoadPresetTranslation<LoadMidiInputPreset>
{
  public:
    static constexpr int HELP_ID = 5370;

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
