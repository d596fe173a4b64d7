/*
 * Binds a MIDI event to the MIDI input screen. translate hands PelIF::showMidiInput and
 * PelIF::toggleMidiInput to showOrToggle, and getTypeInfo labels the kind "Show Midi Input".
 */
#include "midiinput/panels/ShowMidiInput.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& ShowMidiInput::typeName()
{
    static const std::string name("ShowMidiInput");
    return name;
}

TranslationTypeInfo ShowMidiInput::getTypeInfo()
{
    return TranslationTypeInfo{"Show Midi Input", typeName()};
}

void ShowMidiInput::translate(const MidiEngine::PelMidiMessage&)
{
    // A null core leaves nothing to show, so the call returns.
    if (pel == nullptr)
        return;
    showOrToggle(&PelIF::showMidiInput, &PelIF::toggleMidiInput);
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
