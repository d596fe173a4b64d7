#include "gui/screens/functionsettings/FunctionSettingsWindow.h"

#include "functions/midi/MidiActiveSensing.h"
#include "functions/midi/MidiBusSelect.h"
#include "functions/midi/MidiChannelPressure.h"
#include "functions/midi/MidiContinueSong.h"
#include "functions/midi/MidiControllerChange.h"
#include "functions/midi/MidiEndOfSysEx.h"
#include "functions/midi/MidiKeyPressure.h"
#include "functions/midi/MidiNoteOff.h"
#include "functions/midi/MidiNoteOn.h"
#include "functions/midi/MidiPitchBend.h"
#include "functions/midi/MidiProgramChange.h"
#include "functions/midi/MidiSongPosition.h"
#include "functions/midi/MidiSongSelect.h"
#include "functions/midi/MidiStartSong.h"
#include "functions/midi/MidiStopSong.h"
#include "functions/midi/MidiSystemReset.h"
#include "functions/midi/MidiTimingTick.h"
#include "functions/midi/MidiTuneRequest.h"
#include "functions/model/NoFunction.h"
#include "functions/panels/ChangeGlobalKeyboard.h"
#include "functions/panels/ChangeMidiThru.h"
#include "functions/panels/MoveWindowFunction.h"
#include "functions/panels/ResetPel.h"
#include "functions/panels/ShowCc.h"
#include "functions/panels/ShowComputerInput.h"
#include "functions/panels/ShowControl.h"
#include "functions/panels/ShowDefaultMidiOutputMenu.h"
#include "functions/panels/ShowDisplay.h"
#include "functions/panels/ShowHelp.h"
#include "functions/panels/ShowJoystick.h"
#include "functions/panels/ShowLayer.h"
#include "functions/panels/ShowMidiInput.h"
#include "functions/panels/ShowOscillator.h"
#include "functions/panels/ShowOutput.h"
#include "functions/panels/ShowProgramMenu.h"
#include "functions/panels/ShowSaveDialog.h"
#include "functions/panels/ShowSystem.h"
#include "functions/panels/ShowZone.h"
#include "functions/selection/ChangeControl.h"
#include "functions/selection/ChangeDefaultMidiOutput.h"
#include "functions/selection/ChangeLayerTranspose.h"
#include "functions/selection/ChangeLayerVelocity.h"
#include "functions/selection/ChangeOscSpeed.h"
#include "functions/selection/ChangeProgram.h"
#include "functions/selection/ChangeTempo.h"
#include "functions/selection/ChangeZoneTranspose.h"
#include "functions/selection/DataSelectLayer.h"
#include "functions/selection/DataSelectOsc.h"
#include "functions/selection/EditSelectLayer.h"
#include "functions/selection/SelectControl.h"
#include "functions/selection/SelectZone.h"
#include "functions/selection/SendControlData.h"
#include "functions/selection/SetWidgetFocus.h"
#include "functions/switches/ChangeLayerMono.h"
#include "functions/switches/ChangeLayerMute.h"
#include "functions/switches/ChangeLayerNoteToggle.h"
#include "functions/switches/ChangeLayerSolo.h"
#include "functions/switches/ChangeOscPlaying.h"
#include "functions/switches/LoadComputerInputPreset.h"
#include "functions/switches/LoadControlPreset.h"
#include "functions/switches/LoadJoystickInputPreset.h"
#include "functions/switches/LoadLayerPreset.h"
#include "functions/switches/LoadMidiInputPreset.h"
#include "functions/switches/LoadOscillatorPreset.h"
#include "gui/toolkit/GuiMessages.h"
#include "gui/toolkit/Skinner.h"
#include "gui/framework/preset/PresetGuiOwner.h"

namespace Gui
{
namespace FunctionSettingsWindow
{
namespace Functions = Backend::FunctionManagement::Functions;

const char* const FunctionSettingsWindow::WINDOW_CLASS = "PelFunctionSettingsWindow_Quenby2008";

FunctionSettingsWindow::FunctionSettingsWindow(PelGuiIF* pelGui, Listener* settingsListener)
    : visitor(this)
    , gui(pelGui)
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
    const HWND window = createWindow(0, WINDOW_CLASS, "", WS_CHILD | WS_VISIBLE, 0, 30, width, 0, parent,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(CONTROL_ID)), instance);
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
    if (height == rect.bottom - rect.top)
        return;
    SetWindowPos(window, nullptr, 0, 0, rect.right - rect.left, height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_ASYNCWINDOWPOS);
    PostMessageA(GetParent(window), GuiMessages::MSG_SIZE_CHANGED, 0, 0);
}

