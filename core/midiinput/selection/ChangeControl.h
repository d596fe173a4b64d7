#pragma once

#include "midiinput/model/TranslationTypeInfo.h"
#include "midiinput/selection/SelectControlTranslation.h"

#include <string>

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

// Change a control's value.
class ChangeControl final : public SelectControlTranslation<ChangeControl>
{
  public:
    static constexpr int HELP_ID = 5377;
    static constexpr FunctionManagement::Functions::SelectControlFlags FLAGS{false, true, true, false,
                                                                             SelectControlType::SELECTED};

    using SelectControlTranslation::SelectControlTranslation;

    static const std::string& typeName();
    static TranslationTypeInfo getTypeInfo();

    void translate(const MidiEngine::PelMidiMessage& input) override;
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
