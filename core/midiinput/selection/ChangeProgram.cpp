/*
 * Switches the core to a program chosen from the incoming event. selection(input) picks it, and
 * PelIF::changeProgram applies it. No amount is evaluated.
 */
#include "midiinput/selection/ChangeProgram.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& ChangeProgram::typeName()
{
    static const std::string name("ChangeProgram");
    return name;
}

TranslationTypeInfo ChangeProgram::getTypeInfo()
{
    return TranslationTypeInfo{"Change Program", typeName()};
}

void ChangeProgram::translate(const MidiEngine::PelMidiMessage& input)
{
    // With no core attached, the event is ignored before any selection is made.
    if (pel == nullptr)
        return;
    pel->changeProgram(selection(input));
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
