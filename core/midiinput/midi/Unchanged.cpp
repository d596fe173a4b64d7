#include "midiinput/midi/Unchanged.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& Unchanged::typeName()
{
    static const std::string name("Unchanged");
    return name;
}

TranslationTypeInfo Unchanged::getTypeInfo()
{
    return TranslationTypeInfo{"Unchanged", typeName()};
}

bool Unchanged::isDefault() const
{
    // The numbers beside the modes do not count. A condition filters: the rule then differs from none.
    return condition.getWhich() == MidiTranslationCondition::OFF && zone == 255 && output == 255 &&
           channel.getChannel() == ChannelTranslation::DEFAULT &&
           d1.getMode() == MidiTranslationValue::USE_D1 && d2.getMode() == MidiTranslationValue::USE_D2;
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
