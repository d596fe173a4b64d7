/*
 * Declares the oscillator data-select kind of SelectTranslation, which can address one or more
 * oscillators. FLAGS repeats the ten values used by ChangeProgram and ChangeDefaultMidiOutput.
 * Constructors are inherited, and the static name and info are defined in
 * DataSelectOscillator.cpp.
 */
#pragma once

#include "midiinput/model/TranslationTypeInfo.h"
#include "midiinput/selection/SelectTranslation.h"

#include <string>

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

// Data select one or more oscillators.
class DataSelectOscillator final : public SelectTranslation<DataSelectOscillator>
{
  public:
    static constexpr int HELP_ID = 5396;
    // Positional flags read by SelectTranslation; keep them aligned with what
    // OscManager::dataSelect can handle.
    static constexpr SelectTranslationFlags FLAGS{true,  false, true, false, true,
                                                  false, true,  true, true,  true};

    using SelectTranslation::SelectTranslation;

    static const std::string& typeName();
    static TranslationTypeInfo getTypeInfo();

    void translate(const MidiEngine::PelMidiMessage& input) override;
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
