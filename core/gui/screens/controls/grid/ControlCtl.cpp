/*
 * Keeps the control grid's per-cell flags and its widgets keyed by origin cell, and draws and
 * routes input for the grid window. Adding or removing a widget sets its origin flag and marks its
 * span occupied down the origin's column and across its row, then repaints those cells; originOf,
 * paint and canPlace read the same L-shaped marks. Edit and data selection marks live in the same
 * flags and are walked with one cursor per kind. Clicks become cell messages to the parent, while
 * commands and scroll messages from the widgets' child windows are sent back to those windows.
 */
#include "gui/screens/controls/grid/ControlCtl.h"

#include "base/PaintDc.h"
#include "base/PelGuiIF.h"
#include "gui/screens/controls/grid/HorizontalFaderWidget.h"
#include "gui/screens/controls/grid/VerticalFaderWidget.h"
#include "gui/screens/controls/grid/Widget.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/GuiMessages.h"
#include "gui/toolkit/Skinner.h"
#include "gui/toolkit/WidgetMessages.h"
#include "inputs/controls/Control.h"

#include <algorithm>
#include <vector>

namespace Gui::Controls::ControlCtl
{
namespace
{
// The except value of setOthersSelected that inverts every visited mark; it lies outside the grid,
// so it never equals a visited cell.
const Cell INVERT(-2, -2);

// Cast through short so that a coordinate left of or above the client area stays negative instead
// of becoming a large positive value; cellAt then rejects it.
int xOf(LPARAM lParam)
{
    return static_cast<short>(LOWORD(lParam));
}

int yOf(LPARAM lParam)
{
    return static_cast<short>(HIWORD(lParam));
}

void frameRect(HDC dc, const RECT& rect, HBRUSH brush)
{
    FrameRect(dc, &rect, brush);
}
}  // namespace

const char* const ControlCtl::WINDOW_CLASS = "ControlCtl_Quenby2008";

ControlCtl::ControlCtl(PelGuiIF& pelGui, Listener& gridListener)
    : gui(&pelGui)
    , listener(&gridListener)
{
    // No window exists yet, so this only resets the flags and the row count; resize does nothing.
    clear();
}

ControlCtl::~ControlCtl()
{
    // The widgets' windows go before the grid's own.
    widgets.clear();
}

bool ControlCtl::isValid(const Cell& cell)
{
    // Only the fixed 16 by 16 bounds are checked, not rowCount: a cell in a row not yet shown
    // still counts as valid.
    return cell.x >= 0 && cell.x < SIZE && cell.y >= 0 && cell.y < SIZE;
}

void ControlCtl::create(HINSTANCE moduleInstance, HWND parent, int y)
{
    instance = moduleInstance;
    registerWindowClass<WINDOW_PROPERTY>(moduleInstance, WINDOW_CLASS);
    // Created with height zero; resize gives it its height once rows exist.
    const HWND window =
        createWindow(0, WINDOW_CLASS, "", WS_CHILD | WS_VISIBLE, 5, y, WIDTH, 0, parent,
                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(CONTROL_ID)), moduleInstance);
    // A failed creation leaves getWindow null, and the calls that need the window then do nothing.
    ownedWindow.reset(window);
    if (window != nullptr)
        gui->getSkinner().skinWindow(window);
}

void ControlCtl::clear()
{
    widgets.clear();
    // Each row reset to default flags, which clears occupation, origins and both selection marks.
    for (auto& row : cells)
        row.fill(Flags());
    rowCount = 0;
    resize();
}

void ControlCtl::resize()
{
    // The height is rows times 34 plus one pixel for the closing line drawn at each frame's right
    // and bottom edge: 3 rows give 103 pixels, and no rows collapse the window to zero height.
    if (getWindow() != nullptr)
        SetWindowPos(getWindow(), nullptr, 0, 0, WIDTH, rowCount > 0 ? rowCount * CELL + 1 : 0,
                     SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE);
}

// Marks only the origin's column downward and the origin's row rightward, each cut at the grid
// edge; for origin (2,3) with 2 rows and 3 columns it marks (2,3), (2,4), (3,3) and (4,3). The
// first loop covers the origin itself.
void ControlCtl::markSpan(const Cell& origin, int rows, int columns, bool occupied)
{
    for (int r = 0; r < rows && origin.y + r < SIZE; ++r)
        at(Cell(origin.x, origin.y + r)).occupied = occupied;
    for (int c = 0; c < columns && origin.x + c < SIZE; ++c)
        at(Cell(origin.x + c, origin.y)).occupied = occupied;
}

