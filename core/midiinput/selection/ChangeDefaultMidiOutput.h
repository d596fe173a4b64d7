/*
 * Declares the default-MIDI-output kind of SelectTranslation. Its ten FLAGS values match those of
 * ChangeProgram and DataSelectOscillator, so these three kinds accept the same selection forms.
 * The static name and info are defined in the .cpp.
 */
#pragma once

#include "midiinput/model/TranslationTypeInfo.h"
#include "midiinput/selection/SelectTranslation.h"

#include <string>

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

// Change PEL's default midi output.
class ChangeDefaultMidiOutput final : public SelectTranslation<ChangeDefaultMidiOutput>
{
  public:
    static constexpr int HELP_ID = 5385;
    // Positional flags for SelectTranslation; changing one changes which selection settings this
    // kind accepts.
    static constexpr SelectTranslationFlags FLAGS{true,  false, true, false, true,
                                                  false, true,  true, true,  true};

    using SelectTranslation::SelectTranslation;

    static const std::string& typeName();
    static TranslationTypeInfo getTypeInfo();

    void translate(const MidiEngine::PelMidiMessage& input) override;
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
