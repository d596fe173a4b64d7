/*
 * Binds a MIDI event to the output screen. translate ignores the message and forwards
 * PelIF::showOutput and PelIF::toggleOutput to showOrToggle.
 */
#include "midiinput/panels/ShowOutput.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& ShowOutput::typeName()
{
    static const std::string name("ShowOutput");
    return name;
}

TranslationTypeInfo ShowOutput::getTypeInfo()
{
    return TranslationTypeInfo{"Show Output", typeName()};
}

void ShowOutput::translate(const MidiEngine::PelMidiMessage&)
{
    // With no core attached, nothing is shown.
    if (pel == nullptr)
        return;
    showOrToggle(&PelIF::showOutput, &PelIF::toggleOutput);
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
