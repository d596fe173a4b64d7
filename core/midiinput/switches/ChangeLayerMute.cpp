/*
 * Gives ChangeLayerMute its registry name and label, plus a translate that ignores the event and
 * forwards the stored layers and switch to the core.
 */
#include "midiinput/switches/ChangeLayerMute.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& ChangeLayerMute::typeName()
{
    // Built once on first call and returned by reference each time after.
    static const std::string name("ChangeLayerMute");
    return name;
}

TranslationTypeInfo ChangeLayerMute::getTypeInfo()
{
    return TranslationTypeInfo{"Change Layer Mute", typeName()};
}

void ChangeLayerMute::translate(const MidiEngine::PelMidiMessage&)
{
    // A translation without a core drops the event.
    if (pel == nullptr)
        return;
    pel->changeLayerMute(type, value);
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
