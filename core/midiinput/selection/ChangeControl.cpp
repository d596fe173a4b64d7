#include "midiinput/selection/ChangeControl.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

void ChangeControl::translate(const MidiEngine::PelMidiMessage& input)
{
    if (pel == nullptr)
        return;
    pel->changeControl(type, amount(input));
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
