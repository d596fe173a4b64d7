/*
 * Binds a MIDI event to the zone screen. translate ignores the message and hands PelIF::showZone
 * and PelIF::toggleZone to the inherited showOrToggle.
 */
#include "midiinput/panels/ShowZone.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& ShowZone::typeName()
{
    static const std::string name("ShowZone");
    return name;
}

TranslationTypeInfo ShowZone::getTypeInfo()
{
    return TranslationTypeInfo{"Show Zone", typeName()};
}

void ShowZone::translate(const MidiEngine::PelMidiMessage&)
{
    // A null core leaves nothing to show.
    if (pel == nullptr)
        return;
    showOrToggle(&PelIF::showZone, &PelIF::toggleZone);
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
