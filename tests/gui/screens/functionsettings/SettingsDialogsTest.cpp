/*
 * Drives each settings dialog as a user would and checks both what it shows and what it writes
 * back to the functions in the batch. A value the batch agrees on shows plainly. A differing value
 * shows "?" or the first function's choice, and its control carries the GRAYTEXT mark until an
 * edit writes one value to every function. Typed text is parsed into the settings' ranges, and
 * stored zero-based numbers such as zones, select indexes and cell rows show one higher. The tests
 * also count the change notices the listener gets.
 */
#include "FunctionSettingsFixture.h"
#include "backend/protocol/MidiOutputPort.h"
#include "functions/model/ChangeBooleanSettingsType.h"
#include "functions/model/ChangeNoteToggleSettingsType.h"
#include "functions/model/LoadPresetSettingsType.h"
#include "functions/model/MidiSettingsType.h"
#include "functions/model/MoveWindowSettingsType.h"
#include "functions/model/OnOffToggleSettingsType.h"
#include "functions/model/SelectControlSettingsType.h"
#include "functions/model/SelectSettingsType.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/WindowProperties.h"
#include "resources/FunctionSettingsResources.h"

namespace FunctionSettingsTest::SettingsDialogsTest
{
using namespace Backend::FunctionManagement;

namespace
{
template <class Settings> Settings& settingsOf(Function* function)
{
    return *dynamic_cast<Settings*>(function);
}

bool checked(HWND button)
{
    // Finds the toolkit button attached to the window; a window without one counts as unchecked.
    auto* widget = WindowsLib::WindowBase::find<Gui::Button>(button, Gui::Button::WINDOW_PROPERTY);
    return widget != nullptr && widget->isChecked();
}

int helpOf(HWND control)
{
    // Reads the help string id the dialog stored on the control as an integer property.
    return Gui::WindowProperties::getInt(control, "HELP");
}
}  // namespace

using MidiSettingsDialogTest = FunctionSettingsFixture;

TEST_F(MidiSettingsDialogTest, TwoNotesShowTheFirstAndMarkWhatDiffersAndAnEditReachesBoth)
{
    Function* first = make("MidiNoteOn");
    Function* second = make("MidiNoteOn");
    settingsOf<MidiSettingsType>(first).setD1(60);
    settingsOf<MidiSettingsType>(first).setD2(90);
    settingsOf<MidiSettingsType>(first).setZone(4);
    settingsOf<MidiSettingsType>(second).setD1(60);
    settingsOf<MidiSettingsType>(second).setD2(30);
    settingsOf<MidiSettingsType>(second).setZone(4);
    edit({first, second});

    EXPECT_EQ(text(IDC_FS_D1_LABEL), "Note:");
    EXPECT_EQ(text(IDC_FS_D2_LABEL), "Velocity:");
    // Note 60 shows as C4, and zone 4 shows one-based as 5.
    EXPECT_EQ(text(IDC_FS_D1), "C4");
    EXPECT_EQ(text(IDC_FS_ZONE), "5");
    EXPECT_FALSE(gray(IDC_FS_D1));
    // Velocity 90 against 30 shows "?" with the grey mark, while the agreeing note and zone are
    // not marked.
    EXPECT_EQ(text(IDC_FS_D2), "?");
    EXPECT_TRUE(gray(IDC_FS_D2));
    EXPECT_EQ(helpOf(item(IDC_FS_D1)), IDS_HELP_MIDI_D1);
    EXPECT_EQ(listener.changes, 0);

    // One typed value goes to both functions, clears the mark and gives one notice.
    type(IDC_FS_D2, "100");
    EXPECT_EQ(settingsOf<MidiSettingsType>(first).getD2(), 100);
    EXPECT_EQ(settingsOf<MidiSettingsType>(second).getD2(), 100);
    EXPECT_EQ(listener.changes, 1);
    EXPECT_FALSE(gray(IDC_FS_D2));
}

TEST_F(MidiSettingsDialogTest, TypedValuesAreReadAndKeptWithinTheirBytes)
{
    struct Case
    {
        const char* name;
        const char* kind;
        int field;
        const char* typed;
        int zone;
        int d1;
        int d2;
    };
    // Zones are typed one-based: 5 stores 4, blank and 0 store -1, and 300 is held at 126. Notes
    // take names or numbers: since C4 is 60, D#5 is 60 + 12 + 3 = 75. D1 is held at 127, or at
    // 16383 for the 14-bit pitch bend, and velocity stays within 0 to 127.
    const Case cases[] = {
        {"zone 5", "MidiNoteOn", IDC_FS_ZONE, "5", 4, 60, 100},
        {"zone blank", "MidiNoteOn", IDC_FS_ZONE, "", -1, 60, 100},
        {"zone 0", "MidiNoteOn", IDC_FS_ZONE, "0", -1, 60, 100},
        {"zone too big", "MidiNoteOn", IDC_FS_ZONE, "300", 126, 60, 100},
        {"note name", "MidiNoteOn", IDC_FS_D1, "D#5", -1, 75, 100},
        {"note number", "MidiNoteOn", IDC_FS_D1, "64", -1, 64, 100},
        {"note number too big", "MidiNoteOn", IDC_FS_D1, "300", -1, 127, 100},
        {"no note yet", "MidiNoteOn", IDC_FS_D1, "", -1, 60, 100},
        {"pitch bend 14 bits", "MidiPitchBend", IDC_FS_D1, "8192", -1, 8192, 0},
        {"pitch bend too big", "MidiPitchBend", IDC_FS_D1, "20000", -1, 16383, 0},
        {"controller too big", "MidiControllerChange", IDC_FS_D1, "300", -1, 127, 100},
        {"velocity negative", "MidiNoteOn", IDC_FS_D2, "-4", -1, 60, 0},
        {"velocity too big", "MidiNoteOn", IDC_FS_D2, "1000", -1, 60, 127},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Every case starts from zone -1, note 60 (0 for pitch bend) and velocity 100, so a field
        // left unchanged keeps its start value.
        Function* function = make(c.kind);
        auto& settings = settingsOf<MidiSettingsType>(function);
        settings.setZone(-1);
        settings.setD1(c.kind == std::string("MidiPitchBend") ? 0 : 60);
        settings.setD2(100);
        edit({function});
        type(c.field, c.typed);
        EXPECT_EQ(settings.getZone(), c.zone);
        // Pitch bend shows no D2 field, so its velocity is not checked.
        if (c.kind != std::string("MidiPitchBend"))
        {
            EXPECT_EQ(settings.getD2(), c.d2);
        }
        EXPECT_EQ(settings.getD1(), c.d1);
    }
}

TEST_F(MidiSettingsDialogTest, FieldsFollowTheMessageType)
{
    struct Case
    {
        const char* kind;
        const char* d1Label;
        bool d1;
        bool d2;
        bool channel;
        int d1Width;
    };
    // Fields a message type lacks are hidden, though the label is still set. The D1 field widens
    // from 35 to 70 pixels for the 14-bit values of pitch bend and song position.
    const Case cases[] = {
        {"MidiNoteOff", "Note:", true, true, true, 35},
        {"ProgramChange", "Program:", true, false, true, 35},
        {"MidiPitchBend", "Value:", true, false, true, 70},
        {"MidiSongPosition", "Value:", true, false, false, 70},
        {"MidiSongSelect", "Song:", true, false, false, 35},
        {"MidiTimingTick", "X:", false, false, false, 35},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind);
        edit({make(c.kind)});
        EXPECT_EQ(text(IDC_FS_D1_LABEL), c.d1Label);
        EXPECT_EQ(visible(IDC_FS_D1), c.d1);
        EXPECT_EQ(visible(IDC_FS_D2), c.d2);
        EXPECT_EQ(visible(IDC_FS_CHAN), c.channel);
        EXPECT_TRUE(visible(IDC_FS_ZONE));
        EXPECT_TRUE(visible(IDC_FS_OUT));
        RECT rect = {};
        GetWindowRect(item(IDC_FS_D1), &rect);
        EXPECT_EQ(rect.right - rect.left, c.d1Width);
    }
    Function* bend = make("MidiPitchBend");
    Function* other = make("MidiPitchBend");
    settingsOf<MidiSettingsType>(bend).setD1(8192);
    settingsOf<MidiSettingsType>(other).setD1(8192);
    edit({bend, other});
    // Two equal 14-bit values show plainly, with the value help in place of the note help.
    EXPECT_EQ(text(IDC_FS_D1), "8192");
    EXPECT_FALSE(gray(IDC_FS_D1));
    EXPECT_EQ(helpOf(item(IDC_FS_D1)), IDS_HELP_MIDI_VALUE);
}

