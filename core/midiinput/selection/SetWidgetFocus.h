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

// Positions cursor at selected control (Edit control's only).
class SetWidgetFocus final : public SelectControlTranslation<SetWidgetFocus>
{
  public:
    static constexpr int HELP_ID = 5376;
    static constexpr FunctionManagement::Functions::SelectControlFlags FLAGS{true, true, false, false,
                                                                             SelectControlType::RIGHT};

    using SelectControlTranslation::SelectControlTranslation;

    static const std::string& typeName();
    static TranslationTypeInfo getTypeInfo();

    void translate(const MidiEngine::PelMidiMessage& input) override;
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
