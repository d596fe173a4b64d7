#include "midiinput/selection/ChangeOscSpeed.h"

#include "backend/oscillators/OscManager.h"
#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& ChangeOscSpeed::typeName()
{
    static const std::string name("ChangeOscSpeed");
    return name;
}

TranslationTypeInfo ChangeOscSpeed::getTypeInfo()
{
    return TranslationTypeInfo{"Change Oscillator Speed", typeName()};
}

void ChangeOscSpeed::translate(const MidiEngine::PelMidiMessage& input)
{
    if (pel == nullptr)
        return;
    // A specific value is a speed (or a step when relative); any other is a controller value 0..127 that
    // spans the speed range.
    if (value.getMode() == MidiTranslationValue::SPECIFIC)
        pel->getOscManager().changeSpeed(selection(input), amount(input));
    else
        pel->getOscManager().setSpeedFromMidiValue(selection(input), amount(input).getValue());
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
