/*
 * Changes the transpose of the layers picked from the incoming event. The inherited helpers
 * selection(input) and amount(input) derive the target and the change, and
 * PelIF::changeLayerTranspose applies them.
 */
#include "midiinput/selection/ChangeLayerTranspose.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& ChangeLayerTranspose::typeName()
{
    static const std::string name("ChangeLayerTranspose");
    return name;
}

TranslationTypeInfo ChangeLayerTranspose::getTypeInfo()
{
    return TranslationTypeInfo{"Change Layer Transpose", typeName()};
}

void ChangeLayerTranspose::translate(const MidiEngine::PelMidiMessage& input)
{
    // Returning early skips evaluating the selection and amount when no core is attached.
    if (pel == nullptr)
        return;
    pel->changeLayerTranspose(selection(input), amount(input));
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
