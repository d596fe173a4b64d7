#include "gui/screens/output/OutputPanel.h"

#include "base/PelGuiIF.h"
#include "gui/shell/root/GuiMessageManagerMaster.h"

namespace Gui
{
namespace Output
{
OutputPanel::OutputPanel(PelGuiIF& pelGui)
    : SkinPanel(pelGui, false, 0, false)
    , musicKeyboardPanel(pelGui, "OUTPUT: music keyboard")
    , ccPanel(pelGui, "CC")
    , layerPanel(pelGui, "LAYERS")
    , zonePanel(pelGui, "ZONES")
    , layerMessages(pelGui.getGuiMessageManagerMaster(), WM_APP + 1950, WM_APP + 1961)
    , zoneMessages(pelGui.getGuiMessageManagerMaster(), WM_APP + 2200, WM_APP + 2204)
{
    pelGui.getGuiMessageManagerMaster().addMessageManager(&layerMessages);
    pelGui.getGuiMessageManagerMaster().addMessageManager(&zoneMessages);
}

void OutputPanel::setupPanels()
{
    add(musicKeyboardPanel);
    add(layerPanel);
    add(ccPanel);
    add(zonePanel);
    musicKeyboardPanel.show(true);
}
}  // namespace Output
}  // namespace Gui
