/*
 * Declares the control-changing kind of SelectControlTranslation. It supplies only constants:
 * TYPE_NAME and LABEL feed the template's typeName and getTypeInfo. FLAGS decides which control
 * addresses are allowed, whether a value is read from XML and stored by setValue, and the starting
 * type. translate sends that type and the evaluated amount to PelIF::changeControl.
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

// Change a control's value.
class ChangeControl final : public SelectControlTranslation<ChangeControl>
{
  public:
    static constexpr int HELP_ID = 5377;
    static constexpr const char* TYPE_NAME = "ChangeControl";
    static constexpr const char* LABEL = "Change Control";
    // The template reads these flags by name: hasValue gates the "value" attribute and setValue,
    // and defaultKind is the type a default-constructed instance starts with.
    static constexpr FunctionManagement::Functions::SelectControlFlags FLAGS{false, true, true, false,
                                                                             SelectControlType::SELECTED};

    using SelectControlTranslation::SelectControlTranslation;

    void translate(const MidiEngine::PelMidiMessage& input) override;
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
