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

// Change midi event type to continue song (0xFB).
class MidiContinueSong final : public MidiTranslation<MidiContinueSong>
{
  public:
    static constexpr int HELP_ID = 5465;
    static constexpr MidiTranslationRules RULES{0xFB, MidiTranslationRules::NEVER};

    using MidiTranslation::MidiTranslation;

    static const std::string& typeName();
    static TranslationTypeInfo getTypeInfo();
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