TEST_F(MidiSettingsDialogTest, ChannelAndOutputListsApplyAndTheOutputSurvivesAPortChange)
{
    // Two fake ports are read into the output list before the dialog shows.
    gui.midiOutputPorts.resize(2);
    gui.midiOutputPorts[0].name = "Port A";
    gui.midiOutputPorts[1].name = "Port B";
    window->midiSettingsDialog.updateMidiOutputList();
    Function* function = make("MidiControllerChange");
    edit({function});
    // Channel and output keys are the stored numbers, so key 9 sets channel 9.
    choose(IDC_FS_CHAN, "9");
    EXPECT_EQ(settingsOf<MidiSettingsType>(function).getChannel(), 9);
    choose(IDC_FS_OUT, "1");
    EXPECT_EQ(settingsOf<MidiSettingsType>(function).getOutput(), 1);

    window->midiSettingsDialog.updateMidiOutputList();
    auto* outputs = static_cast<Gui::ComboBox*>(GetPropA(item(IDC_FS_OUT), Gui::ComboBox::WINDOW_PROPERTY));
    // Reading the same ports again keeps the selected key.
    EXPECT_EQ(outputs->getSelectedKey(), "1");
    gui.midiOutputPorts.resize(1);
    window->midiSettingsDialog.updateMidiOutputList();
    // With one port left, key 1 no longer exists, so nothing is selected.
    EXPECT_EQ(outputs->getSelectedIndex(), -1);
}

