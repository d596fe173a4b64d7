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

const std::string& SendControlData::typeName()
{
    static const std::string name("SendControlData");
    return name;
}

TranslationTypeInfo SendControlData::getTypeInfo()
{
    return TranslationTypeInfo{"Send Control Data", typeName()};
}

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
