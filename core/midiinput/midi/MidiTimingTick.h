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

// Change midi event type to timing tick (0xF8).
class MidiTimingTick final : public MidiTranslation<MidiTimingTick>
{
  public:
    static constexpr int HELP_ID = 5463;
    static constexpr MidiTranslationRules RULES{0xF8, MidiTranslationRules::NEVER};

    using MidiTranslation::MidiTranslation;

    static const std::string& typeName();
    static TranslationTypeInfo getTypeInfo();
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
