#include "gui/screens/output/OutputPanel.h"

#include "backend/layers/LayerManager.h"
#include "base/PelGuiIF.h"
#include "base/PelIF.h"
#include "gui/shell/root/GuiMessageManagerMaster.h"

namespace Gui
{
namespace Output
{
OutputPanel::OutputPanel(PelGuiIF& pelGui, Backend::PelPostIF& corePosts)
    : SkinPanel(pelGui, false, 0, false)
    , musicKeyboardPanel(pelGui, "OUTPUT: music keyboard")
    , ccPanel(pelGui, "CC")
    , layerPanel(pelGui.getPelIF().getLayerManager().getMessageManager(), pelGui, corePosts,
                 pelGui.getPelIF().getLayerManager().getLayerList(), pelGui.getPelIF().getLayerManager().getPresetList())
    , zonePanel(pelGui, "ZONES")
    , zoneMessages(pelGui.getGuiMessageManagerMaster(), WM_APP + 2200, WM_APP + 2204)
{
    pelGui.getGuiMessageManagerMaster().addMessageManager(&layerPanel.getMessageManager());
    pelGui.getGuiMessageManagerMaster().addMessageManager(&zoneMessages);
}

void OutputPanel::setupPanels()
{
    add(musicKeyboardPanel);
    add(layerPanel);
    layerPanel.setupPanels();
    add(ccPanel);
    add(zonePanel);
    musicKeyboardPanel.show(true);
}
}  // namespace Output
}  // namespace Gui
