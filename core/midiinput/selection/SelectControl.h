/*
 * Declares the control-selecting kind of SelectControlTranslation. It supplies TYPE_NAME, LABEL
 * and FLAGS, and the template turns these into typeName, getTypeInfo and the allow-queries. Its
 * translate passes only the stored type to PelIF::selectControl, so any value setting is not used.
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

// Select one or more controls.
class SelectControl final : public SelectControlTranslation<SelectControl>
{
  public:
    static constexpr int HELP_ID = 5375;
    static constexpr const char* TYPE_NAME = "SelectControl";
    static constexpr const char* LABEL = "Select Control";
    // The template reads hasValue to decide whether the value attribute is loaded and kept, and
    // defaultKind is the type a default-constructed instance starts with.
    static constexpr FunctionManagement::Functions::SelectControlFlags FLAGS{true, true, false, false,
                                                                             SelectControlType::RIGHT};

    using SelectControlTranslation::SelectControlTranslation;

    void translate(const MidiEngine::PelMidiMessage& input) override;
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
