#pragma once

#include "gui/screens/layers/LayerPanel.h"
#include "gui/screens/output/CcPanel.h"
#include "gui/screens/output/MusicKeyboardPanel.h"
#include "gui/screens/zones/ZonePanel.h"
#include "gui/toolkit/SkinPanel.h"

namespace Backend
{
class PelPostIF;
}

namespace Gui::Output
{
// The output screen: the controller grid and the music keyboard with the zones and layers screens below.
class OutputPanel final : public SkinPanel
{
  public:
    // Registers the layers' and zones' managers with the GUI's master. Built on the backend thread, so the
    // layers screen copies the core's layers and presets here.
    OutputPanel(Backend::PelPostIF& corePosts, PelGuiIF& pelGui);

    void createWnd(HINSTANCE instance, HWND parentWindow) override;
    // Adds the sub-panels to this panel's window and shows the music keyboard.
    void setupPanels();

    // Each shows the output screen first when it is hidden, and keeps its keyboard-panel button current.
    void showCc(bool show);
    void showLayer(bool show);
    void showZone(bool show);
    bool isCcShowing() const { return ccPanel.isShowing(); }

    CcPanel& getCcPanel() { return ccPanel; }
    MusicKeyboardPanel& getMusicKeyboardPanel() { return musicKeyboardPanel; }
    Layers::LayerPanel& getLayerPanel() { return layerPanel; }
    Zones::ZonePanel& getZonePanel() { return zonePanel; }
    const Layers::LayerPanel& getLayerPanel() const { return layerPanel; }
    const Zones::ZonePanel& getZonePanel() const { return zonePanel; }

  private:
    void showInside(Panel& panel, Button& button, bool show);

    CcPanel ccPanel;
    MusicKeyboardPanel musicKeyboardPanel;
    Layers::LayerPanel layerPanel;
    Zones::ZonePanel zonePanel;
};
}  // namespace Gui::Output
