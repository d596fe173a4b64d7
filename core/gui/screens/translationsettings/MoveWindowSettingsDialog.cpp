/*
 * Edits where a batch of move-window translations puts the main window. Both x and y are
 * ValueRows. A change to either row's mode list or number field goes through applyX or applyY,
 * which read the row, write it to the batch, refresh the parts of the row that show and recompute
 * the mixed marks. The CURRENT button fills both rows with the main window's present left and top
 * as SPECIFIC values and applies them.
 */
#include "gui/screens/translationsettings/MoveWindowSettingsDialog.h"

#include "base/Rect.h"
#include "gui/screens/translationsettings/TranslationSettingsOwner.h"
#include "resources/MidiInputResources.h"

namespace Gui::MidiInput::TranslationSettingsWindow
{
using namespace FunctionSettingsWindow::SettingsDialogFields;
using Backend::MidiInput::TranslationManagement::MoveWindowSettingsType;

MoveWindowSettingsDialog::MoveWindowSettingsDialog(TranslationSettingsOwner& screen,
                                                   FunctionSettingsListener* settingsListener)
    : BatchSettingsDialog(&screen.getGui(), settingsListener, {true, false, false})
    , xRow(screen.getGui().getGdiManager())
    , yRow(screen.getGui().getGdiManager())
    , currentButton(this, &screen.getGui(), false, false)
{
}

void MoveWindowSettingsDialog::create(HINSTANCE instance, HWND parent)
{
    if (!createFromTemplate<WINDOW_PROPERTY>(instance, parent, IDD_MOVE_WINDOW_TRANSLATION))
        return;
    const HWND dialog = getWindow();
    xRow.attach(dialog, IDC_TS_X_MODE, IDC_TS_X, 9);
    yRow.attach(dialog, IDC_TS_Y_MODE, IDC_TS_Y, 9);
    // The button takes the place of a placeholder control in the template.
    currentButton.createFromPlaceholder(GetDlgItem(dialog, IDC_TS_CURRENT));
}

void MoveWindowSettingsDialog::initializeLists()
{
    xRow.fillModes();
    yRow.fillModes();
}

void MoveWindowSettingsDialog::showBatch()
{
    MoveWindowSettingsType* settings = first();
    if (settings == nullptr || getWindow() == nullptr)
        return;
    xRow.show(settings->getX());
    yRow.show(settings->getY());
    markMixedValues();
    show(true);
    const HWND dialog = getWindow();
    setHelpOf(dialog, IDC_TS_X_MODE, 0);
    setHelpOf(dialog, IDC_TS_X, 1);
    setHelpOf(dialog, IDC_TS_Y_MODE, 2);
    setHelpOf(dialog, IDC_TS_Y, 3);
    setHelpOf(dialog, IDC_TS_CURRENT, 4);
}

void MoveWindowSettingsDialog::markMixedValues()
{
    xRow.markMixed(isMixed([](const MoveWindowSettingsType& s) { return s.getX().getMode(); }),
                   isMixed([](const MoveWindowSettingsType& s) { return s.getX().getNumber(); }));
    yRow.markMixed(isMixed([](const MoveWindowSettingsType& s) { return s.getY().getMode(); }),
                   isMixed([](const MoveWindowSettingsType& s) { return s.getY().getNumber(); }));
}

void MoveWindowSettingsDialog::applyX()
{
    const Backend::MidiInput::TranslationManagement::MidiTranslationValue x = xRow.read();
    applyToBatch([&x](MoveWindowSettingsType& s) { s.setX(x); });
    // Runs after writing, so the number field follows the mode that was just read.
    xRow.updateNumberVisibility();
    markMixedValues();
}

void MoveWindowSettingsDialog::applyY()
{
    const Backend::MidiInput::TranslationManagement::MidiTranslationValue y = yRow.read();
    applyToBatch([&y](MoveWindowSettingsType& s) { s.setY(y); });
    yRow.updateNumberVisibility();
    markMixedValues();
}

void MoveWindowSettingsDialog::applyList(int id)
{
    if (id == IDC_TS_X_MODE)
        applyX();
    else if (id == IDC_TS_Y_MODE)
        applyY();
}

void MoveWindowSettingsDialog::applyEdit(int id)
{
    if (id == IDC_TS_X)
        applyX();
    else if (id == IDC_TS_Y)
        applyY();
}

void MoveWindowSettingsDialog::buttonChanged(int id, bool)
{
    if (id != IDC_TS_CURRENT)
        return;
    // Example: a window at left 120 and top 80 gives x SPECIFIC 120 and y SPECIFIC 80.
    const WindowsLib::Rect position = gui->getMainWindowPosition();
    xRow.show(Backend::MidiInput::TranslationManagement::MidiTranslationValue(
        Backend::MidiInput::TranslationManagement::MidiTranslationValue::SPECIFIC,
        RelativeFixedValue(false, position.left)));
    yRow.show(Backend::MidiInput::TranslationManagement::MidiTranslationValue(
        Backend::MidiInput::TranslationManagement::MidiTranslationValue::SPECIFIC,
        RelativeFixedValue(false, position.top)));
    // The rows only display the new values; these calls write them to the batch and update the
    // mixed marks.
    applyX();
    applyY();
}
}  // namespace Gui::MidiInput::TranslationSettingsWindow
