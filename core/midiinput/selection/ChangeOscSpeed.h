/*
 * Declares the oscillator-speed kind of SelectTranslation. Its translate chooses by value mode. In
 * SPECIFIC mode it calls OscManager::changeSpeed with the evaluated amount; any other mode hands
 * the amount's raw value to setSpeedFromMidiValue. Its FLAGS differ from the program-style
 * selectors.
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

// Change oscillator speed.
class ChangeOscSpeed final : public SelectTranslation<ChangeOscSpeed>
{
  public:
    static constexpr int HELP_ID = 5398;
    // Positional SelectTranslation flags; editing them changes which settings this kind offers.
    static constexpr SelectTranslationFlags FLAGS{true, true,  false, true,  true,
                                                  true, false, false, false, false};

    using SelectTranslation::SelectTranslation;

    static const std::string& typeName();
    static TranslationTypeInfo getTypeInfo();

    void translate(const MidiEngine::PelMidiMessage& input) override;
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
