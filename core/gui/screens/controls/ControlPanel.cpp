/*
 * Implements the controls screen. It keeps a filtered copy of the backend's control map and a
 * name-sorted preset list. User edits change the copy and are posted through the backend manager.
 * The backend's answers update the copy, the grid widgets and the settings panel. Every post is
 * skipped while the screen has no backend manager.
 */
#include "gui/screens/controls/ControlPanel.h"

#include "base/PelGuiIF.h"
#include "base/PresetFolder.h"
#include "base/SelectControlType.h"
#include "gui/framework/GuiMessageManagerMaster.h"
#include "gui/screens/controls/grid/Widget.h"
#include "gui/toolkit/Skinner.h"
#include "inputs/controls/ControlManager.h"
#include "inputs/controls/ControlMessageManager.h"
#include "resources/ControlsResources.h"

#include <algorithm>
#include <string>

namespace Gui::Controls
{
namespace
{
// The copy keeps only controls the grid can show.
Backend::Controls::ControlMap withoutStrayCells(const Backend::Controls::ControlMap& controls)
{
    // An entry is kept only when its key is a valid grid cell and the control's own cell equals
    // that key; a control filed under another cell is dropped.
    Backend::Controls::ControlMap kept;
    for (const auto& entry : controls.getControls())
    {
        if (ControlCtl::ControlCtl::isValid(entry.first) && entry.second.cell == entry.first)
            kept.setControl(entry.second);
    }
    return kept;
}
}  // namespace

// Members start in declaration order, so the panels' constructors receive this screen before
// controlMap is filled.
ControlPanel::ControlPanel(Backend::Controls::ControlMessageManager* backendManager, PelGuiIF& pelGui,
                           const ControlMap& controls, const std::vector<PresetInfo>& presets)
    : SkinPanel(pelGui, false, 0, true)
    , gui(&pelGui)
    , backend(backendManager)
    , mainPanel(pelGui, *this)
    , settingsPanel(pelGui, *this)
    , controlMap(withoutStrayCells(controls))
    , messageManager(pelGui.getGuiMessageManagerMaster(), *this)
{
    // The list starts out sorted by name.
    presetList.assign(presets.begin(), presets.end());
    presetList.sortByName();
}

void ControlPanel::createWnd(HINSTANCE instance, HWND parentWindow)
{
    SkinPanel::createWnd(instance, parentWindow);
    SetWindowTextA(getWindow(), "Gui::Controls::ControlPanel");
}

void ControlPanel::setupPanels()
{
    add(mainPanel);
    add(settingsPanel);
    mainPanel.show(true);
    settingsPanel.show(false);
}

bool ControlPanel::isShowing() const
{
    // Only this window's own WS_VISIBLE style is tested.
    return getWindow() != nullptr && (GetWindowLongPtrA(getWindow(), GWL_STYLE) & WS_VISIBLE) != 0;
}

void ControlPanel::savePreset(const std::string& name, bool selectedOnly)
{
    // An unusable name is dropped with no message and no post.
    if (!PresetFolder::isValidPresetName(name))
        return;
    // With selectedOnly set, the edit-selected cells go along; otherwise the cell list is empty.
    const std::vector<Cell> cells = selectedOnly ? editSelectedCells() : std::vector<Cell>();
    if (backend != nullptr)
        backend->postSavePreset(name, cells);
}

void ControlPanel::renamePreset(const std::string& oldName, const std::string& newName)
{
    // The backend is told only after renameListed accepts the rename.
    if (!renameListed(presetList, oldName, newName, getWindow()))
        return;
    if (backend != nullptr)
        backend->postRenamePreset(oldName, newName);
}

std::string ControlPanel::getPresetFolderName() const
{
    return Backend::Controls::ControlManager::PRESET_FOLDER_NAME;
}

void ControlPanel::deletePreset(const std::string& name)
{
    // The local entry is removed at once, without waiting for the backend. A refusal comes back
    // through presetNotChanged.
    if (backend != nullptr)
        backend->postDeletePreset(name);
    presetList.remove(name);
}

void ControlPanel::presetSaved(int result, const PresetInfo& preset)
{
    takeSaveAnswer(presetList, result, preset, getWindow());
}

void ControlPanel::presetNotChanged(const PresetChangeFailure& failure)
{
    takeChangeFailure(presetList, failure, getWindow());
}

void ControlPanel::resetFunctionIndex()
{
    // The settings go back to function entry 0.
    settingsPanel.setFunctionIndex(0);
}

void ControlPanel::showSettingsPanel(bool show)
{
    settingsPanel.show(show);
}

void ControlPanel::refreshSettingsPanel()
{
    settingsPanel.refresh();
}

void ControlPanel::postSelection(const std::vector<Cell>& selection)
{
    if (backend != nullptr)
        backend->postSetDataSelection(selection);
}

void ControlPanel::postSetControls(const std::vector<Control>& controls, bool refresh)
{
    // An empty batch is not posted.
    if (backend != nullptr && !controls.empty())
        backend->postSetControls(controls, refresh);
}

void ControlPanel::setControlValue(const Cell& cell, int value)
{
    // A cell without a control neither stores nor posts. Otherwise the copy changes before the
    // post goes out.
    Control* control = controlMap.find(cell);
    if (control == nullptr)
        return;
    control->value = value;
    if (backend != nullptr)
        backend->postSetControlValue(cell, value);
}

std::vector<Cell> ControlPanel::editSelectedCells()
{
    std::vector<Cell> cells;
    ControlCtl::ControlCtl& grid = getGrid();
    const int edit = ControlCtl::ControlCtl::EDIT;
    // Walks from getFirstSelected through getNextSelected until a none cell ends the loop.
    for (Cell cell = grid.getFirstSelected(edit); !cell.isNone(); cell = grid.getNextSelected(false, edit))
        cells.push_back(cell);
    return cells;
}

Backend::Controls::Control* ControlPanel::getSelectedControl()
{
    const Cell first = getGrid().getFirstSelected(ControlCtl::ControlCtl::EDIT);
    // Only the first edit-selected cell counts, even when several are selected.
    return first.isNone() ? nullptr : controlMap.find(first);
}

bool ControlPanel::hasDifferentTypes()
{
    // Cells without a control are skipped, and the first control found sets the type the rest are
    // compared to. For the types A, empty, A, B the result is true at the fourth cell. One
    // control, or none, gives false.
    const Control* firstControl = nullptr;
    for (const Cell& cell : editSelectedCells())
    {
        const Control* control = controlMap.find(cell);
        if (control == nullptr)
            continue;
        if (firstControl == nullptr)
            firstControl = control;
        else if (control->type != firstControl->type)
            return true;
    }
    return false;
}

template <class Change> std::vector<Backend::Controls::Control> ControlPanel::changeSelected(Change&& change)
{
    // Each change is made to the stored control and the changed copy is collected, so the map is
    // already updated when the backend echoes it. Empty cells yield nothing.
    std::vector<Control> changed;
    for (const Cell& cell : editSelectedCells())
    {
        if (Control* control = controlMap.find(cell))
        {
            change(*control);
            changed.push_back(*control);
        }
    }
    return changed;
}

void ControlPanel::copyNumber(bool column, bool toChannel)
{
    const HWND settings = settingsPanel.getWindow();
    if (settings != nullptr)
        Skinner::setGrayText(settings, toChannel ? IDC_CONTROL_CHANNEL : IDC_CONTROL_NAME, false, true);
    // The channel goes into the function entry the settings panel shows. A control with too few
    // functions keeps its channels and still goes into the batch.
    const int functionIndex = settingsPanel.getFunctionIndex();
    postSetControls(
        changeSelected([&](Control& control) {
            // A column copy takes x and a row copy takes y. Names count from 1, so column 0 gives
            // "1". Channels keep the 0-based number, so column 3 gives channel 3, stored as a
            // char.
            const int number = column ? control.cell.x : control.cell.y;
            if (!toChannel)
                control.name = std::to_string(number + 1);
            else if (functionIndex >= 0 && functionIndex < static_cast<int>(control.functions.size()))
                control.functions[static_cast<size_t>(functionIndex)].channel = static_cast<char>(number);
        }),
        true);
}

void ControlPanel::copyNumberToChannel(bool column)
{
    copyNumber(column, true);
}

void ControlPanel::copyNumberToName(bool column)
{
    copyNumber(column, false);
}

void ControlPanel::updateControls(const std::vector<Control>& controls, bool apply, bool refresh)
{
    if (apply)
    {
        ControlCtl::ControlCtl& grid = getGrid();
        for (const Control& control : controls)
        {
            // Controls for cells outside the grid are ignored.
            if (!ControlCtl::ControlCtl::isValid(control.cell))
                continue;
            // Type NONE removes the cell's entry; any other type replaces or adds it.
            if (control.type.getType() == Backend::Controls::ControlType::NONE)
                controlMap.getControls().erase(control.cell);
            else
                controlMap.setControl(control);
            // The widget is always rebuilt from the stored copy, so a removed control leaves the
            // cell empty.
            grid.removeWidget(control.cell);
            if (const Control* stored = controlMap.find(control.cell))
                grid.addWidget(*stored);
            // The height is recomputed from the grid's row count after each control.
            mainPanel.updateHeight();
        }
    }
    // refresh does not depend on apply, so a refresh-only message just refreshes the settings.
    if (refresh)
        settingsPanel.refresh();
}

void ControlPanel::setControlMap(const ControlMap& controls)
{
    // A new map is filtered like the first one. The grid is then rebuilt, which hides the settings
    // panel once it has a window; after that the height is set and the settings are refreshed.
    controlMap = withoutStrayCells(controls);
    mainPanel.rebuildGrid();
    mainPanel.updateHeight();
    settingsPanel.refresh();
}

void ControlPanel::showControlValue(const Cell& cell, int value)
{
    // Unlike setControlValue, nothing is posted, because the value came from the backend. A cell
    // without a control is ignored; a control without a widget only updates the copy.
    Control* control = controlMap.find(cell);
    if (control == nullptr)
        return;
    control->value = value;
    if (ControlCtl::Widget* widget = getGrid().findWidget(cell))
        widget->setValue(value);
}

void ControlPanel::dataSelectControl(const Cell& cell, bool selected)
{
    Control* control = controlMap.find(cell);
    if (control == nullptr)
        return;
    control->dataSelected = selected;
    ControlCtl::ControlCtl& grid = getGrid();
    if (selected)
    {
        // A selection from the backend leaves this cell as the only data-selected cell in the
        // grid.
        grid.setOthersSelected(cell, false, ControlCtl::ControlCtl::DATA);
        grid.setSelected(cell, true, ControlCtl::ControlCtl::DATA);
    }
    else
    {
        grid.setSelected(cell, false, ControlCtl::ControlCtl::DATA);
    }
    // The widgets paint their data mark as cell background.
    grid.invalidateCell(&cell);
    // The data anchor moves to this cell in both cases, so a later shift-click ranges from it.
    mainPanel.setCurrent(cell, ControlCtl::ControlCtl::DATA);
}

void ControlPanel::focusControl(const SelectControlType& which)
{
    mainPanel.focusControl(which);
}
}  // namespace Gui::Controls
