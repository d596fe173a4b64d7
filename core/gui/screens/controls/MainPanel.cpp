/*
 * Runs the upper part of the controls screen: the grid of control widgets, the button row, and the
 * function and preset menus. Clicks arrive in dialogProc as widget messages and become edit or
 * data selection changes. Each kind keeps its own anchor cell for shift ranges. Edit changes show
 * and refresh the screen's settings panel. Data changes rewrite the controls' dataSelected flags
 * and post the selection. The panel's height follows the grid's row count.
 */
#include "gui/screens/controls/MainPanel.h"

#include "base/MessageManagerMaster.h"
#include "base/PelGuiIF.h"
#include "base/SelectControlType.h"
#include "gui/framework/preset/PresetDialog.h"
#include "gui/framework/preset/PresetMenu.h"
#include "gui/screens/controls/ControlPanel.h"
#include "gui/screens/controls/grid/Widget.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/WidgetMessages.h"
#include "gui/toolkit/WindowProperties.h"
#include "inputs/controls/ControlMessageManager.h"
#include "resources/ControlsResources.h"

#include <memory>
#include <string>

namespace Gui::Controls
{
namespace
{
const int DATA = ControlCtl::ControlCtl::DATA;
const int GRID_GAP = 5;

bool isDown(int virtualKey)
{
    // GetKeyState sets the high bit when the key was held as the current message was generated.
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

INT_PTR answer(HWND dialog, LRESULT result)
{
    // A dialog procedure's return value only says the message was handled. The result the sender
    // gets must be stored in DWLP_MSGRESULT.
    SetWindowLongPtrA(dialog, DWLP_MSGRESULT, result);
    return TRUE;
}
}  // namespace

MainPanel::MainPanel(PelGuiIF& pelGui, ControlPanel& screen)
    : SkinPanel(pelGui, false, IDD_CONTROLS_MAIN_PANEL, false)
    , gui(&pelGui)
    , panel(&screen)
    , grid(pelGui, *this)
    , functionMenu(pelGui.getGdiManager(), IDR_CONTROL_FUNCTION_MENU)
    , presetsButton(this, &pelGui, false, false)
    , functionsButton(this, &pelGui, false, false)
    , addRowButton(this, &pelGui, false, false)
    , removeRowButton(this, &pelGui, false, false)
    , gridButton(this, &pelGui, true, false)
    , sendButton(this, &pelGui, false, false)
{
}

void MainPanel::createWnd(HINSTANCE instance, HWND parentWindow)
{
    SkinPanel::createWnd(instance, parentWindow);
    const HWND window = getWindow();
    // Without a window there is nothing to attach the buttons or the grid to.
    if (window == nullptr)
        return;
    SetWindowTextA(window, "Gui::Controls::MainPanel");
    const struct
    {
        Button* button;
        int id;
        int help;
    } buttons[] = {
        {&addRowButton, IDC_CONTROLS_ADD_ROW, IDS_CONTROLS_ADD_ROW_HELP},
        {&removeRowButton, IDC_CONTROLS_REMOVE_ROW, IDS_CONTROLS_REMOVE_ROW_HELP},
        {&presetsButton, IDC_CONTROLS_PRESETS, IDS_CONTROLS_PRESETS_HELP},
        {&functionsButton, IDC_CONTROLS_FUNCTIONS, IDS_CONTROLS_FUNCTIONS_HELP},
        {&gridButton, IDC_CONTROLS_GRID, IDS_CONTROLS_GRID_HELP},
        {&sendButton, IDC_CONTROLS_SEND, IDS_CONTROLS_SEND_HELP},
    };
    // Each button takes over its placeholder control from the dialog template and keeps its help
    // string id as the HELP property.
    for (const auto& entry : buttons)
    {
        entry.button->createFromPlaceholder(GetDlgItem(window, entry.id));
        WindowProperties::setInt(entry.button->getWindow(), "HELP", entry.help);
    }
    const WindowsLib::Brush& unselected = gui->getGdiManager().getUnselectedButtonBrush();
    // The two menu buttons hold a pointer to the GUI's shared brush as COLOR, so that brush must
    // outlive them.
    SetPropA(functionsButton.getWindow(), "COLOR", const_cast<WindowsLib::Brush*>(&unselected));
    SetPropA(presetsButton.getWindow(), "COLOR", const_cast<WindowsLib::Brush*>(&unselected));
    // The template's height is kept before the grid exists, as the base that updateHeight adds
    // rows to.
    createdHeight = getHeight();
    grid.create(instance, window, createdHeight);
    // The grid is pixels wide, the template dialog units: the panel widens to hold it.
    growToFitChildren(0);
    // The grid is filled from the screen's map and the height is set only after the panel has its
    // final width.
    rebuildGrid();
    updateHeight();
}

Button& MainPanel::getButton(int id)
{
    switch (id)
    {
    case IDC_CONTROLS_ADD_ROW:
        return addRowButton;
    case IDC_CONTROLS_REMOVE_ROW:
        return removeRowButton;
    case IDC_CONTROLS_PRESETS:
        return presetsButton;
    case IDC_CONTROLS_FUNCTIONS:
        return functionsButton;
    case IDC_CONTROLS_GRID:
        return gridButton;
    // Any id not listed here yields the send button.
    default:
        return sendButton;
    }
}

void MainPanel::valueChanged(const Cell& cell, int value)
{
    panel->setControlValue(cell, value);
}

bool MainPanel::isMultipleSelected(int kind)
{
    // Two or more selected cells of the kind count as multiple.
    return grid.countSelected(kind) >= 2;
}

Cell MainPanel::getCurrent(int kind)
{
    // Data and edit selections keep separate anchors; any kind other than DATA uses the edit
    // anchor.
    return kind == DATA ? currentData : currentEdit;
}

void MainPanel::setCurrent(const Cell& cell, int kind)
{
    (kind == DATA ? currentData : currentEdit) = cell;
}

void MainPanel::rebuildGrid()
{
    // The settings panel is hidden only once its window exists. The grid then gets one widget per
    // control of the screen's map and is repainted as a whole.
    if (panel->getSettingsPanel().getWindow() != nullptr)
        panel->showSettingsPanel(false);
    grid.clear();
    for (const auto& entry : panel->getConfiguration().getControls())
        grid.addWidget(entry.second);
    grid.invalidateCell(nullptr);
}

void MainPanel::updateHeight()
{
    const int rows = grid.getRowCount();
    // Each row adds CELL pixels, plus 1 and the GRID_GAP of 5 once. With 3 rows the height is
    // createdHeight + 3 * CELL + 6; with no rows it stays createdHeight.
    modifyHeight(createdHeight + (rows > 0 ? rows * ControlCtl::ControlCtl::CELL + 1 + GRID_GAP : 0));
}

void MainPanel::handleCellClick(const Cell& cell, int kind)
{
    if (!ControlCtl::ControlCtl::isValid(cell))
        return;
    // An edit click always restarts the settings at function entry 0.
    if (kind == ControlCtl::ControlCtl::EDIT)
        panel->resetFunctionIndex();
    const bool control = isDown(VK_CONTROL);
    const bool shift = isDown(VK_SHIFT);
    if (grid.isSelected(cell, kind))
    {
        // On a selected cell: with Ctrl, or when it is the only selected cell, it is deselected
        // and the anchor stays. Shift selects the range from the anchor; if the range is refused,
        // the method returns without any notice. A plain click on one of several keeps only this
        // cell and makes it the anchor.
        if (control || !isMultipleSelected(kind))
        {
            grid.setSelected(cell, false, kind);
        }
        else if (shift)
        {
            if (!grid.selectRange(getCurrent(kind), cell, kind))
                return;
        }
        else
        {
            grid.setOthersSelected(cell, false, kind);
            setCurrent(cell, kind);
        }
    }
    else
    {
        // On an unselected cell: Ctrl adds it, and Shift with a valid anchor adds the range up to
        // it. Otherwise it becomes the only selected cell. Every path here makes it the anchor.
        if (control)
        {
            grid.setSelected(cell, true, kind);
        }
        else if (shift && ControlCtl::ControlCtl::isValid(getCurrent(kind)))
        {
            if (!grid.selectRange(getCurrent(kind), cell, kind))
                return;
        }
        else
        {
            grid.setOthersSelected(cell, false, kind);
            grid.setSelected(cell, true, kind);
        }
        setCurrent(cell, kind);
    }
    // A data click only posts the selection; the settings panel follows the edit selection alone.
    if (kind == DATA)
    {
        handleDataSelectionChanged();
        return;
    }
    // The settings panel shows while any cell is edit-selected, and it is refreshed even when it
    // was just hidden.
    panel->showSettingsPanel(grid.isAnySelected(ControlCtl::ControlCtl::EDIT));
    panel->refreshSettingsPanel();
    handleSelectionChanged();
}

void MainPanel::handleDataSelectionChanged()
{
    Backend::Controls::ControlMap& controls = panel->getConfiguration();
    // All flags are cleared first, so cells that left the selection lose theirs.
    for (auto& entry : controls.getControls())
        entry.second.dataSelected = false;
    std::vector<Cell> cells;
    for (Cell cell = grid.getFirstSelected(DATA); !cell.isNone(); cell = grid.getNextSelected(false, DATA))
    {
        if (Backend::Controls::Control* control = controls.find(cell))
            control->dataSelected = true;
        // Selected cells without a control are posted too; only their flag is skipped.
        cells.push_back(cell);
    }
    panel->postSelection(cells);
}

void MainPanel::handleEditSelectionChanged()
{
    // Unlike handleCellClick, a panel that gets hidden here is not refreshed.
    if (!grid.isAnySelected(ControlCtl::ControlCtl::EDIT))
    {
        panel->showSettingsPanel(false);
        return;
    }
    panel->showSettingsPanel(true);
    panel->refreshSettingsPanel();
}

POINT MainPanel::buttonCorner(const Button& button) const
{
    // Menus open at the button's top-right corner in screen coordinates, which TrackPopupMenu
    // takes.
    RECT rect = {};
    GetWindowRect(button.getWindow(), &rect);
    return POINT{rect.right, rect.top};
}

void MainPanel::buttonChanged(int id, bool checked)
{
    switch (id)
    {
    case IDC_CONTROLS_FUNCTIONS: {
        const POINT corner = buttonCorner(functionsButton);
        showFunctionMenu(corner.x, corner.y);
        break;
    }
    case IDC_CONTROLS_PRESETS:
        showPresetMenu();
        break;
    case IDC_CONTROLS_ADD_ROW:
        grid.addRow();
        updateHeight();
        break;
    case IDC_CONTROLS_REMOVE_ROW:
        grid.removeLastRow();
        updateHeight();
        break;
    case IDC_CONTROLS_GRID:
        // checked carries the grid button's state.
        grid.setShowGrid(checked);
        break;
    case IDC_CONTROLS_SEND:
        postToBackend(Backend::Controls::ControlMessageManager::MSG_SEND_ALL_CONTROLS, nullptr);
        break;
    default:
        break;
    }
}

void MainPanel::postToBackend(UINT message, std::unique_ptr<std::string> presetName)
{
    Backend::Controls::ControlMessageManager* backend = panel->getBackend();
    if (backend == nullptr)
        return;
    // A preset name goes as an lParam payload; other messages go with zero parameters.
    if (presetName)
        backend->getMaster().postLParamPayload(message, std::move(presetName));
    else
        backend->getMaster().postMessage(message, 0, 0);
}

void MainPanel::showPresetMenu()
{
    const POINT corner = buttonCorner(presetsButton);
    const std::string chosen =
        Preset::showPresetMenu(gui->getGdiManager(), panel->getPresetList(), getWindow(), corner.x, corner.y);
    // An empty name posts nothing.
    if (!chosen.empty())
        postToBackend(Backend::Controls::ControlMessageManager::MSG_LOAD_PRESET,
                      std::make_unique<std::string>(chosen));
}

void MainPanel::showFunctionMenu(int x, int y)
{
    // TPM_RETURNCMD returns the chosen item's id instead of sending WM_COMMAND, and 0 when nothing
    // was chosen, which the default case ignores.
    const int command =
        TrackPopupMenu(functionMenu.getMenu(), TPM_RETURNCMD | TPM_NONOTIFY, x, y, 0, getWindow(), nullptr);
    handleMenuCommand(command);
}

void MainPanel::handleMenuCommand(int command)
{
    switch (command)
    {
    case ID_CONTROLS_EDIT_PRESETS:
        Preset::PresetDialog(*panel).run(getWindow());
        break;
    case ID_CONTROLS_SELECT_ALL_DATA:
        // With a none cell as the exception, true selects every cell of the kind and false clears
        // every cell.
        grid.setOthersSelected(Cell(), true, DATA);
        handleDataSelectionChanged();
        break;
    case ID_CONTROLS_SELECT_NONE_DATA:
        grid.setOthersSelected(Cell(), false, DATA);
        handleDataSelectionChanged();
        break;
    case ID_CONTROLS_INVERT_DATA:
        grid.setOthersSelected(Cell(-2, -2), true, DATA);
        handleDataSelectionChanged();
        break;
    case ID_CONTROLS_SELECT_ALL_EDIT:
        // Edit selection commands restart the settings at function entry 0, as an edit click does.
        panel->resetFunctionIndex();
        grid.setOthersSelected(Cell(), true, ControlCtl::ControlCtl::EDIT);
        handleEditSelectionChanged();
        break;
    case ID_CONTROLS_INVERT_EDIT:
        panel->resetFunctionIndex();
        grid.setOthersSelected(Cell(-2, -2), true, ControlCtl::ControlCtl::EDIT);
        handleEditSelectionChanged();
        break;
    // Column commands copy x and row commands copy y, into the shown function's channel or into
    // the name.
    case ID_CONTROLS_COLUMN_TO_CHANNEL:
        panel->copyNumberToChannel(true);
        break;
    case ID_CONTROLS_COLUMN_TO_NAME:
        panel->copyNumberToName(true);
        break;
    case ID_CONTROLS_ROW_TO_CHANNEL:
        panel->copyNumberToChannel(false);
        break;
    case ID_CONTROLS_ROW_TO_NAME:
        panel->copyNumberToName(false);
        break;
    default:
        break;
    }
}

Cell MainPanel::stepFrom(const Cell& cell, int kind)
{
    // Horizontal steps wrap into the neighbouring row: RIGHT from x = last, y = 2 gives x = 0, y =
    // 3, and LEFT from x = 0, y = 2 gives x = last, y = 1. Vertical steps never wrap. A step off
    // the grid, or any other kind, returns a none cell.
    const int last = ControlCtl::ControlCtl::SIZE - 1;
    Cell next = cell;
    switch (kind)
    {
    case SelectControlType::UP:
        --next.y;
        break;
    case SelectControlType::DOWN:
        ++next.y;
        break;
    case SelectControlType::LEFT:
        if (--next.x < 0)
        {
            next.x = last;
            --next.y;
        }
        break;
    case SelectControlType::RIGHT:
        if (++next.x > last)
        {
            next.x = 0;
            ++next.y;
        }
        break;
    default:
        return Cell();
    }
    return ControlCtl::ControlCtl::isValid(next) ? next : Cell();
}

Cell MainPanel::focusTarget(const SelectControlType& which)
{
    const int kind = which.getKind();
    switch (kind)
    {
    // SELECTED focuses the first data-selected cell.
    case SelectControlType::SELECTED:
        return grid.getFirstSelected(DATA);
    case SelectControlType::ONE_CELL:
        return which.getCell();
    case SelectControlType::UP:
    case SelectControlType::DOWN:
    case SelectControlType::LEFT:
    case SelectControlType::RIGHT: {
        Cell cell = grid.getFocusCell();
        if (!ControlCtl::ControlCtl::isValid(cell))
        {
            // From outside the grid: "down" comes in above column 0, "right" before row 0.
            if (kind == SelectControlType::DOWN)
                cell = Cell(0, -1);
            else if (kind == SelectControlType::RIGHT)
                cell = Cell(-1, 0);
            else
                return Cell();
        }
        // Steps on until a cell holding a control; empty cells are passed over, and running off
        // the grid gives none. From outside, the first step of DOWN and of RIGHT lands on x = 0, y
        // = 0.
        for (cell = stepFrom(cell, kind); !cell.isNone(); cell = stepFrom(cell, kind))
        {
            if (panel->getConfiguration().find(cell) != nullptr)
                return cell;
        }
        return Cell();
    }
    default:
        return Cell();
    }
}

void MainPanel::focusControl(const SelectControlType& which)
{
    const Cell target = focusTarget(which);
    // A target outside the grid, or one without a widget, leaves the focus where it is.
    if (!ControlCtl::ControlCtl::isValid(target))
        return;
    ControlCtl::Widget* widget = grid.findWidget(target);
    if (widget == nullptr)
        return;
    // The grid's focus cell is set first, so the next directional step starts from here.
    grid.setFocusCell(target);
    widget->setFocus();
}

INT_PTR MainPanel::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A right click on a widget changes the edit selection. The Cell is built from lParam, then
    // wParam.
    if (message == WidgetMessages::CONTROLRBUTTONDOWN)
    {
        handleCellClick(Cell(static_cast<int>(lParam), static_cast<int>(wParam)),
                        ControlCtl::ControlCtl::EDIT);
        return answer(hwnd, 0);
    }
    if (message == WidgetMessages::CONTROLLBUTTONDOWN)
    {
        const Cell cell(static_cast<int>(lParam), static_cast<int>(wParam));
        // A left click on an empty cell is passed to the parent window, the GUI takes focus and 1
        // is returned. A click on a widget changes the data selection and returns 0.
        if (!grid.isOccupied(cell))
        {
            SendMessageA(GetParent(hwnd), message, wParam, lParam);
            gui->setFocus();
            return answer(hwnd, 1);
        }
        handleCellClick(cell, DATA);
        return answer(hwnd, 0);
    }
    return SkinPanel::dialogProc(hwnd, message, wParam, lParam);
}
}  // namespace Gui::Controls
