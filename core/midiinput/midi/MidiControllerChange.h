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

// Change midi event type to controller change (0xBc).
class MidiControllerChange final : public MidiTranslation<MidiControllerChange>
{
  public:
    static constexpr int HELP_ID = 5454;
    static constexpr MidiTranslationRules RULES{0xB0, MidiTranslationRules::NEVER};

    using MidiTranslation::MidiTranslation;

    static const std::string& typeName();
    static TranslationTypeInfo getTypeInfo();
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
