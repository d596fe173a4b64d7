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

const std::string& SetWidgetFocus::typeName()
{
    static const std::string name("SetWidgetFocus");
    return name;
}

TranslationTypeInfo SetWidgetFocus::getTypeInfo()
{
    return TranslationTypeInfo{"Set Control Focus", typeName()};
}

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
