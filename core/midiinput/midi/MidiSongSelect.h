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

// Change midi event type to song select (0xF3).
class MidiSongSelect final : public MidiTranslation<MidiSongSelect>
{
  public:
    static constexpr int HELP_ID = 5456;
    static constexpr MidiTranslationRules RULES{0xF3, MidiTranslationRules::NEVER};

    using MidiTranslation::MidiTranslation;

    static const std::string& typeName();
    static TranslationTypeInfo getTypeInfo();
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
