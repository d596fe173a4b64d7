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

// Change midi event type to tune request (0xF6).
class MidiTuneRequest final : public MidiTranslation<MidiTuneRequest>
{
  public:
    static constexpr int HELP_ID = 5461;
    static constexpr MidiTranslationRules RULES{0xF6, MidiTranslationRules::NEVER};

    using MidiTranslation::MidiTranslation;

    static const std::string& typeName();
    static TranslationTypeInfo getTypeInfo();
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
