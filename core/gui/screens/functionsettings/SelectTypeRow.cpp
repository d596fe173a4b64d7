/*
 * Drives the Type list and the Specific number field of the dialog whose window attach receives.
 * The number field shows a 1-based index, while SelectType holds it 0-based. The field is shown
 * only for Specific, and only while setInUse has the row in use.
 */
#include "gui/screens/functionsettings/SelectTypeRow.h"

#include "gui/screens/functionsettings/SettingsDialogFields.h"
#include "gui/toolkit/Skinner.h"
#include "gui/toolkit/WindowText.h"
#include "resources/FunctionSettingsResources.h"

#include <algorithm>

namespace Gui::FunctionSettingsWindow
{
using namespace SettingsDialogFields;

SelectTypeRow::SelectTypeRow(GdiManager& gdiManager)
    : typeList(gdiManager)
{
}

void SelectTypeRow::attach(HWND dialogWindow)
{
    dialog = dialogWindow;
    typeList.attach(GetDlgItem(dialog, IDC_FS_TYPE), 9);
    // The field takes 1 to 1000000, the 1-based form of the index.
    Skinner::setMin(dialog, IDC_FS_NUMBER, 1);
    Skinner::setMax(dialog, IDC_FS_NUMBER, 1000000);
}

void SelectTypeRow::fillTypeList(const Choices& choices)
{
    typeList.clear();
    if (choices.upDown)
    {
        typeList.addItem(SelectType::UP, "Up");
        typeList.addItem(SelectType::DOWN, "Down");
    }
    if (choices.selected)
        typeList.addItem(SelectType::SELECTED, "Selected");
    if (choices.specific)
        typeList.addItem(SelectType::BY_INDEX, "Specific");
    if (choices.all)
        typeList.addItem(SelectType::ALL, "All");
}

void SelectTypeRow::setInUse(bool used)
{
    inUse = used;
    showItem(dialog, IDC_FS_TYPE_LABEL, used);
    showItem(dialog, IDC_FS_TYPE, used);
    showItem(dialog, IDC_FS_NUMBER, used);
}

void SelectTypeRow::showSelectType(const SelectType& type)
{
    typeList.setSelectedInt(type.getKind());
    // Shown 1-based: index 0 appears as 1, index 4 as 5.
    setIntByCode(dialog, IDC_FS_NUMBER, type.getIndex() + 1);
    updateNumberVisibility();
}

SelectType SelectTypeRow::read() const
{
    const int kind = typeList.getSelectedInt();
    // Only Specific reads the number field; every other kind stores index 0. Example: Specific
    // with 7 gives index 6, and with 0 it gives index 0.
    if (kind != SelectType::BY_INDEX)
        return SelectType(kind, 0);
    // A number below 1 (or none) is the first item, never index -1.
    return SelectType(kind, std::max(1, WindowText::getDlgItemTextAsInt(dialog, IDC_FS_NUMBER)) - 1);
}

void SelectTypeRow::updateNumberVisibility()
{
    // Does nothing while the row is out of use, so a hidden row keeps its number field hidden.
    if (inUse)
        showItem(dialog, IDC_FS_NUMBER, typeList.getSelectedInt() == SelectType::BY_INDEX);
}

void SelectTypeRow::clearMarks()
{
    clearMark(dialog, IDC_FS_TYPE);
    clearMark(dialog, IDC_FS_NUMBER);
}

void SelectTypeRow::markMixed(bool kindMixed, bool indexMixed)
{
    SettingsDialogFields::markMixed(dialog, IDC_FS_TYPE, kindMixed);
    SettingsDialogFields::markMixed(dialog, IDC_FS_NUMBER, indexMixed);
}

}  // namespace Gui::FunctionSettingsWindow