using SelectSettingsDialogTest = FunctionSettingsFixture;

TEST_F(SelectSettingsDialogTest, TheTypeRowShowsAndSetsKindAndIndex)
{
    Function* program = make("ChangeProgram");
    settingsOf<SelectSettingsType>(program).setType(SelectType(SelectType::BY_INDEX, 4));
    edit({program});
    // Index 4 shows as 5 under the Specific type.
    EXPECT_EQ(text(IDC_FS_TYPE), "Specific");
    EXPECT_EQ(text(IDC_FS_NUMBER), "5");
    EXPECT_TRUE(visible(IDC_FS_NUMBER));
    EXPECT_FALSE(visible(IDC_FS_VALUE));
    EXPECT_EQ(helpOf(item(IDC_FS_TYPE)), 5401);

    // Typing 12 stores index 11.
    type(IDC_FS_NUMBER, "12");
    EXPECT_EQ(settingsOf<SelectSettingsType>(program).getType(), SelectType(SelectType::BY_INDEX, 11));
    // No number (or one below 1) is the first item, never index -1.
    type(IDC_FS_NUMBER, "");
    EXPECT_EQ(settingsOf<SelectSettingsType>(program).getType(), SelectType(SelectType::BY_INDEX, 0));
    type(IDC_FS_NUMBER, "-3");
    EXPECT_EQ(settingsOf<SelectSettingsType>(program).getType(), SelectType(SelectType::BY_INDEX, 0));
    // Key 0 is the Up type, which takes no number, so the number field hides.
    choose(IDC_FS_TYPE, "0");
    EXPECT_EQ(settingsOf<SelectSettingsType>(program).getType(), SelectType(SelectType::UP, 0));
    EXPECT_FALSE(visible(IDC_FS_NUMBER));
}

