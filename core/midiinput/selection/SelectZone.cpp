/*
 * Gives SelectZone its registry name, its display label and a translate that passes the event's
 * resolved zone selection to the core.
 */
#include "midiinput/selection/SelectZone.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& SelectZone::typeName()
{
    // Built once on first call; the returned reference stays valid for the rest of the program.
    static const std::string name("SelectZone");
    return name;
}

TranslationTypeInfo SelectZone::getTypeInfo()
{
    // Pairs the display label with the registry name, so the name has a single source.
    return TranslationTypeInfo{"Select Zone", typeName()};
}

void SelectZone::translate(const MidiEngine::PelMidiMessage& input)
{
    // Without a core the event is dropped.
    if (pel == nullptr)
        return;
    pel->selectZone(selection(input));
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
