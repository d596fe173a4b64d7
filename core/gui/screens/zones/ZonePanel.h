#pragma once

#include "backend/zones/ZoneMap.h"
#include "gui/framework/component/StripScreen.h"
#include "gui/screens/zones/MainPanel.h"
#include "gui/screens/zones/ZoneGuiMessageManager.h"

#include <vector>

namespace Backend::Zones
{
class ZoneMessageManager;
}  // namespace Backend::Zones

namespace Gui::Zones
{
// The zones screen inside the output screen: its own copy of the program's zones, shown as rows under the
// music keyboard; transpositions and the data selection go to the backend, whose answers rebuild the rows.
class ZonePanel final : public Component::StripScreen<Backend::Zones::ZoneId, Backend::Zones::Zone>
{
  public:
    ZonePanel(Backend::Zones::ZoneMessageManager& backendManager, PelGuiIF& pelGui,
              const Backend::Zones::ZoneMap& initialZones);

    // Adds the main panel to this panel's window.
    void setupPanels();
    ZoneGuiMessageManager& getMessageManager() { return messageManager; }
    MainPanel& getMainPanel() { return mainPanel; }

    void showSettingsPanel(bool) override {}
    void refreshSettingsPanel() override {}
    void postSelection(const std::vector<Backend::Zones::ZoneId>& ids) override;
    Backend::Component::ElementCollection<Backend::Zones::ZoneId, Backend::Zones::Zone>& getConfiguration()
        override
    {
        return zones;
    }

    Backend::Zones::ZoneMap& getZones() { return zones; }
    Backend::Zones::ZoneMessageManager& getBackendManager() { return *manager; }

    // The backend's messages.
    void updateZone(const Backend::Zones::Zone& zone);
    void setZoneMap(const Backend::Zones::ZoneMap& map);
    void dataSelectZone(Backend::Zones::ZoneId id, bool selected);

  private:
    Backend::Zones::ZoneMessageManager* manager;
    Backend::Zones::ZoneMap zones;
    ZoneGuiMessageManager messageManager;
    MainPanel mainPanel;
};
}  // namespace Gui::Zones
