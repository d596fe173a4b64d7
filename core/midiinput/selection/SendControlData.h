/*
 * Declares the translation that sends control data, with its help id, type name, label and the
 * SelectControlFlags its template base reads.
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

// Send control data.
class SendControlData final : public SelectControlTranslation<SendControlData>
{
  public:
    static constexpr int HELP_ID = 5378;
    static constexpr const char* TYPE_NAME = "SendControlData";
    static constexpr const char* LABEL = "Send Control Data";
    // A fresh instance addresses the selected control. Translate never reads the event; it hands
    // only the stored type to the core.
    static constexpr FunctionManagement::Functions::SelectControlFlags FLAGS{false, true, false, true,
                                                                             SelectControlType::SELECTED};

    using SelectControlTranslation::SelectControlTranslation;

    void translate(const MidiEngine::PelMidiMessage& input) override;
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
