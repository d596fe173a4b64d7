/*
 * Data-selects the layers chosen from the incoming event. selection(input) picks them, and
 * PelIF::dataSelectLayer applies the choice. Compare EditSelectLayer, which uses editSelectLayer.
 */
#include "midiinput/selection/DataSelectLayer.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& DataSelectLayer::typeName()
{
    static const std::string name("DataSelectLayer");
    return name;
}

TranslationTypeInfo DataSelectLayer::getTypeInfo()
{
    return TranslationTypeInfo{"Data Select Layer", typeName()};
}

void DataSelectLayer::translate(const MidiEngine::PelMidiMessage& input)
{
    // The event is dropped when no core is attached.
    if (pel == nullptr)
        return;
    pel->dataSelectLayer(selection(input));
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
