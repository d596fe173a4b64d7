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

// Change midi event type to start song (0xFA).
class MidiStartSong final : public MidiTranslation<MidiStartSong>
{
  public:
    static constexpr int HELP_ID = 5464;
    static constexpr MidiTranslationRules RULES{0xFA, MidiTranslationRules::NEVER};

    using MidiTranslation::MidiTranslation;

    static const std::string& typeName();
    static TranslationTypeInfo getTypeInfo();
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