TEST_F(SelectSettingsDialogTest, TheValueFieldReadsRelativeAndFixedValues)
{
    struct Case
    {
        const char* typed;
        bool relative;
        int value;
    };
    // A sign makes the value relative and no sign makes it fixed, so "5" is fixed while "+5" and
    // "-5" are relative; an empty field is relative 0.
    const Case cases[] = {{"+5", true, 5}, {"5", false, 5}, {"", true, 0}, {"-5", true, -5}};
    Function* a = make("ChangeLayerTranspose");
    Function* b = make("ChangeLayerTranspose");
    edit({a, b});
    // The untouched functions agree, and relative 0 shows as an empty field.
    EXPECT_EQ(text(IDC_FS_VALUE), "");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.typed);
        type(IDC_FS_VALUE, c.typed);
        for (Function* f : {a, b})
            EXPECT_EQ(settingsOf<SelectSettingsType>(f).getValue(), RelativeFixedValue(c.relative, c.value));
    }
}

TEST_F(SelectSettingsDialogTest, ChangeTempoMovesTheValueLeftAndTheNextKindMovesItBack)
{
    edit({make("ChangeLayerVelocity")});
    RECT withType = {};
    GetWindowRect(item(IDC_FS_VALUE), &withType);
    // ChangeTempo has no type row, so the value field moves left into its place.
    edit({make("ChangeTempo")});
    EXPECT_FALSE(visible(IDC_FS_TYPE));
    EXPECT_FALSE(visible(IDC_FS_NUMBER));
    EXPECT_TRUE(visible(IDC_FS_VALUE));
    RECT moved = {};
    GetWindowRect(item(IDC_FS_VALUE), &moved);
    EXPECT_LT(moved.left, withType.left);
    EXPECT_EQ(helpOf(item(IDC_FS_VALUE)), 5405);
    edit({make("ChangeLayerVelocity")});
    RECT back = {};
    GetWindowRect(item(IDC_FS_VALUE), &back);
    // The same dialog serves every kind, so the next kind with a type row must put the field back
    // where it was.
    EXPECT_EQ(back.left, withType.left);
}

TEST_F(SelectSettingsDialogTest, MixedKindsMarkTheListAndANumberWritesTheFirstKindEverywhere)
{
    Function* a = make("ChangeZoneTranspose");
    Function* b = make("ChangeZoneTranspose");
    settingsOf<SelectSettingsType>(a).setType(SelectType(SelectType::BY_INDEX, 2));
    settingsOf<SelectSettingsType>(b).setType(SelectType(SelectType::ALL, 0));
    edit({a, b});
    // BY_INDEX against ALL makes the type list show "?" and marks the number grey.
    EXPECT_EQ(text(IDC_FS_TYPE), "?");
    EXPECT_TRUE(gray(IDC_FS_NUMBER));
    // A number implies the Specific type, so both functions get BY_INDEX with 7 - 1 = 6, and the
    // mark clears.
    type(IDC_FS_NUMBER, "7");
    for (Function* f : {a, b})
        EXPECT_EQ(settingsOf<SelectSettingsType>(f).getType(), SelectType(SelectType::BY_INDEX, 6));
    EXPECT_FALSE(gray(IDC_FS_TYPE));
}

using SelectControlSettingsDialogTest = FunctionSettingsFixture;

