/*
 * Hosts the zone rows control on a skinned dialog panel and links it to the zones screen. refresh
 * rebuilds the rows from the owner's zone map and sizes the panel to fit them. A row click is
 * posted to the backend as a zone selection. The control's ZCTRANSPOSE message is clamped and
 * posted as a transposition. The backend's answers reach the owner, which calls refresh again.
 */
#include "gui/screens/zones/MainPanel.h"

#include "backend/zones/ZoneMessageManager.h"
#include "base/SelectType.h"
#include "base/Trace.h"
#include "gui/screens/zones/ZonePanel.h"
#include "gui/toolkit/WidgetMessages.h"
#include "resources/OscZonesResources.h"

#include <algorithm>

namespace Gui::Zones
{
using Backend::Zones::Zone;

MainPanel::MainPanel(PelGuiIF& pelGui, ZonePanel& zonePanel)
    : SkinPanel(pelGui, false, IDD_ZONE_MAIN_PANEL, true)
    , StripAnchors(zonePanel)
    , owner(&zonePanel)
    , zones(pelGui, *this)
{
}

void MainPanel::createWnd(HINSTANCE instance, HWND parentWindow)
{
    traceCall("src\\Gui\\Zones\\MainPanel", __LINE__, __func__, "IN");
    SkinPanel::createWnd(instance, parentWindow);
    // If the skinned panel failed to get a window, the rows control is not created and no refresh
    // runs.
    if (getWindow() == nullptr)
        return;
    SetWindowTextA(getWindow(), "Gui::Zones::MainPanel");
    // The rows control has to exist before refresh so that resize and repaint have a window to act
    // on.
    zones.create(instance, getWindow());
    refresh();
    traceCall("src\\Gui\\Zones\\MainPanel", __LINE__, __func__, "OUT");
}

void MainPanel::zoneClicked(Backend::Zones::ZoneId id)
{
    // The zone's id is sent as a select-by-index request.
    owner->getBackendManager().postSelectZone(SelectType(SelectType::BY_INDEX, id));
}

void MainPanel::refresh()
{
    // Rows are added in the map's iteration order, so a row's index is its position, not its zone
    // id.
    zones.clearRows();
    Backend::Zones::ZoneMap::ConstIterator walk(owner->getZones());
    while (walk.hasNext())
    {
        const Zone* zone = walk.next();
        ZoneCtl::Row row;
        row.lowestNote = zone->lowestNote.getNumber();
        row.highestNote = zone->highestNote.getNumber();
        row.transpose = zone->transpose;
        row.id = zone->id;
        // The backend's choice of the selected zone, which functions act on.
        row.dataSelected = zone->selected;
        zones.addRow(row);
    }
    zones.resize();
    // Must follow the addRow calls: a drag in progress puts its own transposition back on the
    // rebuilt row so the new data does not snap it back.
    zones.rowsRebuilt();
    if (getWindow() != nullptr)
    {
        const int count = zones.getRowCount();
        // For example, 3 rows give 18*3+4 = 58 pixels, while the control itself is 18*3-5 = 49;
        // with no rows the panel collapses to 0.
        modifyHeight(count > 0 ? ZoneCtl::ROW_HEIGHT * count + 4 : 0);
    }
    // -1 invalidates the whole control, since every row may have changed.
    zones.repaintZone(-1);
}

INT_PTR MainPanel::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WidgetMessages::ZCTRANSPOSE)
    {
        // Clamping to plus or minus 127 keeps the value within the char cast below; for example,
        // 130 becomes 127.
        const int transpose =
            std::clamp(static_cast<int>(lParam), -ZoneCtl::MAX_TRANSPOSE, ZoneCtl::MAX_TRANSPOSE);
        owner->getBackendManager().postSetZoneTranspose(static_cast<Backend::Zones::ZoneId>(wParam),
                                                        static_cast<char>(transpose));
        return TRUE;
    }
    // Every other message goes to the skinned panel's handling.
    return SkinPanel::dialogProc(hwnd, message, wParam, lParam);
}
}  // namespace Gui::Zones
