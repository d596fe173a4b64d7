/*
 * Edits a batch of select functions: which item they address, through a shared SelectTypeRow, and
 * the value they set or change by. The template's positions of the Type label, Value label and
 * Value field are kept at creation. showBatch uses them to move the Value pair left when the first
 * function has no Type, and back when it has one. Edits to the list or number field rewrite the
 * whole select type on every function; edits to the Value field rewrite only the value.
 */
#include "gui/screens/functionsettings/SelectSettingsDialog.h"

#include "gui/screens/functionsettings/SettingsDialogFields.h"
#include "resources/FunctionSettingsResources.h"

namespace Gui::FunctionSettingsWindow
{
using namespace SettingsDialogFields;
using Backend::FunctionManagement::SelectSettingsType;

namespace
{
// Pixels between the dialog's left edge and a moved Value label.
const int VALUE_INDENT = 5;
}  // namespace

SelectSettingsDialog::SelectSettingsDialog(PelGuiIF* pelGui, FunctionSettingsListener* settingsListener)
    : BatchSettingsDialog(pelGui, settingsListener, {true, true, true})
    , typeRow(pelGui->getGdiManager())
{
}

void SelectSettingsDialog::create(HINSTANCE instance, HWND parent)
{
    if (!createFromTemplate<WINDOW_PROPERTY>(instance, parent, IDD_SELECT_SETTINGS))
        return;
    const HWND dialog = getWindow();
    typeRow.attach(dialog);
    // Read once, from the template layout, so each layOutRow starts from the same positions.
    typeLabelRect = itemRect(dialog, IDC_FS_TYPE_LABEL);
    valueLabelRect = itemRect(dialog, IDC_FS_VALUE_LABEL);
    valueRect = itemRect(dialog, IDC_FS_VALUE);
    Skinner::setMin(dialog, IDC_FS_VALUE, -1000000);
    Skinner::setMax(dialog, IDC_FS_VALUE, 1000000);
}

void SelectSettingsDialog::layOutRow(bool hasType)
{
    const HWND dialog = getWindow();
    typeRow.setInUse(hasType);
    if (hasType)
    {
        moveItem(dialog, IDC_FS_VALUE_LABEL, valueLabelRect.left, valueLabelRect.top);
        moveItem(dialog, IDC_FS_VALUE, valueRect.left, valueRect.top);
        return;
    }
    // The Value field keeps its offset from its label. Example: a Type label at 10, Value label at
    // 200 and Value field at 260 put the label at 15 and the field at 75.
    const int left = typeLabelRect.left + VALUE_INDENT;
    moveItem(dialog, IDC_FS_VALUE_LABEL, left, valueLabelRect.top);
    moveItem(dialog, IDC_FS_VALUE, valueRect.left - valueLabelRect.left + left, valueRect.top);
}

void SelectSettingsDialog::showBatch()
{
    SelectSettingsType* settings = first();
    if (settings == nullptr || getWindow() == nullptr)
        return;
    const HWND dialog = getWindow();
    typeRow.fillTypeList({settings->allowsUpDown(), settings->allowsSelected(), settings->allowsSpecific(),
                          settings->allowsAll()});
    showItem(dialog, IDC_FS_VALUE_LABEL, settings->hasValue());
    showItem(dialog, IDC_FS_VALUE, settings->hasValue());
    // Runs before showSelectType: setInUse(true) shows the number field outright, and
    // showSelectType then hides it again unless the kind is Specific.
    layOutRow(settings->hasType());
    typeRow.showSelectType(settings->getType());
    setTextByCode(dialog, IDC_FS_VALUE, settings->getValue().toString());
    typeRow.markMixed(isMixed([](const SelectSettingsType& s) { return s.getType().getKind(); }),
                      isMixed([](const SelectSettingsType& s) { return s.getType().getIndex(); }));
    markMixed(dialog, IDC_FS_VALUE, isMixed([](const SelectSettingsType& s) { return s.getValue(); }));
    show(true);
    setHelpOf(dialog, IDC_FS_TYPE, 0);
    setHelpOf(dialog, IDC_FS_NUMBER, 1);
    setHelpOf(dialog, IDC_FS_VALUE, 2);
}

void SelectSettingsDialog::applyList(int)
{
    applySelectType();
}

void SelectSettingsDialog::applyEdit(int id)
{
    if (id == IDC_FS_NUMBER)
        applySelectType();
    else if (id == IDC_FS_VALUE)
        applyValue();
}

void SelectSettingsDialog::applySelectType()
{
    typeRow.clearMarks();
    const SelectType type = typeRow.read();
    applyToBatch([&type](SelectSettingsType& s) { s.setType(type); });
    // Keeps the number field in step with a kind just picked in the list.
    typeRow.updateNumberVisibility();
}

void SelectSettingsDialog::applyValue()
{
    clearMark(getWindow(), IDC_FS_VALUE);
    const RelativeFixedValue value = readRelativeFixedValue(getWindow(), IDC_FS_VALUE);
    applyToBatch([&value](SelectSettingsType& s) { s.setValue(value); });
}

}  // namespace Gui::FunctionSettingsWindow
