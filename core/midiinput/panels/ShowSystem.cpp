/*
 * Binds a MIDI event to the system panel. The label shown is "Show Main Screen", while typeName
 * stays "ShowSystem". translate passes PelIF::showSystemPanel and PelIF::toggleSystemPanel to
 * showOrToggle.
 */
#include "midiinput/panels/ShowSystem.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& ShowSystem::typeName()
{
    static const std::string name("ShowSystem");
    return name;
}

TranslationTypeInfo ShowSystem::getTypeInfo()
{
    return TranslationTypeInfo{"Show Main Screen", typeName()};
}

void ShowSystem::translate(const MidiEngine::PelMidiMessage&)
{
    // The event is dropped if no core is set.
    if (pel == nullptr)
        return;
    showOrToggle(&PelIF::showSystemPanel, &PelIF::toggleSystemPanel);
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
