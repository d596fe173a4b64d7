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

// Change midi event type to note on (0x9c).
class MidiNoteOn final : public MidiTranslation<MidiNoteOn>
{
  public:
    static constexpr int HELP_ID = 5452;
    static constexpr MidiTranslationRules RULES{0x90, MidiTranslationRules::ALWAYS};

    using MidiTranslation::MidiTranslation;

    static const std::string& typeName();
    static TranslationTypeInfo getTypeInfo();
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
