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

// Change midi event type to channel pressure (0xDc).
class MidiChannelPressure final : public MidiTranslation<MidiChannelPressure>
{
  public:
    static constexpr int HELP_ID = 5457;
    static constexpr MidiTranslationRules RULES{0xD0, MidiTranslationRules::NEVER};

    using MidiTranslation::MidiTranslation;

    static const std::string& typeName();
    static TranslationTypeInfo getTypeInfo();
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