TEST_F(SelectControlSettingsDialogTest, ACellShowsItsRowAndColumnAndChoicesSetTheBatch)
{
    // Column 10, row 3.
    Function* select = make("SelectControl");
    settingsOf<SelectControlSettingsType>(select).setType(
        SelectControlType(SelectControlType::ONE_CELL, Cell(10, 3)));
    edit({select});
    EXPECT_EQ(text(IDC_FS_TYPE), "Specific");
    // Row 3 and column 10 show one-based as 4 and 11.
    EXPECT_EQ(text(IDC_FS_ROW), "4");
    EXPECT_EQ(text(IDC_FS_COLUMN), "11");
    EXPECT_FALSE(visible(IDC_FS_VALUE));
    // Row keys are zero-based, so key 7 stores row 7 and keeps column 10.
    choose(IDC_FS_ROW, "7");
    EXPECT_EQ(settingsOf<SelectControlSettingsType>(select).getType(),
              SelectControlType(SelectControlType::ONE_CELL, Cell(10, 7)));

    Function* a = make("SetWidgetFocus");
    Function* b = make("SetWidgetFocus");
    edit({a, b});
    // Key 4 is the Selected type, which resets the cell to (0, 0) and hides both cell lists.
    choose(IDC_FS_TYPE, "4");
    for (Function* f : {a, b})
        EXPECT_EQ(settingsOf<SelectControlSettingsType>(f).getType(),
                  SelectControlType(SelectControlType::SELECTED, Cell(0, 0)));
    EXPECT_FALSE(visible(IDC_FS_ROW));
    EXPECT_FALSE(visible(IDC_FS_COLUMN));

    Function* change = make("ChangeControl");
    settingsOf<SelectControlSettingsType>(change).setValue(RelativeFixedValue(true, -3));
    edit({change});
    // A relative -3 shows with its sign; a plain 64 becomes fixed.
    EXPECT_EQ(text(IDC_FS_VALUE), "-3");
    type(IDC_FS_VALUE, "64");
    EXPECT_EQ(settingsOf<SelectControlSettingsType>(change).getValue(), RelativeFixedValue(false, 64));
    EXPECT_EQ(helpOf(item(IDC_FS_VALUE)), 5422);
}

using ToggleSettingsDialogsTest = FunctionSettingsFixture;

TEST_F(ToggleSettingsDialogsTest, MixedSwitchesLookGreyUntilAButtonSetsThemAll)
{
    Function* a = make("ShowLayer");
    Function* b = make("ShowLayer");
    Function* c = make("ShowLayer");
    settingsOf<OnOffToggleSettingsType>(a).setType(OnOffToggle(OnOffToggle::ON));
    settingsOf<OnOffToggleSettingsType>(b).setType(OnOffToggle(OnOffToggle::OFF));
    settingsOf<OnOffToggleSettingsType>(c).setType(OnOffToggle(OnOffToggle::ON));
    // ON, OFF, ON: the first function's ON is checked, and all three buttons are grey because the
    // batch differs.
    edit({a, b, c});
    EXPECT_TRUE(checked(item(IDC_FS_ON)));
    for (int id : {IDC_FS_ON, IDC_FS_OFF, IDC_FS_TOGGLE})
        EXPECT_TRUE(gray(id));
    EXPECT_EQ(helpOf(item(IDC_FS_TOGGLE)), 5328);
    // One click sets all three functions and sends a single notice.
    click(IDC_FS_TOGGLE);
    for (Function* f : {a, b, c})
        EXPECT_EQ(settingsOf<OnOffToggleSettingsType>(f).getType(), OnOffToggle(OnOffToggle::TOGGLE));
    for (int id : {IDC_FS_ON, IDC_FS_OFF, IDC_FS_TOGGLE})
        EXPECT_FALSE(gray(id));
    EXPECT_EQ(listener.changes, 1);
}

