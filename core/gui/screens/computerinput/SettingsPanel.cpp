/*
 * Holds the key line and the down and up function panels of the computer-keyboard screen, and
 * passes each call on to its children. setupPanels runs once this panel is a child of the screen
 * and adds and shows all three. The other methods forward to both function panels, down side
 * first.
 */
#include "gui/screens/computerinput/SettingsPanel.h"

#include "gui/screens/computerinput/ComputerInputPanel.h"

namespace Gui::ComputerInput
{
SettingsPanel::SettingsPanel(ComputerInputPanel& owner)
    : SkinPanel(owner.getGui(), false, 0, false)
    , mainSettings(owner)
    , downFunction(owner)
    , upFunction(owner)
{
}

void SettingsPanel::setupPanels()
{
    add(mainSettings);
    add(downFunction);
    add(upFunction);
    mainSettings.show(true);
    downFunction.show(true);
    upFunction.show(true);
}

void SettingsPanel::refreshFunctionPanels()
{
    downFunction.refresh();
    upFunction.refresh();
}

void SettingsPanel::updateMidiOutputList()
{
    downFunction.updateMidiOutputList();
    upFunction.updateMidiOutputList();
}

void SettingsPanel::initializeLists()
{
    downFunction.initializeLists();
    upFunction.initializeLists();
}

void SettingsPanel::clearFunctionBatches()
{
    downFunction.clearBatch();
    upFunction.clearBatch();
}

bool SettingsPanel::hasSelectedFunction() const
{
    // True when either side holds a function kind; an entry empty on both sides gives false.
    return downFunction.hasSelectedFunction() || upFunction.hasSelectedFunction();
}
}  // namespace Gui::ComputerInput
