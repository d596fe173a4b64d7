/*
 * Opens the program menu through PelIF::showProgramMenu on every bound event. It is a one-way
 * action with no toggle, and the incoming message is not examined.
 */
#include "midiinput/panels/ShowProgramMenu.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& ShowProgramMenu::typeName()
{
    static const std::string name("ShowProgramMenu");
    return name;
}

TranslationTypeInfo ShowProgramMenu::getTypeInfo()
{
    return TranslationTypeInfo{"Show Program Menu", typeName()};
}

void ShowProgramMenu::translate(const MidiEngine::PelMidiMessage&)
{
    // The early return lets the translation exist before a core is attached.
    if (pel == nullptr)
        return;
    pel->showProgramMenu();
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
