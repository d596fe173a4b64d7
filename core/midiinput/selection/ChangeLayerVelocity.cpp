/*
 * Changes the velocity setting of layers chosen from the incoming event. The target comes from
 * selection(input) and the change from amount(input), and both go to PelIF::changeLayerVelocity in
 * one call.
 */
#include "midiinput/selection/ChangeLayerVelocity.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& ChangeLayerVelocity::typeName()
{
    static const std::string name("ChangeLayerVelocity");
    return name;
}

TranslationTypeInfo ChangeLayerVelocity::getTypeInfo()
{
    return TranslationTypeInfo{"Change Layer Velocity", typeName()};
}

void ChangeLayerVelocity::translate(const MidiEngine::PelMidiMessage& input)
{
    // If no core is set, the event is ignored.
    if (pel == nullptr)
        return;
    pel->changeLayerVelocity(selection(input), amount(input));
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
