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

namespace Backend::MidiInput::TranslationManagement
{
class Translation;
}  // namespace Backend::MidiInput::TranslationManagement

namespace Gui::MidiInput::TranslationSettingsWindow
{
// For DoNothing: no window and no height; choosing it still hides the dialog shown before.
class DoNothingDialog final : public FunctionSettingsWindow::EmptySettingsDialog
{
};

// For the kinds that only act (reset, menus, the save dialog).
class ActionSettingsDialog final : public FunctionSettingsWindow::EmptySettingsDialog
{
};

// Edits the settings of one translation-list entry of every selected event at once. The first entry added
// chooses the dialog of its settings type, as its kind's row in the catalogue says; later entries join its
// batch when they use the same dialog. The dialogs point into the screen's configurations: the owner starts a
// new batch before any of them is replaced. Every edit is reported to the screen, which posts the
// configurations.
class TranslationSettingsWindow final : public FunctionSettingsListener, public WindowsLib::WindowBase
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
    // One entry of the batch (the shared DoNothing for a position without one); a translation of no kind in
    // the catalogue is left out.
    void addToBatch(Backend::MidiInput::TranslationManagement::Translation& translation);
    // Shows the chosen dialog (or none) and fits the window's height to it, telling the parent when it
    // changed.
    void showCurrentDialog();
    // Without echo: the dialogs' edits.
    void functionSettingsChanged() override;

    TranslationSettingsDialog* getCurrentDialog() const { return currentDialog; }
    MidiTranslationDialog& getMidiDialog() { return midiDialog; }
    OnOffToggleTranslationDialog& getOnOffToggleDialog() { return onOffToggleDialog; }
    SelectSettingsDialog& getSelectDialog() { return selectDialog; }
    LoadPresetSettingsDialog& getLoadPresetDialog() { return loadPresetDialog; }
    ChangeBooleanSettingsDialog& getChangeBooleanDialog() { return changeBooleanDialog; }
    ChangeNoteToggleSettingsDialog& getChangeNoteToggleDialog() { return changeNoteToggleDialog; }
    SelectControlSettingsDialog& getSelectControlDialog() { return selectControlDialog; }
    MoveWindowSettingsDialog& getMoveWindowDialog() { return moveWindowDialog; }

  private:
    LRESULT windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    // Makes the dialog current for the kind when none is; whether it is the current one.
    bool choose(TranslationSettingsDialog& dialog, const Backend::FunctionManagement::KindRow& kind);
    // The settings part joins the batch while the dialog is current.
    template <class Settings>
    void add(FunctionSettingsWindow::BatchSettingsDialog<Settings>& dialog,
             Backend::MidiInput::TranslationManagement::Translation& translation,
             const Backend::FunctionManagement::KindRow& kind);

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
}  // namespace Gui::MidiInput::TranslationSettingsWindow
