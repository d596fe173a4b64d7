/*
 * Keeps one settings dialog shown under a function row for a batch of functions that share one
 * kind. editFunctions clears the batch, checks that every function has the same type name, and
 * feeds each one to addToBatch. addToBatch looks up the kind's row, and choose makes the first
 * matching dialog current. showCurrentDialog then shows that dialog, hides the one from the batch
 * before, and resizes the window to the new dialog's height. currentDialog and previousDialog link
 * one batch to the next, so clearBatch must run before the first addToBatch of a new batch.
 */
#include "gui/screens/functionsettings/FunctionSettingsWindow.h"

#include "functions/model/FunctionCatalogue.h"
#include "functions/model/NoFunction.h"
#include "gui/framework/preset/PresetGuiOwner.h"
#include "gui/toolkit/GuiMessages.h"
#include "gui/toolkit/Skinner.h"

namespace Gui::FunctionSettingsWindow
{
namespace Functions = Backend::FunctionManagement::Functions;
using Backend::FunctionManagement::Function;
using Backend::FunctionManagement::KindRow;
using Backend::FunctionManagement::PresetScreen;
using Backend::FunctionManagement::SettingsTypeId;

const char* const FunctionSettingsWindow::WINDOW_CLASS = "PelFunctionSettingsWindow_Quenby2008";

// Each dialog gets this window as its listener, so its edits reach functionSettingsChanged and
// from there the owner's Listener; noFunctionDialog and actionDialog are default-constructed.
FunctionSettingsWindow::FunctionSettingsWindow(PelGuiIF* pelGui, Listener* settingsListener)
    : gui(pelGui)
    , midiSettingsDialog(pelGui, this)
    , onOffToggleDialog(pelGui, this)
    , moveWindowDialog(pelGui, this)
    , loadPresetDialog(pelGui, this)
    , selectControlSettingsDialog(pelGui, this)
    , selectDialog(pelGui, this)
    , changeBooleanDialog(pelGui, this)
    , changeNoteToggleDialog(pelGui, this)
    , listener(settingsListener)
{
}

void FunctionSettingsWindow::create(HINSTANCE instance, HWND parent, int width)
{
    registerWindowClass<WINDOW_PROPERTY>(instance, WINDOW_CLASS);
    // Height 0 at first; showCurrentDialog later fits the window to the chosen dialog.
    const HWND window = createWindow(0, WINDOW_CLASS, "", WS_CHILD | WS_VISIBLE, 0, 30, width, 0, parent,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(CONTROL_ID)), instance);
    // Without this window the dialogs would have no parent, so none of them is created.
    if (window == nullptr)
        return;
    gui->getSkinner().skinWindow(window);
    midiSettingsDialog.create(instance, window);
    onOffToggleDialog.create(instance, window);
    moveWindowDialog.create(instance, window);
    loadPresetDialog.create(instance, window);
    selectControlSettingsDialog.create(instance, window);
    selectDialog.create(instance, window);
    changeBooleanDialog.create(instance, window);
    changeNoteToggleDialog.create(instance, window);
}

void FunctionSettingsWindow::clearBatch()
{
    // A second call before showCurrentDialog keeps the dialog still shown as the one to hide.
    if (currentDialog != nullptr)
    {
        previousDialog = currentDialog;
        currentDialog->clearBatch();
    }
    currentDialog = nullptr;
}

void FunctionSettingsWindow::showCurrentDialog()
{
    if (currentDialog != nullptr)
        currentDialog->showBatch();
    // Hiding happens only when the dialog changed, so two batches in a row that choose the same
    // dialog never hide the one just shown.
    if (previousDialog != nullptr && previousDialog != currentDialog)
        previousDialog->show(false);
    const HWND window = getWindow();
    if (window == nullptr)
        return;
    fitToHeight(window, currentDialog != nullptr ? currentDialog->getHeight() : 0);
}

void FunctionSettingsWindow::fitToHeight(HWND window, int height)
{
    RECT rect = {};
    GetWindowRect(window, &rect);
    // An unchanged height returns early, so the parent gets no size message and does not lay out
    // again.
    if (height == rect.bottom - rect.top)
        return;
    // Only the height changes; the size message is posted, so the parent lays out after the
    // current message is handled.
    SetWindowPos(window, nullptr, 0, 0, rect.right - rect.left, height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_ASYNCWINDOWPOS);
    PostMessageA(GetParent(window), GuiMessages::MSG_SIZE_CHANGED, 0, 0);
}

void FunctionSettingsWindow::editFunctions(
    const std::vector<Backend::FunctionManagement::Function*>& functions)
{
    clearBatch();
    const std::string& noFunction = Functions::NoFunction::typeName();
    bool alike = true;
    // Compares each function's type name with the one before it, a null counting as NoFunction,
    // and stops at the first difference. For example, [MIDI, null, MIDI] fails at i = 1, so
    // nothing is added and the window shrinks to 0. An empty or one-element vector counts as
    // alike.
    for (size_t i = 1; i < functions.size() && alike; ++i)
    {
        const std::string& kind = functions[i] != nullptr ? functions[i]->getTypeName() : noFunction;
        const std::string& before =
            functions[i - 1] != nullptr ? functions[i - 1]->getTypeName() : noFunction;
        alike = kind == before;
    }
    if (alike)
        for (Function* function : functions)
            addToBatch(function != nullptr ? *function : Functions::NoFunction::INSTANCE);
    // Called even when nothing was added, so a mixed batch still hides the previous dialog and
    // sets the height to 0.
    showCurrentDialog();
}

