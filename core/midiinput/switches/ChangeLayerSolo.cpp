/*
 * Gives ChangeLayerSolo its registry name and label, plus a translate that ignores the event and
 * forwards the stored layers and switch to the core.
 */
#include "midiinput/switches/ChangeLayerSolo.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& ChangeLayerSolo::typeName()
{
    // Built once on first call and returned by reference each time after.
    static const std::string name("ChangeLayerSolo");
    return name;
}

TranslationTypeInfo ChangeLayerSolo::getTypeInfo()
{
    return TranslationTypeInfo{"Change Layer Solo", typeName()};
}

void ChangeLayerSolo::translate(const MidiEngine::PelMidiMessage&)
{
    // A translation without a core drops the event.
    if (pel == nullptr)
        return;
    pel->changeLayerSolo(type, value);
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
