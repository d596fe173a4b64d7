/*
 * Keeps the zones screen's copy of the zone map and its row panel in step with the backend.
 * updateZone and setZoneMap change the data and then rebuild the rows; dataSelectZone edits the
 * flag in both the map and the row control. Selections made in the GUI go out through
 * postSelection to the backend manager.
 */
#include "gui/screens/zones/ZonePanel.h"

#include "backend/zones/ZoneMessageManager.h"
#include "base/PelGuiIF.h"
#include "gui/framework/GuiMessageManagerMaster.h"

namespace Gui::Zones
{
using Backend::Zones::Zone;

ZonePanel::ZonePanel(Backend::Zones::ZoneMessageManager& backendManager, PelGuiIF& pelGui,
                     const Backend::Zones::ZoneMap& initialZones)
    : StripScreen(pelGui, false)
    , manager(&backendManager)
    , zones(initialZones)
    , messageManager(pelGui.getGuiMessageManagerMaster(), *this)
    , mainPanel(pelGui, *this)
{
}

void ZonePanel::setupPanels()
{
    // The panel is added before it is shown.
    add(mainPanel);
    mainPanel.show(true);
}

void ZonePanel::postSelection(const std::vector<Backend::Zones::ZoneId>& ids)
{
    manager->postSetSelectedZones(ids);
}

void ZonePanel::updateZone(const Zone& zone)
{
    // "No zone" is no row of its own.
    if (!Zone::isValidId(zone.id))
        return;
    zones[zone.id] = zone;
    mainPanel.refresh();
}

void ZonePanel::setZoneMap(const Backend::Zones::ZoneMap& map)
{
    // The whole map is replaced, so refresh rebuilds every row, and a drag whose zone is gone
    // ends.
    zones = map;
    mainPanel.refresh();
}

void ZonePanel::dataSelectZone(Backend::Zones::ZoneId id, bool selected)
{
    // An id not in the map is ignored, so the rows are left unchanged.
    Zone* zone = zones.find(id);
    if (zone == nullptr)
        return;
    zone->selected = selected;
    ZoneCtl& rows = mainPanel.getZones();
    if (selected)
    {
        // Selection is exclusive: every other row is cleared first, then this one is set and made
        // the data-current element.
        rows.setOthersSelected(id, false, ZoneCtl::DATA);
        rows.setSelected(id, true, ZoneCtl::DATA);
        setDataCurrent(id);
    }
    else
        rows.setSelected(id, false, ZoneCtl::DATA);
}
}  // namespace Gui::Zones
