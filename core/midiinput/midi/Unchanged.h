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

// Do not change midi event type.
class Unchanged final : public MidiTranslation<Unchanged>
{
  public:
    static constexpr int HELP_ID = 5451;
    static constexpr MidiTranslationRules RULES{0x00, MidiTranslationRules::NOTE_ON_EVENTS};

    using MidiTranslation::MidiTranslation;

    static const std::string& typeName();
    static TranslationTypeInfo getTypeInfo();
    bool isDefault() const override;
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
