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

// Change midi event type to song position (0xF2).
class MidiSongPosition final : public MidiTranslation<MidiSongPosition>
{
  public:
    static constexpr int HELP_ID = 5459;
    static constexpr MidiTranslationRules RULES{0xF2, MidiTranslationRules::NEVER};

    using MidiTranslation::MidiTranslation;

    static const std::string& typeName();
    static TranslationTypeInfo getTypeInfo();
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
