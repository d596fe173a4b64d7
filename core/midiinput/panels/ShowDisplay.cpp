/*
 * Binds a MIDI event to the display screen. translate ignores the message and forwards
 * PelIF::showDisplay and PelIF::toggleDisplay to the inherited showOrToggle.
 */
#include "midiinput/panels/ShowDisplay.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& ShowDisplay::typeName()
{
    static const std::string name("ShowDisplay");
    return name;
}

TranslationTypeInfo ShowDisplay::getTypeInfo()
{
    return TranslationTypeInfo{"Show Display", typeName()};
}

void ShowDisplay::translate(const MidiEngine::PelMidiMessage&)
{
    // If no core is set, the event is ignored.
    if (pel == nullptr)
        return;
    showOrToggle(&PelIF::showDisplay, &PelIF::toggleDisplay);
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
