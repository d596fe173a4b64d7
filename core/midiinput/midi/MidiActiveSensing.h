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

// Change midi event type to active sensing (0xFE).
class MidiActiveSensing final : public MidiTranslation<MidiActiveSensing>
{
  public:
    static constexpr int HELP_ID = 5467;
    static constexpr MidiTranslationRules RULES{0xFE, MidiTranslationRules::NEVER};

    using MidiTranslation::MidiTranslation;

    static const std::string& typeName();
    static TranslationTypeInfo getTypeInfo();
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
