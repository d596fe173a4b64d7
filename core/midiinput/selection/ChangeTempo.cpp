/*
 * Changes the tempo by an amount derived from the incoming event. Unlike the other selection
 * kinds, it makes no selection: only amount(input) is passed, together with a fixed true, to
 * PelIF::changeTempo.
 */
#include "midiinput/selection/ChangeTempo.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& ChangeTempo::typeName()
{
    static const std::string name("ChangeTempo");
    return name;
}

TranslationTypeInfo ChangeTempo::getTypeInfo()
{
    return TranslationTypeInfo{"Change Tempo", typeName()};
}

void ChangeTempo::translate(const MidiEngine::PelMidiMessage& input)
{
    // No core means no tempo to change.
    if (pel == nullptr)
        return;
    pel->changeTempo(amount(input), true);
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
