/*
 * Opens the default MIDI output menu through PelIF whenever the bound event arrives. This is a
 * plain action: unlike the show/toggle panels, there is no toggle partner and the message contents
 * are unused.
 */
#include "midiinput/panels/ShowDefaultMidiOutMenu.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& ShowDefaultMidiOutMenu::typeName()
{
    static const std::string name("ShowDefaultMidiOutMenu");
    return name;
}

TranslationTypeInfo ShowDefaultMidiOutMenu::getTypeInfo()
{
    return TranslationTypeInfo{"Show Default Midi Output Menu", typeName()};
}

void ShowDefaultMidiOutMenu::translate(const MidiEngine::PelMidiMessage&)
{
    // The early return keeps a detached translation harmless.
    if (pel == nullptr)
        return;
    pel->showDefaultMidiOutputMenu();
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
