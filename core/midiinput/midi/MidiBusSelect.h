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

// Change midi event type to bus select (0xF5).
class MidiBusSelect final : public MidiTranslation<MidiBusSelect>
{
  public:
    static constexpr int HELP_ID = 5460;
    static constexpr MidiTranslationRules RULES{0xF5, MidiTranslationRules::NEVER};

    using MidiTranslation::MidiTranslation;

    static const std::string& typeName();
    static TranslationTypeInfo getTypeInfo();
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
