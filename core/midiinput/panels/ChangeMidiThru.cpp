/*
 * Gives the MIDI thru kind its XML name, its editor entry and its action. Whatever the event, it
 * passes the stored on, off or toggle type to the core together with true.
 */
#include "midiinput/panels/ChangeMidiThru.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& ChangeMidiThru::typeName()
{
    // Built once on the first call; later calls return the same reference.
    static const std::string name("ChangeMidiThru");
    return name;
}

TranslationTypeInfo ChangeMidiThru::getTypeInfo()
{
    return TranslationTypeInfo{"Change Midi Thru", typeName()};
}

void ChangeMidiThru::translate(const MidiEngine::PelMidiMessage&)
{
    // With no core attached, the event is dropped.
    if (pel == nullptr)
        return;
    pel->changeMidiThru(type, true);
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
