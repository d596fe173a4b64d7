/*
 * Draws a grid of MIDI message cells. Controller changes 0 to 127 sit in four rows of 32, and the
 * sixteen other message types listed in OTHER_CELLS sit in four rows of four below them. Each cell
 * holds a message, a label and flags for selected, unused and a flash countdown. Clicks are
 * hit-tested and forwarded to the parent window as notifications that carry the cell's message.
 * The owner drives the selection and unused flags through the setters, and flashCell starts a
 * timer whose ticks count flashes down. Every change invalidates only the affected cell, grown to
 * cover its frames, and repaints at once.
 */
#include "gui/toolkit/CcCtl.h"

#include "base/Brush.h"
#include "base/Cursor.h"
#include "base/PaintDc.h"
#include "base/PelGuiIF.h"
#include "base/PelMidiMessage.h"
#include "base/SelectedObject.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/WidgetMessages.h"

#include <algorithm>
#include <utility>

namespace Gui
{
using Backend::MidiEngine::MidiMessage;
using Backend::MidiEngine::PelMidiMessage;

const char* const CcCtl::WINDOW_CLASS = "PELControllerClass_2008";

namespace
{
// Controller cells occupy indices 0 to 127, so a controller's cell index equals its number; the
// other cells follow from 128.
constexpr int CONTROLLER_COUNT = 128;
constexpr int OTHER_WIDTH = 134;
// Controller rows step 13 pixels, so 3 pixels separate rows of 10-pixel cells.
constexpr int CELL_HEIGHT = 10;

// Layout and message type of one non-controller cell, in client coordinates.
struct OtherCell
{
    const char* label;
    int status;
    int top;
    int left;
};

// Position in this table sets both the cell index (128 plus position) and the range-selection
// order, so ranges follow this listing rather than the numeric status.
constexpr OtherCell OTHER_CELLS[CcCtl::CELL_COUNT - CONTROLLER_COUNT] = {
    {"KEY    PRESSURE", 160, 55, 2},       {"PROGRAM    CHANGE", 192, 55, 138},
    {"CHANNEL    PRESSURE", 208, 55, 274}, {"PITCH    BEND", 224, 55, 410},
    {"SONG    POSITION", 242, 69, 2},      {"SONG    SELECT", 243, 69, 138},
    {"BUS    SELECT", 245, 69, 274},       {"TUNE    REQUEST", 246, 69, 410},
    {"TIMING    TICK", 248, 83, 2},        {"START    SONG", 250, 83, 138},
    {"CONTINUE    SONG", 251, 83, 274},    {"STOP    SONG", 252, 83, 410},
    {"ACTIVE    SENSING", 254, 97, 2},     {"SYSTEM    RESET", 255, 97, 138},
    {"SYSTEM    EXCLUSIVE", 240, 97, 274}, {"END    OF    SYSEX", 247, 97, 410},
};

// Pads a rectangle on every side: by 1 gives the frame ring, by 2 the area covering both frames.
RECT grown(const RECT& rect, int by)
{
    return RECT{rect.left - by, rect.top - by, rect.right + by, rect.bottom + by};
}

bool meets(const RECT& a, const RECT& b)
{
    RECT common = {};
    return IntersectRect(&common, &a, &b) != FALSE;
}

// Range-selection key: type order first, then data byte 1 read as unsigned, so controllers (order
// 0) sort by number ahead of every other type.
std::pair<int, int> sortKey(const MidiMessage& message)
{
    return {CcCtl::messageTypeOrder(message.getMessageType()), static_cast<unsigned char>(message.getD1())};
}
}  // namespace

CcCtl::CcCtl(Gui::PelGuiIF& pelGui, const WindowsLib::Brush& normal, const WindowsLib::Brush& flash,
             const WindowsLib::Brush& unused, const WindowsLib::Brush& unusedFlash,
             const WindowsLib::Brush& cellBorder, const WindowsLib::Brush& selectionFrame)
    : gui(&pelGui)
    , normalBrush(&normal)
    , flashBrush(&flash)
    , unusedBrush(&unused)
    , unusedFlashBrush(&unusedFlash)
    , cellBorderBrush(&cellBorder)
    , selectionFrameBrush(&selectionFrame)
    , cells(CELL_COUNT)
{
    // Controller n sits in row n / 32 and column n % 32; e.g. n = 33 gives left 2 + 17 = 19 and
    // top 2 + 13 = 15, a 15 x 10 cell.
    for (int n = 0; n < CONTROLLER_COUNT; ++n)
    {
        Cell& cell = cells[static_cast<size_t>(n)];
        const int left = 2 + 17 * (n % 32);
        const int top = 2 + 13 * (n / 32);
        cell.rect = RECT{left, top, left + 15, top + CELL_HEIGHT};
        cell.label = std::to_string(n);
        cell.message = MidiMessage(MidiMessage::CONTROLLER_CHANGE, static_cast<char>(n), 0, 0);
    }
    // The remaining cells take rectangle, label and message type from the table, with zero data
    // bytes.
    for (int i = 0; i < CELL_COUNT - CONTROLLER_COUNT; ++i)
    {
        const OtherCell& other = OTHER_CELLS[i];
        Cell& cell = cells[static_cast<size_t>(CONTROLLER_COUNT + i)];
        cell.rect = RECT{other.left, other.top, other.left + OTHER_WIDTH, other.top + CELL_HEIGHT};
        cell.label = other.label;
        cell.message = MidiMessage(static_cast<MidiMessage::MessageType>(other.status), 0, 0, 0);
    }
}

void CcCtl::create(HINSTANCE instance, HWND parent, int x, int y, int id)
{
    registerWindowClass<WINDOW_PROPERTY>(instance, WINDOW_CLASS,
                                         WindowsLib::Cursor::getSharedArrow().getHandle());
    // The handle is kept in window, so invalidation and the flash timer act only while a window
    // exists.
    window.reset(createWindow(0, WINDOW_CLASS, "CcCtl", WS_CHILD | WS_VISIBLE, x, y, WIDTH, HEIGHT, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance));
}

// Controller change gives 0, a table entry its position plus 1 (1 to 16), and any other status 17,
// past every known type.
int CcCtl::messageTypeOrder(int status)
{
    if (status == MidiMessage::CONTROLLER_CHANGE)
        return 0;
    for (int i = 0; i < CELL_COUNT - CONTROLLER_COUNT; ++i)
    {
        if (OTHER_CELLS[i].status == status)
            return i + 1;
    }
    return 17;
}

// Maps a message to its cell index, or -1 for controllers above 127 and unlisted statuses; e.g.
// the fourth table entry has order 4 and cell 128 + 4 - 1 = 131.
int CcCtl::cellIndexOf(const PelMidiMessage& message)
{
    const int status = message.getMessageType();
    if (status == MidiMessage::CONTROLLER_CHANGE)
    {
        const int controller = static_cast<unsigned char>(message.getD1());
        return controller < CONTROLLER_COUNT ? controller : -1;
    }
    const int order = messageTypeOrder(status);
    return order < 17 ? CONTROLLER_COUNT + order - 1 : -1;
}

// Scans in index order and returns the first cell containing the point, or -1 for points in the
// gaps between cells.
int CcCtl::hitTest(POINT point) const
{
    for (size_t i = 0; i < cells.size(); ++i)
    {
        if (PtInRect(&cells[i].rect, point))
            return static_cast<int>(i);
    }
    return -1;
}

// An index outside the cells, such as -1, repaints the whole control; otherwise only the cell
// grown by 2, so both its frames are redrawn. UpdateWindow paints at once instead of waiting for
// the queue.
void CcCtl::invalidateCell(int index)
{
    if (!window)
        return;
    if (index >= 0 && index < CELL_COUNT)
    {
        const RECT area = grown(cells[static_cast<size_t>(index)].rect, 2);
        InvalidateRect(window.get(), &area, FALSE);
    }
    else
    {
        InvalidateRect(window.get(), nullptr, FALSE);
    }
    UpdateWindow(window.get());
}

// ticks is how many timer ticks the cell shows the flash brush; 0 ends a flash at the next paint.
// Indices outside the cells are ignored.
void CcCtl::flashCell(int index, int ticks)
{
    if (index < 0 || index >= CELL_COUNT)
        return;
    cells[static_cast<size_t>(index)].flashCounter = ticks;
    invalidateCell(index);
    // Started by a flash and stopped after the last: an idle program's grids wake the UI thread 50 times a
    // second each otherwise.
    if (ticks > 0 && window.get() && !flashTimerRunning)
        flashTimerRunning = SetTimer(window.get(), FLASH_TIMER, FLASH_TICK_MS, nullptr) != 0;
}

// Walks the selection in cell order with cursor as shared state: restart begins at cell 0,
// otherwise it continues after the last returned cell. When none remain, cursor returns to -1, so
// the next non-restart call starts over at 0, and out becomes an EMPTY message.
bool CcCtl::getNextSelected(MidiMessage& out, bool restart)
{
    const int start = restart ? 0 : cursor + 1;
    for (int i = std::max(start, 0); i < CELL_COUNT; ++i)
    {
        if (cells[static_cast<size_t>(i)].selected)
        {
            cursor = i;
            out = cells[static_cast<size_t>(i)].message;
            return true;
        }
    }
    cursor = -1;
    out = MidiMessage(MidiMessage::EMPTY, 0, 0, 0);
    return false;
}

bool CcCtl::isMultipleSelected() const
{
    // Counts every selected cell rather than stopping at the second.
    return std::count_if(cells.begin(), cells.end(), [](const Cell& cell) { return cell.selected; }) > 1;
}

bool CcCtl::isAnySelected() const
{
    return std::any_of(cells.begin(), cells.end(), [](const Cell& cell) { return cell.selected; });
}

// Only the first cell whose message compares equal decides the answer.
bool CcCtl::isSelected(const MidiMessage& message) const
{
    const auto found =
        std::find_if(cells.begin(), cells.end(), [&](const Cell& cell) { return cell.message == message; });
    return found != cells.end() && found->selected;
}

void CcCtl::setSelected(const MidiMessage& message, bool selected)
{
    for (size_t i = 0; i < cells.size(); ++i)
    {
        if (cells[i].message == message)
        {
            cells[i].selected = selected;
            invalidateCell(static_cast<int>(i));
        }
    }
}

// The excepted cell keeps its state but is still repainted; any other cell is touched only when
// its state actually changes.
void CcCtl::setOthersSelected(const MidiMessage& except, bool selected)
{
    for (size_t i = 0; i < cells.size(); ++i)
    {
        if (cells[i].message == except)
        {
            invalidateCell(static_cast<int>(i));
        }
        else if (cells[i].selected != selected)
        {
            cells[i].selected = selected;
            invalidateCell(static_cast<int>(i));
        }
    }
}

void CcCtl::invertSelectionExcept(const MidiMessage& except)
{
    for (Cell& cell : cells)
    {
        if (cell.message != except)
            cell.selected = !cell.selected;
    }
    // One invalidation of the whole control instead of one per cell.
    invalidateCell(-1);
}

// Adds every cell whose key lies between the two ends, inclusive and in either order, and never
// clears one; e.g. from controller 120 to the second table entry selects controllers 120 to 127
// and the first two other types.
void CcCtl::selectRange(const MidiMessage& a, const MidiMessage& b)
{
    std::pair<int, int> low = sortKey(a);
    std::pair<int, int> high = sortKey(b);
    if (high < low)
        std::swap(low, high);
    for (size_t i = 0; i < cells.size(); ++i)
    {
        const std::pair<int, int> key = sortKey(cells[i].message);
        if (!cells[i].selected && low <= key && key <= high)
        {
            cells[i].selected = true;
            invalidateCell(static_cast<int>(i));
        }
    }
}

void CcCtl::setUnused(const MidiMessage& message, bool unused)
{
    for (size_t i = 0; i < cells.size(); ++i)
    {
        if (cells[i].message == message)
        {
            cells[i].unused = unused;
            invalidateCell(static_cast<int>(i));
        }
    }
}

// Only cells that change are repainted.
void CcCtl::setAllUnused()
{
    for (size_t i = 0; i < cells.size(); ++i)
    {
        if (!cells[i].unused)
        {
            cells[i].unused = true;
            invalidateCell(static_cast<int>(i));
        }
    }
}

LRESULT CcCtl::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WidgetMessages::UD_GETTEXTBOX)
    {
        // wParam names a cell index; one past the last cell gets 0 and leaves the box untouched.
        if (wParam >= cells.size())
            return 0;
        auto& box = *reinterpret_cast<WidgetMessages::TextBox*>(lParam);
        box.rect = cells[wParam].rect;
        box.font = gui->getGdiManager().getFont1().getHandle();
        box.text = cells[wParam].label;
        return 1;
    }
    switch (message)
    {
    case WM_PAINT:
        paint(hwnd);
        return 0;
    case WM_ERASEBKGND: {
        // The whole client area takes the border brush, so the gaps between cells show that colour
        // and painting need only draw cells.
        RECT client = {};
        GetClientRect(hwnd, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, cellBorderBrush->getHandle());
        return 1;
    }
    case WM_TIMER:
        // Other timer ids are swallowed without action.
        if (wParam == FLASH_TIMER)
            tick();
        return 0;
    case WM_NCHITTEST:
        // Shows help for the control, then falls through to DefWindowProcA for the hit result.
        gui->displayHelp(hwnd);
        break;
    case WM_LBUTTONDOWN:
        click(lParam, WidgetMessages::CCLBUTTONDOWN);
        return 0;
    case WM_RBUTTONDOWN:
        click(lParam, WidgetMessages::CCRBUTTONDOWN);
        return 0;
    case WM_DESTROY:
        // Stopping the timer here means no tick reaches a window being destroyed; clearing the
        // flag lets a later flashCell start it again.
        KillTimer(hwnd, FLASH_TIMER);
        flashTimerRunning = false;
        break;
    case WM_NCDESTROY:
        // After this message the handle is invalid, so window lets go of it rather than keep a
        // stale handle.
        window.release();
        break;
    default:
        break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// Each tick lowers every running counter by one and repaints that cell, and the timer is killed
// once no counter is above zero; e.g. a cell flashed with 3 ticks keeps the flash brush until the
// third tick.
void CcCtl::tick()
{
    bool flashing = false;
    for (size_t i = 0; i < cells.size(); ++i)
    {
        if (cells[i].flashCounter > 0)
        {
            --cells[i].flashCounter;
            invalidateCell(static_cast<int>(i));
            flashing = flashing || cells[i].flashCounter > 0;
        }
    }
    if (!flashing && window.get())
    {
        KillTimer(window.get(), FLASH_TIMER);
        flashTimerRunning = false;
    }
}

void CcCtl::click(LPARAM lParam, UINT notification)
{
    // Client coordinates come as signed 16-bit halves of lParam.
    const POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    const int index = hitTest(point);
    // A click in the gaps between cells sends nothing.
    if (index < 0)
        return;
    const MidiMessage& cellMessage = cells[static_cast<size_t>(index)].message;
    // The parent gets the notification synchronously, with the cell's message in wParam and the
    // control id in lParam.
    SendMessageA(GetParent(window.get()), notification, static_cast<WPARAM>(cellMessage.getWparam()),
                 GetDlgCtrlID(window.get()));
}

void CcCtl::paint(HWND hwnd)
{
    WindowsLib::PaintDc paintDc(hwnd);
    const HDC dc = paintDc.get();
    if (dc == nullptr)
        return;
    const RECT& update = paintDc.getPaintRect();
    const WindowsLib::SelectedObject font(dc, gui->getGdiManager().getFont1().getHandle());
    SetBkColor(dc, normalBrush->getColor());
    SetTextColor(dc, GdiManager::BLACK);
    for (const Cell& cell : cells)
    {
        // Cells whose grown rectangle misses the update area are skipped.
        if (!meets(grown(cell.rect, 2), update))
            continue;
        const RECT frame = grown(cell.rect, 1);
        FrameRect(dc, &frame, cellBorderBrush->getHandle());
        // Flash and unused pick one of four brushes, and the text background then follows the
        // fill.
        const WindowsLib::Brush* fill = cell.flashCounter >= 1 ? (cell.unused ? unusedFlashBrush : flashBrush)
                                                               : (cell.unused ? unusedBrush : normalBrush);
        FillRect(dc, &cell.rect, fill->getHandle());
        SetBkColor(dc, fill->getColor());
        RECT textRect = cell.rect;
        DrawTextA(dc, cell.label.c_str(), -1, &textRect, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    }
    // A second pass draws selection frames on the same one-pixel ring as the border frame, so they
    // replace it on selected cells.
    for (const Cell& cell : cells)
    {
        if (cell.selected && meets(grown(cell.rect, 2), update))
        {
            const RECT frame = grown(cell.rect, 1);
            FrameRect(dc, &frame, selectionFrameBrush->getHandle());
        }
    }
}
}  // namespace Gui
