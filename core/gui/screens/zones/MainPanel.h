#pragma once

#include "backend/zones/ZoneMap.h"
#include "gui/framework/component/StripAnchors.h"
#include "gui/screens/zones/ZoneCtl.h"
#include "gui/toolkit/SkinPanel.h"

namespace Gui::Zones
{
class ZonePanel;

// The zones screen's panel of zone rows: passes their transpositions and clicks to the backend.
class MainPanel final : public SkinPanel,
                        public ZoneCtl::Listener,
                        public Component::StripAnchors<Backend::Zones::ZoneId, Backend::Zones::Zone>
{
  public:
    MainPanel(PelGuiIF& pelGui, ZonePanel& zonePanel);

    void createWnd(HINSTANCE instance, HWND parentWindow) override;
    void zoneClicked(Backend::Zones::ZoneId id) override;

    bool isMultipleSelected(int) override { return false; }

    // The rows built again from the screen's map.
    void refresh();
    ZoneCtl& getZones() { return zones; }

  protected:
    INT_PTR dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    ZonePanel* owner;
    ZoneCtl zones;
};
}  // namespace Gui::Zones
