#pragma once

#include "base/WindowBase.h"
#include "functions/model/KindCatalogue.h"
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

namespace Backend::FunctionManagement
{
class Function;
}  // namespace Backend::FunctionManagement

namespace Gui::FunctionSettingsWindow
{
// Edits the settings of the functions in one position (down or up, same entry) of every selected key or
// joystick button at once. The first function added chooses the dialog of its settings type, as its kind's
// row in the catalogue says; later ones join that dialog's batch when they use the same dialog. Its owner
// places it under its function row and hears of every edit through its Listener. The dialogs keep pointers to
// the owner's functions: the owner starts a new batch (clearBatch or editFunctions) before it replaces or
// deletes any of them.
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

    FunctionSettingsWindow(PelGuiIF* gui, Listener* listener);
    ~FunctionSettingsWindow() override = default;

    // The window at (0, 30) of the parent, the given width and height 0, with every dialog hidden in it.
    void create(HINSTANCE instance, HWND parent, int width);
    // Starts a new batch: the current dialog becomes the previous one and forgets its functions.
    void clearBatch();
    // One function of the batch (NoFunction::INSTANCE for an entry without one); a function of no kind in the
    // catalogue is left out.
    void addToBatch(Backend::FunctionManagement::Function& function);
    // Shows the chosen dialog (or none) and fits the window's height to it, telling the parent when it
    // changed.
    void showCurrentDialog();
    // Gives the window the height of its shown dialog (0 without one) and tells its parent, which lays out
    // again.
    static void fitToHeight(HWND window, int height);
    // A whole batch: clearBatch, then, when every function is of one kind, each added (null as NoFunction),
    // then showCurrentDialog. Functions of different kinds show no dialog.
    void editFunctions(const std::vector<Backend::FunctionManagement::Function*>& functions);
    void functionSettingsChanged() override;

    // The screen whose presets a load-preset kind lists.
    static Preset::PresetGuiOwner* presetOwnerOf(PelGuiIF& gui,
                                                 Backend::FunctionManagement::PresetScreen screen);

  private:
    LRESULT windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    // Makes the dialog current for the kind when none is; whether it is the current one.
    bool choose(FunctionSettingsDialog& dialog, const Backend::FunctionManagement::KindRow& kind);
    template <class Settings>
    void add(BatchSettingsDialog<Settings>& dialog, Backend::FunctionManagement::Function& function,
             const Backend::FunctionManagement::KindRow& kind);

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

}  // namespace Gui::FunctionSettingsWindow
