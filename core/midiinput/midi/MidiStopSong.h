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

// Change midi event type to stop song (0xFC).
class MidiStopSong final : public MidiTranslation<MidiStopSong>
{
  public:
    static constexpr int HELP_ID = 5466;
    static constexpr MidiTranslationRules RULES{0xFC, MidiTranslationRules::NEVER};

    using MidiTranslation::MidiTranslation;

    static const std::string& typeName();
    static TranslationTypeInfo getTypeInfo();
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
