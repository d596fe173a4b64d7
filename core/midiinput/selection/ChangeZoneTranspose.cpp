/*
 * Changes the transpose of zones chosen from the incoming event. The inherited selection(input)
 * gives the zones and amount(input) the change, and PelIF::changeZoneTranspose applies both.
 */
#include "midiinput/selection/ChangeZoneTranspose.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& ChangeZoneTranspose::typeName()
{
    static const std::string name("ChangeZoneTranspose");
    return name;
}

TranslationTypeInfo ChangeZoneTranspose::getTypeInfo()
{
    return TranslationTypeInfo{"Change Zone Transpose", typeName()};
}

void ChangeZoneTranspose::translate(const MidiEngine::PelMidiMessage& input)
{
    // If no core is set, neither selection nor amount is evaluated.
    if (pel == nullptr)
        return;
    pel->changeZoneTranspose(selection(input), amount(input));
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