void FunctionSettingsWindow::editFunctions(const std::vector<Backend::FunctionManagement::Function*>& functions)
{
    clearBatch();
    const std::string& noFunction = Functions::NoFunction::typeName();
    bool alike = true;
    for (size_t i = 1; i < functions.size() && alike; ++i)
    {
        const std::string& kind = functions[i] != nullptr ? functions[i]->getTypeName() : noFunction;
        const std::string& before = functions[i - 1] != nullptr ? functions[i - 1]->getTypeName() : noFunction;
        alike = kind == before;
    }
    if (alike)
        for (Backend::FunctionManagement::Function* function : functions)
        {
            if (function != nullptr)
                function->accept(visitor);
            else
                Functions::NoFunction::INSTANCE.accept(visitor);
        }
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
        PostMessageA(GetParent(hwnd), GuiMessages::MSG_SET_FOCUS, 0, 0);
        return 0;
    case WM_LBUTTONDOWN:
        SendMessageA(GetParent(hwnd), message, wParam, lParam);
        return 0;
    case GuiMessages::MSG_DISPLAY_HELP:
        PostMessageA(GetParent(hwnd), GuiMessages::MSG_DISPLAY_HELP, 0, lParam);
        return DefWindowProcA(hwnd, message, wParam, lParam);
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

void FunctionSettingsWindow::AddFunctionBatchVisitor::choose(FunctionSettingsDialog& dialog)
{
    if (window->currentDialog == nullptr)
        window->currentDialog = &dialog;
}

template <class Dialog, class Settings>
void FunctionSettingsWindow::AddFunctionBatchVisitor::add(Dialog& dialog, Settings& settings)
{
    choose(dialog);
    if (window->currentDialog == &dialog)
        dialog.addToBatch(&settings);
}

template <class Settings>
void FunctionSettingsWindow::AddFunctionBatchVisitor::addLoadPreset(Settings& settings,
                                                                    Preset::PresetGuiOwner* owner)
{
    // Only the function that chooses the dialog sets the list's screen.
    if (window->currentDialog == nullptr)
    {
        window->currentDialog = &window->loadPresetDialog;
        window->loadPresetDialog.setPresetGuiOwner(owner);
    }
    if (window->currentDialog == &window->loadPresetDialog)
        window->loadPresetDialog.addToBatch(&settings);
}

// Each kind goes to the dialog of its settings type.
#define PEL_ADD(Kind, dialog)                                                                                  \
    void FunctionSettingsWindow::AddFunctionBatchVisitor::visit(Functions::Kind& function)                     \
    {                                                                                                          \
        add(window->dialog, function);                                                                         \
    }
#define PEL_CHOOSE(Kind, dialog)                                                                               \
    void FunctionSettingsWindow::AddFunctionBatchVisitor::visit(Functions::Kind&)                              \
    {                                                                                                          \
        choose(window->dialog);                                                                                \
    }
#define PEL_PRESET(Kind, owner)                                                                                \
    void FunctionSettingsWindow::AddFunctionBatchVisitor::visit(Functions::Kind& function)                     \
    {                                                                                                          \
        addLoadPreset(function, window->gui->owner());                                                         \
    }

PEL_ADD(MidiNoteOn, midiSettingsDialog)
PEL_ADD(MidiNoteOff, midiSettingsDialog)
PEL_ADD(MidiKeyPressure, midiSettingsDialog)
PEL_ADD(MidiControllerChange, midiSettingsDialog)
PEL_ADD(MidiProgramChange, midiSettingsDialog)
PEL_ADD(MidiChannelPressure, midiSettingsDialog)
PEL_ADD(MidiPitchBend, midiSettingsDialog)
PEL_ADD(MidiSongPosition, midiSettingsDialog)
PEL_ADD(MidiSongSelect, midiSettingsDialog)
PEL_ADD(MidiBusSelect, midiSettingsDialog)
PEL_ADD(MidiTuneRequest, midiSettingsDialog)
PEL_ADD(MidiEndOfSysEx, midiSettingsDialog)
PEL_ADD(MidiTimingTick, midiSettingsDialog)
PEL_ADD(MidiStartSong, midiSettingsDialog)
PEL_ADD(MidiContinueSong, midiSettingsDialog)
PEL_ADD(MidiStopSong, midiSettingsDialog)
PEL_ADD(MidiActiveSensing, midiSettingsDialog)
PEL_ADD(MidiSystemReset, midiSettingsDialog)
PEL_ADD(ShowSystem, onOffToggleDialog)
PEL_ADD(ShowHelp, onOffToggleDialog)
PEL_ADD(ShowDisplay, onOffToggleDialog)
PEL_ADD(ShowOscillator, onOffToggleDialog)
PEL_ADD(ShowJoystick, onOffToggleDialog)
PEL_ADD(ShowComputerInput, onOffToggleDialog)
PEL_ADD(ShowMidiInput, onOffToggleDialog)
PEL_ADD(ShowControl, onOffToggleDialog)
PEL_ADD(ShowOutput, onOffToggleDialog)
PEL_ADD(ShowCc, onOffToggleDialog)
PEL_ADD(ShowLayer, onOffToggleDialog)
PEL_ADD(ShowZone, onOffToggleDialog)
PEL_ADD(ChangeMidiThru, onOffToggleDialog)
PEL_ADD(ChangeGlobalKeyboard, onOffToggleDialog)
PEL_ADD(MoveWindowFunction, moveWindowDialog)
PEL_PRESET(LoadComputerInputPreset, getComputerInputPanelAsPresetGuiOwner)
PEL_PRESET(LoadMidiInputPreset, getMidiInputPanelAsPresetGuiOwner)
PEL_PRESET(LoadControlPreset, getControlPanelAsPresetGuiOwner)
PEL_PRESET(LoadJoystickInputPreset, getJoystickInputPanelAsPresetGuiOwner)
PEL_PRESET(LoadLayerPreset, getLayerPanelAsPresetGuiOwner)
PEL_PRESET(LoadOscillatorPreset, getOscillatorPanelAsPresetGuiOwner)
PEL_ADD(SelectControl, selectControlSettingsDialog)
PEL_ADD(SetWidgetFocus, selectControlSettingsDialog)
PEL_ADD(ChangeControl, selectControlSettingsDialog)
PEL_ADD(SendControlData, selectControlSettingsDialog)
PEL_ADD(ChangeProgram, selectDialog)
PEL_ADD(ChangeDefaultMidiOutput, selectDialog)
PEL_ADD(ChangeTempo, selectDialog)
PEL_ADD(SelectZone, selectDialog)
PEL_ADD(ChangeZoneTranspose, selectDialog)
PEL_ADD(DataSelectLayer, selectDialog)
PEL_ADD(EditSelectLayer, selectDialog)
PEL_ADD(ChangeLayerTranspose, selectDialog)
PEL_ADD(ChangeLayerVelocity, selectDialog)
PEL_ADD(DataSelectOsc, selectDialog)
PEL_ADD(ChangeOscSpeed, selectDialog)
PEL_ADD(ChangeLayerMute, changeBooleanDialog)
PEL_ADD(ChangeLayerMono, changeBooleanDialog)
PEL_ADD(ChangeLayerSolo, changeBooleanDialog)
PEL_ADD(ChangeOscPlaying, changeBooleanDialog)
PEL_ADD(ChangeLayerNoteToggle, changeNoteToggleDialog)
PEL_CHOOSE(ShowProgramMenu, actionDialog)
PEL_CHOOSE(ResetPel, actionDialog)
PEL_CHOOSE(ShowSaveDialog, actionDialog)
PEL_CHOOSE(ShowDefaultMidiOutputMenu, actionDialog)
PEL_CHOOSE(NoFunction, noFunctionDialog)

#undef PEL_ADD
#undef PEL_CHOOSE
#undef PEL_PRESET

}  // namespace FunctionSettingsWindow
}  // namespace Gui
