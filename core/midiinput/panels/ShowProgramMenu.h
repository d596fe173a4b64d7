/*
 * Declares the program-menu translation. It derives from ActionTranslation rather than
 * OnOffToggleTranslation, because its translate only opens the menu. Constructors come from the
 * base, and the static name and type info are defined in the matching .cpp.
 */
#pragma once

#include "midiinput/model/TranslationTypeInfo.h"
#include "midiinput/panels/ActionTranslation.h"

#include <string>

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

// Show PEL program menu.
class ShowProgramMenu final : public ActionTranslation<ShowProgramMenu>
{
  public:
    static constexpr int HELP_ID = 5380;

    using ActionTranslation::ActionTranslation;

    static const std::string& typeName();
    static TranslationTypeInfo getTypeInfo();

    void translate(const MidiEngine::PelMidiMessage& input) override;
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
