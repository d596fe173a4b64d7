/*
 * Data-selects oscillators chosen from the incoming event. Unlike the layer variant, it goes
 * through the core's OscManager rather than a PelIF method. The selection is derived by the
 * inherited selection(input).
 */
#include "midiinput/selection/DataSelectOscillator.h"

#include "backend/oscillators/OscManager.h"
#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& DataSelectOscillator::typeName()
{
    static const std::string name("DataSelectOscillator");
    return name;
}

TranslationTypeInfo DataSelectOscillator::getTypeInfo()
{
    return TranslationTypeInfo{"Data Select Oscillator", typeName()};
}

void DataSelectOscillator::translate(const MidiEngine::PelMidiMessage& input)
{
    // Without a core there is no OscManager to reach, so the early return also avoids
    // dereferencing null.
    if (pel == nullptr)
        return;
    pel->getOscManager().dataSelect(selection(input));
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
