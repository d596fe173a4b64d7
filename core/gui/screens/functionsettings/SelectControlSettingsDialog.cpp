/*
 * Edits how a batch of select-control functions picks its target. A Type list's choices depend on
 * the first function, the Row and Column lists are used only for the Specific kind, and a value
 * field shows only when the first function has a value. initialize fills the fixed row and column
 * lists once. showBatch rebuilds the type list and shows the first function's settings, and
 * applyList and applyEdit write back to every function in the batch.
 */
#include "gui/screens/functionsettings/SelectControlSettingsDialog.h"

#include "base/SelectControlType.h"
#include "gui/screens/functionsettings/SettingsDialogFields.h"
#include "resources/FunctionSettingsResources.h"

#include <string>

namespace Gui::FunctionSettingsWindow
{
using namespace SettingsDialogFields;
using Backend::FunctionManagement::SelectControlSettingsType;

namespace
{
// Rows and columns offered, shown as 1 to 16 but keyed 0 to 15.
const int GRID_SIZE = 16;
}

SelectControlSettingsDialog::SelectControlSettingsDialog(PelGuiIF* pelGui,
                                                         FunctionSettingsListener* settingsListener)
    : BatchSettingsDialog(pelGui, settingsListener, {false, true, true})
    , typeList(pelGui->getGdiManager())
    , rowList(pelGui->getGdiManager())
    , columnList(pelGui->getGdiManager())
{
}

void SelectControlSettingsDialog::create(HINSTANCE instance, HWND parent)
{
    if (!createFromTemplate<WINDOW_PROPERTY>(instance, parent, IDD_SELECT_CONTROL_SETTINGS))
        return;
    const HWND dialog = getWindow();
    typeList.attach(GetDlgItem(dialog, IDC_FS_TYPE), 9);
    rowList.attach(GetDlgItem(dialog, IDC_FS_ROW), 9);
    columnList.attach(GetDlgItem(dialog, IDC_FS_COLUMN), 9);
}

void SelectControlSettingsDialog::initialize()
{
    for (int i = 0; i < GRID_SIZE; ++i)
    {
        rowList.addItem(i, std::to_string(i + 1));
        columnList.addItem(i, std::to_string(i + 1));
    }
}

void SelectControlSettingsDialog::showCellLists()
{
    // The row and column lists and their labels show only while the Type list is on Specific.
    const bool specific = typeList.getSelectedInt() == SelectControlType::ONE_CELL;
    for (int id : {IDC_FS_ROW_LABEL, IDC_FS_ROW, IDC_FS_COLUMN_LABEL, IDC_FS_COLUMN})
        showItem(getWindow(), id, specific);
}

void SelectControlSettingsDialog::showBatch()
{
    SelectControlSettingsType* settings = first();
    if (settings == nullptr || getWindow() == nullptr)
        return;
    const HWND dialog = getWindow();
    // Rebuilt on every batch because the offered kinds follow the first function. Specific is
    // always offered, so the list is never empty.
    typeList.clear();
    if (settings->allowsDirections())
    {
        typeList.addItem(SelectControlType::UP, "Up");
        typeList.addItem(SelectControlType::DOWN, "Down");
        typeList.addItem(SelectControlType::LEFT, "Left");
        typeList.addItem(SelectControlType::RIGHT, "Right");
    }
    if (settings->allowsSelected())
        typeList.addItem(SelectControlType::SELECTED, "Selected");
    typeList.addItem(SelectControlType::ONE_CELL, "Specific");
    if (settings->allowsAll())
        typeList.addItem(SelectControlType::ALL, "All");
    showItem(dialog, IDC_FS_VALUE_LABEL, settings->hasValue());
    showItem(dialog, IDC_FS_VALUE, settings->hasValue());

    // A cell is column x and row y.
    const SelectControlType type = settings->getType();
    // The cell is selected even when the kind is not Specific; the lists stay hidden then.
    typeList.setSelectedInt(type.getKind());
    rowList.setSelectedInt(type.getCell().y);
    columnList.setSelectedInt(type.getCell().x);
    showCellLists();
    setTextByCode(dialog, IDC_FS_VALUE, settings->getValue().toString());

    markMixed(dialog, IDC_FS_TYPE,
              isMixed([](const SelectControlSettingsType& s) { return s.getType().getKind(); }));
    markMixed(dialog, IDC_FS_ROW,
              isMixed([](const SelectControlSettingsType& s) { return s.getType().getCell().y; }));
    markMixed(dialog, IDC_FS_COLUMN,
              isMixed([](const SelectControlSettingsType& s) { return s.getType().getCell().x; }));
    markMixed(dialog, IDC_FS_VALUE, isMixed([](const SelectControlSettingsType& s) { return s.getValue(); }));
    show(true);
    for (int id : {IDC_FS_TYPE, IDC_FS_ROW, IDC_FS_COLUMN})
        setHelpOf(dialog, id, 0);
    setHelpOf(dialog, IDC_FS_VALUE, 1);
}

void SelectControlSettingsDialog::applyList(int)
{
    const HWND dialog = getWindow();
    // Any of the three lists rewrites the whole type on every function, so all three lose the
    // mixed look.
    for (int id : {IDC_FS_TYPE, IDC_FS_ROW, IDC_FS_COLUMN})
        clearMark(dialog, id);
    const int kind = typeList.getSelectedInt();
    // Example: Specific with column item 3 and row item 5 gives Cell(2, 4). Any other kind stores
    // Cell(0, 0), so leaving Specific drops the chosen cell.
    const Cell cell = kind == SelectControlType::ONE_CELL
                          ? Cell(columnList.getSelectedInt(), rowList.getSelectedInt())
                          : Cell(0, 0);
    const SelectControlType type(kind, cell);
    applyToBatch([&type](SelectControlSettingsType& s) { s.setType(type); });
    // Called last so the row and column lists follow the newly chosen kind.
    showCellLists();
}

void SelectControlSettingsDialog::applyEdit(int id)
{
    if (id != IDC_FS_VALUE)
        return;
    clearMark(getWindow(), IDC_FS_VALUE);
    const RelativeFixedValue value = readRelativeFixedValue(getWindow(), IDC_FS_VALUE);
    applyToBatch([&value](SelectControlSettingsType& s) { s.setValue(value); });
}

}  // namespace Gui::FunctionSettingsWindow