TEST_F(ToggleSettingsDialogsTest, TheBooleanAndNoteToggleDialogsSetTypeAndValue)
{
    Function* solo = make("ChangeLayerSolo");
    settingsOf<ChangeBooleanSettingsType>(solo).setType(SelectType(SelectType::SELECTED, 0));
    edit({solo});
    // SELECTED takes no number, so the field hides; BY_INDEX 2 shows it again as 3.
    EXPECT_FALSE(visible(IDC_FS_NUMBER));
    settingsOf<ChangeBooleanSettingsType>(solo).setType(SelectType(SelectType::BY_INDEX, 2));
    edit({solo});
    EXPECT_TRUE(visible(IDC_FS_NUMBER));
    EXPECT_EQ(text(IDC_FS_NUMBER), "3");
    click(IDC_FS_OFF);
    EXPECT_EQ(settingsOf<ChangeBooleanSettingsType>(solo).getValue(), OnOffToggle(OnOffToggle::OFF));

    Function* a = make("ChangeLayerNoteToggle");
    Function* b = make("ChangeLayerNoteToggle");
    settingsOf<ChangeNoteToggleSettingsType>(a).setValue(NoteToggle(NoteToggle::TYPE2));
    settingsOf<ChangeNoteToggleSettingsType>(b).setValue(NoteToggle(NoteToggle::TYPE2));
    edit({a, b});
    // Both functions hold TYPE2, so its button is checked and Off is not.
    EXPECT_TRUE(checked(item(IDC_FS_TOGGLE_2)));
    EXPECT_FALSE(checked(item(IDC_FS_OFF)));
    click(IDC_FS_OFF);
    for (Function* f : {a, b})
        EXPECT_EQ(settingsOf<ChangeNoteToggleSettingsType>(f).getValue(), NoteToggle(NoteToggle::OFF));
}

