/*
 * Binds a MIDI event to the computer-input screen. typeName and getTypeInfo describe the kind.
 * translate ignores the message and gives the show and toggle members of PelIF to the inherited
 * showOrToggle.
 */
#include "midiinput/panels/ShowComputerInput.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& ShowComputerInput::typeName()
{
    // A function-local static is built on the first call, so the returned reference stays valid
    // for the rest of the run.
    static const std::string name("ShowComputerInput");
    return name;
}

TranslationTypeInfo ShowComputerInput::getTypeInfo()
{
    return TranslationTypeInfo{"Show Computer Input", typeName()};
}

void ShowComputerInput::translate(const MidiEngine::PelMidiMessage&)
{
    if (pel == nullptr)
        return;
    showOrToggle(&PelIF::showComputerInput, &PelIF::toggleComputerInput);
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
