#pragma once

#include "base/WindowBase.h"
#include "gui/screens/functionsettings/EmptySettingsDialog.h"
#include "gui/screens/translationsettings/ChangeBooleanSettingsDialog.h"
#include "gui/screens/translationsettings/ChangeNoteToggleSettingsDialog.h"
#include "gui/screens/translationsettings/LoadPresetSettingsDialog.h"
#include "gui/screens/translationsettings/MidiTranslationDialog.h"
#include "gui/screens/translationsettings/MoveWindowSettingsDialog.h"
#include "gui/screens/translationsettings/OnOffToggleTranslationDialog.h"
#include "gui/screens/translationsettings/SelectControlSettingsDialog.h"
#include "gui/screens/translationsettings/SelectSettingsDialog.h"
#include "gui/screens/translationsettings/TranslationSettingsDialog.h"
#include "midiinput/model/TranslationVisitor.h"

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
class Translation;
}
}  // namespace MidiInput
}  // namespace Backend

namespace Gui
{
namespace MidiInput
{
namespace TranslationSettingsWindow
{
// For DoNothing: no window and no height; choosing it still hides the dialog shown before.
class DoNothingDialog final : public FunctionSettingsWindow::EmptySettingsDialog
{
};

// For the kinds that only act (reset, menus, the save dialog).
class ActionSettingsDialog final : public FunctionSettingsWindow::EmptySettingsDialog
{
};

// Edits the settings of one translation-list entry of every selected event at once. Visiting the entries
// chooses the dialog of the first one's kind (from the kinds' table); later entries join its batch when
// they use the same dialog. The dialogs point into the screen's configurations: the owner starts a new batch
// before any of them is replaced. Every edit is reported to the screen, which posts the configurations.
class TranslationSettingsWindow final : public Backend::MidiInput::TranslationManagement::TranslationVisitor,
                                        public FunctionSettingsListener,
                                        public WindowsLib::WindowBase
{
  public:
    static constexpr char WINDOW_PROPERTY[] = "TranslationSettingsWindow";
    static const char* const WINDOW_CLASS;
    static constexpr int CONTROL_ID = 111;

    explicit TranslationSettingsWindow(TranslationSettingsOwner& screen);
    ~TranslationSettingsWindow() override = default;

    // The window at (0, 30) of the parent, the given width and height 0, with every dialog hidden in it.
    void create(HINSTANCE instance, HWND parent, int width);
    // The fixed lists of the MIDI, select, select-control and move-window dialogs; before the window exists.
    void initializeLists();
    void updateMidiOutputList() { midiDialog.updateMidiOutputList(); }
    // A new batch: the current dialog becomes the previous one and forgets its translations.
    void startBatch();
    // The current dialog forgets its translations and stays current, so that the next batch still hides it.
    void clearBatch();
    // Shows the chosen dialog (or none) and fits the window's height to it, telling the parent when it
    // changed.
    void showCurrentDialog();
    // Without echo: the dialogs' edits.
    void functionSettingsChanged() override;

    TranslationSettingsDialog* getCurrentDialog() const { return currentDialog; }
    // The dialog object of a dialog kind.
    TranslationSettingsDialog& dialogOf(SettingsDialogKind kind);
    MidiTranslationDialog& getMidiDialog() { return midiDialog; }
    OnOffToggleTranslationDialog& getOnOffToggleDialog() { return onOffToggleDialog; }
    SelectSettingsDialog& getSelectDialog() { return selectDialog; }
    LoadPresetSettingsDialog& getLoadPresetDialog() { return loadPresetDialog; }
    ChangeBooleanSettingsDialog& getChangeBooleanDialog() { return changeBooleanDialog; }
    ChangeNoteToggleSettingsDialog& getChangeNoteToggleDialog() { return changeNoteToggleDialog; }
    SelectControlSettingsDialog& getSelectControlDialog() { return selectControlDialog; }
    MoveWindowSettingsDialog& getMoveWindowDialog() { return moveWindowDialog; }

#define PEL_VISIT(Kind)                                                                                      \
    void visit(Backend::MidiInput::TranslationManagement::Translations::Kind& translation) override;
    PEL_VISIT(MoveWindowTranslation)
    PEL_VISIT(SendControlData)
    PEL_VISIT(SetWidgetFocus)
    PEL_VISIT(SelectControl)
    PEL_VISIT(ChangeControl)
    PEL_VISIT(ChangeLayerNoteToggle)
    PEL_VISIT(ChangeOscPlaying)
    PEL_VISIT(ChangeLayerSolo)
    PEL_VISIT(ChangeLayerMono)
    PEL_VISIT(ChangeLayerMute)
    PEL_VISIT(ChangeTempo)
    PEL_VISIT(DataSelectOscillator)
    PEL_VISIT(SelectZone)
    PEL_VISIT(DataSelectLayer)
    PEL_VISIT(EditSelectLayer)
    PEL_VISIT(ChangeDefaultMidiOutput)
    PEL_VISIT(ChangeProgram)
    PEL_VISIT(LoadOscillatorPreset)
    PEL_VISIT(LoadLayerPreset)
    PEL_VISIT(LoadControlPreset)
    PEL_VISIT(LoadJoystickInputPreset)
    PEL_VISIT(LoadMidiInputPreset)
    PEL_VISIT(LoadComputerInputPreset)
    PEL_VISIT(ChangeLayerVelocity)
    PEL_VISIT(ChangeLayerTranspose)
    PEL_VISIT(ChangeZoneTranspose)
    PEL_VISIT(ChangeOscSpeed)
    PEL_VISIT(ChangeGlobalKeyboard)
    PEL_VISIT(ChangeMidiThru)
    PEL_VISIT(ResetPel)
    PEL_VISIT(ShowDefaultMidiOutMenu)
    PEL_VISIT(ShowProgramMenu)
    PEL_VISIT(ShowSaveDialog)
    PEL_VISIT(ShowSystem)
    PEL_VISIT(ShowZone)
    PEL_VISIT(ShowLayer)
    PEL_VISIT(ShowControl)
    PEL_VISIT(ShowHelp)
    PEL_VISIT(ShowOutput)
    PEL_VISIT(ShowOscillator)
    PEL_VISIT(ShowJoystickInput)
    PEL_VISIT(ShowMidiInput)
    PEL_VISIT(ShowDisplay)
    PEL_VISIT(ShowComputerInput)
    PEL_VISIT(ShowCc)
    PEL_VISIT(MidiSystemReset)
    PEL_VISIT(MidiActiveSensing)
    PEL_VISIT(MidiStopSong)
    PEL_VISIT(MidiContinueSong)
    PEL_VISIT(MidiStartSong)
    PEL_VISIT(MidiTimingTick)
    PEL_VISIT(MidiTuneRequest)
    PEL_VISIT(MidiBusSelect)
    PEL_VISIT(MidiSongSelect)
    PEL_VISIT(MidiSongPosition)
    PEL_VISIT(MidiPitchBend)
    PEL_VISIT(MidiChannelPressure)
    PEL_VISIT(MidiProgramChange)
    PEL_VISIT(MidiControllerChange)
    PEL_VISIT(MidiKeyPressure)
    PEL_VISIT(MidiNoteOff)
    PEL_VISIT(MidiNoteOn)
    PEL_VISIT(Unchanged)
    PEL_VISIT(DoNothing)
#undef PEL_VISIT

  private:
    LRESULT windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    // The kinds' table names the dialog; the settings part joins its batch while that dialog is current.
    template <class Settings>
    void add(const Backend::MidiInput::TranslationManagement::Translation& translation, Settings& settings);
    template <class Settings>
    void addLoadPreset(const Backend::MidiInput::TranslationManagement::Translation& translation,
                       Settings& settings, Preset::PresetGuiOwner* owner);
    // Makes the kind's dialog current when none is; the dialog, or null for another dialog's kind.
    TranslationSettingsDialog* choose(
        const Backend::MidiInput::TranslationManagement::Translation& translation);

    PelGuiIF* gui;
    TranslationSettingsOwner* screen;
    TranslationSettingsDialog* currentDialog = nullptr;
    TranslationSettingsDialog* previousDialog = nullptr;
    DoNothingDialog doNothingDialog;
    ActionSettingsDialog actionDialog;
    MidiTranslationDialog midiDialog;
    OnOffToggleTranslationDialog onOffToggleDialog;
    SelectSettingsDialog selectDialog;
    LoadPresetSettingsDialog loadPresetDialog;
    ChangeBooleanSettingsDialog changeBooleanDialog;
    ChangeNoteToggleSettingsDialog changeNoteToggleDialog;
    SelectControlSettingsDialog selectControlDialog;
    MoveWindowSettingsDialog moveWindowDialog;
};
}  // namespace TranslationSettingsWindow
}  // namespace MidiInput
}  // namespace Gui
