/*
 * Gives ChangeLayerMono its registry name and label, plus a translate that ignores the event and
 * forwards the stored layers and switch to the core.
 */
#include "midiinput/switches/ChangeLayerMono.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& ChangeLayerMono::typeName()
{
    // Built once on first call and returned by reference each time after.
    static const std::string name("ChangeLayerMono");
    return name;
}

TranslationTypeInfo ChangeLayerMono::getTypeInfo()
{
    return TranslationTypeInfo{"Change Layer Mono", typeName()};
}

void ChangeLayerMono::translate(const MidiEngine::PelMidiMessage&)
{
    // A translation without a core drops the event.
    if (pel == nullptr)
        return;
    pel->changeLayerMono(type, value);
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
