#include "gui/screens/translationsettings/TranslationSettingsWindow.h"

#include "base/PelGuiIF.h"
#include "gui/screens/functionsettings/FunctionSettingsWindow.h"
#include "gui/screens/translationsettings/TranslationSettingsOwner.h"
#include "gui/toolkit/GuiMessages.h"
#include "gui/toolkit/Skinner.h"
#include "midiinput/midi/MidiActiveSensing.h"
#include "midiinput/midi/MidiBusSelect.h"
#include "midiinput/midi/MidiChannelPressure.h"
#include "midiinput/midi/MidiContinueSong.h"
#include "midiinput/midi/MidiControllerChange.h"
#include "midiinput/midi/MidiKeyPressure.h"
#include "midiinput/midi/MidiNoteOff.h"
#include "midiinput/midi/MidiNoteOn.h"
#include "midiinput/midi/MidiPitchBend.h"
#include "midiinput/midi/MidiProgramChange.h"
#include "midiinput/midi/MidiSongPosition.h"
#include "midiinput/midi/MidiSongSelect.h"
#include "midiinput/midi/MidiStartSong.h"
#include "midiinput/midi/MidiStopSong.h"
#include "midiinput/midi/MidiSystemReset.h"
#include "midiinput/midi/MidiTimingTick.h"
#include "midiinput/midi/MidiTuneRequest.h"
#include "midiinput/midi/Unchanged.h"
#include "midiinput/model/DoNothing.h"
#include "midiinput/panels/ChangeGlobalKeyboard.h"
#include "midiinput/panels/ChangeMidiThru.h"
#include "midiinput/panels/MoveWindowTranslation.h"
#include "midiinput/panels/ResetPel.h"
#include "midiinput/panels/ShowCc.h"
#include "midiinput/panels/ShowComputerInput.h"
#include "midiinput/panels/ShowControl.h"
#include "midiinput/panels/ShowDefaultMidiOutMenu.h"
#include "midiinput/panels/ShowDisplay.h"
#include "midiinput/panels/ShowHelp.h"
#include "midiinput/panels/ShowJoystickInput.h"
#include "midiinput/panels/ShowLayer.h"
#include "midiinput/panels/ShowMidiInput.h"
#include "midiinput/panels/ShowOscillator.h"
#include "midiinput/panels/ShowOutput.h"
#include "midiinput/panels/ShowProgramMenu.h"
#include "midiinput/panels/ShowSaveDialog.h"
#include "midiinput/panels/ShowSystem.h"
#include "midiinput/panels/ShowZone.h"
#include "midiinput/selection/ChangeControl.h"
#include "midiinput/selection/ChangeDefaultMidiOutput.h"
#include "midiinput/selection/ChangeLayerTranspose.h"
#include "midiinput/selection/ChangeLayerVelocity.h"
#include "midiinput/selection/ChangeOscSpeed.h"
#include "midiinput/selection/ChangeProgram.h"
#include "midiinput/selection/ChangeTempo.h"
#include "midiinput/selection/ChangeZoneTranspose.h"
#include "midiinput/selection/DataSelectLayer.h"
#include "midiinput/selection/DataSelectOscillator.h"
#include "midiinput/selection/EditSelectLayer.h"
#include "midiinput/selection/SelectControl.h"
#include "midiinput/selection/SelectZone.h"
#include "midiinput/selection/SendControlData.h"
#include "midiinput/selection/SetWidgetFocus.h"
#include "midiinput/switches/ChangeLayerMono.h"
#include "midiinput/switches/ChangeLayerMute.h"
#include "midiinput/switches/ChangeLayerNoteToggle.h"
#include "midiinput/switches/ChangeLayerSolo.h"
#include "midiinput/switches/ChangeOscPlaying.h"
#include "midiinput/switches/LoadComputerInputPreset.h"
#include "midiinput/switches/LoadControlPreset.h"
#include "midiinput/switches/LoadJoystickInputPreset.h"
#include "midiinput/switches/LoadLayerPreset.h"
#include "midiinput/switches/LoadMidiInputPreset.h"
#include "midiinput/switches/LoadOscillatorPreset.h"

