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

// Change midi event type to pitch bend (0xEc).
class MidiPitchBend final : public MidiTranslation<MidiPitchBend>
{
  public:
    static constexpr int HELP_ID = 5458;
    static constexpr MidiTranslationRules RULES{0xE0, MidiTranslationRules::NEVER};

    using MidiTranslation::MidiTranslation;

    static const std::string& typeName();
    static TranslationTypeInfo getTypeInfo();
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
