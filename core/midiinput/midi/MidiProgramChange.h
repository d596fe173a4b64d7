#pragma once

#include "midiinput/midi/MidiTranslation.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

// Change midi event type to program change (0xCc).
class MidiProgramChange final : public MidiTranslation<MidiProgramChange>
{
  public:
    static constexpr int HELP_ID = 5455;
    static constexpr MidiTranslationRules RULES{0xC0, MidiTranslationRules::NEVER};

    using MidiTranslation::MidiTranslation;

    static const std::string& typeName();
    static TranslationTypeInfo getTypeInfo();
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
