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

// Change midi event type to system reset (0xFF).
class MidiSystemReset final : public MidiTranslation<MidiSystemReset>
{
  public:
    static constexpr int HELP_ID = 5468;
    static constexpr MidiTranslationRules RULES{0xFF, MidiTranslationRules::NEVER};

    using MidiTranslation::MidiTranslation;

    static const std::string& typeName();
    static TranslationTypeInfo getTypeInfo();
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
