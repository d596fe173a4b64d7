/*
 * Hosts one dialog per settings type inside a child window and shows at most one of them. For each
 * batch, the owner calls startBatch, then addToBatch for each translation, then showCurrentDialog.
 * The first translation's catalogue row picks currentDialog, and later translations join only when
 * they map to that same dialog. The dialog of the previous batch is hidden once the new one is
 * shown. Every dialog reports its edits through functionSettingsChanged, which asks the owner to
 * post the configurations. windowProc passes focus, clicks and help requests up to the parent.
 */
#include "gui/screens/translationsettings/TranslationSettingsWindow.h"

#include "base/PelGuiIF.h"
#include "gui/screens/functionsettings/FunctionSettingsWindow.h"
#include "gui/screens/translationsettings/TranslationSettingsOwner.h"
#include "gui/toolkit/GuiMessages.h"
#include "gui/toolkit/Skinner.h"
#include "midiinput/model/Translation.h"
#include "midiinput/model/TranslationCatalogue.h"

namespace Gui::MidiInput::TranslationSettingsWindow
{
namespace TM = Backend::MidiInput::TranslationManagement;
using Backend::FunctionManagement::KindRow;
using Backend::FunctionManagement::SettingsTypeId;

const char* const TranslationSettingsWindow::WINDOW_CLASS = "PelTranslationSettingsWindow_Quenby2008";

// Each dialog gets this window as its listener, so its edits reach functionSettingsChanged.
TranslationSettingsWindow::TranslationSettingsWindow(TranslationSettingsOwner& owner)
    : gui(&owner.getGui())
    , screen(&owner)
    , midiDialog(owner, this)
    , onOffToggleDialog(owner, this)
    , selectDialog(owner, this)
    , loadPresetDialog(owner, this)
    , changeBooleanDialog(owner, this)
    , changeNoteToggleDialog(owner, this)
    , selectControlDialog(owner, this)
    , moveWindowDialog(owner, this)
{
}

void TranslationSettingsWindow::create(HINSTANCE instance, HWND parent, int width)
{
    registerWindowClass<WINDOW_PROPERTY>(instance, WINDOW_CLASS);
    // Starts with height 0; showCurrentDialog later fits the height to the dialog that is shown.
    const HWND window = createWindow(0, WINDOW_CLASS, "", WS_CHILD | WS_VISIBLE, 0, 30, width, 0, parent,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(CONTROL_ID)), instance);
    // When creation fails, none of the dialogs is created.
    if (window == nullptr)
        return;
    gui->getSkinner().skinWindow(window);
    // Every dialog is created up front as a child of this window; only the one that showBatch is
    // called on becomes visible.
    midiDialog.create(instance, window);
    onOffToggleDialog.create(instance, window);
    selectDialog.create(instance, window);
    loadPresetDialog.create(instance, window);
    changeBooleanDialog.create(instance, window);
    changeNoteToggleDialog.create(instance, window);
    selectControlDialog.create(instance, window);
    moveWindowDialog.create(instance, window);
}

void TranslationSettingsWindow::initializeLists()
{
    midiDialog.initializeLists();
    selectDialog.initializeLists();
    selectControlDialog.initializeLists();
    moveWindowDialog.initializeLists();
}

void TranslationSettingsWindow::startBatch()
{
    // Remembered so that showCurrentDialog can hide it when the new batch picks a different
    // dialog.
    previousDialog = currentDialog;
    if (currentDialog != nullptr)
        currentDialog->clearBatch();
    currentDialog = nullptr;
}

void TranslationSettingsWindow::clearBatch()
{
    if (currentDialog != nullptr)
        currentDialog->clearBatch();
}

