#pragma once

#include "base/WindowBase.h"
#include "functions/model/FunctionVisitor.h"
#include "gui/screens/functionsettings/ChangeBooleanSettingsDialog.h"
#include "gui/screens/functionsettings/ChangeNoteToggleSettingsDialog.h"
#include "gui/screens/functionsettings/EmptySettingsDialog.h"
#include "gui/screens/functionsettings/FunctionSettingsListener.h"
#include "gui/screens/functionsettings/LoadPresetSettingsDialog.h"
#include "gui/screens/functionsettings/MidiSettingsDialog.h"
#include "gui/screens/functionsettings/MoveWindowSettingsDialog.h"
#include "gui/screens/functionsettings/OnOffToggleSettingsDialog.h"
#include "gui/screens/functionsettings/SelectControlSettingsDialog.h"
#include "gui/screens/functionsettings/SelectSettingsDialog.h"

#include <vector>

namespace Backend
{
namespace FunctionManagement
{
class Function;
}
}  // namespace Backend

namespace Gui
{
namespace FunctionSettingsWindow
{
// Edits the settings of the functions in one position (down or up, same entry) of every selected key or
// joystick button at once. The first function visited chooses the dialog of its settings type; later ones
// join that dialog's batch when they use the same dialog. Its owner places it under its function row and
// hears of every edit through its Listener. The dialogs keep pointers to the owner's functions: the owner
// starts a new batch (clearBatch or editFunctions) before it replaces or deletes any of them.
class FunctionSettingsWindow final : public FunctionSettingsListener, public WindowsLib::WindowBase
{
  public:
    static constexpr char WINDOW_PROPERTY[] = "FunctionSettingsWindow";
    static const char* const WINDOW_CLASS;
    static const int CONTROL_ID = 101;

    // The owner: told after each edit, so that it posts the changed configurations.
    class Listener
    {
      public:
        virtual void functionSettingsChanged() = 0;

      protected:
        Listener() = default;
        Listener(const Listener&) = default;
        Listener& operator=(const Listener&) = default;
        ~Listener() = default;
    };

    // What the owners pass to Function::accept for each function of a batch.
    class AddFunctionBatchVisitor final : public Backend::FunctionManagement::FunctionVisitor
    {
      public:
        explicit AddFunctionBatchVisitor(FunctionSettingsWindow* settingsWindow)
            : window(settingsWindow)
        {
        }
#define PEL_VISIT(Kind) void visit(Backend::FunctionManagement::Functions::Kind& function) override;
        PEL_VISIT(ChangeOscSpeed)
        PEL_VISIT(DataSelectOsc)
        PEL_VISIT(ChangeOscPlaying)
        PEL_VISIT(ChangeLayerNoteToggle)
        PEL_VISIT(ChangeLayerSolo)
        PEL_VISIT(ChangeLayerMono)
        PEL_VISIT(ChangeLayerMute)
        PEL_VISIT(ChangeLayerVelocity)
        PEL_VISIT(ChangeLayerTranspose)
        PEL_VISIT(EditSelectLayer)
        PEL_VISIT(DataSelectLayer)
        PEL_VISIT(ChangeGlobalKeyboard)
        PEL_VISIT(ChangeMidiThru)
        PEL_VISIT(ChangeTempo)
        PEL_VISIT(ShowDefaultMidiOutputMenu)
        PEL_VISIT(ChangeDefaultMidiOutput)
        PEL_VISIT(ChangeZoneTranspose)
        PEL_VISIT(SelectZone)
        PEL_VISIT(ShowSaveDialog)
        PEL_VISIT(ResetPel)
        PEL_VISIT(ShowProgramMenu)
        PEL_VISIT(ChangeProgram)
        PEL_VISIT(SendControlData)
        PEL_VISIT(ChangeControl)
        PEL_VISIT(SetWidgetFocus)
        PEL_VISIT(SelectControl)
        PEL_VISIT(LoadOscillatorPreset)
        PEL_VISIT(LoadLayerPreset)
        PEL_VISIT(LoadControlPreset)
        PEL_VISIT(LoadJoystickInputPreset)
        PEL_VISIT(LoadMidiInputPreset)
        PEL_VISIT(LoadComputerInputPreset)
        PEL_VISIT(ShowHelp)
        PEL_VISIT(ShowJoystick)
        PEL_VISIT(ShowOscillator)
        PEL_VISIT(ShowDisplay)
        PEL_VISIT(ShowZone)
        PEL_VISIT(ShowLayer)
        PEL_VISIT(ShowCc)
        PEL_VISIT(ShowOutput)
        PEL_VISIT(ShowMidiInput)
        PEL_VISIT(ShowControl)
        PEL_VISIT(ShowComputerInput)
        PEL_VISIT(ShowSystem)
        PEL_VISIT(NoFunction)
        PEL_VISIT(MoveWindowFunction)
        PEL_VISIT(MidiKeyPressure)
        PEL_VISIT(MidiSystemReset)
        PEL_VISIT(MidiActiveSensing)
        PEL_VISIT(MidiStopSong)
        PEL_VISIT(MidiContinueSong)
        PEL_VISIT(MidiStartSong)
        PEL_VISIT(MidiTimingTick)
        PEL_VISIT(MidiEndOfSysEx)
        PEL_VISIT(MidiTuneRequest)
        PEL_VISIT(MidiBusSelect)
        PEL_VISIT(MidiSongPosition)
        PEL_VISIT(MidiNoteOn)
        PEL_VISIT(MidiNoteOff)
        PEL_VISIT(MidiPitchBend)
        PEL_VISIT(MidiChannelPressure)
        PEL_VISIT(MidiSongSelect)
        PEL_VISIT(MidiProgramChange)
        PEL_VISIT(MidiControllerChange)
#undef PEL_VISIT

