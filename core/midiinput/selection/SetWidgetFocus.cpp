#include "midiinput/selection/SetWidgetFocus.h"

#include "base/PelIF.h"
#include "functions/controls/ControlGuiPosts.h"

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
    Controls::ControlGuiPosts::postSelectControl(pel->getGuiWindowHandle(), type);
}

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