void ControlCtl::addWidget(const Backend::Controls::Control& control)
{
    if (getWindow() == nullptr || !isValid(control.cell))
        return;
    // createWidget can answer null, and then nothing changes.
    std::unique_ptr<Widget> widget = createWidget(*this, control);
    if (!widget)
        return;
    const Cell cell = control.cell;
    // The reference is kept because the unique_ptr moves into the map on the next line; a widget
    // already keyed at this cell is replaced.
    Widget& added = *widget;
    widgets[cell] = std::move(widget);
    at(cell).origin = true;
    markSpan(cell, added.getRowSpan(), added.getColumnSpan(), true);
    added.create(instance, getWindow(), POINT{cell.x * CELL, cell.y * CELL});
    // The shown rows grow to cover the new span, capped at 16: origin row 14 with a row span of 4
    // gives min(16, 18) = 16.
    rowCount = std::max(rowCount, std::min(SIZE, cell.y + added.getRowSpan()));
    resize();
    invalidateCell(&cell);
}

void ControlCtl::removeWidget(const Cell& cell)
{
    if (!isValid(cell))
        return;
    const auto found = widgets.find(cell);
    if (found == widgets.end())
        return;
    // Spans are read before the erase destroys the widget.
    const int rows = found->second->getRowSpan();
    const int columns = found->second->getColumnSpan();
    widgets.erase(found);
    at(cell).origin = false;
    markSpan(cell, rows, columns, false);
    // A widget whose span overlapped this one still covers its cells.
    for (const auto& entry : widgets)
        markSpan(entry.first, entry.second->getRowSpan(), entry.second->getColumnSpan(), true);
    // The old column and row span repainted; the first loop includes the origin, so the second
    // starts at offset 1. With the widget gone, each repaint covers a single cell.
    for (int r = 0; r < rows && cell.y + r < SIZE; ++r)
    {
        const Cell covered(cell.x, cell.y + r);
        invalidateCell(&covered);
    }
    for (int c = 1; c < columns && cell.x + c < SIZE; ++c)
    {
        const Cell covered(cell.x + c, cell.y);
        invalidateCell(&covered);
    }
}

Widget* ControlCtl::findWidget(const Cell& cell) const
{
    const auto found = widgets.find(cell);
    return found == widgets.end() ? nullptr : found->second.get();
}

void ControlCtl::invalidateCell(const Cell* cell)
{
    if (getWindow() == nullptr)
        return;
    // The widgets' own windows lie over the cells and show the data mark too.
    const UINT flags = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW;
    // Null repaints the whole window and its children.
    if (cell == nullptr)
    {
        RedrawWindow(getWindow(), nullptr, nullptr, flags);
        return;
    }
    const Widget* widget = findWidget(*cell);
    const int rows = widget != nullptr ? widget->getRowSpan() : 1;
    const int columns = widget != nullptr ? widget->getColumnSpan() : 1;
    // The rect reaches one pixel past the span so the shared right and bottom line is included:
    // cell (1,2) with column span 2 gives {34, 68, 103, 103}.
    const RECT rect = {cell->x * CELL, cell->y * CELL, cell->x * CELL + columns * CELL + 1,
                       cell->y * CELL + rows * CELL + 1};
    RedrawWindow(getWindow(), &rect, nullptr, flags);
}

void ControlCtl::addRow()
{
    if (rowCount >= SIZE)
        return;
    ++rowCount;
    resize();
}

void ControlCtl::removeLastRow()
{
    if (rowCount < 1)
        return;
    // Only the last shown row is checked, and a data mark there does not block the removal.
    for (int column = 0; column < SIZE; ++column)
    {
        const Flags& flags = at(Cell(column, rowCount - 1));
        if (flags.occupied || flags.editSelected)
            return;
    }
    --rowCount;
    resize();
}

void ControlCtl::setShowGrid(bool show)
{
    showGrid = show;
    invalidateCell(nullptr);
}