void FunctionSettingsWindow::functionSettingsChanged()
{
    if (listener != nullptr)
        listener->functionSettingsChanged();
}

LRESULT FunctionSettingsWindow::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_SETFOCUS:
    case GuiMessages::MSG_SET_FOCUS:
        // Focus is handed up to the parent by a posted message instead of being kept here.
        PostMessageA(GetParent(hwnd), GuiMessages::MSG_SET_FOCUS, 0, 0);
        return 0;
    case WM_LBUTTONDOWN:
        // Sent rather than posted, so the parent handles the click before this returns.
        SendMessageA(GetParent(hwnd), message, wParam, lParam);
        return 0;
    case GuiMessages::MSG_DISPLAY_HELP:
        // The help request goes to the parent with lParam kept, and default handling still runs
        // afterwards.
        PostMessageA(GetParent(hwnd), GuiMessages::MSG_DISPLAY_HELP, 0, lParam);
        return DefWindowProcA(hwnd, message, wParam, lParam);
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

bool FunctionSettingsWindow::choose(FunctionSettingsDialog& dialog, const KindRow& kind)
{
    // The first caller of a batch wins: later functions join only when they map to the same
    // dialog, and the rest are left out of the batch.
    if (currentDialog == nullptr)
    {
        currentDialog = &dialog;
        dialog.setKind(&kind);
        // Only the function that chooses the dialog sets the list's screen.
        if (&dialog == &loadPresetDialog)
            loadPresetDialog.setPresetGuiOwner(presetOwnerOf(*gui, kind.presets));
    }
    return currentDialog == &dialog;
}

template <class Settings>
void FunctionSettingsWindow::add(BatchSettingsDialog<Settings>& dialog, Function& function,
                                 const KindRow& kind)
{
    // The function is passed as the dialog's settings type; a function whose kind picked a
    // different dialog is not added.
    if (choose(dialog, kind))
        dialog.addToBatch(dynamic_cast<Settings*>(&function));
}

void FunctionSettingsWindow::addToBatch(Function& function)
{
    // An unknown type name adds nothing and chooses no dialog, so the batch may stay empty.
    const KindRow* kind = Backend::FunctionManagement::findFunctionKind(function.getTypeName());
    if (kind == nullptr)
        return;
    switch (kind->settingsType)
    {
    // The NONE and ACTION dialogs hold no batch, so they are only chosen.
    case SettingsTypeId::NONE:
        choose(noFunctionDialog, *kind);
        break;
    case SettingsTypeId::ACTION:
        choose(actionDialog, *kind);
        break;
    case SettingsTypeId::MIDI:
        add(midiSettingsDialog, function, *kind);
        break;
    case SettingsTypeId::ON_OFF_TOGGLE:
        add(onOffToggleDialog, function, *kind);
        break;
    case SettingsTypeId::MOVE_WINDOW:
        add(moveWindowDialog, function, *kind);
        break;
    case SettingsTypeId::LOAD_PRESET:
        add(loadPresetDialog, function, *kind);
        break;
    case SettingsTypeId::SELECT:
        add(selectDialog, function, *kind);
        break;
    case SettingsTypeId::SELECT_CONTROL:
        add(selectControlSettingsDialog, function, *kind);
        break;
    case SettingsTypeId::CHANGE_BOOLEAN:
        add(changeBooleanDialog, function, *kind);
        break;
    case SettingsTypeId::CHANGE_NOTE_TOGGLE:
        add(changeNoteToggleDialog, function, *kind);
        break;
    }
}

Preset::PresetGuiOwner* FunctionSettingsWindow::presetOwnerOf(PelGuiIF& pelGui, PresetScreen screen)
{
    switch (screen)
    {
    case PresetScreen::OSCILLATOR:
        return pelGui.getOscillatorPanelAsPresetGuiOwner();
    case PresetScreen::JOYSTICK_INPUT:
        return pelGui.getJoystickInputPanelAsPresetGuiOwner();
    case PresetScreen::MIDI_INPUT:
        return pelGui.getMidiInputPanelAsPresetGuiOwner();
    case PresetScreen::COMPUTER_INPUT:
        return pelGui.getComputerInputPanelAsPresetGuiOwner();
    case PresetScreen::CONTROL:
        return pelGui.getControlPanelAsPresetGuiOwner();
    case PresetScreen::LAYER:
        return pelGui.getLayerPanelAsPresetGuiOwner();
    // NONE, and any value the switch does not list, gives null, which empties the preset list.
    case PresetScreen::NONE:
        break;
    }
    return nullptr;
}

}  // namespace Gui::FunctionSettingsWindow
