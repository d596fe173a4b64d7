/*
 * Edits where a move-window function puts the main window: an X and a Y field, each holding a
 * RelativeFixedValue, written to every function in the batch. A CURRENT button fills both fields
 * with the main window's present position. showBatch shows the first function's values and marks a
 * field mixed when the batch disagrees on it. applyEdit reads a field back and writes it to the
 * whole batch, and buttonChanged goes through that same path after writing the fields itself.
 */
#include "gui/screens/functionsettings/MoveWindowSettingsDialog.h"

#include "base/Rect.h"
#include "gui/screens/functionsettings/SettingsDialogFields.h"
#include "gui/toolkit/WindowProperties.h"
#include "resources/FunctionSettingsResources.h"

namespace Gui::FunctionSettingsWindow
{
using namespace SettingsDialogFields;
using Backend::FunctionManagement::MoveWindowSettingsType;

namespace
{
// Largest value either field's wheel reaches; a relative value may also go down to its negative.
const int POSITION_LIMIT = 99999;
}

MoveWindowSettingsDialog::MoveWindowSettingsDialog(PelGuiIF* pelGui,
                                                   FunctionSettingsListener* settingsListener)
    : BatchSettingsDialog(pelGui, settingsListener, {true, false, false})
    , current(this, pelGui, false, false)
{
}

void MoveWindowSettingsDialog::create(HINSTANCE instance, HWND parent)
{
    if (!createFromTemplate<WINDOW_PROPERTY>(instance, parent, IDD_MOVE_WINDOW_SETTINGS))
        return;
    current.createFromPlaceholder(GetDlgItem(getWindow(), IDC_FS_CURRENT));
}

void MoveWindowSettingsDialog::showValue(int id, const RelativeFixedValue& value)
{
    const HWND dialog = getWindow();
    setTextByCode(dialog, id, value.toString());
    // The wheel steps a relative value around a blank 0, a fixed one from 0 up.
    Skinner::showZeroAsBlank(dialog, id, value.isRelative());
    // Example: a relative value gets -99999 to 99999, a fixed one 0 to 99999.
    Skinner::setMin(dialog, id, value.isRelative() ? -POSITION_LIMIT : 0);
    Skinner::setMax(dialog, id, POSITION_LIMIT);
}

void MoveWindowSettingsDialog::markMixedValues()
{
    const HWND dialog = getWindow();
    markMixed(dialog, IDC_FS_X, isMixed([](const MoveWindowSettingsType& s) { return s.getX(); }));
    markMixed(dialog, IDC_FS_Y, isMixed([](const MoveWindowSettingsType& s) { return s.getY(); }));
}

void MoveWindowSettingsDialog::showBatch()
{
    MoveWindowSettingsType* settings = first();
    if (settings == nullptr || getWindow() == nullptr)
        return;
    showValue(IDC_FS_X, settings->getX());
    showValue(IDC_FS_Y, settings->getY());
    markMixedValues();
    show(true);
    setHelpOf(getWindow(), IDC_FS_X, 0);
    setHelpOf(getWindow(), IDC_FS_Y, 1);
    setHelpOf(getWindow(), IDC_FS_CURRENT, 2);
}

void MoveWindowSettingsDialog::applyEdit(int id)
{
    if (id != IDC_FS_X && id != IDC_FS_Y)
        return;
    const RelativeFixedValue value = readRelativeFixedValue(getWindow(), id);
    if (id == IDC_FS_X)
        applyToBatch([&value](MoveWindowSettingsType& s) { s.setX(value); });
    else
        applyToBatch([&value](MoveWindowSettingsType& s) { s.setY(value); });
    // Marking again, not removing, clears the mark of the field just set: the batch now agrees on it.
    markMixedValues();
}

void MoveWindowSettingsDialog::buttonChanged(int id, bool)
{
    if (id != IDC_FS_CURRENT || getWindow() == nullptr)
        return;
    const WindowsLib::Rect position = gui->getMainWindowPosition();
    // The fields are written first because applyEdit reads the value from the field text. Text set
    // by code is not taken for an edit, so each field is then applied explicitly. Example: a main
    // window at left 120, top 40 sets a fixed X of 120 and Y of 40 on every function.
    showValue(IDC_FS_X, RelativeFixedValue(false, position.left));
    showValue(IDC_FS_Y, RelativeFixedValue(false, position.top));
    applyEdit(IDC_FS_X);
    applyEdit(IDC_FS_Y);
}

}  // namespace Gui::FunctionSettingsWindow
