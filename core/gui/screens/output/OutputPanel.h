#pragma once

#include "gui/screens/PlaceholderGuiMessageManager.h"
#include "gui/screens/ScreenPlaceholder.h"
#include "gui/shell/SkinPanel.h"

namespace Gui
{
namespace Output
{
// The output screen: the music keyboard with the CC, layers and zones screens below it. Until those are
// built each is a placeholder panel; the layers' and zones' GUI managers free what the core posts to them.
class OutputPanel final : public SkinPanel
{
  public:
    // Registers the layers' and zones' managers with the GUI's master.
    explicit OutputPanel(PelGuiIF& pelGui);

    // Adds the sub-panels to this panel's window and shows the music keyboard.
    void setupPanels();

    ScreenPlaceholder& getCcPanel() { return ccPanel; }
    ScreenPlaceholder& getLayerPanel() { return layerPanel; }
    ScreenPlaceholder& getZonePanel() { return zonePanel; }
    const ScreenPlaceholder& getCcPanel() const { return ccPanel; }
    const ScreenPlaceholder& getLayerPanel() const { return layerPanel; }
    const ScreenPlaceholder& getZonePanel() const { return zonePanel; }

  private:
    ScreenPlaceholder musicKeyboardPanel;
    ScreenPlaceholder ccPanel;
    ScreenPlaceholder layerPanel;
    ScreenPlaceholder zonePanel;
    PlaceholderGuiMessageManager layerMessages;
    PlaceholderGuiMessageManager zoneMessages;
};
}  // namespace Output
}  // namespace Gui
