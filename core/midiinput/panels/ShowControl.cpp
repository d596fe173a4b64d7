/*
 * Binds a MIDI event to the controls screen. The menu label is "Show Controls" and the type name
 * is "ShowControl". translate hands PelIF::showControl and PelIF::toggleControl to showOrToggle.
 */
#include "midiinput/panels/ShowControl.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& ShowControl::typeName()
{
    static const std::string name("ShowControl");
    return name;
}

TranslationTypeInfo ShowControl::getTypeInfo()
{
    return TranslationTypeInfo{"Show Controls", typeName()};
}

void ShowControl::translate(const MidiEngine::PelMidiMessage&)
{
    // A null core means the event has nowhere to go, so it is ignored.
    if (pel == nullptr)
        return;
    showOrToggle(&PelIF::showControl, &PelIF::toggleControl);
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