TEST_F(ToggleSettingsDialogsTest, OnlySomeDialogsPassClicksOnTheirFreeAreaToTheParent)
{
    // Counts the clicks the host gets from a press at client point (700, 5) of the shown dialog.
    const auto clickFree = [&](const char* kind) {
        edit({make(kind)});
        const size_t before = host->count(WM_LBUTTONDOWN);
        SendMessageA(visibleDialog(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(700, 5));
        TestSupport::pumpMessages();
        return host->count(WM_LBUTTONDOWN) - before;
    };
    // The on/off/toggle and select-control dialogs keep such clicks, while the MIDI and boolean
    // dialogs pass them on.
    EXPECT_EQ(clickFree("ShowLayer"), 0u);
    EXPECT_EQ(clickFree("SelectControl"), 0u);
    EXPECT_EQ(clickFree("MidiNoteOn"), 1u);
    EXPECT_EQ(clickFree("ChangeLayerMute"), 1u);
}

using MoveAndPresetDialogsTest = FunctionSettingsFixture;

TEST_F(MoveAndPresetDialogsTest, MoveWindowShowsTypesAndTakesTheCurrentPosition)
{
    Function* a = make("MoveWindow");
    Function* b = make("MoveWindow");
    for (Function* f : {a, b})
    {
        settingsOf<MoveWindowSettingsType>(f).setX(RelativeFixedValue(true, 10));
        settingsOf<MoveWindowSettingsType>(f).setY(RelativeFixedValue(false, 0));
    }
    edit({a, b});
    // Relative 10 shows as +10, and fixed 0 shows as 0.
    EXPECT_EQ(text(IDC_FS_X), "+10");
    EXPECT_EQ(text(IDC_FS_Y), "0");
    // A sign keeps X relative; a plain 300 later makes it fixed.
    type(IDC_FS_X, "-20");
    EXPECT_EQ(settingsOf<MoveWindowSettingsType>(b).getX(), RelativeFixedValue(true, -20));
    type(IDC_FS_X, "300");
    EXPECT_EQ(settingsOf<MoveWindowSettingsType>(a).getX(), RelativeFixedValue(false, 300));

    // The main window's left and top become the fixed X and Y.
    gui.mainWindowPosition = WindowsLib::Rect(120, 80, 700, 400);
    const int before = listener.changes;
    click(IDC_FS_CURRENT);
    for (Function* f : {a, b})
    {
        EXPECT_EQ(settingsOf<MoveWindowSettingsType>(f).getX(), RelativeFixedValue(false, 120));
        EXPECT_EQ(settingsOf<MoveWindowSettingsType>(f).getY(), RelativeFixedValue(false, 80));
    }
    // One click writes both X and Y and gives two notices.
    EXPECT_EQ(listener.changes - before, 2);
    EXPECT_EQ(text(IDC_FS_X), "120");

    // A window on a monitor left of the primary one: the position stays fixed, shown with its mark.
    gui.mainWindowPosition = WindowsLib::Rect(-1920, -40, -1300, 400);
    click(IDC_FS_CURRENT);
    // A plain -1920 would read as relative, so a fixed negative value shows with a leading =
    // instead.
    EXPECT_EQ(text(IDC_FS_X), "=-1920");
    EXPECT_EQ(text(IDC_FS_Y), "=-40");
    for (Function* f : {a, b})
    {
        EXPECT_EQ(settingsOf<MoveWindowSettingsType>(f).getX(), RelativeFixedValue(false, -1920));
        EXPECT_EQ(settingsOf<MoveWindowSettingsType>(f).getY(), RelativeFixedValue(false, -40));
    }
    // Typing that form back stores a fixed value.
    type(IDC_FS_X, "=-1280");
    EXPECT_EQ(settingsOf<MoveWindowSettingsType>(a).getX(), RelativeFixedValue(false, -1280));
}

TEST_F(MoveAndPresetDialogsTest, LoadPresetListsTheScreensPresetsAndSetsTheBatch)
{
    FakePresetOwner layers;
    layers.presets = {{"Mono Bass", false}, {"Split at C4", false}};
    FakePresetOwner controls;
    controls.presets = {{"Faders", false}};
    gui.presetOwners[FakePelGui::LAYER_PRESETS] = &layers;
    gui.presetOwners[FakePelGui::CONTROL_PRESETS] = &controls;

    Function* a = make("LoadLayerPreset");
    Function* b = make("LoadLayerPreset");
    settingsOf<LoadPresetSettingsType>(a).setPresetName("Mono Bass");
    settingsOf<LoadPresetSettingsType>(b).setPresetName("Gone");
    edit({a, b});
    // Mono Bass against Gone shows "?", and the list holds only the layer screen's two presets.
    EXPECT_EQ(text(IDC_FS_PRESET), "?");
    // The list object is taken once and read again after later edits, because the dialog keeps the
    // same list.
    auto* list = static_cast<Gui::ComboBox*>(GetPropA(item(IDC_FS_PRESET), Gui::ComboBox::WINDOW_PROPERTY));
    ASSERT_EQ(list->getItems().size(), 2u);

    layers.savePreset("Octave Below", false);
    // Showing the dialog again rereads the owner's presets; Gone is not among them, so the field
    // is empty.
    edit({b});
    EXPECT_EQ(text(IDC_FS_PRESET), "") << "a preset that is gone shows nothing";
    EXPECT_EQ(list->getItems().size(), 3u) << "the list is read again";
    edit({a, b});
    choose(IDC_FS_PRESET, "Octave Below");
    for (Function* f : {a, b})
        EXPECT_EQ(settingsOf<LoadPresetSettingsType>(f).getPresetName(), "Octave Below");

    // The list is refilled from the control screen's owner.
    edit({make("LoadControlPreset")});
    ASSERT_EQ(list->getItems().size(), 1u);
    EXPECT_EQ(list->getItems()[0].key, "Faders");
    // A screen without presets never shows another screen's.
    edit({make("LoadOscillatorPreset")});
    EXPECT_TRUE(list->getItems().empty());
}

}  // namespace FunctionSettingsTest::SettingsDialogsTest
