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

// Change midi event type to note off (0x8c).
class MidiNoteOff final : public MidiTranslation<MidiNoteOff>
{
  public:
    static constexpr int HELP_ID = 5453;
    static constexpr MidiTranslationRules RULES{0x80, MidiTranslationRules::NEVER};

    using MidiTranslation::MidiTranslation;

    static const std::string& typeName();
    static TranslationTypeInfo getTypeInfo();
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