namespace Gui
{
namespace MidiInput
{
namespace TranslationSettingsWindow
{
namespace TM = Backend::MidiInput::TranslationManagement;
namespace Translations = TM::Translations;

const char* const TranslationSettingsWindow::WINDOW_CLASS = "PelTranslationSettingsWindow_Quenby2008";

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
    const HWND window = createWindow(0, WINDOW_CLASS, "", WS_CHILD | WS_VISIBLE, 0, 30, width, 0, parent,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(CONTROL_ID)), instance);
    if (window == nullptr)
        return;
    gui->getSkinner().skinWindow(window);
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
    screen->postSelectedConfigurations(false);
}

TranslationSettingsDialog& TranslationSettingsWindow::dialogOf(SettingsDialogKind kind)
{
    switch (kind)
    {
    case SettingsDialogKind::ACTION:
        return actionDialog;
    case SettingsDialogKind::MIDI:
        return midiDialog;
    case SettingsDialogKind::ON_OFF_TOGGLE:
        return onOffToggleDialog;
    case SettingsDialogKind::SELECT:
        return selectDialog;
    case SettingsDialogKind::LOAD_PRESET:
        return loadPresetDialog;
    case SettingsDialogKind::CHANGE_BOOLEAN:
        return changeBooleanDialog;
    case SettingsDialogKind::CHANGE_NOTE_TOGGLE:
        return changeNoteToggleDialog;
    case SettingsDialogKind::SELECT_CONTROL:
        return selectControlDialog;
    case SettingsDialogKind::MOVE_WINDOW:
        return moveWindowDialog;
    case SettingsDialogKind::DO_NOTHING:
        break;
    }
    return doNothingDialog;
}

TranslationSettingsDialog* TranslationSettingsWindow::choose(const TM::Translation& translation)
{
    const TranslationKindInfo* kind = findTranslationKind(translation.getTypeName());
    TranslationSettingsDialog& dialog =
        dialogOf(kind != nullptr ? kind->dialog : SettingsDialogKind::DO_NOTHING);
    if (currentDialog == nullptr)
    {
        currentDialog = &dialog;
        if (auto* help = dynamic_cast<TranslationKindHelp*>(&dialog))
            help->setKind(kind);
    }
    return currentDialog == &dialog ? &dialog : nullptr;
}

template <class Settings>
void TranslationSettingsWindow::add(const TM::Translation& translation, Settings& settings)
{
    TranslationSettingsDialog* dialog = choose(translation);
    if (auto* batch = dynamic_cast<FunctionSettingsWindow::BatchSettingsDialog<Settings>*>(dialog))
        batch->addToBatch(&settings);
}

template <class Settings>
void TranslationSettingsWindow::addLoadPreset(const TM::Translation& translation, Settings& settings,
                                              Preset::PresetGuiOwner* owner)
{
    if (currentDialog == nullptr)
        loadPresetDialog.setPresetGuiOwner(owner);
    add(translation, settings);
}

LRESULT TranslationSettingsWindow::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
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
        break;
    default:
        break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

void TranslationSettingsWindow::visit(Translations::MoveWindowTranslation& translation)
{
    add<TM::MoveWindowSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::SendControlData& translation)
{
    add<TM::SelectControlSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::SetWidgetFocus& translation)
{
    add<TM::SelectControlSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::SelectControl& translation)
{
    add<TM::SelectControlSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::ChangeControl& translation)
{
    add<TM::SelectControlSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::ChangeLayerNoteToggle& translation)
{
    add<TM::ChangeNoteToggleSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::ChangeOscPlaying& translation)
{
    add<TM::ChangeBooleanSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::ChangeLayerSolo& translation)
{
    add<TM::ChangeBooleanSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::ChangeLayerMono& translation)
{
    add<TM::ChangeBooleanSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::ChangeLayerMute& translation)
{
    add<TM::ChangeBooleanSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::ChangeTempo& translation)
{
    add<TM::SelectSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::DataSelectOscillator& translation)
{
    add<TM::SelectSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::SelectZone& translation)
{
    add<TM::SelectSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::DataSelectLayer& translation)
{
    add<TM::SelectSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::EditSelectLayer& translation)
{
    add<TM::SelectSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::ChangeDefaultMidiOutput& translation)
{
    add<TM::SelectSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::ChangeProgram& translation)
{
    add<TM::SelectSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::ChangeLayerVelocity& translation)
{
    add<TM::SelectSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::ChangeLayerTranspose& translation)
{
    add<TM::SelectSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::ChangeZoneTranspose& translation)
{
    add<TM::SelectSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::ChangeOscSpeed& translation)
{
    add<TM::SelectSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::ChangeGlobalKeyboard& translation)
{
    add<TM::OnOffToggleSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::ChangeMidiThru& translation)
{
    add<TM::OnOffToggleSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::ShowSystem& translation)
{
    add<TM::OnOffToggleSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::ShowZone& translation)
{
    add<TM::OnOffToggleSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::ShowLayer& translation)
{
    add<TM::OnOffToggleSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::ShowControl& translation)
{
    add<TM::OnOffToggleSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::ShowHelp& translation)
{
    add<TM::OnOffToggleSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::ShowOutput& translation)
{
    add<TM::OnOffToggleSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::ShowOscillator& translation)
{
    add<TM::OnOffToggleSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::ShowJoystickInput& translation)
{
    add<TM::OnOffToggleSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::ShowMidiInput& translation)
{
    add<TM::OnOffToggleSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::ShowDisplay& translation)
{
    add<TM::OnOffToggleSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::ShowComputerInput& translation)
{
    add<TM::OnOffToggleSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::ShowCc& translation)
{
    add<TM::OnOffToggleSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::MidiSystemReset& translation)
{
    add<TM::MidiSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::MidiActiveSensing& translation)
{
    add<TM::MidiSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::MidiStopSong& translation)
{
    add<TM::MidiSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::MidiContinueSong& translation)
{
    add<TM::MidiSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::MidiStartSong& translation)
{
    add<TM::MidiSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::MidiTimingTick& translation)
{
    add<TM::MidiSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::MidiTuneRequest& translation)
{
    add<TM::MidiSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::MidiBusSelect& translation)
{
    add<TM::MidiSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::MidiSongSelect& translation)
{
    add<TM::MidiSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::MidiSongPosition& translation)
{
    add<TM::MidiSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::MidiPitchBend& translation)
{
    add<TM::MidiSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::MidiChannelPressure& translation)
{
    add<TM::MidiSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::MidiProgramChange& translation)
{
    add<TM::MidiSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::MidiControllerChange& translation)
{
    add<TM::MidiSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::MidiKeyPressure& translation)
{
    add<TM::MidiSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::MidiNoteOff& translation)
{
    add<TM::MidiSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::MidiNoteOn& translation)
{
    add<TM::MidiSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::Unchanged& translation)
{
    add<TM::MidiSettingsType>(translation, translation);
}

void TranslationSettingsWindow::visit(Translations::ResetPel& translation)
{
    choose(translation);
}

void TranslationSettingsWindow::visit(Translations::ShowDefaultMidiOutMenu& translation)
{
    choose(translation);
}

void TranslationSettingsWindow::visit(Translations::ShowProgramMenu& translation)
{
    choose(translation);
}

void TranslationSettingsWindow::visit(Translations::ShowSaveDialog& translation)
{
    choose(translation);
}

void TranslationSettingsWindow::visit(Translations::DoNothing& translation)
{
    choose(translation);
}

void TranslationSettingsWindow::visit(Translations::LoadOscillatorPreset& translation)
{
    addLoadPreset<TM::LoadPresetSettingsType>(translation, translation,
                                              gui->getOscillatorPanelAsPresetGuiOwner());
}

void TranslationSettingsWindow::visit(Translations::LoadLayerPreset& translation)
{
    addLoadPreset<TM::LoadPresetSettingsType>(translation, translation, gui->getLayerPanelAsPresetGuiOwner());
}

void TranslationSettingsWindow::visit(Translations::LoadControlPreset& translation)
{
    addLoadPreset<TM::LoadPresetSettingsType>(translation, translation,
                                              gui->getControlPanelAsPresetGuiOwner());
}

void TranslationSettingsWindow::visit(Translations::LoadJoystickInputPreset& translation)
{
    addLoadPreset<TM::LoadPresetSettingsType>(translation, translation,
                                              gui->getJoystickInputPanelAsPresetGuiOwner());
}

void TranslationSettingsWindow::visit(Translations::LoadMidiInputPreset& translation)
{
    addLoadPreset<TM::LoadPresetSettingsType>(translation, translation,
                                              gui->getMidiInputPanelAsPresetGuiOwner());
}

void TranslationSettingsWindow::visit(Translations::LoadComputerInputPreset& translation)
{
    addLoadPreset<TM::LoadPresetSettingsType>(translation, translation,
                                              gui->getComputerInputPanelAsPresetGuiOwner());
}
}  // namespace TranslationSettingsWindow
}  // namespace MidiInput
}  // namespace Gui
