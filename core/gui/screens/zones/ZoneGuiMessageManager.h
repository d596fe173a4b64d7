#pragma once

#include "backend/protocol/ZoneGuiMessages.h"
#include "backend/zones/ZoneMap.h"
#include "gui/framework/GuiMessageManager.h"

namespace Gui::Zones
{
class ZonePanel;

// Applies the window messages of the zones' block (Backend::Zones::ZoneGuiMessages) to the zones screen; a
// zone or map is taken on arrival, so it is freed once whatever happens to it.
class ZoneGuiMessageManager final : public GuiMessageManager
{
  public:
    // The numbers taken; those without a message are ignored.
    static constexpr UINT FIRST = MessageBlocks::ZONES;
    static constexpr UINT LAST = FIRST + 4;

    ZoneGuiMessageManager(GuiMessageManagerMaster& owner, ZonePanel& zonePanel);

    bool wantMessage(UINT id) const override { return id >= FIRST && id <= LAST; }
    void handleMessage(UINT id, WPARAM wParam, LPARAM lParam) override;
    void dataSelectZone(Backend::Zones::ZoneId id, bool selected);

    // Backend thread: a copy of the map for the GUI window (nothing for a null window).
    static void postZoneMap(HWND gui, const Backend::Zones::ZoneMap& zones);

  private:
    ZonePanel* panel;
};
}  // namespace Gui::Zones
