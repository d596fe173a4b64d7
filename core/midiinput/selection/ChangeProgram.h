/*
 * Declares the program-change kind of SelectTranslation. FLAGS holds ten positional booleans, the
 * same ten values as ChangeDefaultMidiOutput and DataSelectOscillator. Constructors come from the
 * base, and typeName, getTypeInfo and translate are defined in ChangeProgram.cpp.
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

// Change PEL program.
class ChangeProgram final : public SelectTranslation<ChangeProgram>
{
  public:
    static constexpr int HELP_ID = 5379;
    // Changing any entry changes which selection settings this kind accepts.
    static constexpr SelectTranslationFlags FLAGS{true, false, true, false, true, false, true, true, true, true};

    using SelectTranslation::SelectTranslation;

    static const std::string& typeName();
    static TranslationTypeInfo getTypeInfo();

    void translate(const MidiEngine::PelMidiMessage& input) override;
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
