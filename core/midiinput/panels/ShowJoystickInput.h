/*
 * Declares the joystick-screen translation as a final OnOffToggleTranslation keyed on itself. It
 * reuses the base constructors unchanged. The static typeName and getTypeInfo can be queried
 * without an instance, and translate overrides the base's per-event hook.
 */
#pragma once

#include "midiinput/model/TranslationTypeInfo.h"
#include "midiinput/panels/OnOffToggleTranslation.h"

#include <string>

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

// Show or hide joystick screen.
class ShowJoystickInput final : public OnOffToggleTranslation<ShowJoystickInput>
{
  public:
    static constexpr int HELP_ID = 5317;

    using OnOffToggleTranslation::OnOffToggleTranslation;

    static const std::string& typeName();
    static TranslationTypeInfo getTypeInfo();

    // Defined in ShowJoystickInput.cpp; the input parameter is not used there.
    void translate(const MidiEngine::PelMidiMessage& input) override;
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
