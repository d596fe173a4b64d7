#include "midiinput/midi/MidiTranslations.h"

namespace Backend::MidiInput::TranslationManagement::Translations
{

bool Unchanged::isDefault() const
{
    // The numbers beside the modes do not count. A condition filters: the rule then differs from none.
    return condition.getWhich() == MidiTranslationCondition::OFF && zone == 255 && output == 255 &&
           channel.getChannel() == ChannelTranslation::DEFAULT &&
           d1.getMode() == MidiTranslationValue::USE_D1 && d2.getMode() == MidiTranslationValue::USE_D2;
}

}  // namespace Backend::MidiInput::TranslationManagement::Translations
