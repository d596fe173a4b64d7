/*
 * Draws one box per zone row beneath the music keyboard and turns mouse input into zone
 * transpositions and selections. The owner fills the rows through clearRows and addRow. Each box's
 * horizontal edges come from the keyboard control's key bounds for the zone's lowest and highest
 * notes plus its transposition, mapped into this window. A press on a box starts a captured drag
 * whose running value is kept in dragTranspose; moves past a threshold step it and post
 * ZCTRANSPOSE to the parent, and release or lost capture ends the drag. Selection calls from the
 * component framework act only for the DATA kind.
 */
#include "gui/screens/zones/ZoneCtl.h"

#include "base/PaintDc.h"
#include "base/PelGuiIF.h"
#include "base/RegistrySettings.h"
#include "base/SelectedObject.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/MusicKeyboardCtl.h"
#include "gui/toolkit/WidgetMessages.h"
#include "gui/toolkit/WindowProperties.h"
#include "resources/OscZonesResources.h"

#include <algorithm>
#include <string>

namespace Gui::Zones
{
const char* const ZoneCtl::WINDOW_CLASS = "PELZoneCtlClass_Quenby2008";

namespace
{
// The right and bottom edges are excluded, so boxes touching edge to edge never both claim a
// point.
bool holds(const RECT& rect, POINT point)
{
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}
}  // namespace

ZoneCtl::ZoneCtl(PelGuiIF& pelGui, Listener& clickListener)
    : gui(&pelGui)
    , listener(&clickListener)
{
}

void ZoneCtl::create(HINSTANCE instance, HWND parent)
{
    // The class is registered on each create call before the window is made from it.
    registerWindowClass<WINDOW_PROPERTY>(instance, WINDOW_CLASS, LoadCursor(nullptr, IDC_ARROW));
    // The window starts 0 pixels high; resize gives it its height once rows exist.
    const HWND window =
        createWindow(0, WINDOW_CLASS, "ZoneCtl", WS_CHILD | WS_VISIBLE, 0, 0, WIDTH, 0, parent,
                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(CONTROL_ID)), instance);
    // ownedWindow takes the handle, so the window is destroyed together with this control.
    ownedWindow.reset(window);
    if (window != nullptr)
        WindowProperties::setInt(window, "HELP", IDS_ZONE_CTL_HELP);
}

void ZoneCtl::resize()
{
    if (getWindow() == nullptr)
        return;
    // For example, 4 rows give 18*4-5 = 67, which is the bottom of the last box (top 54 plus
    // BOX_HEIGHT 13), so no empty band is left below it.
    const int height = rows.empty() ? 0 : ROW_HEIGHT * getRowCount() - 5;
    SetWindowPos(getWindow(), nullptr, 0, 0, WIDTH, height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS);
}

void ZoneCtl::rowsRebuilt()
{
    if (!dragging)
        return;
    // The drag is found again by zone id, not by row, because the rebuild can change row
    // positions.
    const int row = findZone(dragZone);
    if (row < 0)
        endDrag();
    else
        rows[static_cast<size_t>(row)].transpose = dragTranspose;
}

Backend::Zones::ZoneId ZoneCtl::getSelectedZone() const
{
    for (const Row& row : rows)
    {
        if (row.dataSelected)
            return row.id;
    }
    return Backend::Zones::Zone::NO_ZONE;
}

int ZoneCtl::findZone(int id) const
{
    // A negative id, whether given or from the selection, matches no row.
    const int wanted = id == -1 ? getSelectedZone() : id;
    if (wanted < 0)
        return -1;
    for (int row = 0; row < getRowCount(); ++row)
    {
        if (rows[static_cast<size_t>(row)].id == wanted)
            return row;
    }
    return -1;
}

const ZoneCtl::Row* ZoneCtl::getRow(int row) const
{
    // A row outside the range gives null, so findZone's -1 can be passed straight in, as
    // isSelected does.
    return row >= 0 && row < getRowCount() ? &rows[static_cast<size_t>(row)] : nullptr;
}

