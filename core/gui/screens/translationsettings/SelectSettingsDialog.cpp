/*
 * Fills and reads the select dialog for a batch of SelectSettingsType entries. create attaches the
 * type list and value row to the template's controls, records the template positions of the labels
 * and fields, and sets the number ranges. showBatch rebuilds the type list from what the first
 * entry allows, shows or hides the rows, loads the first entry's values and marks every field on
 * which the entries differ. Edits come back through applyList or applyEdit into applyType or
 * applyValue, which write one value to every entry through applyToBatch. create must run before
 * showBatch, because layOutTypeRow moves controls to the rects that create stores.
 */
#include "gui/screens/translationsettings/SelectSettingsDialog.h"

#include "gui/screens/translationsettings/TranslationSettingsOwner.h"
#include "gui/toolkit/Skinner.h"
#include "gui/toolkit/WindowText.h"
#include "resources/MidiInputResources.h"

#include <algorithm>

namespace Gui::MidiInput::TranslationSettingsWindow
{
using namespace FunctionSettingsWindow::SettingsDialogFields;
using Backend::MidiInput::TranslationManagement::SelectSettingsType;

namespace
{
// Only the horizontal position changes; the item keeps the top of its own template rect.
void moveTo(HWND dialog, int itemId, int x, const RECT& own)
{
    moveItem(dialog, itemId, x, own.top);
}
}  // namespace

SelectSettingsDialog::SelectSettingsDialog(TranslationSettingsOwner& screen,
                                           FunctionSettingsListener* settingsListener)
    : BatchSettingsDialog(&screen.getGui(), settingsListener, {true, true, true})
    , typeList(screen.getGui().getGdiManager())
    , valueRow(screen.getGui().getGdiManager())
{
}

void SelectSettingsDialog::create(HINSTANCE instance, HWND parent)
{
    // When the template fails, nothing is attached and every stored rect stays empty.
    if (!createFromTemplate<WINDOW_PROPERTY>(instance, parent, IDD_SELECT_TRANSLATION))
        return;
    const HWND dialog = getWindow();
    typeList.attach(GetDlgItem(dialog, IDC_TS_TYPE), 9);
    valueRow.attach(dialog, IDC_TS_VALUE_MODE, IDC_TS_VALUE, 9);
    // Recorded once at creation, so layOutTypeRow can always return the controls to their template
    // places, however often it has moved them.
    typeLabelRect = itemRect(dialog, IDC_TS_TYPE_LABEL);
    valueLabelRect = itemRect(dialog, IDC_TS_VALUE_LABEL);
    valueListRect = itemRect(dialog, IDC_TS_VALUE_MODE);
    valueNumberRect = itemRect(dialog, IDC_TS_VALUE);
    typeNumberRect = itemRect(dialog, IDC_TS_TYPE_NUMBER);
    // The Type number starts at 1 because "Specific" is shown 1-based, while the value field takes
    // the symmetric range of plus or minus SELECT_NUMBER_LIMIT.
    Skinner::setMin(dialog, IDC_TS_TYPE_NUMBER, 1);
    Skinner::setMax(dialog, IDC_TS_TYPE_NUMBER, SELECT_NUMBER_LIMIT);
    Skinner::setMin(dialog, IDC_TS_VALUE, -SELECT_NUMBER_LIMIT);
    Skinner::setMax(dialog, IDC_TS_VALUE, SELECT_NUMBER_LIMIT);
}

bool SelectSettingsDialog::typeUsesNumber(int mode)
{
    return ValueRow::usesNumber(mode);
}

void SelectSettingsDialog::showBatch()
{
    // Only the first entry decides which types are offered and which rows show; the other entries
    // only affect the mixed marks.
    SelectSettingsType* settings = first();
    if (settings == nullptr || getWindow() == nullptr)
        return;
    const HWND dialog = getWindow();
    // Cleared on every show, so modes that a previous kind allowed do not linger in the list.
    typeList.clear();
    if (settings->allowsUpDown())
    {
        typeList.addItem(Backend::MidiInput::TranslationManagement::MidiTranslationValue::UP, "Up");
        typeList.addItem(Backend::MidiInput::TranslationManagement::MidiTranslationValue::DOWN, "Down");
    }
    if (settings->allowsSelected())
        typeList.addItem(Backend::MidiInput::TranslationManagement::MidiTranslationValue::SELECTED,
                         "Selected");
    if (settings->allowsSpecific())
        typeList.addItem(Backend::MidiInput::TranslationManagement::MidiTranslationValue::SPECIFIC,
                         "Specific");
    if (settings->allowsAll())
        typeList.addItem(Backend::MidiInput::TranslationManagement::MidiTranslationValue::ALL, "All");
    if (settings->allowsUseD1())
        typeList.addItem(Backend::MidiInput::TranslationManagement::MidiTranslationValue::USE_D1, "Use D1");
    if (settings->allowsUseD2())
        typeList.addItem(Backend::MidiInput::TranslationManagement::MidiTranslationValue::USE_D2, "Use D2");
    if (settings->allowsD1Relative())
        typeList.addItem(Backend::MidiInput::TranslationManagement::MidiTranslationValue::D1_RELATIVE,
                         "D1 Relative");
    if (settings->allowsD2Relative())
        typeList.addItem(Backend::MidiInput::TranslationManagement::MidiTranslationValue::D2_RELATIVE,
                         "D2 Relative");
    valueRowShown = settings->hasValue();
    // Only the label and the mode list are switched here; the value number field follows
    // valueRow.setVisible in updateVisibility.
    for (int id : {IDC_TS_VALUE_LABEL, IDC_TS_VALUE_MODE})
        showItem(dialog, id, valueRowShown);
    layOutTypeRow(settings->hasType());
    const Backend::MidiInput::TranslationManagement::MidiTranslationValue type = settings->getType();
    typeList.setSelectedInt(type.getMode());
    // "Specific" is stored 0-based and shown 1-based, so a stored 4 appears as 5. Other modes show
    // the stored number unchanged.
    const int number = type.getNumber().getValue();
    setIntByCode(dialog, IDC_TS_TYPE_NUMBER,
                 type.getMode() == Backend::MidiInput::TranslationManagement::MidiTranslationValue::SPECIFIC
                     ? number + 1
                     : number);
    valueRow.show(settings->getValue());
    // Runs after the mode is selected, so the Type number field matches that mode.
    updateVisibility();
    markMixedValues();
    show(true);
    // Help indices 0 to 3 follow the order Type list, Type number, Value list, Value number.
    setHelpOf(dialog, IDC_TS_TYPE, 0);
    setHelpOf(dialog, IDC_TS_TYPE_NUMBER, 1);
    setHelpOf(dialog, IDC_TS_VALUE_MODE, 2);
    setHelpOf(dialog, IDC_TS_VALUE, 3);
}

void SelectSettingsDialog::layOutTypeRow(bool shown)
{
    const HWND dialog = getWindow();
    typeRowShown = shown;
    for (int id : {IDC_TS_TYPE_LABEL, IDC_TS_TYPE})
        showItem(dialog, id, shown);
    // With the Type row present, the value controls return to their template x positions.
    if (shown)
    {
        moveTo(dialog, IDC_TS_VALUE_LABEL, valueLabelRect.left, valueLabelRect);
        moveTo(dialog, IDC_TS_VALUE_MODE, valueListRect.left, valueListRect);
        moveTo(dialog, IDC_TS_VALUE, valueNumberRect.left, valueNumberRect);
        return;
    }
    // Without the Type row, the value controls shift left. For example, with the type label at 10,
    // the value label at 200 and the value number at 300, the label moves to 15 and the number to
    // 300 + (10 - 200) + 5 = 115. The mode list moves to 14 past the type label's right edge.
    moveTo(dialog, IDC_TS_VALUE_LABEL, typeLabelRect.left + 5, valueLabelRect);
    moveTo(dialog, IDC_TS_VALUE_MODE, typeLabelRect.right + 14, valueListRect);
    moveTo(dialog, IDC_TS_VALUE, valueNumberRect.left + (typeLabelRect.left - valueLabelRect.left) + 5,
           valueNumberRect);
}

void SelectSettingsDialog::updateVisibility()
{
    const HWND dialog = getWindow();
    // With nothing selected (index -1), mode 0 stands in, and typeUsesNumber(0) decides the
    // field's visibility.
    const int mode = typeList.getSelectedIndex() >= 0 ? typeList.getSelectedInt() : 0;
    // The number field needs both a visible Type row and a mode that uses a number.
    showItem(dialog, IDC_TS_TYPE_NUMBER, typeRowShown && typeUsesNumber(mode));
    valueRow.setVisible(valueRowShown);
}

void SelectSettingsDialog::markMixedValues()
{
    const HWND dialog = getWindow();
    markMixed(dialog, IDC_TS_TYPE,
              isMixed([](const SelectSettingsType& s) { return s.getType().getMode(); }));
    markMixed(dialog, IDC_TS_TYPE_NUMBER,
              isMixed([](const SelectSettingsType& s) { return s.getType().getNumber(); }));
    valueRow.markMixed(isMixed([](const SelectSettingsType& s) { return s.getValue().getMode(); }),
                       isMixed([](const SelectSettingsType& s) { return s.getValue().getNumber(); }));
}

void SelectSettingsDialog::applyType()
{
    const HWND dialog = getWindow();
    clearMark(dialog, IDC_TS_TYPE);
    clearMark(dialog, IDC_TS_TYPE_NUMBER);
    // Mode and number are read together, so editing either one writes both to the batch.
    const int mode = typeList.getSelectedIndex() >= 0 ? typeList.getSelectedInt() : 0;
    const int typed = WindowText::getDlgItemTextAsInt(dialog, IDC_TS_TYPE_NUMBER);
    // "Specific" counts items from 1 (below 1 is the first); the relative modes keep the amount typed.
    const int number = mode == Backend::MidiInput::TranslationManagement::MidiTranslationValue::SPECIFIC
                           ? std::max(1, typed) - 1
                       : typeUsesNumber(mode) ? typed
                                              : 0;
    const Backend::MidiInput::TranslationManagement::MidiTranslationValue type(
        mode, RelativeFixedValue(false, number));
    // After this every entry holds the same type. The visibility update follows because a new mode
    // can show or hide the number field.
    applyToBatch([&type](SelectSettingsType& s) { s.setType(type); });
    updateVisibility();
}

void SelectSettingsDialog::applyValue()
{
    // The marks are cleared because, once applied, all entries share the value.
    clearMark(getWindow(), IDC_TS_VALUE_MODE);
    clearMark(getWindow(), IDC_TS_VALUE);
    const Backend::MidiInput::TranslationManagement::MidiTranslationValue value = valueRow.read();
    applyToBatch([&value](SelectSettingsType& s) { s.setValue(value); });
}

void SelectSettingsDialog::applyList(int id)
{
    if (id == IDC_TS_TYPE)
        applyType();
    else if (id == IDC_TS_VALUE_MODE)
    {
        // A change in the value mode can change whether the value number field applies, so
        // visibility is refreshed here; an edit of the number alone cannot change it.
        applyValue();
        updateVisibility();
    }
}

void SelectSettingsDialog::applyEdit(int id)
{
    if (id == IDC_TS_TYPE_NUMBER)
        applyType();
    else if (id == IDC_TS_VALUE)
        applyValue();
}
}  // namespace Gui::MidiInput::TranslationSettingsWindow
