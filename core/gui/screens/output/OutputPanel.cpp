/*
 * Builds the output screen from four sub-panels and switches them on and off. The constructor
 * gives the layers and zones panels their backend lists and registers their message managers with
 * the GUI's master. setupPanels then adds each sub-panel to this window, runs the zones' and
 * layers' own setup right after adding them, and shows the keyboard panel. showCc, showLayer and
 * showZone all go through showInside, which first grows the whole output screen when needed and
 * then copies the panel's new state onto the matching keyboard-panel button.
 */
#include "gui/screens/output/OutputPanel.h"

#include "backend/layers/LayerManager.h"
#include "backend/zones/ZoneManager.h"
#include "base/PelGuiIF.h"
#include "base/PelIF.h"
#include "base/Trace.h"
#include "gui/framework/GuiMessageManagerMaster.h"

namespace Gui::Output
{
OutputPanel::OutputPanel(Backend::PelPostIF& corePosts, PelGuiIF& pelGui)
    : SkinPanel(pelGui, false, 0, true)
    , ccPanel(corePosts, pelGui)
    , musicKeyboardPanel(corePosts, pelGui, *this)
    , layerPanel(pelGui.getPelIF().getLayerManager().getMessageManager(), pelGui, corePosts,
                 pelGui.getPelIF().getLayerManager().getLayerList(),
                 pelGui.getPelIF().getLayerManager().getPresetList())
    , zonePanel(pelGui.getPelIF().getZoneMessageManager(), pelGui,
                pelGui.getPelIF().getZoneManager().getZoneMap())
{
    pelGui.getGuiMessageManagerMaster().addMessageManager(&layerPanel.getMessageManager());
    pelGui.getGuiMessageManagerMaster().addMessageManager(&zonePanel.getMessageManager());
}

void OutputPanel::createWnd(HINSTANCE instance, HWND parentWindow)
{
    traceCall(__FILE__, __LINE__, "Gui::Output::OutputPanel::createWnd", "IN");
    SkinPanel::createWnd(instance, parentWindow);
    SetWindowTextA(getWindow(), "Gui::Output::OutputPanel");
    traceCall(__FILE__, __LINE__, "Gui::Output::OutputPanel::createWnd", "OUT");
}

void OutputPanel::setupPanels()
{
    traceCall(__FILE__, __LINE__, "Gui::Output::OutputPanel::setupPanels", "IN");
    // The zones and layers panels set up their own sub-panels only after they have been added
    // here.
    add(ccPanel);
    add(musicKeyboardPanel);
    add(zonePanel);
    zonePanel.setupPanels();
    add(layerPanel);
    layerPanel.setupPanels();
    // Only the keyboard panel is shown here; the other three stay as they are until one of the
    // show calls.
    musicKeyboardPanel.show(true);
    traceCall(__FILE__, __LINE__, "Gui::Output::OutputPanel::setupPanels", "OUT");
}

void OutputPanel::showInside(Panel& panel, Button& button, bool show)
{
    // Through the GUI root, so that a GUI shrunk to its strip grows again.
    if (show && !gui->isOutputPanelShowing())
        gui->showOutput(true);
    panel.show(show);
    // The button follows the panel even when the call comes from code rather than a click, so a
    // call from code still leaves the button matching the panel.
    button.setCheckedState(show);
}

void OutputPanel::showCc(bool show)
{
    showInside(ccPanel, musicKeyboardPanel.getCcButton(), show);
}

void OutputPanel::showLayer(bool show)
{
    // Hiding the layers panel first ends its note-range mode; showing it leaves that mode alone.
    if (!show)
        layerPanel.endNoteRangeMode();
    showInside(layerPanel, musicKeyboardPanel.getLayerButton(), show);
}

void OutputPanel::showZone(bool show)
{
    showInside(zonePanel, musicKeyboardPanel.getZoneButton(), show);
}
}  // namespace Gui::Output