bool ControlCtl::canPlace(const Cell& cell, int columns, int rows, int currentColumns, int currentRows) const
{
    // The span must fit inside the shown rows and the 16 columns: at row 2 with 4 rows shown, at
    // most 2 rows fit.
    if (!isValid(cell) || rowCount - cell.y < rows || SIZE - cell.x < columns)
        return false;
    // Only cells beyond the current span along the origin's column and row are checked; growing a
    // 1x1 control at (3,0) to 3 columns checks (4,0) and (5,0). max(..., 1) skips the origin when
    // the cell is empty (0, 0).
    for (int row = cell.y + std::max(currentRows, 1); row <= cell.y + rows - 1; ++row)
    {
        const Flags& flags = at(Cell(cell.x, row));
        if (flags.occupied || flags.editSelected)
            return false;
    }
    for (int column = cell.x + std::max(currentColumns, 1); column <= cell.x + columns - 1; ++column)
    {
        const Flags& flags = at(Cell(column, cell.y));
        if (flags.occupied || flags.editSelected)
            return false;
    }
    return true;
}

bool& ControlCtl::mark(const Cell& cell, int kind)
{
    Flags& flags = at(cell);
    // DATA picks the data mark; every other kind picks the edit mark.
    return kind == DATA ? flags.dataSelected : flags.editSelected;
}

bool ControlCtl::mark(const Cell& cell, int kind) const
{
    const Flags& flags = at(cell);
    return kind == DATA ? flags.dataSelected : flags.editSelected;
}

bool ControlCtl::isSelected(const Cell& cell, int kind) const
{
    return isValid(cell) && mark(cell, kind);
}

void ControlCtl::setSelected(const Cell& cell, bool selected, int kind)
{
    if (!isValid(cell))
        return;
    // No check that the cell is an origin or lies in a shown row.
    mark(cell, kind) = selected;
    invalidateCell(&cell);
}

void ControlCtl::setOthersSelected(const Cell& except, bool selected, int kind)
{
    // With INVERT no cell is skipped, each visited mark is flipped and selected is ignored.
    const bool invert = except == INVERT;
    for (int row = 0; row < rowCount; ++row)
    {
        for (int column = 0; column < SIZE; ++column)
        {
            const Cell cell(column, row);
            if (cell == except || (kind == DATA && !at(cell).origin))
                continue;
            bool& flag = mark(cell, kind);
            const bool wanted = invert ? !flag : selected;
            // Only changed cells are repainted.
            if (flag == wanted)
                continue;
            flag = wanted;
            invalidateCell(&cell);
        }
    }
}

bool ControlCtl::selectRange(const Cell& first, const Cell& last, int kind)
{
    // Negative ends are clamped to 0, so (-1, 3) to (4, 3) selects columns 0 to 4 of row 3.
    const Cell a(std::max(first.x, 0), std::max(first.y, 0));
    const Cell b(std::max(last.x, 0), std::max(last.y, 0));
    std::vector<Cell> range;
    if (a.y == b.y)
    {
        // A range past the shown rows or columns selects nothing yet answers true; only a range
        // that is neither one row nor one column answers false.
        if (a.y >= rowCount || std::max(a.x, b.x) >= SIZE)
            return true;
        for (int column = std::min(a.x, b.x); column <= std::max(a.x, b.x); ++column)
            range.emplace_back(column, a.y);
    }
    else if (a.x == b.x)
    {
        if (a.y >= rowCount || b.y >= rowCount || a.x >= SIZE)
            return true;
        for (int row = std::min(a.y, b.y); row <= std::max(a.y, b.y); ++row)
            range.emplace_back(a.x, row);
    }
    else
    {
        return false;
    }
    for (const Cell& cell : range)
    {
        // Cells covered by a widget's span are skipped; marks are only set here, never cleared.
        if (at(cell).occupied && !at(cell).origin)
            continue;
        mark(cell, kind) = true;
        invalidateCell(&cell);
    }
    return true;
}

bool ControlCtl::isAnySelected(int kind)
{
    return countSelected(kind) > 0;
}

int ControlCtl::countSelected(int kind) const
{
    int count = 0;
    // Counts over all 16 rows, hidden ones included.
    for (int row = 0; row < SIZE; ++row)
        for (int column = 0; column < SIZE; ++column)
            count += mark(Cell(column, row), kind) ? 1 : 0;
    return count;
}

