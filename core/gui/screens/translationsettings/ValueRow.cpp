/*
 * Binds a translation value's mode list and number field in a dialog. attach stores the dialog and
 * field id and hooks the list, fillModes loads the modes, show writes a MidiTranslationValue into
 * both controls, and read builds one back from them. The number field shows only when the row
 * itself is visible and the selected mode uses a number, so each method that changes either of
 * these ends by calling updateNumberVisibility. attach has to come first, since every other method
 * goes through the stored dialog handle and field id.
 */
#include "gui/screens/translationsettings/ValueRow.h"

#include "gui/screens/functionsettings/SettingsDialogFields.h"

namespace Gui::MidiInput::TranslationSettingsWindow
{
using namespace FunctionSettingsWindow::SettingsDialogFields;

ValueRow::ValueRow(GdiManager& gdiManager)
    : list(gdiManager)
{
}

void ValueRow::attach(HWND dialogWindow, int listId, int fieldId, int itemsPerColumn)
{
    dialog = dialogWindow;
    numberId = fieldId;
    // The list control is found by its id in the dialog; itemsPerColumn is passed on to the list
    // unchanged.
    list.attach(GetDlgItem(dialog, listId), itemsPerColumn);
}

void ValueRow::fillModes()
{
    // Clearing first means a repeated call still leaves exactly five entries rather than ten.
    list.clear();
    // Each item carries its mode constant as its int, so setSelectedInt and getSelectedInt map
    // between list and mode without depending on item order.
    list.addItem(Backend::MidiInput::TranslationManagement::MidiTranslationValue::SPECIFIC, "Specific");
    list.addItem(Backend::MidiInput::TranslationManagement::MidiTranslationValue::USE_D1, "Use D1");
    list.addItem(Backend::MidiInput::TranslationManagement::MidiTranslationValue::USE_D2, "Use D2");
    list.addItem(Backend::MidiInput::TranslationManagement::MidiTranslationValue::D1_RELATIVE, "D1 Relative");
    list.addItem(Backend::MidiInput::TranslationManagement::MidiTranslationValue::D2_RELATIVE, "D2 Relative");
}

void ValueRow::show(const Backend::MidiInput::TranslationManagement::MidiTranslationValue& value)
{
    list.setSelectedInt(value.getMode());
    // The offset of the relative modes is a signed number, never marked fixed; only a specific number is
    // fixed or relative.
    const RelativeFixedValue& number = value.getNumber();
    // For example, D1 Relative with -3 is formatted as RelativeFixedValue(true, -3). A Specific
    // value, or any value of 0 or more, is formatted as stored.
    const bool plainOffset =
        value.getMode() != Backend::MidiInput::TranslationManagement::MidiTranslationValue::SPECIFIC &&
        number.getValue() < 0;
    setTextByCode(dialog, numberId,
                  (plainOffset ? RelativeFixedValue(true, number.getValue()) : number).toString());
    updateNumberVisibility();
}

int ValueRow::getMode() const
{
    return list.getSelectedIndex() >= 0 ? list.getSelectedInt() : 0;
}

Backend::MidiInput::TranslationManagement::MidiTranslationValue ValueRow::read() const
{
    // The number is read even when its field is hidden, so the Use modes still carry whatever text
    // the field holds.
    return Backend::MidiInput::TranslationManagement::MidiTranslationValue(
        getMode(), readRelativeFixedValue(dialog, numberId));
}

bool ValueRow::usesNumber(int mode)
{
    // Of the five listed modes, only the two Use modes give false; an int matching none of the
    // constants also gives false.
    return mode == Backend::MidiInput::TranslationManagement::MidiTranslationValue::SPECIFIC ||
           mode == Backend::MidiInput::TranslationManagement::MidiTranslationValue::D1_RELATIVE ||
           mode == Backend::MidiInput::TranslationManagement::MidiTranslationValue::D2_RELATIVE;
}

void ValueRow::updateNumberVisibility()
{
    // A hidden row hides its number field whatever the mode.
    showItem(dialog, numberId, visible && usesNumber(getMode()));
}

void ValueRow::setVisible(bool shown)
{
    visible = shown;
    // Before attach the list has no window, so only the flag is stored and the number field is
    // updated.
    if (list.getWindow() != nullptr)
        ShowWindow(list.getWindow(), shown ? SW_SHOW : SW_HIDE);
    updateNumberVisibility();
}

void ValueRow::markMixed(bool modeMixed, bool numberMixed)
{
    // The list's control id is read back from its window so the same id-based markMixed can mark
    // it like the number field.
    if (list.getWindow() != nullptr)
        FunctionSettingsWindow::SettingsDialogFields::markMixed(dialog, GetDlgCtrlID(list.getWindow()),
                                                                modeMixed);
    FunctionSettingsWindow::SettingsDialogFields::markMixed(dialog, numberId, numberMixed);
}
}  // namespace Gui::MidiInput::TranslationSettingsWindow