RECT ZoneCtl::keyRect(int note) const
{
    MusicKeyboardCtl& keyboard = gui->getMainMusicKeyboardCtl();
    // Transposed notes beyond the keyboard land on the end keys; for example, highest note 120
    // with transpose 12 gives 132, which is clamped to 127.
    RECT bounds = keyboard.keyBounds(std::clamp(note, 0, 127));
    // Without both windows the bounds stay in the keyboard's own coordinates.
    if (keyboard.getWindow() != nullptr && getWindow() != nullptr)
        MapWindowPoints(keyboard.getWindow(), getWindow(), reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

RECT ZoneCtl::getZoneRect(int row) const
{
    const int top = ROW_HEIGHT * row;
    const Row* zone = getRow(row);
    if (zone == nullptr)
        return RECT{0, top, 0, top + BOX_HEIGHT};
    // The top is 18 pixels per row; for example, row 2 spans y 36 to 49.
    return RECT{keyRect(zone->lowestNote + zone->transpose).left, top,
                keyRect(zone->highestNote + zone->transpose).right, top + BOX_HEIGHT};
}

RECT ZoneCtl::getKeyboardRect() const
{
    return RECT{keyRect(0).left, 0, keyRect(127).right, BOX_HEIGHT};
}

void ZoneCtl::repaintZone(int row)
{
    if (getWindow() == nullptr)
        return;
    if (row < 0)
        InvalidateRect(getWindow(), nullptr, TRUE);
    else
    {
        RECT rect = getZoneRect(row);
        // The 2-pixel margin matches the area paint checks around each box.
        InflateRect(&rect, 2, 2);
        InvalidateRect(getWindow(), &rect, TRUE);
    }
    // UpdateWindow paints at once instead of waiting for the next WM_PAINT.
    UpdateWindow(getWindow());
}

int ZoneCtl::rowAt(POINT point, bool& left) const
{
    const RECT keyboard = getKeyboardRect();
    // Points left or right of the keyboard's span hit no row.
    if (point.x < keyboard.left || point.x > keyboard.right)
        return -1;
    for (int row = 0; row < getRowCount(); ++row)
    {
        const RECT rect = getZoneRect(row);
        // Rows are 18 apart but boxes only 13 high, so points in the gaps between boxes fall
        // through to -1.
        if (point.y < rect.top || point.y > rect.bottom)
            continue;
        // Only points beside the box count; a point on the box returns -1, since presses on a box
        // start a drag instead.
        if (point.x >= 0 && point.x < rect.left)
        {
            left = true;
            return row;
        }
        if (point.x > rect.right)
        {
            left = false;
            return row;
        }
        // The first row whose band holds y decides, whether or not the point is beside its box.
        return -1;
    }
    return -1;
}

void ZoneCtl::setTranspose(int row, int transpose)
{
    // There is no range check here; callers pass a row they have already found or checked.
    Row& zone = rows[static_cast<size_t>(row)];
    zone.transpose = transpose;
    if (getWindow() != nullptr)
    {
        RECT line = getZoneRect(row);
        // The full width is invalidated because the box moves sideways and its old place must be
        // erased too.
        line.left = 0;
        line.right = WIDTH;
        InflateRect(&line, 2, 2);
        InvalidateRect(getWindow(), &line, TRUE);
        UpdateWindow(getWindow());
        // The parent turns this into a backend request; nothing is posted before the window
        // exists.
        PostMessageA(GetParent(getWindow()), WidgetMessages::ZCTRANSPOSE,
                     static_cast<WPARAM>(static_cast<INT_PTR>(zone.id)), static_cast<LPARAM>(transpose));
    }
}

void ZoneCtl::transposeToward(int row, int x, bool left)
{
    // Clicks outside the control's width, or on its very edges, do nothing.
    if (row < 0 || row >= getRowCount() || x <= 0 || x >= WIDTH)
        return;
    Row& zone = rows[static_cast<size_t>(row)];
    const int start = zone.transpose;
    // Transpositions are kept within a signed byte's symmetric range; the loop stops there too.
    if (left)
    {
        // The transposition steps down an octave at a time until the box's left edge is at or left
        // of x, or -127 is reached. For example, with the edge at 300 and a click at 200, octaves
        // are taken off until the edge is no longer right of 200.
        while (getZoneRect(row).left > x && zone.transpose > -MAX_TRANSPOSE)
            zone.transpose = std::max(-MAX_TRANSPOSE, zone.transpose - 12);
    }
    else
    {
        while (getZoneRect(row).right < x && zone.transpose < MAX_TRANSPOSE)
            zone.transpose = std::min(MAX_TRANSPOSE, zone.transpose + 12);
    }
    const int reached = zone.transpose;
    zone.transpose = start;
    // The loop only searched; the one repaint and post for the final value happen here.
    setTranspose(row, reached);
}

void ZoneCtl::buttonDown(POINT point, bool right)
{
    int row = -1;
    // The first box that holds the point wins.
    for (int candidate = 0; candidate < getRowCount(); ++candidate)
    {
        if (holds(getZoneRect(candidate), point))
        {
            row = candidate;
            break;
        }
    }
    if (row >= 0)
    {
        // Capture keeps moves and the release arriving even when the mouse leaves the control.
        SetCapture(getWindow());
        dragging = true;
        dragZone = rows[static_cast<size_t>(row)].id;
        // The drag starts from the row's current transposition; later steps count from
        // dragTranspose, not from the rows.
        dragTranspose = rows[static_cast<size_t>(row)].transpose;
        reference = point;
        rightDrag = right;
    }
    else
    {
        // Presses beside a box do something only when the registry setting is on.
        if (!gui->getRegistrySettings().getClickZoneChannelTranspose())
            return;
        bool left = false;
        row = rowAt(point, left);
        if (row < 0)
            return;
        transposeToward(row, point.x, left);
    }
    // Both branches reach here with a valid row. The row is marked data-selected at once, and the
    // listener passes the click to the backend.
    const Backend::Zones::ZoneId id = rows[static_cast<size_t>(row)].id;
    const int selectedRow = findZone(id);
    if (selectedRow >= 0)
    {
        rows[static_cast<size_t>(selectedRow)].dataSelected = true;
        repaintZone(selectedRow);
    }
    listener->zoneClicked(id);
}

void ZoneCtl::drag(POINT point)
{
    if (!dragging)
        return;
    const int row = findZone(dragZone);
    if (row < 0)
    {
        endDrag();
        return;
    }
    // A left drag moves an octave after 40 pixels; a right drag moves a half step after 3 pixels.
    // For example, a left drag 41 pixels leftward gives dx 41 > 40, so the transposition drops by
    // 12.
    const int step = rightDrag ? 1 : 12;
    const int threshold = rightDrag ? 3 : 40;
    // dx is positive when the mouse has moved left of the reference point.
    const int dx = reference.x - point.x;
    const int current = dragTranspose;
    int transpose = current;
    if (dx > threshold)
        transpose = std::max(-MAX_TRANSPOSE, current - step);
    else if (dx < -threshold)
        transpose = std::min(MAX_TRANSPOSE, current + step);
    else
        return;
    // The reference moves only once a threshold is passed, so each further step needs another full
    // threshold of movement; at a limit it still moves but nothing is posted.
    reference = point;
    if (transpose == current)
        return;
    dragTranspose = transpose;
    setTranspose(row, transpose);
}

void ZoneCtl::endDrag()
{
    const bool wasDragging = dragging;
    dragging = false;
    dragZone = Backend::Zones::Zone::NO_ZONE;
    // Capture is released only if this window holds it; the WM_CAPTURECHANGED that follows finds
    // the drag already reset.
    if (wasDragging && GetCapture() == getWindow())
        ReleaseCapture();
}

bool ZoneCtl::isSelected(const Backend::Zones::ZoneId& id, int kind) const
{
    const Row* row = getRow(findZone(id));
    return kind == DATA && row != nullptr && row->dataSelected;
}

void ZoneCtl::setSelected(const Backend::Zones::ZoneId& id, bool selected, int kind)
{
    if (kind != DATA)
        return;
    const int row = findZone(id);
    if (row < 0)
        return;
    rows[static_cast<size_t>(row)].dataSelected = selected;
    repaintZone(row);
}

void ZoneCtl::setOthersSelected(const Backend::Zones::ZoneId& except, bool selected, int kind)
{
    if (kind != DATA)
        return;
    for (Row& row : rows)
    {
        // An except of -2 flips every row's flag and ignores selected.
        if (except == -2)
            row.dataSelected = !row.dataSelected;
        else if (row.id != except)
            row.dataSelected = selected;
    }
    repaintZone(-1);
}

Backend::Zones::ZoneId ZoneCtl::getFirstSelected(int kind)
{
    return kind == DATA ? getSelectedZone() : Backend::Zones::Zone::NO_ZONE;
}

Backend::Zones::ZoneId ZoneCtl::getNextSelected(bool restart, int kind)
{
    if (kind != DATA)
        return Backend::Zones::Zone::NO_ZONE;
    // cursors remembers the position between calls; restart begins again from the first row.
    const int row = cursors.next(restart, DATA, getRowCount(),
                                 [&](int each) { return rows[static_cast<size_t>(each)].dataSelected; });
    return row < 0 ? Backend::Zones::Zone::NO_ZONE : rows[static_cast<size_t>(row)].id;
}

LRESULT ZoneCtl::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Casting to short keeps coordinates left of or above the window negative while the mouse is
    // captured.
    const POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    switch (message)
    {
    case WM_PAINT:
        paint();
        return 0;
    case WM_ERASEBKGND: {
        RECT client = {};
        GetClientRect(hwnd, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client,
                 gui->getGdiManager().getBackroundBrush().getHandle());
        return 1;
    }
    case WM_NCHITTEST:
        // break rather than return, so the default hit test still gives the result.
        gui->displayHelp(hwnd);
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        buttonDown(point, message == WM_RBUTTONDOWN);
        return 0;
    case WM_MOUSEMOVE:
        drag(point);
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        endDrag();
        return 0;
    case WM_CAPTURECHANGED:
        // Only losing capture to another window ends the drag here; ReleaseCapture is not called,
        // since capture has already moved.
        if (reinterpret_cast<HWND>(lParam) != hwnd)
        {
            dragging = false;
            dragZone = Backend::Zones::Zone::NO_ZONE;
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

void ZoneCtl::paint()
{
    WindowsLib::PaintDc dc(getWindow());
    // Without a paint context nothing is drawn.
    if (!dc)
        return;
    const GdiManager& gdi = gui->getGdiManager();
    const WindowsLib::SelectedObject font(dc.get(), gdi.getFont5().getHandle());
    const RECT& update = dc.getPaintRect();
    for (int row = 0; row < getRowCount(); ++row)
    {
        RECT rect = getZoneRect(row);
        RECT grown = rect;
        InflateRect(&grown, 2, 2);
        RECT overlap = {};
        // Boxes whose margin misses the update region are skipped.
        if (IntersectRect(&overlap, &grown, &update) == FALSE)
            continue;
        const Row& zone = rows[static_cast<size_t>(row)];
        // Selected rows draw their text in the selected-button colour, others in the background
        // colour, on the unused-button fill.
        SetTextColor(dc.get(), zone.dataSelected ? gdi.getSelectedButtonBrush().getColor()
                                                 : gdi.getBackroundBrush().getColor());
        SetBkColor(dc.get(), gdi.getUnusedButtonBrush().getColor());
        FillRect(dc.get(), &rect, gdi.getUnusedButtonBrush().getHandle());
        // The id is shown counted from 1; for example, zone 0 at transpose -12 reads "1:-12".
        const std::string text = std::to_string(zone.id + 1) + ":" + std::to_string(zone.transpose);
        DrawTextA(dc.get(), text.c_str(), static_cast<int>(text.size()), &rect,
                  DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
    }
}
}  // namespace Gui::Zones
