/*
 * Tests how the settings window picks one dialog for a batch of functions and sizes itself to it.
 * The first batch member decides the dialog, and later members join only when they share its kind.
 * Kinds without settings hide every dialog and collapse the window to height 0. Further tests
 * check that the parent hears of a size change only when the height actually moves. They also
 * check that showing the dialogs over and over leaves the GDI object count unchanged.
 */
#include "FunctionSettingsFixture.h"
#include "base/Note.h"
#include "functions/model/ChangeBooleanSettingsType.h"
#include "functions/model/ChangeNoteToggleSettingsType.h"
#include "functions/model/LoadPresetSettingsType.h"
#include "functions/model/MidiSettingsType.h"
#include "functions/model/MoveWindowSettingsType.h"
#include "functions/model/NoFunction.h"
#include "functions/model/OnOffToggleSettingsType.h"
#include "functions/model/SelectControlSettingsType.h"
#include "functions/model/SelectSettingsType.h"
#include "gui/toolkit/GuiMessages.h"
#include "resources/FunctionSettingsResources.h"
#include "support/GdiObjectCount.h"

namespace FunctionSettingsTest::FunctionSettingsWindowTest
{
using namespace Backend::FunctionManagement;

namespace
{
template <class Settings> Settings& as(Function* function)
{
    // Dereferences the cast result, so callers pass only functions whose kind has that settings
    // type.
    return *dynamic_cast<Settings*>(function);
}
}  // namespace

using FunctionSettingsWindowTest = FunctionSettingsFixture;

// Every kind chooses the dialog of its settings type; kinds without settings leave the window at height 0.
TEST_F(FunctionSettingsWindowTest, EveryKindChoosesItsDialogAndTheWindowFitsIt)
{
    struct Case
    {
        const char* dialog;
        std::vector<const char*> kinds;
    };
    const Case cases[] = {
        {"MidiSettingsDialog",
         {"MidiNoteOn", "MidiNoteOff", "MidiKeyPressure", "MidiControllerChange", "ProgramChange",
          "MidiChannelPressure", "MidiPitchBend", "MidiSongPosition", "MidiSongSelect", "MidiBusSelect",
          "MidiTuneRequest", "MidiEndOfSysEx", "MidiTimingTick", "MidiStartSong", "MidiContinueSong",
          "MidiStopSong", "MidiActiveSensing", "MidiSystemReset"}},
        {"OnOffToggleSettingsDialog",
         {"ShowSystem", "ShowHelp", "ShowDisplay", "ShowOscillator", "ShowJoystick", "ShowComputerInput",
          "ShowMidiInput", "ShowControl", "ShowOutput", "ShowCC", "ShowLayer", "ShowZone", "ChangeMidiThru",
          "ChangeGlobalKeyboard"}},
        {"MoveWindowSettingsDialog", {"MoveWindow"}},
        {"LoadPresetSettingsDialog",
         {"LoadComputerInputPreset", "LoadMidiInputPreset", "LoadControlPreset", "LoadJoystickInputPreset",
          "LoadLayerPreset", "LoadOscillatorPreset"}},
        {"SelectControlSettingsDialog",
         {"SelectControl", "SetWidgetFocus", "ChangeControl", "SendControlData"}},
        {"SelectSettingsDialog",
         {"ChangeProgram", "ChangeDefaultMidiOutput", "ChangeTempo", "SelectZone", "ChangeZoneTranspose",
          "DataSelectLayer", "EditSelectLayer", "ChangeLayerTranspose", "ChangeLayerVelocity",
          "DataSelectOsc", "ChangeOscSpeed"}},
        {"ChangeBooleanSettingsDialog",
         {"ChangeLayerMute", "ChangeLayerMono", "ChangeLayerSolo", "ChangeOscPlaying"}},
        {"ChangeNoteToggleSettingsDialog", {"ChangeLayerNoteToggle"}},
        {nullptr, {"ShowProgramMenu", "ResetPel", "ShowSaveDialog", "ShowDefaultMidiOutputMenu"}},
    };
    FakePresetOwner presets;
    // Every screen shares one fake owner, so the load-preset kinds get a list to show.
    for (auto*& owner : gui.presetOwners)
        owner = &presets;
    int kinds = 1;  // NoFunction, below
    for (const Case& c : cases)
        for (const char* kind : c.kinds)
        {
            SCOPED_TRACE(kind);
            ++kinds;
            Function* function = make(kind);
            ASSERT_NE(function, nullptr);
            edit({function});
            const HWND shown = visibleDialog();
            if (c.dialog == nullptr)
            {
                EXPECT_EQ(shown, nullptr);
                EXPECT_EQ(windowHeight(), 0);
                continue;
            }
            ASSERT_NE(shown, nullptr);
            // Each dialog marks itself with a window property named after its class, which is how
            // the shown one is identified.
            EXPECT_NE(GetPropA(shown, c.dialog), nullptr);
            RECT rect = {};
            GetWindowRect(shown, &rect);
            // The window's height follows the shown dialog's height exactly.
            EXPECT_EQ(windowHeight(), rect.bottom - rect.top);
            EXPECT_GT(windowHeight(), 0);
        }
    // A null entry stands for NoFunction and shows no dialog.
    edit({nullptr});
    EXPECT_EQ(visibleDialog(), nullptr);
    EXPECT_EQ(windowHeight(), 0);
    // 18 + 14 + 1 + 6 + 4 + 11 + 4 + 1 + 4 = 63 listed kinds, plus the null entry, make 64.
    EXPECT_EQ(kinds, 64);
    EXPECT_EQ(listener.changes, 0) << "showing a batch applies nothing";
}

TEST_F(FunctionSettingsWindowTest, TheFirstFunctionChoosesAndOnlyItsDialogsKindsJoin)
{
    Function* noteOn = make("MidiNoteOn");
    as<MidiSettingsType>(noteOn).setD2(50);
    // NoFunction first: nothing shows and the note-on function is left alone.
    window->clearBatch();
    window->addToBatch(Functions::NoFunction::INSTANCE);
    window->addToBatch(*noteOn);
    window->showCurrentDialog();
    EXPECT_EQ(visibleDialog(), nullptr);

    // The note-on function first: the MIDI dialog edits it alone.
    window->clearBatch();
    window->addToBatch(*noteOn);
    window->addToBatch(Functions::NoFunction::INSTANCE);
    window->showCurrentDialog();
    // The typed value reaches only noteOn, since NoFunction has no settings to join the MIDI
    // dialog's batch.
    type(IDC_FS_D2, "99");
    EXPECT_EQ(as<MidiSettingsType>(noteOn).getD2(), 99);
    // One typed value gives exactly one notice to the listener.
    EXPECT_EQ(listener.changes, 1);

    // Different kinds in one position: no dialog.
    edit({noteOn, make("ChangeProgram")});
    EXPECT_EQ(visibleDialog(), nullptr);
    EXPECT_EQ(windowHeight(), 0);

    // A batch cleared twice (its functions were about to go) still hides the dialog that showed them.
    edit({noteOn});
    ASSERT_NE(visibleDialog(), nullptr);
    window->clearBatch();
    // The batch is already empty when editFunctions runs, yet the MIDI dialog shown before must
    // still be hidden.
    window->editFunctions({nullptr});
    EXPECT_EQ(visibleDialog(), nullptr);
}

TEST_F(FunctionSettingsWindowTest, TheParentHearsOfAHeightChangeOnly)
{
    // Pumps first, so posted MSG_SIZE_CHANGED notices reach the host before they are counted.
    auto sizeMessages = [&] {
        TestSupport::pumpMessages();
        return host->count(Gui::GuiMessages::MSG_SIZE_CHANGED);
    };
    edit({make("MidiNoteOn")});
    const size_t afterFirst = sizeMessages();
    // Going from 0 to the MIDI dialog's height sends at least one notice.
    EXPECT_GE(afterFirst, 1u);
    edit({make("ChangeProgram")});
    EXPECT_NE(GetPropA(visibleDialog(), "SelectSettingsDialog"), nullptr);
    EXPECT_EQ(sizeMessages(), afterFirst) << "both dialogs are one row high";
    edit({make("ChangeProgram")});
    // Same kind, same dialog, same height: no notice.
    EXPECT_EQ(sizeMessages(), afterFirst);
    edit({make("ResetPel")});
    EXPECT_EQ(visibleDialog(), nullptr);
    EXPECT_EQ(windowHeight(), 0);
    // Collapsing to 0 is a height change, so exactly one more notice arrives.
    EXPECT_EQ(sizeMessages(), afterFirst + 1);
}

TEST_F(FunctionSettingsWindowTest, ShowingEveryDialogAgainAndAgainKeepsTheGdiObjectCount)
{
    const std::vector<const char*> kinds = {"MidiNoteOn",           "ShowLayer",     "MoveWindow",
                                            "SelectControl",        "ChangeProgram", "ChangeLayerMute",
                                            "ChangeLayerNoteToggle"};
    // A first pass lets each dialog make whatever it allocates once, so the baseline already
    // includes it.
    for (const char* kind : kinds)
        edit({make(kind), make(kind)});
    const int before = Support::countGdiObjects();
    // 20 rounds of 7 kinds with two functions each make 140 shows; any object kept per show would
    // raise the count.
    for (int round = 0; round < 20; ++round)
        for (const char* kind : kinds)
            edit({make(kind), make(kind)});
    EXPECT_EQ(Support::countGdiObjects(), before);
}

}  // namespace FunctionSettingsTest::FunctionSettingsWindowTest
