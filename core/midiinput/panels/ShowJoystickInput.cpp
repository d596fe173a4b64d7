/*
 * Binds a MIDI event to the joystick screen. The label says "Joystick Input", but the PelIF
 * members used are showJoystick and toggleJoystick, both handed to the inherited showOrToggle.
 */
#include "midiinput/panels/ShowJoystickInput.h"

#include "base/PelIF.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

const std::string& ShowJoystickInput::typeName()
{
    static const std::string name("ShowJoystickInput");
    return name;
}

TranslationTypeInfo ShowJoystickInput::getTypeInfo()
{
    return TranslationTypeInfo{"Show Joystick Input", typeName()};
}

void ShowJoystickInput::translate(const MidiEngine::PelMidiMessage&)
{
    // The event is dropped when no core is attached.
    if (pel == nullptr)
        return;
    showOrToggle(&PelIF::showJoystick, &PelIF::toggleJoystick);
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
