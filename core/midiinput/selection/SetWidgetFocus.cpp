#include "midiinput/selection/SetWidgetFocus.h"

#include "base/PelIF.h"
#include "functions/selection/ControlFocusPost.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

void SetWidgetFocus::translate(const MidiEngine::PelMidiMessage&)
{
    if (pel == nullptr)
        return;
    // Posted to the GUI directly; nothing without a GUI window.
    FunctionManagement::Functions::ControlFocusPost::postSelectControl(pel->getGuiWindowHandle(), type);
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