Cell ControlCtl::getNextSelected(bool restart, int kind)
{
    // Cursor 1 belongs to the data kind and cursor 0 to every other kind, so walks of the two
    // kinds don't disturb each other.
    Cell& cursor = cursors[kind == DATA ? 1 : 0];
    if (restart)
        cursor = Cell(-1, 0);
    // Cells are walked by index row*16+column from the one after the cursor: cursor (15, 0)
    // continues at index 16, cell (0, 1). Restart's (-1, 0) starts the walk at index 0.
    for (int index = cursor.y * SIZE + cursor.x + 1; index < SIZE * SIZE; ++index)
    {
        const Cell cell(index % SIZE, index / SIZE);
        if (mark(cell, kind))
        {
            cursor = cell;
            return cell;
        }
    }
    // The cursor is reset at the end, so the next call without restart starts again from the first
    // cell.
    cursor = Cell(-1, 0);
    return Cell();
}

bool ControlCtl::isOccupied(const Cell& cell) const
{
    return isValid(cell) && at(cell).occupied;
}

bool ControlCtl::isOrigin(const Cell& cell) const
{
    return isValid(cell) && at(cell).origin;
}

Cell ControlCtl::originOf(const Cell& cell) const
{
    // An origin, a free cell or an invalid cell answers itself.
    if (!isValid(cell) || at(cell).origin || !at(cell).occupied)
        return cell;
    // The nearest origin above in the column or left in the row whose span reaches the cell.
    for (int row = cell.y - 1; row >= 0; --row)
    {
        const Widget* widget = findWidget(Cell(cell.x, row));
        // Cell (2,5) under a widget at (2,3) with row span 3 gives 3 + 3 > 5, so (2,3) is
        // answered.
        if (widget != nullptr && row + widget->getRowSpan() > cell.y)
            return Cell(cell.x, row);
    }
    // Only after the column finds nothing: a widget at (2,3) with column span 3 reaches (4,3)
    // since 2 + 3 > 4.
    for (int column = cell.x - 1; column >= 0; --column)
    {
        const Widget* widget = findWidget(Cell(column, cell.y));
        if (widget != nullptr && column + widget->getColumnSpan() > cell.x)
            return Cell(column, cell.y);
    }
    return cell;
}

Cell ControlCtl::cellAt(int x, int y) const
{
    if (x < 0 || y < 0)
        return Cell();
    // Pixels to cells by integer division: point (70, 40) is cell (2, 1).
    const Cell cell(x / CELL, y / CELL);
    if (cell.x >= SIZE || cell.y >= rowCount)
        return Cell();
    return cell;
}

void ControlCtl::paint()
{
    const WindowsLib::PaintDc dc(getWindow());
    if (!dc)
        return;
    const GdiManager& gdi = gui->getGdiManager();
    const HBRUSH background = gdi.getBackroundBrush().getHandle();
    // With the grid hidden the lines are drawn in the background color, which also covers lines
    // left from an earlier paint, since background erasing is skipped.
    const HBRUSH gridLine = showGrid ? gdi.getUnusedButtonBrush().getHandle() : background;
    for (int row = 0; row < rowCount; ++row)
    {
        for (int column = 0; column < SIZE; ++column)
        {
            const Cell cell(column, row);
            const Flags& flags = at(cell);
            // A covered cell is drawn as part of its origin's frame.
            if (flags.occupied && !flags.origin)
                continue;
            const Widget* widget = flags.origin ? findWidget(cell) : nullptr;
            const int rows = widget != nullptr ? widget->getRowSpan() : 1;
            const int columns = widget != nullptr ? widget->getColumnSpan() : 1;
            const RECT outer = {column * CELL, row * CELL, column * CELL + columns * CELL + 1,
                                row * CELL + rows * CELL + 1};
            frameRect(dc.get(), outer, gridLine);
            // A second frame one pixel inside shows the edit mark, or clears it in the background
            // color.
            const RECT inner = {outer.left + 1, outer.top + 1, outer.right - 1, outer.bottom - 1};
            frameRect(dc.get(), inner, flags.editSelected ? gdi.getFrameBrush().getHandle() : background);
        }
    }
    // Widgets paint after the frames, into the same device context at their origin's pixel
    // position.
    for (const auto& entry : widgets)
        entry.second->paint(dc.get(), POINT{entry.first.x * CELL, entry.first.y * CELL});
}

