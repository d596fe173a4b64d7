/*
 * Switches the core's default MIDI output to an entry chosen from the incoming event.
 * selection(input), an inherited SelectTranslation helper, derives that choice, and
 * PelIF::changeDefaultMidiOutput applies it.
 */
#include "midiinput/selection/ChangeDefaultMidiOutput.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& ChangeDefaultMidiOutput::typeName()
{
    static const std::string name("ChangeDefaultMidiOutput");
    return name;
}

TranslationTypeInfo ChangeDefaultMidiOutput::getTypeInfo()
{
    return TranslationTypeInfo{"Change Default Midi Output", typeName()};
}

void ChangeDefaultMidiOutput::translate(const MidiEngine::PelMidiMessage& input)
{
    // With no core attached, the selection is never evaluated.
    if (pel == nullptr)
        return;
    pel->changeDefaultMidiOutput(selection(input));
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
