/*
 * Edits a batch of select-control translations: which cell of a 16 by 16 grid they select and, for
 * settings that have one, a value. showBatch rebuilds the type list from what the first setting
 * allows, so directions, Selected and All appear only when permitted, while Specific is always
 * offered. The row and column lists show only for Specific, and the value row shows only when the
 * first setting has a value; updateVisibility keeps this true after each change. applyType writes
 * the kind and the cell together, and applyValue writes the value.
 */
#include "gui/screens/translationsettings/SelectControlSettingsDialog.h"

#include "base/SelectControlType.h"
#include "gui/screens/translationsettings/TranslationSettingsOwner.h"
#include "gui/toolkit/Skinner.h"
#include "resources/MidiInputResources.h"

#include <string>

namespace Gui::MidiInput::TranslationSettingsWindow
{
using namespace FunctionSettingsWindow::SettingsDialogFields;
using Backend::MidiInput::TranslationManagement::SelectControlSettingsType;

namespace
{
const int GRID_SIZE = 16;
}  // namespace

SelectControlSettingsDialog::SelectControlSettingsDialog(TranslationSettingsOwner& screen,
                                                         FunctionSettingsListener* settingsListener)
    : BatchSettingsDialog(&screen.getGui(), settingsListener, {false, true, true})
    , typeList(screen.getGui().getGdiManager())
    , rowList(screen.getGui().getGdiManager())
    , columnList(screen.getGui().getGdiManager())
    , valueRow(screen.getGui().getGdiManager())
{
}

void SelectControlSettingsDialog::create(HINSTANCE instance, HWND parent)
{
    if (!createFromTemplate<WINDOW_PROPERTY>(instance, parent, IDD_SELECT_CONTROL_TRANSLATION))
        return;
    const HWND dialog = getWindow();
    typeList.attach(GetDlgItem(dialog, IDC_TS_TYPE), 9);
    rowList.attach(GetDlgItem(dialog, IDC_TS_ROW), 9);
    columnList.attach(GetDlgItem(dialog, IDC_TS_COLUMN), 9);
    valueRow.attach(dialog, IDC_TS_VALUE_MODE, IDC_TS_VALUE, 9);
    // The value field accepts numbers from -SELECT_NUMBER_LIMIT to +SELECT_NUMBER_LIMIT, so
    // negative numbers can be typed.
    Skinner::setMin(dialog, IDC_TS_VALUE, -SELECT_NUMBER_LIMIT);
    Skinner::setMax(dialog, IDC_TS_VALUE, SELECT_NUMBER_LIMIT);
}

void SelectControlSettingsDialog::initializeLists()
{
    rowList.clear();
    columnList.clear();
    for (int i = 0; i < GRID_SIZE; ++i)
    {
        // Keys run from 0 to 15 and labels from 1 to 16.
        rowList.addItem(i, std::to_string(i + 1));
        columnList.addItem(i, std::to_string(i + 1));
    }
    valueRow.fillModes();
}

void SelectControlSettingsDialog::showBatch()
{
    SelectControlSettingsType* settings = first();
    if (settings == nullptr || getWindow() == nullptr)
        return;
    const HWND dialog = getWindow();
    // Rebuilt for each batch, because the allowed kinds depend on the first setting.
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
    // Stored so that updateVisibility can apply the same choice after later changes.
    valueRowShown = settings->hasValue();
    showItem(dialog, IDC_TS_VALUE_LABEL, valueRowShown);
    const SelectControlType type = settings->getType();
    typeList.setSelectedInt(type.getKind());
    // The row list holds the cell's y and the column list holds its x.
    rowList.setSelectedInt(type.getCell().y);
    columnList.setSelectedInt(type.getCell().x);
    valueRow.show(settings->getValue());
    // Runs after the type is selected, because it reads the type list.
    updateVisibility();
    markMixed(dialog, IDC_TS_TYPE,
              isMixed([](const SelectControlSettingsType& s) { return s.getType().getKind(); }));
    markMixed(dialog, IDC_TS_ROW,
              isMixed([](const SelectControlSettingsType& s) { return s.getType().getCell().y; }));
    markMixed(dialog, IDC_TS_COLUMN,
              isMixed([](const SelectControlSettingsType& s) { return s.getType().getCell().x; }));
    markMixed(dialog, IDC_TS_VALUE, isMixed([](const SelectControlSettingsType& s) { return s.getValue(); }));
    show(true);
    for (int id : {IDC_TS_TYPE, IDC_TS_ROW, IDC_TS_COLUMN})
        setHelpOf(dialog, id, 0);
    setHelpOf(dialog, IDC_TS_VALUE_MODE, 1);
    setHelpOf(dialog, IDC_TS_VALUE, 2);
}

void SelectControlSettingsDialog::updateVisibility()
{
    const HWND dialog = getWindow();
    // No selection counts as not Specific, so the row and column lists are hidden.
    const bool specific =
        typeList.getSelectedIndex() >= 0 && typeList.getSelectedInt() == SelectControlType::ONE_CELL;
    for (int id : {IDC_TS_ROW_LABEL, IDC_TS_ROW, IDC_TS_COLUMN_LABEL, IDC_TS_COLUMN})
        showItem(dialog, id, specific);
    valueRow.setVisible(valueRowShown);
}

void SelectControlSettingsDialog::applyType()
{
    const HWND dialog = getWindow();
    for (int id : {IDC_TS_TYPE, IDC_TS_ROW, IDC_TS_COLUMN})
        clearMark(dialog, id);
    // With nothing selected, the kind falls back to 0.
    const int kind = typeList.getSelectedIndex() >= 0 ? typeList.getSelectedInt() : 0;
    // The Row list is the cell's row, the Column list its column.
    const Cell cell = kind == SelectControlType::ONE_CELL
                          ? Cell(columnList.getSelectedIndex() >= 0 ? columnList.getSelectedInt() : 0,
                                 rowList.getSelectedIndex() >= 0 ? rowList.getSelectedInt() : 0)
                          : Cell(0, 0);
    // Example: Specific with Row showing 3 and Column showing 5 gives Cell(4, 2), column first;
    // any other kind stores Cell(0, 0).
    const SelectControlType type(kind, cell);
    applyToBatch([&type](SelectControlSettingsType& s) { s.setType(type); });
    // Visibility follows the new kind, hiding the row and column lists when it is no longer
    // Specific.
    updateVisibility();
}

void SelectControlSettingsDialog::applyValue()
{
    clearMark(getWindow(), IDC_TS_VALUE);
    const Backend::MidiInput::TranslationManagement::MidiTranslationValue value = valueRow.read();
    applyToBatch([&value](SelectControlSettingsType& s) { s.setValue(value); });
}

void SelectControlSettingsDialog::applyList(int id)
{
    if (id == IDC_TS_VALUE_MODE)
    {
        // A mode change writes the value first, then refreshes the value row's visibility for the
        // new mode.
        applyValue();
        updateVisibility();
    }
    else if (id == IDC_TS_TYPE || id == IDC_TS_ROW || id == IDC_TS_COLUMN)
        applyType();
}

void SelectControlSettingsDialog::applyEdit(int id)
{
    if (id == IDC_TS_VALUE)
        applyValue();
}
}  // namespace Gui::MidiInput::TranslationSettingsWindow
