#include "midiinput/selection/SendControlData.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

void SendControlData::translate(const MidiEngine::PelMidiMessage&)
{
    if (pel == nullptr)
        return;
    pel->sendControlData(type);
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