void TranslationSettingsWindow::showCurrentDialog()
{
    // The new dialog is shown before the old one is hidden. When the batch picks the same dialog,
    // it is not hidden at all.
    if (currentDialog != nullptr)
        currentDialog->showBatch();
    if (previousDialog != nullptr && previousDialog != currentDialog)
        previousDialog->show(false);
    const HWND window = getWindow();
    if (window == nullptr)
        return;
    FunctionSettingsWindow::FunctionSettingsWindow::fitToHeight(
        window, currentDialog != nullptr ? currentDialog->getHeight() : 0);
}

void TranslationSettingsWindow::functionSettingsChanged()
{
    // false means no echo.
    screen->postSelectedConfigurations(false);
}

bool TranslationSettingsWindow::choose(TranslationSettingsDialog& dialog, const KindRow& kind)
{
    // Only the first call in a batch sets the kind. Later calls just compare dialogs.
    if (currentDialog == nullptr)
    {
        currentDialog = &dialog;
        dialog.setKind(&kind);
        // The load-preset dialog also needs the preset owner that matches the kind's presets.
        if (&dialog == &loadPresetDialog)
            loadPresetDialog.setPresetGuiOwner(
                FunctionSettingsWindow::FunctionSettingsWindow::presetOwnerOf(*gui, kind.presets));
    }
    // For example, when the first translation picked the select dialog and the next one maps to
    // the on/off/toggle dialog, this returns false and the second translation is not added.
    return currentDialog == &dialog;
}

template <class Settings>
void TranslationSettingsWindow::add(FunctionSettingsWindow::BatchSettingsDialog<Settings>& dialog,
                                    TM::Translation& translation, const KindRow& kind)
{
    if (choose(dialog, kind))
        dialog.addToBatch(dynamic_cast<Settings*>(&translation));
}

void TranslationSettingsWindow::addToBatch(TM::Translation& translation)
{
    const KindRow* kind = TM::findTranslationKind(translation.getTypeName());
    // A type name with no row leaves the batch and the current dialog unchanged.
    if (kind == nullptr)
        return;
    switch (kind->settingsType)
    {
    case SettingsTypeId::NONE:
        // The empty dialogs hold no settings, so these kinds only take the current slot.
        choose(doNothingDialog, *kind);
        break;
    case SettingsTypeId::ACTION:
        choose(actionDialog, *kind);
        break;
    case SettingsTypeId::MIDI:
        add(midiDialog, translation, *kind);
        break;
    case SettingsTypeId::ON_OFF_TOGGLE:
        add(onOffToggleDialog, translation, *kind);
        break;
    case SettingsTypeId::MOVE_WINDOW:
        add(moveWindowDialog, translation, *kind);
        break;
    case SettingsTypeId::LOAD_PRESET:
        add(loadPresetDialog, translation, *kind);
        break;
    case SettingsTypeId::SELECT:
        add(selectDialog, translation, *kind);
        break;
    case SettingsTypeId::SELECT_CONTROL:
        add(selectControlDialog, translation, *kind);
        break;
    case SettingsTypeId::CHANGE_BOOLEAN:
        add(changeBooleanDialog, translation, *kind);
        break;
    case SettingsTypeId::CHANGE_NOTE_TOGGLE:
        add(changeNoteToggleDialog, translation, *kind);
        break;
    }
}

LRESULT TranslationSettingsWindow::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    // Focus is handed to the parent by a posted message and is not passed to the default
    // procedure.
    case WM_SETFOCUS:
    case GuiMessages::MSG_SET_FOCUS:
        PostMessageA(GetParent(hwnd), GuiMessages::MSG_SET_FOCUS, 0, 0);
        return 0;
    case WM_LBUTTONDOWN:
        // The click is sent synchronously, so the parent handles it before this returns.
        SendMessageA(GetParent(hwnd), message, wParam, lParam);
        return 0;
    case GuiMessages::MSG_DISPLAY_HELP:
        // The help request goes to the parent with its lParam, and the default procedure still
        // runs afterwards.
        PostMessageA(GetParent(hwnd), GuiMessages::MSG_DISPLAY_HELP, 0, lParam);
        break;
    default:
        break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace Gui::MidiInput::TranslationSettingsWindow
