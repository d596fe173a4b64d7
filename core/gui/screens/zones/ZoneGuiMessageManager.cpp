/*
 * Routes the zones' block of window messages to ZonePanel. Zone and map payloads are taken from
 * lParam and applied, and the data-selection message carries the zone in wParam and the flag in
 * lParam. It also gives the backend a static way to post a map to the GUI window.
 */
#include "gui/screens/zones/ZoneGuiMessageManager.h"

#include "backend/protocol/ZoneGuiMessages.h"
#include "base/WindowPost.h"
#include "gui/screens/zones/ZonePanel.h"

namespace Gui::Zones
{
namespace Messages = Backend::Zones::ZoneGuiMessages;

ZoneGuiMessageManager::ZoneGuiMessageManager(GuiMessageManagerMaster& owner, ZonePanel& zonePanel)
    : GuiMessageManager(owner)
    , panel(&zonePanel)
{
}

void ZoneGuiMessageManager::handleMessage(UINT id, WPARAM wParam, LPARAM lParam)
{
    switch (id)
    {
    case Messages::MSG_UPDATE_ZONE:
        // When no payload is taken, the message is dropped.
        if (auto zone = WindowsLib::takeWindowPayload<Backend::Zones::Zone>(lParam))
            panel->updateZone(*zone);
        break;
    case Messages::MSG_SET_ZONE_MAP:
        if (auto zones = WindowsLib::takeWindowPayload<Backend::Zones::ZoneMap>(lParam))
            panel->setZoneMap(*zones);
        break;
    case Messages::MSG_DATA_SELECT_ZONE:
        // Any nonzero lParam counts as selected.
        dataSelectZone(static_cast<Backend::Zones::ZoneId>(wParam), lParam != 0);
        break;
    default:
        // Numbers in the block that have no handler fall here and are ignored.
        break;
    }
}

void ZoneGuiMessageManager::dataSelectZone(Backend::Zones::ZoneId id, bool selected)
{
    panel->dataSelectZone(id, selected);
}

void ZoneGuiMessageManager::postZoneMap(HWND gui, const Backend::Zones::ZoneMap& zones)
{
    Messages::postZoneMap(gui, zones);
}
}  // namespace Gui::Zones
