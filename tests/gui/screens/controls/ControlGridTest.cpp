/*
 * Tests the grid on the controls screen of the GUI root. Each test starts with the controls panel
 * shown and empty. It then either posts what the backend would post, such as echoed controls, a
 * whole new map or a selection request, or sends raw mouse messages to the grid window. Afterwards
 * it checks rows, occupancy, selection, focus, painting and the process's GDI object count. SetUp
 * swaps the synthetic-mouse sender for a no-op and TearDown puts the saved sender back, so each
 * test leaves it as it was.
 */
#include "base/SelectControlType.h"
#include "base/WindowPost.h"
#include "gui/screens/controls/ControlGuiMessageManager.h"
#include "gui/screens/controls/grid/SyntheticMouse.h"
#include "gui/screens/controls/grid/Widget.h"
#include "resources/ControlsResources.h"
#include "root/PelGuiFixture.h"
#include "support/GdiObjectCount.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace ControlGridTest
{
namespace
{
using Backend::Controls::Control;
using Backend::Controls::ControlMap;
using Backend::Controls::ControlType;
using Grid = Gui::Controls::ControlCtl::ControlCtl;
using Manager = Gui::Controls::ControlGuiMessageManager;

// The arguments are row then column, but Cell takes the column first, so makeControl(2, 6, ...)
// sits at Cell(6, 2) and is named "C26".
Control makeControl(int row, int column, int type, int size = 1)
{
    Control control;
    control.cell = Cell(column, row);
    control.type = ControlType(type);
    control.size = size;
    control.name = "C" + std::to_string(row) + std::to_string(column);
    return control;
}

void noInput(DWORD) {}

// The controls screen of the GUI root on a core whose backend thread never runs: what the backend would
// post is posted to the GUI window by the test.
class ControlGridTest : public PelGuiFixture
{
  protected:
    void SetUp() override
    {
        PelGuiFixture::SetUp();
        // The previous sender is saved for TearDown, and the swap happens before the GUI is built,
        // so no widget ever holds the real sender.
        previous = Gui::Controls::ControlCtl::SyntheticMouse::replaceSender(&noInput);
        gui = std::make_unique<Gui::PelGui>(core, posts, core.registrySettings, core.midiInputPorts,
                                            core.midiOutputPorts, sequences, false);
        gui->initialize();
        gui->create(host->get());
        gui->showControl(true);
        // Posted messages from creation and showing are handled here, so the first query in a test
        // sees a finished screen.
        TestSupport::pumpMessages();
    }
    void TearDown() override
    {
        PelGuiFixture::TearDown();
        // The sender is restored only after the fixture has torn the GUI down.
        Gui::Controls::ControlCtl::SyntheticMouse::replaceSender(previous);
    }

    Gui::Controls::ControlPanel& screen() { return gui->getControlPanel(); }
    Grid& grid() { return screen().getGrid(); }

    // The backend's echo of changed controls.
    void echo(const std::vector<Control>& controls)
    {
        // The payload is owned by the posted message, and pumping handles it right away, so the
        // grid reflects the echo as soon as this returns.
        WindowsLib::postWindowPayload(window(), Manager::MSG_UPDATE_CONTROLS, 1,
                                      std::make_unique<std::vector<Control>>(controls));
        TestSupport::pumpMessages();
    }
    void replaceMap(const std::vector<Control>& controls)
    {
        auto map = std::make_unique<ControlMap>();
        for (const Control& control : controls)
            map->setControl(control);
        // Unlike echo, this hands over a complete map, which replaces every widget rather than
        // updating single cells.
        WindowsLib::postWindowPayload(window(), Manager::MSG_SET_CONTROL_MAP, 0, std::move(map));
        TestSupport::pumpMessages();
    }
    void addRows(int rows)
    {
        for (int i = 0; i < rows; ++i)
            grid().addRow();
        // The main panel's height is refreshed once after all the rows have been added, not once
        // per row.
        screen().getMainPanel().updateHeight();
    }
    void rightClick(int row, int column)
    {
        // This aims 17 pixels right of and 4 below the cell's top-left corner. SendMessage runs
        // the handler before it returns.
        SendMessageA(grid().getWindow(), WM_RBUTTONDOWN, MK_RBUTTON,
                     MAKELPARAM(column * Grid::CELL + 17, row * Grid::CELL + 4));
    }
    void leftClick(int row, int column)
    {
        SendMessageA(grid().getWindow(), WM_LBUTTONDOWN, MK_LBUTTON,
                     MAKELPARAM(column * Grid::CELL + 17, row * Grid::CELL + 4));
    }
    int gridHeight() const
    {
        RECT rect = {};
        GetWindowRect(gui->getControlPanel().getMainPanel().getGrid().getWindow(), &rect);
        return rect.bottom - rect.top;
    }
    // The settings panel being visible is how these tests tell that an edit selection opened the
    // settings.
    bool settingsShown() { return IsWindowVisible(screen().getSettingsPanel().getWindow()) != FALSE; }

    Gui::Controls::ControlCtl::SyntheticMouse::Sender previous = nullptr;
};

TEST_F(ControlGridTest, RowsGrowAndShrinkTheGridAndThePanel)
{
    Gui::Controls::MainPanel& mainPanel = screen().getMainPanel();
    // With no rows, the grid window has zero height.
    EXPECT_EQ(0, gridHeight());
    const int emptyHeight = mainPanel.getHeight();
    // A press and a release on the add-row button together add one row, which matches a full
    // click.
    SendMessageA(mainPanel.getButton(IDC_CONTROLS_ADD_ROW).getWindow(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
    SendMessageA(mainPanel.getButton(IDC_CONTROLS_ADD_ROW).getWindow(), WM_LBUTTONUP, 0, 0);
    // The height is rows times 34 plus 1, so one row gives 35. The main panel grows by 40 for that
    // same row.
    EXPECT_EQ(35, gridHeight());
    EXPECT_EQ(emptyHeight + 40, mainPanel.getHeight());
    addRows(20);
    // One row plus twenty more asked for stops at 16 rows, so the grid caps its row count.
    EXPECT_EQ(16, grid().getRowCount());
    EXPECT_EQ(16 * 34 + 1, gridHeight());

    // Row 15 is the last row. While a widget sits there, removeLastRow keeps the row.
    echo({makeControl(15, 3, ControlType::KNOB)});
    grid().removeLastRow();
    EXPECT_EQ(16, grid().getRowCount()) << "a widget in the last row";
    // Echoing type NONE at a cell removes the widget there.
    echo({makeControl(15, 3, ControlType::NONE)});
    // An edit-selected cell in the last row blocks removal in the same way. It is cleared before
    // the removal that does succeed.
    grid().setSelected(Cell(9, 15), true, Grid::EDIT);
    grid().removeLastRow();
    EXPECT_EQ(16, grid().getRowCount()) << "an edit-selected cell in the last row";
    grid().setSelected(Cell(9, 15), false, Grid::EDIT);
    const int height = mainPanel.getHeight();
    grid().removeLastRow();
    mainPanel.updateHeight();
    // One removed row takes one 34-pixel row pitch off the panel.
    EXPECT_EQ(height - 34, mainPanel.getHeight());
}

TEST_F(ControlGridTest, AVerticalFaderCoversTheCellsBelowItAndClicksThereFollowTheirRules)
{
    addRows(1);
    // The fader needs rows 2 to 4, so the echo grows the grid from 1 row to 5.
    echo({makeControl(2, 6, ControlType::VFADER, 3)});
    EXPECT_EQ(5, grid().getRowCount());
    for (const int row : {3, 4})
    {
        EXPECT_TRUE(grid().isOccupied(Cell(6, row)));
        EXPECT_FALSE(grid().isOrigin(Cell(6, row)));
    }
    EXPECT_FALSE(grid().isOccupied(Cell(6, 5)));

    // A right click on a covered cell edit-selects the fader's origin at row 2, not the cell that
    // was clicked.
    rightClick(4, 6);
    EXPECT_TRUE(grid().isSelected(Cell(6, 2), Grid::EDIT));
    EXPECT_FALSE(grid().isSelected(Cell(6, 4), Grid::EDIT));
    EXPECT_TRUE(settingsShown());
    // A left click on the same covered cell instead data-selects the clicked cell itself.
    leftClick(4, 6);
    EXPECT_TRUE(grid().isSelected(Cell(6, 4), Grid::DATA));
    EXPECT_FALSE(grid().isSelected(Cell(6, 2), Grid::DATA));

    // A size-1 fader still covers two rows.
    echo({makeControl(0, 9, ControlType::VFADER, 1)});
    EXPECT_EQ(2, grid().findWidget(Cell(9, 0))->getRowSpan());
}

TEST_F(ControlGridTest, AVerticalFaderPaintsItsChannelDownItsLength)
{
    addRows(3);
    Control fader = makeControl(0, 2, ControlType::VFADER, 3);
    // Value 0 is the minimum, which this test expects to put the thumb at the bottom of the track.
    fader.value = 0;
    echo({fader});
    const HWND trackbar = grid().findWidget(Cell(2, 0))->getWindow();
    RECT client = {};
    GetClientRect(trackbar, &client);
    ASSERT_GT(client.bottom, 60);
    // Min lies at the bottom: the thumb is there, the channel runs up the middle above it.
    const COLORREF channel = Gui::GdiManager::DARK_DARK_GREEN;
    // A third of the way down, on the centre line, lies above the thumb, so it must show the
    // channel colour.
    EXPECT_EQ(channel, GuiTest::pixel(trackbar, client.right / 2, client.bottom / 3, channel));
}

TEST_F(ControlGridTest, RightClicksMakeTheEditSelectionAndShowTheSettings)
{
    addRows(3);
    rightClick(1, 1);
    EXPECT_TRUE(grid().isSelected(Cell(1, 1), Grid::EDIT));
    EXPECT_TRUE(settingsShown());
    // The first right click opens the settings with the type list on item 0, which reads "None".
    EXPECT_EQ(0, screen().getSettingsPanel().getTypeList().getSelectedInt());
    EXPECT_EQ("None", screen().getSettingsPanel().getTypeList().getItems()[0].text);

    // A second right click on the same cell clears the edit selection and hides the settings
    // again.
    rightClick(1, 1);
    EXPECT_FALSE(grid().isSelected(Cell(1, 1), Grid::EDIT));
    EXPECT_FALSE(settingsShown());

    rightClick(1, 1);
    screen().getSettingsPanel().setFunctionIndex(2);
    BYTE keys[256] = {};
    // The real keyboard state is saved and copied, so that only Shift is forced down and the state
    // can be put back right after the click.
    GetKeyboardState(keys);
    BYTE shifted[256];
    std::copy(std::begin(keys), std::end(keys), std::begin(shifted));
    shifted[VK_SHIFT] = 0x80;
    SetKeyboardState(shifted);
    rightClick(2, 4);
    SetKeyboardState(keys);
    EXPECT_EQ(1, grid().countSelected(Grid::EDIT)) << "Shift across row and column selects nothing";
    // The Shift click from row 1, column 1 to row 2, column 4 is neither a row nor a column. The
    // selection stays at one cell, and the function index set to 2 falls back to 0.
    EXPECT_EQ(0, screen().getSettingsPanel().getFunctionIndex());

    // A left click on an empty cell only gives the focus back.
    leftClick(2, 2);
    EXPECT_EQ(0, grid().countSelected(Grid::DATA));
}

TEST_F(ControlGridTest, CanPlaceLooksBelowAndRightOfTheCellOnly)
{
    // Rows 0 to 3 are shown, the knob sits at Cell(5, 2) and the horizontal fader covers columns
    // 12 and 13 of row 0.
    addRows(4);
    echo({makeControl(2, 5, ControlType::KNOB), makeControl(0, 12, ControlType::HFADER, 2)});
    // The edit-selected Cell(8, 3) blocks placement just as a widget would.
    grid().setSelected(Cell(8, 3), true, Grid::EDIT);
    struct Case
    {
        const char* name;
        Cell cell;
        int columns;
        int rows;
        int currentColumns;
        int currentRows;
        bool expected;
    };
    // The fields after the cell are the wanted span in columns and rows, then the span the control
    // already has. For example, 3 rows from Cell(8, 1) reach row 3 and hit the edit selection.
    // Columns run from 0 to 15, so 3 columns from column 14 overflow and Cell(16, 0) is invalid.
    const Case cases[] = {
        {"one cell", Cell(0, 0), 1, 1, 0, 0, true},
        {"two rows in the last row", Cell(0, 3), 1, 2, 0, 0, false},
        {"four rows from the top", Cell(0, 0), 1, 4, 0, 0, true},
        {"five rows", Cell(0, 0), 1, 5, 0, 0, false},
        {"three columns at column 14", Cell(14, 1), 3, 1, 0, 0, false},
        {"two columns at column 14", Cell(14, 1), 2, 1, 0, 0, true},
        {"runs into a knob", Cell(5, 0), 1, 3, 0, 0, false},
        {"stops above the knob", Cell(5, 0), 1, 2, 0, 0, true},
        {"runs into an edit-selected cell", Cell(8, 1), 1, 3, 0, 0, false},
        {"runs into another fader", Cell(10, 0), 3, 1, 0, 0, false},
        {"a fader grows over its own cells", Cell(12, 0), 4, 1, 2, 1, true},
        {"an invalid cell", Cell(16, 0), 1, 1, 0, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, grid().canPlace(c.cell, c.columns, c.rows, c.currentColumns, c.currentRows));
    }
}

TEST_F(ControlGridTest, SelectionRangesInversionsAndTheRowOrderWalk)
{
    addRows(3);
    // The fader covers columns 4 and 5 of row 1. The knob is at Cell(0, 0) and the edit control at
    // Cell(2, 2).
    echo({makeControl(1, 4, ControlType::HFADER, 2), makeControl(0, 0, ControlType::KNOB),
          makeControl(2, 2, ControlType::EDIT)});
    struct Case
    {
        const char* name;
        Cell a;
        Cell b;
        bool answer;
        int selected;
    };
    const Case cases[] = {
        {"a row, covered cell skipped", Cell(3, 1), Cell(7, 1), true, 4},
        {"neither row nor column", Cell(3, 1), Cell(4, 2), false, 0},
        {"a column", Cell(3, 0), Cell(3, 2), true, 3},
        {"past the shown rows", Cell(3, 0), Cell(3, 5), true, 0},
        {"negatives count as 0", Cell(-4, 0), Cell(1, 0), true, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // An empty Cell as the excluded cell clears the edit selection across the whole grid
        // before each case.
        grid().setOthersSelected(Cell(), false, Grid::EDIT);
        EXPECT_EQ(c.answer, grid().selectRange(c.a, c.b, Grid::EDIT));
        EXPECT_EQ(c.selected, grid().countSelected(Grid::EDIT));
    }

    grid().setOthersSelected(Cell(-2, -2), true, Grid::DATA);
    // The three widgets' origins are the only cells a data selection takes.
    EXPECT_EQ(3, grid().countSelected(Grid::DATA)) << "only widget origins";
    grid().setOthersSelected(Cell(), true, Grid::EDIT);
    // Selecting every cell for editing takes 3 shown rows times 16 columns, which is 48.
    EXPECT_EQ(48, grid().countSelected(Grid::EDIT)) << "every cell of the shown rows";

    grid().setOthersSelected(Cell(), false, Grid::EDIT);
    grid().setSelected(Cell(15, 0), true, Grid::EDIT);
    grid().setSelected(Cell(0, 1), true, Grid::EDIT);
    grid().setSelected(Cell(2, 12), true, Grid::EDIT);
    // Passing true restarts the walk. Passing false continues in row order, first Cell(15, 0) and
    // then Cell(0, 1).
    EXPECT_EQ(Cell(15, 0), grid().getNextSelected(true, Grid::EDIT));
    EXPECT_EQ(Cell(0, 1), grid().getNextSelected(false, Grid::EDIT));
    EXPECT_EQ(Cell(2, 12), grid().getNextSelected(false, Grid::EDIT)) << "beyond the shown rows too";
    // After the last selected cell the walk returns none once, then wraps back to the first.
    EXPECT_TRUE(grid().getNextSelected(false, Grid::EDIT).isNone());
    EXPECT_EQ(Cell(15, 0), grid().getNextSelected(false, Grid::EDIT));
}

TEST_F(ControlGridTest, FocusStepsFindTheNextControlInTheirDirection)
{
    addRows(4);
    // The edit controls are at Cell(0, 3), Cell(4, 0), Cell(15, 2) and Cell(0, 1).
    echo({makeControl(3, 0, ControlType::EDIT), makeControl(0, 4, ControlType::EDIT),
          makeControl(2, 15, ControlType::EDIT), makeControl(1, 0, ControlType::EDIT)});
    struct Case
    {
        const char* name;
        Cell from;
        int kind;
        Cell expected;
    };
    const Case cases[] = {
        {"right wraps to the next row", Cell(15, 2), SelectControlType::RIGHT, Cell(0, 3)},
        {"up from the top row finds none", Cell(4, 0), SelectControlType::UP, Cell(4, 0)},
        {"down from outside finds column 0's top", Cell(), SelectControlType::DOWN, Cell(0, 1)},
        {"right from outside finds the first in row order", Cell(), SelectControlType::RIGHT, Cell(4, 0)},
        {"left from outside finds none", Cell(), SelectControlType::LEFT, Cell()},
        {"left wraps to the row above", Cell(0, 3), SelectControlType::LEFT, Cell(15, 2)},
        {"a cell", Cell(), SelectControlType::ONE_CELL, Cell(15, 2)},
        {"all does nothing", Cell(4, 0), SelectControlType::ALL, Cell(4, 0)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        grid().setFocusCell(c.from);
        // Only the one-cell request carries a real target, Cell(15, 2). The other kinds are sent
        // with Cell(0, 0).
        const SelectControlType which(c.kind,
                                      c.kind == SelectControlType::ONE_CELL ? Cell(15, 2) : Cell(0, 0));
        // The kind goes in wParam and the cell's key in lParam. The message is posted, so it is
        // pumped before the check.
        PostMessageA(window(), Manager::MSG_SELECT_CONTROL, static_cast<WPARAM>(c.kind),
                     static_cast<LPARAM>(which.getCell().getKey()));
        TestSupport::pumpMessages();
        EXPECT_EQ(c.expected, grid().getFocusCell());
    }
    // Window focus has to end on the widget at Cell(15, 2).
    EXPECT_EQ(grid().findWidget(Cell(15, 2))->getWindow(), GetFocus());
}

TEST_F(ControlGridTest, AHostileMapShowsWithinTheGridAndEditsWithoutFault)
{
    // Each control here breaks a limit: a row past 16, spans of 16 cells running past the edges,
    // two faders that cross, and a knob whose minimum, maximum and value are all 50.
    Control stray = makeControl(20, 3, ControlType::KNOB);
    Control tall = makeControl(15, 0, ControlType::VFADER, 16);
    Control across = makeControl(5, 1, ControlType::HFADER, 4);
    Control down = makeControl(3, 2, ControlType::VFADER, 4);
    Control flat = makeControl(0, 9, ControlType::KNOB);
    flat.min = 50;
    flat.max = 50;
    flat.value = 50;
    Control wide = makeControl(7, 14, ControlType::HFADER, 16);
    replaceMap({stray, tall, across, down, flat, wide});

    EXPECT_EQ(16, grid().getRowCount());
    // The control at row 20 never reaches the configuration.
    EXPECT_EQ(nullptr, screen().getConfiguration().find(Cell(3, 20)));
    // The 16-row fader starting in the last row is clipped to 1 row. The 16-column fader at column
    // 14 is clipped to 2 columns.
    EXPECT_EQ(1, grid().findWidget(Cell(0, 15))->getRowSpan());
    EXPECT_EQ(2, grid().findWidget(Cell(14, 7))->getColumnSpan());
    // Cell(2, 5) is covered by both the horizontal fader from Cell(1, 5) and the vertical fader
    // from Cell(2, 3).
    EXPECT_TRUE(grid().isOccupied(Cell(2, 5)));

    // Removing one of two crossing faders keeps the cell the other covers.
    echo({makeControl(5, 1, ControlType::NONE)});
    EXPECT_TRUE(grid().isOccupied(Cell(2, 5)));
    EXPECT_FALSE(grid().isOccupied(Cell(1, 5)));

    const HWND knob = grid().findWidget(Cell(9, 0))->getWindow();
    // A drag upward and a wheel notch both try to move the knob. With no range to move in, it
    // stays at 50.
    SendMessageA(knob, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(11, 11));
    SendMessageA(knob, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(11, 0));
    SendMessageA(knob, Gui::PelGui::MSG_MOUSE_WHEEL, MAKEWPARAM(0, 120), 0);
    SendMessageA(knob, WM_LBUTTONUP, 0, MAKELPARAM(11, 0));
    EXPECT_EQ(50, grid().findWidget(Cell(9, 0))->getValue());

    for (const Cell& cell : {Cell(0, 15), Cell(2, 3), Cell(14, 7), Cell(9, 0)})
    {
        // For each widget, the first right click opens the settings and the second closes them, so
        // the next cell starts clean.
        rightClick(cell.y, cell.x);
        EXPECT_TRUE(settingsShown());
        rightClick(cell.y, cell.x);
    }
}

TEST_F(ControlGridTest, WidgetsRebuildsAndRepaintsLeaveNoGdiObjectsBehind)
{
    addRows(16);
    std::vector<Control> controls;
    // Each of the 40 controls spans 2 cells. They sit on even rows 0 to 8 and even columns 0 to
    // 14, and their types cycle from 1 to 5.
    for (int i = 0; i < 40; ++i)
        controls.push_back(makeControl(i / 8 * 2, i % 8 * 2, 1 + i % 5, 2));
    replaceMap(controls);
    // The first redraws happen before the baseline count, so objects made once on the first paint
    // are not counted as leaks.
    for (int i = 0; i < 20; ++i)
        RedrawWindow(grid().getWindow(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    // The stress script asks for thousands of rounds.
    const char* asked = std::getenv("PEL_CONTROLS_GDI_ROUNDS");
    // Without the variable the test runs 10 rounds. A value of zero, a negative or text that atoi
    // reads as 0 still gives one round.
    const int rounds = asked != nullptr ? std::max(1, std::atoi(asked)) : 10;
    const int before = Support::countGdiObjects();
    for (int round = 0; round < rounds; ++round)
    {
        replaceMap(controls);
        grid().setOthersSelected(Cell(-2, -2), true, Grid::DATA);
        for (int i = 0; i < 5; ++i)
            RedrawWindow(grid().getWindow(), nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    // However many rounds ran, the count must come back to the baseline.
    EXPECT_EQ(before, Support::countGdiObjects());
    // Making and deleting a brush checks that the process can still create GDI objects.
    const HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    EXPECT_NE(nullptr, brush) << "GDI objects can still be made";
    DeleteObject(brush);
}
}  // namespace
}  // namespace ControlGridTest
