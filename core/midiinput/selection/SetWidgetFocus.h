/*
 * Declares the translation that moves focus to a control, with its help id, type name, label and
 * flags. Its translate posts the stored type to the core's GUI window.
 */
#pragma once

#include "midiinput/selection/SelectControlTranslation.h"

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
    static constexpr const char* TYPE_NAME = "SetWidgetFocus";
    static constexpr const char* LABEL = "Set Control Focus";
    // A fresh instance aims RIGHT, and there is no value setting; the event itself is never read.
    static constexpr FunctionManagement::Functions::SelectControlFlags FLAGS{true, true, false, false,
                                                                             SelectControlType::RIGHT};

    using SelectControlTranslation::SelectControlTranslation;

    void translate(const MidiEngine::PelMidiMessage& input) override;
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
