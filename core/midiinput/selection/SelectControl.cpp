#include "midiinput/selection/SelectControl.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

void SelectControl::translate(const MidiEngine::PelMidiMessage&)
{
    if (pel == nullptr)
        return;
    pel->selectControl(type);
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