      private:
        // The function joins the batch when the dialog is (or becomes) the current one.
        template <class Dialog, class Settings> void add(Dialog& dialog, Settings& settings);
        template <class Settings> void addLoadPreset(Settings& settings, Preset::PresetGuiOwner* owner);
        void choose(FunctionSettingsDialog& dialog);

        FunctionSettingsWindow* window;
    };

    FunctionSettingsWindow(PelGuiIF* gui, Listener* listener);
    ~FunctionSettingsWindow() override = default;

    // The window at (0, 30) of the parent, the given width and height 0, with every dialog hidden in it.
    void create(HINSTANCE instance, HWND parent, int width);
    // Starts a new batch: the current dialog becomes the previous one and forgets its functions.
    void clearBatch();
    // Shows the chosen dialog (or none) and fits the window's height to it, telling the parent when it changed.
    void showCurrentDialog();
    // Gives the window the height of its shown dialog (0 without one) and tells its parent, which lays out again.
    static void fitToHeight(HWND window, int height);
    // A whole batch: clearBatch, then, when every function is of one kind, each visited (null as
    // NoFunction), then showCurrentDialog. Functions of different kinds show no dialog.
    void editFunctions(const std::vector<Backend::FunctionManagement::Function*>& functions);
    void functionSettingsChanged() override;

    AddFunctionBatchVisitor visitor;

  private:
    LRESULT windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

    PelGuiIF* gui;
    NoFunctionSettingsDialog noFunctionDialog;

  public:
    // The owners fill the fixed lists and the GUI root the output list.
    MidiSettingsDialog midiSettingsDialog;

  private:
    OnOffToggleSettingsDialog onOffToggleDialog;
    MoveWindowSettingsDialog moveWindowDialog;
    LoadPresetSettingsDialog loadPresetDialog;

  public:
    SelectControlSettingsDialog selectControlSettingsDialog;

  private:
    SelectSettingsDialog selectDialog;
    ActionSettingsDialog actionDialog;
    ChangeBooleanSettingsDialog changeBooleanDialog;
    ChangeNoteToggleSettingsDialog changeNoteToggleDialog;
    FunctionSettingsDialog* currentDialog = nullptr;
    FunctionSettingsDialog* previousDialog = nullptr;
    Listener* listener;
};

}  // namespace FunctionSettingsWindow
}  // namespace Gui
