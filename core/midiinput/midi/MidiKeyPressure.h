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

// Change midi event type to key pressure (0xAc).
class MidiKeyPressure final : public MidiTranslation<MidiKeyPressure>
{
  public:
    static constexpr int HELP_ID = 5469;
    static constexpr MidiTranslationRules RULES{0xA0, MidiTranslationRules::NEVER};

    using MidiTranslation::MidiTranslation;

    static const std::string& typeName();
    static TranslationTypeInfo getTypeInfo();
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
