#include "midiinput/selection/ChangeControl.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& ChangeControl::typeName()
{
    static const std::string name("ChangeControl");
    return name;
}

TranslationTypeInfo ChangeControl::getTypeInfo()
{
    return TranslationTypeInfo{"Change Control", typeName()};
}

void ChangeControl::translate(const MidiEngine::PelMidiMessage& input)
{
    if (pel == nullptr)
        return;
    pel->changeControl(type, amount(input));
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
