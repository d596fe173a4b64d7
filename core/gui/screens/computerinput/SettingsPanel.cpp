#include "gui/screens/computerinput/SettingsPanel.h"

#include "gui/screens/computerinput/ComputerInputPanel.h"

namespace Gui
{
namespace ComputerInput
{
SettingsPanel::SettingsPanel(ComputerInputPanel& owner)
    : SkinPanel(owner.getGui(), false, 0, false)
    , screen(owner)
    , mainSettings(owner)
{
}

void SettingsPanel::setupPanels()
{
    add(mainSettings);
    mainSettings.show(true);
    // The down and up function panels join here, below the key's line.
}

void SettingsPanel::refreshFunctionPanels()
{
    // The down and up function panels refresh here, in that order.
}

void SettingsPanel::updateMidiOutputList()
{
    // The down and up function panels' settings windows rebuild their output lists here.
}

bool SettingsPanel::hasSelectedFunction() const
{
    // Until the function panels answer: the shown entry of any selected key holds a function.
    const int index = mainSettings.getFunctionIndex();
    ComputerKeyboardCtl& keyboard = screen.getKeyboard();
    for (Key key = keyboard.getNextSelected(true, ComputerKeyboardCtl::EDIT);
         key.code.getValue() != KeyCode::NONE;
         key = keyboard.getNextSelected(false, ComputerKeyboardCtl::EDIT))
    {
        const Backend::ComputerInput::KeyConfiguration* configuration = screen.getKeys().find(key);
        if (configuration != nullptr && index < static_cast<int>(configuration->getEntries().size()) &&
            configuration->getEntries()[static_cast<size_t>(index)].isAssigned())
            return true;
    }
    return false;
}
}  // namespace ComputerInput
}  // namespace Gui
