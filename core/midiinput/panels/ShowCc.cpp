/*
 * Turns an incoming event into showing or toggling the Cc panel. translate never reads the
 * message. It passes PelIF::showCc and PelIF::toggleCc to the inherited showOrToggle, which
 * chooses between them.
 */
#include "midiinput/panels/ShowCc.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& ShowCc::typeName()
{
    static const std::string name("ShowCc");
    return name;
}

TranslationTypeInfo ShowCc::getTypeInfo()
{
    return TranslationTypeInfo{"Show CC", typeName()};
}

void ShowCc::translate(const MidiEngine::PelMidiMessage&)
{
    // With no core attached, nothing happens.
    if (pel == nullptr)
        return;
    showOrToggle(&PelIF::showCc, &PelIF::toggleCc);
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
