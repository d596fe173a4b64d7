#pragma once

#include "base/MidiMessage.h"
#include "base/UniqueHandle.h"
#include "base/WindowBase.h"

#include <string>
#include <vector>

namespace WindowsLib
{
class Brush;
}

namespace Backend::MidiEngine
{
class PelMidiMessage;
}

namespace Gui
{
class PelGuiIF;

// The controller grid: one cell per controller number and one per other kind of MIDI message. It paints,
// keeps selection, unused and flash flags and reports clicks to its parent (CCLBUTTONDOWN, CCRBUTTONDOWN with
// the cell's message packed in wParam); what a click does is the parent's business.
class CcCtl final : public WindowsLib::WindowBase
{
  public:
    using MidiMessage = Backend::MidiEngine::MidiMessage;

    struct Cell
    {
        bool selected = false;
        bool unused = false;
        // Ticks of the 20 ms timer during which the cell shows its flash colour.
        int flashCounter = 0;
        RECT rect = {};
        std::string label;
        MidiMessage message;
    };

    static constexpr char WINDOW_PROPERTY[] = "OBJECTPTR";
    static const char* const WINDOW_CLASS;
    static constexpr int CELL_COUNT = 144;
    static constexpr int WIDTH = 546;
    static constexpr int HEIGHT = 112;
    static constexpr UINT_PTR FLASH_TIMER = 1;
    static constexpr UINT FLASH_TICK_MS = 20;

    CcCtl(Gui::PelGuiIF& pelGui, const WindowsLib::Brush& normal, const WindowsLib::Brush& flash,
          const WindowsLib::Brush& unused, const WindowsLib::Brush& unusedFlash,
          const WindowsLib::Brush& cellBorder, const WindowsLib::Brush& selectionFrame);

    void create(HINSTANCE instance, HWND parent, int x, int y, int id);

    // The cell showing the message's kind (a controller's own cell), -1 for notes and anything unknown.
    static int cellIndexOf(const Backend::MidiEngine::PelMidiMessage& message);
    // The order of the cell kinds: controllers first, then the table's order; 17 for anything else.
    static int messageTypeOrder(int status);
    int hitTest(POINT point) const;
    // Repaints one cell at once; any index outside the cells repaints the whole grid.
    void invalidateCell(int index);
    // Flashes the cell for the given number of timer ticks. The timer runs only while some cell flashes.
    void flashCell(int index, int ticks);
    bool isFlashTimerRunning() const { return flashTimerRunning; }

    bool getNextSelected(MidiMessage& out, bool restart);
    bool isMultipleSelected() const;
    bool isAnySelected() const;
    bool isSelected(const MidiMessage& message) const;
    void setSelected(const MidiMessage& message, bool selected);
    void setOthersSelected(const MidiMessage& except, bool selected);
    void invertSelectionExcept(const MidiMessage& except);
    void selectRange(const MidiMessage& a, const MidiMessage& b);
    void setUnused(const MidiMessage& message, bool unused);
    void setAllUnused();

    const Cell& getCell(int index) const { return cells.at(static_cast<size_t>(index)); }

  private:
    LRESULT windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    void paint(HWND hwnd);
    void tick();
    void click(LPARAM lParam, UINT notification);

    Gui::PelGuiIF* gui;
    int cursor = -1;
    bool flashTimerRunning = false;
    const WindowsLib::Brush* normalBrush;
    const WindowsLib::Brush* flashBrush;
    const WindowsLib::Brush* unusedBrush;
    const WindowsLib::Brush* unusedFlashBrush;
    const WindowsLib::Brush* cellBorderBrush;
    const WindowsLib::Brush* selectionFrameBrush;
    std::vector<Cell> cells;
    // Last, so that it goes first: the window's last messages still find every other member.
    WindowsLib::UniqueWindow window;
};
}  // namespace Gui
