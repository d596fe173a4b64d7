/*
 * Edit-selects the layers chosen from the incoming event through PelIF::editSelectLayer. It pairs
 * with DataSelectLayer, which takes the same selection but calls dataSelectLayer.
 */
#include "midiinput/selection/EditSelectLayer.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& EditSelectLayer::typeName()
{
    static const std::string name("EditSelectLayer");
    return name;
}

TranslationTypeInfo EditSelectLayer::getTypeInfo()
{
    return TranslationTypeInfo{"Edit Select Layer", typeName()};
}

void EditSelectLayer::translate(const MidiEngine::PelMidiMessage& input)
{
    // No core attached means the event is ignored.
    if (pel == nullptr)
        return;
    pel->editSelectLayer(selection(input));
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
