/*
 * Binds a MIDI event to the layer screen. translate ignores the message and gives PelIF::showLayer
 * and PelIF::toggleLayer to the inherited showOrToggle.
 */
#include "midiinput/panels/ShowLayer.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& ShowLayer::typeName()
{
    static const std::string name("ShowLayer");
    return name;
}

TranslationTypeInfo ShowLayer::getTypeInfo()
{
    return TranslationTypeInfo{"Show Layer", typeName()};
}

void ShowLayer::translate(const MidiEngine::PelMidiMessage&)
{
    // With no core attached, the event is ignored.
    if (pel == nullptr)
        return;
    showOrToggle(&PelIF::showLayer, &PelIF::toggleLayer);
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
