#pragma once

#include "base/Cell.h"
#include "base/UniqueHandle.h"
#include "base/WindowBase.h"
#include "gui/framework/component/ComponentCtl.h"
#include "gui/toolkit/WidgetMessages.h"

#include <array>
#include <memory>
#include <unordered_map>

namespace Backend::Controls
{
class Control;
}  // namespace Backend::Controls

namespace Gui
{
class PelGuiIF;

namespace Controls::ControlCtl
{
class Widget;

// The control grid: 16 columns by up to 16 rows of 34-pixel cells, one widget per control at its origin
// cell, and per cell the occupied and origin flags and the edit and data selection marks. Cells are
// Cell(column, row); walks in row order go row by row. Clicks on cells go to the parent as the registered
// messages CONTROLLBUTTONDOWN and CONTROLRBUTTONDOWN (wParam row, lParam column).
class ControlCtl final : public Component::ComponentCtl<Cell>, public WindowsLib::WindowBase
{
  public:
    class Listener
    {
      public:
        // The user changed the value of the widget at the cell.
        virtual void valueChanged(const Cell& cell, int value) = 0;

      protected:
        ~Listener() = default;
    };

    static constexpr int SIZE = 16;
    static constexpr int CELL = 34;
    static constexpr int WIDTH = 551;
    static constexpr int CONTROL_ID = 103;
    static constexpr char WINDOW_PROPERTY[] = "THIS";
    static const char* const WINDOW_CLASS;

    ControlCtl(PelGuiIF& pelGui, Listener& gridListener);
    ~ControlCtl() override;

    void create(HINSTANCE instance, HWND parent, int y);
    // Every widget gone, every flag cleared, no rows.
    void clear();
    // The widget of the control at its cell (the caller removed any widget there); spans are cut at the
    // grid's edge. Nothing for an invalid cell, a control of type none or before the window exists.
    void addWidget(const Backend::Controls::Control& control);
    // The widget whose origin is the cell; the cells that another widget still covers stay occupied.
    void removeWidget(const Cell& cell);
    Widget* findWidget(const Cell& cell) const;
    // The cell's widget span repainted, or the whole grid for null.
    void invalidateCell(const Cell* cell);

    int getRowCount() const { return rowCount; }
    void addRow();
    // Refused while a cell of the last row is occupied or edit-selected.
    void removeLastRow();
    bool getShowGrid() const { return showGrid; }
    void setShowGrid(bool show);
    // Whether a control spanning columns x rows fits at the cell, its current span (0, 0 for an empty cell)
    // not counted.
    bool canPlace(const Cell& cell, int columns, int rows, int currentColumns, int currentRows) const;

    bool isSelected(const Cell& cell, int kind) const override;
    void setSelected(const Cell& cell, bool selected, int kind) override;
    // except (-2, -2) inverts; the data kind visits only widget origins; only the shown rows.
    void setOthersSelected(const Cell& except, bool selected, int kind) override;
    bool selectRange(const Cell& first, const Cell& last, int kind) override;
    Cell getFirstSelected(int kind) override { return getNextSelected(true, kind); }
    bool isAnySelected(int kind) override;
    // In row order over all 16 rows; (-1, -1) after the last, and the next call starts again.
    Cell getNextSelected(bool restart, int kind) override;
    // How many cells carry the kind's mark.
    int countSelected(int kind) const;

    bool isOccupied(const Cell& cell) const;
    bool isOrigin(const Cell& cell) const;
    // The origin of the widget whose span holds the cell, or the cell itself.
    Cell originOf(const Cell& cell) const;
    const Cell& getFocusCell() const { return focusCell; }
    void setFocusCell(const Cell& cell) { focusCell = cell; }

    Listener& getListener() const { return *listener; }
    PelGuiIF& getGui() const { return *gui; }

    static bool isValid(const Cell& cell);
    // The cell under a client point of the grid, (-1, -1) outside the shown rows and columns.
    Cell cellAt(int x, int y) const;

  private:
    // A widget's name as drawn, by the widget's place in the map, for a layout check; false past the last.
    bool describeName(WPARAM index, WidgetMessages::TextBox& box) const;
    struct Flags
    {
        bool occupied = false;
        bool origin = false;
        bool editSelected = false;
        bool dataSelected = false;
    };

    LRESULT windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    void paint();
    void handleLeftButtonDown(WPARAM wParam, LPARAM lParam);
    void handleRightButtonDown(LPARAM lParam);
    void resize();
    void markSpan(const Cell& origin, int rows, int columns, bool occupied);
    Flags& at(const Cell& cell) { return cells[cell.y][cell.x]; }
    const Flags& at(const Cell& cell) const { return cells[cell.y][cell.x]; }
    bool& mark(const Cell& cell, int kind);
    bool mark(const Cell& cell, int kind) const;

    PelGuiIF* gui;
    Listener* listener;
    HINSTANCE instance = nullptr;
    bool showGrid = false;
    int rowCount = 0;
    std::array<std::array<Flags, SIZE>, SIZE> cells{};
    std::unordered_map<Cell, std::unique_ptr<Widget>> widgets;
    Cell focusCell;
    // Per kind, the (column, row) of the last cell getNextSelected answered.
    std::array<Cell, 2> cursors{Cell(-1, 0), Cell(-1, 0)};
    // Owns the window getWindow() answers. Last, so that it goes first: the window's last messages still find
    // every other member.
    WindowsLib::UniqueWindow ownedWindow;
};
}  // namespace Controls::ControlCtl
}  // namespace Gui
