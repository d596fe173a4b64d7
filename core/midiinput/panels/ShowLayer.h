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

// Show or hide layer screen.
class ShowLayer final : public OnOffToggleTranslation<ShowLayer>
{
  public:
    static constexpr int HELP_ID = 5325;

    using OnOffToggleTranslation::OnOffToggleTranslation;

    static const std::string& typeName();
    static TranslationTypeInfo getTypeInfo();

    void translate(const MidiEngine::PelMidiMessage& input) override;
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
