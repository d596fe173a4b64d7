/*
 * Binds a MIDI event to the help screen. translate passes PelIF::showHelp and PelIF::toggleHelp to
 * showOrToggle, and getTypeInfo pairs the label "Show Help" with typeName.
 */
#include "midiinput/panels/ShowHelp.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& ShowHelp::typeName()
{
    static const std::string name("ShowHelp");
    return name;
}

TranslationTypeInfo ShowHelp::getTypeInfo()
{
    return TranslationTypeInfo{"Show Help", typeName()};
}

void ShowHelp::translate(const MidiEngine::PelMidiMessage&)
{
    // No core means there is nothing to act on.
    if (pel == nullptr)
        return;
    showOrToggle(&PelIF::showHelp, &PelIF::toggleHelp);
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