void ControlCtl::handleLeftButtonDown(WPARAM wParam, LPARAM lParam)
{
    const Cell cell = cellAt(xOf(lParam), yOf(lParam));
    const HWND parent = GetParent(getWindow());
    // A click outside the shown cells goes to the parent as an ordinary left click with the same
    // wParam and lParam.
    if (!isValid(cell))
    {
        SendMessageA(parent, WM_LBUTTONDOWN, wParam, lParam);
        return;
    }
    // A left click reports the clicked cell itself, not its origin; only right clicks are mapped
    // to the origin.
    SendMessageA(parent, WidgetMessages::CONTROLLBUTTONDOWN, static_cast<WPARAM>(cell.y), cell.x);
}

void ControlCtl::handleRightButtonDown(LPARAM lParam)
{
    Cell cell = cellAt(xOf(lParam), yOf(lParam));
    if (!isValid(cell))
        return;
    // A covered cell is reported as its widget's origin.
    cell = originOf(cell);
    SendMessageA(GetParent(getWindow()), WidgetMessages::CONTROLRBUTTONDOWN, static_cast<WPARAM>(cell.y),
                 cell.x);
}

LRESULT ControlCtl::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Handled ahead of the switch: 1 when a name box was filled, 0 past the last widget.
    if (message == WidgetMessages::UD_GETTEXTBOX)
        return describeName(wParam, *reinterpret_cast<WidgetMessages::TextBox*>(lParam)) ? 1 : 0;
    switch (message)
    {
    case WM_DESTROY:
        // The widgets' windows die with the grid's; the widgets find theirs gone.
        widgets.clear();
        break;
    case WM_SETFOCUS:
    // Focus requests go to the parent as a posted message and never reach the default procedure.
    case GuiMessages::MSG_SET_FOCUS:
        PostMessageA(GetParent(hwnd), GuiMessages::MSG_SET_FOCUS, 0, 0);
        return 0;
    case GuiMessages::MSG_DISPLAY_HELP:
        PostMessageA(GetParent(hwnd), message, 0, lParam);
        break;
    case WM_PAINT:
        paint();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
        // Keys are forwarded to the parent at once.
        SendMessageA(GetParent(hwnd), message, wParam, lParam);
        return 0;
    case WM_COMMAND:
        // A command from a child control (lParam is its window) is sent back to that child, where
        // an edit widget's subclass procedure reads EN_CHANGE.
        if (lParam != 0)
            SendMessageA(reinterpret_cast<HWND>(lParam), message, wParam, lParam);
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
        // A scroll message from a child goes back to it as the fader widgets' own message with
        // lParam 0; without a child window it reaches the default procedure.
        if (lParam == 0)
            break;
        SendMessageA(reinterpret_cast<HWND>(lParam),
                     message == WM_HSCROLL ? HorizontalFaderWidget::MSG_REFLECTED_HSCROLL
                                           : VerticalFaderWidget::MSG_REFLECTED_VSCROLL,
                     wParam, 0);
        return 0;
    case WM_LBUTTONDOWN: {
        // Tested before handling, because a click outside the cells skips the default procedure.
        const bool outside = !isValid(cellAt(xOf(lParam), yOf(lParam)));
        handleLeftButtonDown(wParam, lParam);
        if (outside)
            return 1;
        break;
    }
    case WM_RBUTTONDOWN:
        handleRightButtonDown(lParam);
        break;
    default:
        break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

bool ControlCtl::describeName(WPARAM index, WidgetMessages::TextBox& box) const
{
    // index is a place in the unordered map's iteration order, reached by a linear walk, so it
    // does not follow the grid's layout.
    if (index >= widgets.size())
        return false;
    const auto& entry = *std::next(widgets.begin(), static_cast<std::ptrdiff_t>(index));
    const RECT name = entry.second->nameRect();
    const int x = entry.first.x * CELL;
    const int y = entry.first.y * CELL;
    // The widget's name rectangle, relative to the widget, shifted into grid client coordinates by
    // the origin's pixel position.
    box.rect = RECT{x + name.left, y + name.top, x + name.right, y + name.bottom};
    box.font = getGui().getGdiManager().getFont3().getHandle();
    box.text = entry.second->getName();
    return true;
}
}  // namespace Gui::Controls::ControlCtl
