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

// Show or hide midi input screen.
class ShowMidiInput final : public OnOffToggleTranslation<ShowMidiInput>
{
  public:
    static constexpr int HELP_ID = 5278;

    using OnOffToggleTranslation::OnOffToggleTranslation;

    static const std::string& typeName();
    static TranslationTypeInfo getTypeInfo();

    void translate(const MidiEngine::PelMidiMessage& input) override;
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
