// The MIDI-input screen on a running core: selection, translation lists, the MIDI translation dialog, batches
// over several events, copy and paste, and the backend's messages.

#include "MidiInputScreenFixture.h"
#include "base/OnOffToggle.h"
#include "gui/screens/functionsettings/SettingsDialogFields.h"
#include "gui/toolkit/WindowText.h"
#include "midiinput/factory/TranslationFactory.h"
#include "midiinput/midi/MidiTranslations.h"
#include "midiinput/model/ChangeNoteToggleSettingsType.h"
#include "midiinput/model/MidiSettingsType.h"
#include "midiinput/model/MoveWindowSettingsType.h"
#include "midiinput/model/OnOffToggleSettingsType.h"
#include "midiinput/model/SelectControlSettingsType.h"
#include "midiinput/model/SelectSettingsType.h"
#include "midiinput/model/TranslationCatalogue.h"
#include "support/GdiObjectCount.h"

#include <cstdlib>
#include <sstream>

namespace MidiInputScreenTest
{
namespace
{
using Backend::MidiInput::TranslationManagement::MidiSettingsType;
using Backend::MidiInput::TranslationManagement::Translation;

class MidiInputScreenTest : public MidiInputScreenFixture
{
  protected:
    // The MIDI settings of the entry of a rule; null when it has none of that kind.
    static const MidiSettingsType* midiSettings(const Configuration* rule, size_t index = 0)
    {
        // Bounds are checked first, so a missing rule or an entry index at or past the count
        // yields null instead of reading outside the rule's translations.
        if (rule == nullptr || index >= rule->getTranslationCount())
            return nullptr;
        // The cast gives null when the entry holds settings of another type, for example ShowHelp,
        // so callers can test the kind and read the MIDI fields in one step.
        return dynamic_cast<const MidiSettingsType*>(rule->getTranslation(index));
    }
    static std::string kindOf(const Configuration* rule, size_t index = 0)
    {
        // This returns an empty name for a missing rule, an index past the count or an empty
        // entry. afterEcho conditions run before the echo has arrived, and this lets them compare
        // without dereferencing null.
        if (rule == nullptr || index >= rule->getTranslationCount() || rule->getTranslation(index) == nullptr)
            return "";
        // The type name is the same key that the kind list uses for its items, so a test can
        // compare it directly with the key it chose.
        return rule->getTranslation(index)->getTypeName();
    }
    std::string eventName()
    {
        // This reads the settings panel's event-name label. The batch tests expect "-----" there
        // when several events are selected, and the number itself for one cell.
        return Gui::WindowText::getDlgItemTextAsString(settings().getWindow(), IDC_MI_EVENT_NAME);
    }
    // This looks up a child control of the panel's own window. Condition and kind controls belong
    // to the panel, not to the settings window.
    HWND panelItem(TranslationPanel& panel, int id) { return GetDlgItem(panel.getWindow(), id); }
    static int helpOf(HWND control)
    {
        // The control's "HELP" property holds the help text id as a pointer-sized integer.
        // GetPropA returns null for a missing property, so a control without help reads as 0.
        return static_cast<int>(reinterpret_cast<INT_PTR>(GetPropA(control, "HELP")));
    }
};

TEST_F(MidiInputScreenTest, AControllerRuleMadeOnTheScreenTranslatesTheControllerWhileItsConditionHolds)
{
    // Nothing is selected yet, so the settings panel starts hidden. A click is what shows it.
    ASSERT_FALSE(isShown(settings().getWindow()));
    // Grid cells 0..127 are the controllers, so cell 7 is controller 7 on the "All" input and
    // channel.
    clickCell(7);
    ASSERT_TRUE(isShown(settings().getWindow()));
    // Only the digit is checked, so the test does not depend on the exact wording of the label.
    EXPECT_NE(std::string::npos, eventName().find("7")) << eventName();
    ASSERT_TRUE(isShown(settings().getEventWindow().getWindow()));
    EXPECT_FALSE(isShown(settings().getNoteWindow().getWindow()));
    // A fresh event has only its default entry, and the list shows it as "Unchanged".
    EXPECT_EQ("Unchanged", eventPanel().getKindList().getSelectedKey());
    EXPECT_TRUE(mainPanel().getGrid().getCell(7).unused);

    // Choosing a kind posts the rule to the backend. The screen's own copy changes only when the
    // echo comes back.
    ASSERT_TRUE(chooseKey(eventPanel().getKindList(), "MidiControllerChange"));
    // This waits on the screen's rule rather than the list, because the list already shows the key
    // before the backend has answered.
    ASSERT_TRUE(
        afterEcho([&] { return kindOf(screenRule(anyEvent(controller(7)))) == "MidiControllerChange"; }));
    // A MIDI kind shows the MIDI translation dialog. It is looked up after the echo so the dialog
    // has been filled from the new rule.
    auto& dialog = midiDialog(eventPanel());
    ASSERT_TRUE(isShown(dialog.getWindow()));
    ASSERT_TRUE(chooseInt(dialog.getD1Row().getList(),
                          Backend::MidiInput::TranslationManagement::MidiTranslationValue::SPECIFIC));
    // This waits for the mode change to round-trip through the backend before the D1 field is
    // expected to appear.
    ASSERT_TRUE(afterEcho([&] {
        const MidiSettingsType* shown = midiSettings(screenRule(anyEvent(controller(7))));
        return shown != nullptr &&
               shown->getD1().getMode() ==
                   Backend::MidiInput::TranslationManagement::MidiTranslationValue::SPECIFIC;
    }));
    ASSERT_TRUE(isShown(GetDlgItem(dialog.getWindow(), IDC_TS_D1)));
    // The text goes in as a user edit, so the dialog reports a change and posts the rule with D1
    // set to 10.
    setText(dialog.getWindow(), IDC_TS_D1, "10");
    // Straight to the synth: the program has no layer that would take the default output.
    ASSERT_TRUE(chooseInt(dialog.getOutputList(), 0));
    // Choosing D2 as the condition's source turns the default condition into a real one. The value
    // field appears only after the echo.
    ASSERT_TRUE(chooseInt(eventPanel().getSourceList(),
                          Backend::MidiInput::TranslationManagement::MidiTranslationCondition::D2));
    ASSERT_TRUE(afterEcho([&] { return isShown(panelItem(eventPanel(), IDC_MI_CONDITION_VALUE)); }));
    ASSERT_TRUE(chooseInt(eventPanel().getOperatorList(),
                          Backend::MidiInput::TranslationManagement::MidiTranslationCondition::GE));
    // With GE and 64, the rule fires only when the incoming D2 is at least 64.
    setText(eventPanel().getWindow(), IDC_MI_CONDITION_VALUE, "64");

    // backendRule waits on the barrier first, so every post made by the edits above has been
    // handled before the backend map is read.
    const auto stored = backendRule(anyEvent(controller(7)));
    ASSERT_EQ("MidiControllerChange", kindOf(stored.get()));
    const Translation& rule = *stored->getTranslation(0);
    // The condition is compared as a whole: source D2, operator GE and value 64, all taken from
    // the screen's three controls.
    EXPECT_EQ(Backend::MidiInput::TranslationManagement::MidiTranslationCondition(
                  Backend::MidiInput::TranslationManagement::MidiTranslationCondition::D2,
                  Backend::MidiInput::TranslationManagement::MidiTranslationCondition::GE, 64),
              rule.condition);
    // The false flag marks the 10 as fixed rather than relative, matching the SPECIFIC mode chosen
    // above.
    EXPECT_EQ(Backend::MidiInput::TranslationManagement::MidiTranslationValue(
                  Backend::MidiInput::TranslationManagement::MidiTranslationValue::SPECIFIC,
                  RelativeFixedValue(false, 10)),
              midiSettings(stored.get())->getD1());
    // Storing a non-default rule clears the cell's unused mark.
    EXPECT_FALSE(mainPanel().getGrid().getCell(7).unused);

    // D2 = 100 meets the condition (100 ≥ 64), while D2 = 20 does not. The second message
    // therefore tests the filter.
    MidiMessage loud = controller(7);
    loud.setD2(100);
    MidiMessage soft = controller(7);
    soft.setD2(20);
    // Both messages go through the core's input path in this order, ahead of the marker. play
    // returns only what was played before the marker.
    const std::vector<MidiMessage> played = play({incoming(loud), incoming(soft)});
    // Only the loud message passes. The soft one is dropped because nothing else is configured for
    // controller 7.
    ASSERT_EQ(1u, played.size());
    EXPECT_TRUE(played[0].isControllerChange());
    EXPECT_EQ(10, played[0].getD1());
    // D2 stays in its default mode, so the incoming 100 carries through unchanged, while D1
    // becomes the fixed 10.
    EXPECT_EQ(100, played[0].getD2());
}

TEST_F(MidiInputScreenTest, AKeyShowsItsNoteOnAndNoteOffPanelsWhichEditSeparateConfigurations)
{
    // A key shows the note window with two panels, one for note-on and one for note-off, and hides
    // the single event window.
    clickKey(60);
    ASSERT_TRUE(isShown(settings().getNoteWindow().getWindow()));
    EXPECT_FALSE(isShown(settings().getEventWindow().getWindow()));
    EXPECT_EQ("Note On Translation:",
              Gui::WindowText::getDlgItemTextAsString(noteOnPanel().getWindow(), IDC_MI_CAPTION));
    EXPECT_EQ("Note Off Translation:",
              Gui::WindowText::getDlgItemTextAsString(noteOffPanel().getWindow(), IDC_MI_CAPTION));
    RECT onRect = {};
    RECT offRect = {};
    // The two panel rectangles are compared in screen coordinates, because both panels share the
    // settings panel as their parent.
    GetWindowRect(noteOnPanel().getWindow(), &onRect);
    GetWindowRect(noteOffPanel().getWindow(), &offRect);
    EXPECT_LT(onRect.top, offRect.top);
    // The note-on panel must end above the note-off panel's top. If it grew with its dialog, the
    // two would overlap.
    EXPECT_LE(onRect.bottom, offRect.top) << "the note-on panel grew with its dialog";
    RECT settingsRect = {};
    GetWindowRect(settings().getWindow(), &settingsRect);
    EXPECT_LE(offRect.bottom, settingsRect.bottom) << "the settings panel grew with its window";

    // Note-off is set first. This checks that a later note-on choice does not overwrite it.
    ASSERT_TRUE(chooseKey(noteOffPanel().getKindList(), "DoNothing"));
    ASSERT_TRUE(afterEcho([&] { return kindOf(screenRule(anyEvent(noteOff(60)))) == "DoNothing"; }));
    ASSERT_TRUE(chooseKey(noteOnPanel().getKindList(), "MidiNoteOn"));
    ASSERT_TRUE(afterEcho([&] { return kindOf(screenRule(anyEvent(noteOn(60)))) == "MidiNoteOn"; }));
    // Each panel edits its own configuration in the backend: note-on holds MidiNoteOn and note-off
    // holds DoNothing.
    EXPECT_EQ("MidiNoteOn", kindOf(backendRule(anyEvent(noteOn(60))).get()));
    EXPECT_EQ("DoNothing", kindOf(backendRule(anyEvent(noteOff(60))).get()));
    EXPECT_EQ("DoNothing", noteOffPanel().getKindList().getSelectedKey());
    // Like a grid cell, a key loses its unused mark once one of its rules is stored.
    EXPECT_FALSE(mainPanel().getKeyboard().getKey(60).unused);

    // The note-off panel's zone goes to the note-off rule only.
    clickKey(62);
    // Clicking another key and then key 60 again reloads both panels from the stored rules, so the
    // edits below start from fresh dialog contents.
    clickKey(60);
    ASSERT_TRUE(chooseKey(noteOffPanel().getKindList(), "MidiNoteOff"));
    ASSERT_TRUE(afterEcho([&] { return kindOf(screenRule(anyEvent(noteOff(60)))) == "MidiNoteOff"; }));
    // The zone field counts from 1 and the stored zone from 0, so typing "3" stores 2.
    setText(midiDialog(noteOffPanel()).getWindow(), IDC_TS_ZONE, "3");
    // A zone typed in the note-off dialog must land only in the note-off rule.
    EXPECT_EQ(2, midiSettings(backendRule(anyEvent(noteOff(60))).get())->getZone());
    EXPECT_EQ(255, midiSettings(backendRule(anyEvent(noteOn(60))).get())->getZone());
}
}  // namespace

namespace
{
// This adds a helper that builds a three-controller selection, shared by the batch tests.
class MidiInputBatchTest : public MidiInputScreenTest
{
  protected:
    // Controllers 1, 2 and 3 selected with Control, in that order.
    void selectThreeControllers()
    {
        // A plain click first replaces whatever was selected. The Control clicks then add 2 and 3,
        // so the first selected stays controller 1.
        clickCell(1);
        // Control is pressed only in the thread's key state. The grid reads the modifier from that
        // state, not from the mouse message flags.
        withKeysDown({VK_CONTROL}, [&] {
            clickCell(2);
            clickCell(3);
        });
    }
};

TEST_F(MidiInputBatchTest, ThreeEventsOfOneKindShowTheFirstsValuesMarkTheDifferencesAndTakeAChangeInOnePost)
{
    selectThreeControllers();
    // With several events selected, the name label shows dashes instead of one event's number.
    EXPECT_EQ("-----", eventName());
    // One kind choice applies to all three controllers, and the test waits on the last one.
    ASSERT_TRUE(chooseKey(eventPanel().getKindList(), "MidiControllerChange"));
    ASSERT_TRUE(
        afterEcho([&] { return kindOf(screenRule(anyEvent(controller(3)))) == "MidiControllerChange"; }));
    // The second one alone gets zone 5 and D2 "Specific".
    clickCell(2);
    auto& dialog = midiDialog(eventPanel());
    // "5" stores 4, which makes controller 2's zone differ from the other two.
    setText(dialog.getWindow(), IDC_TS_ZONE, "5");
    ASSERT_TRUE(chooseInt(dialog.getD2Row().getList(),
                          Backend::MidiInput::TranslationManagement::MidiTranslationValue::SPECIFIC));
    ASSERT_TRUE(afterEcho([&] {
        const MidiSettingsType* shown = midiSettings(screenRule(anyEvent(controller(2))));
        return shown != nullptr &&
               shown->getD2().getMode() ==
                   Backend::MidiInput::TranslationManagement::MidiTranslationValue::SPECIFIC;
    }));

    // The same three are reselected, and the shared dialog now has to show a mixed batch.
    selectThreeControllers();
    const HWND window = dialog.getWindow();
    ASSERT_TRUE(isShown(window));
    // A grayed field means the values differ across the batch. Zone and D2 mode differ only
    // through controller 2.
    EXPECT_TRUE(isMarked(window, IDC_TS_ZONE));
    EXPECT_TRUE(isMarked(window, IDC_TS_D2_MODE));
    // D1 mode, output and kind were never changed, so they agree and stay unmarked.
    EXPECT_FALSE(isMarked(window, IDC_TS_D1_MODE));
    EXPECT_FALSE(isMarked(window, IDC_TS_OUT));
    EXPECT_FALSE(isMarked(eventPanel().getWindow(), IDC_MI_KIND));
    // A mixed field shows the first event's value. Controller 1 still has the default USE_D2 in
    // D2.
    EXPECT_EQ(Backend::MidiInput::TranslationManagement::MidiTranslationValue::USE_D2,
              dialog.getD2Row().getMode())
        << "the first one's mode";

    // Only the list's change message is dispatched here. The posts it causes stay queued, so
    // takeEchoes can count them.
    chooseWithoutPumping(
        dialog.getD2Row().getList(),
        std::to_string(Backend::MidiInput::TranslationManagement::MidiTranslationValue::USE_D1));
    // A batch edit comes back as one echo carrying all three configurations, not as three separate
    // posts.
    EXPECT_EQ(std::vector<size_t>{3u}, takeEchoes());
    // Every controller of the batch takes the new D2 mode, including controller 2, which had
    // SPECIFIC.
    for (int number : {1, 2, 3})
    {
        const auto stored = backendRule(anyEvent(controller(number)));
        ASSERT_NE(nullptr, midiSettings(stored.get())) << number;
        EXPECT_EQ(Backend::MidiInput::TranslationManagement::MidiTranslationValue::USE_D1,
                  midiSettings(stored.get())->getD2().getMode())
            << number;
    }
    // Once every event agrees on D2 mode, its mark clears. The zone mark stays because that edit
    // did not touch zones.
    EXPECT_FALSE(isMarked(window, IDC_TS_D2_MODE));
    EXPECT_TRUE(isMarked(window, IDC_TS_ZONE)) << "the zones still differ";
}

TEST_F(MidiInputBatchTest, MixedKindsShowNoDialogAndAKindChoiceGoesToTheDifferingEventsOnly)
{
    selectThreeControllers();
    ASSERT_TRUE(chooseKey(eventPanel().getKindList(), "MidiControllerChange"));
    ASSERT_TRUE(
        afterEcho([&] { return kindOf(screenRule(anyEvent(controller(3)))) == "MidiControllerChange"; }));
    // Controller 1 gets zone "9", which is stored as 8, so it carries settings the later kind
    // choice must keep.
    clickCell(1);
    setText(midiDialog(eventPanel()).getWindow(), IDC_TS_ZONE, "9");
    clickCell(2);
    // Controller 2 switches to a kind without MIDI settings, which makes the batch's kinds mixed.
    ASSERT_TRUE(chooseKey(eventPanel().getKindList(), "ShowHelp"));
    ASSERT_TRUE(afterEcho([&] { return kindOf(screenRule(anyEvent(controller(2)))) == "ShowHelp"; }));

    selectThreeControllers();
    // Mixed kinds gray the kind list and leave no current dialog. The editor's height of 0 shows
    // it collapsed rather than leaving an empty gap.
    EXPECT_TRUE(isMarked(eventPanel().getWindow(), IDC_MI_KIND));
    EXPECT_EQ(nullptr, eventPanel().getSettingsWindow().getCurrentDialog());
    EXPECT_EQ(0, heightOf(eventPanel().getSettingsWindow().getWindow()));
    EXPECT_FALSE(isShown(midiDialog(eventPanel()).getWindow()));

    // Choosing a kind replaces the translation only on events whose kind differs. Here only
    // controller 2 changes.
    ASSERT_TRUE(chooseKey(eventPanel().getKindList(), "MidiControllerChange"));
    ASSERT_TRUE(
        afterEcho([&] { return kindOf(screenRule(anyEvent(controller(2)))) == "MidiControllerChange"; }));
    // Controller 1 already had this kind, so it keeps its translation with zone 8 (typed as 9).
    EXPECT_EQ(8, midiSettings(backendRule(anyEvent(controller(1))).get())->getZone()) << "kept its settings";
    // Controller 2 gets a newly made translation, whose zone holds the untouched 255.
    EXPECT_EQ(255, midiSettings(backendRule(anyEvent(controller(2))).get())->getZone())
        << "a new translation";
    EXPECT_FALSE(isMarked(eventPanel().getWindow(), IDC_MI_KIND));
    // Once the kinds agree, the dialog returns and the editor takes its height again.
    EXPECT_TRUE(isShown(midiDialog(eventPanel()).getWindow()));
    EXPECT_GT(heightOf(eventPanel().getSettingsWindow().getWindow()), 0);
}

// The selection rule of a click: the cells (C1..C3 = controllers 1..3) and keys (K60..K64) selected before,
// the click with its modifiers, and what is selected after.
struct ClickCase
{
    // The test name that the instantiation gives this case, so it must be unique and made only of
    // identifier characters.
    const char* name;
    // Names that are clicked in order to build the starting selection. The first is a plain click
    // and the rest use Control.
    std::vector<std::string> before;
    // The one click under test, whose modifiers are given by control and shift.
    std::string clicked;
    bool control;
    bool shift;
    // The expected selection, listed in the same order that selected() scans: cells first, then
    // keys, each ascending.
    std::vector<std::string> after;
};

class MidiInputClickTest : public MidiInputScreenTest, public ::testing::WithParamInterface<ClickCase>
{
  protected:
    void click(const std::string& name)
    {
        // The number follows the one-letter prefix, so "C3" gives 3 and "K60" gives 60.
        const int number = std::atoi(name.c_str() + 1);
        // A "C" prefix means a grid cell, and anything else is treated as a keyboard key.
        if (name[0] == 'C')
            clickCell(number);
        else
            clickKey(number);
    }
    // This collects the selection in a fixed order, so it can be compared directly with the case's
    // before and after vectors.
    std::vector<std::string> selected()
    {
        std::vector<std::string> names;
        // All 128 grid cells are scanned, which covers the controller range used by these cases.
        for (int number = 0; number < 128; ++number)
            if (mainPanel().getGrid().getCell(number).selected)
                names.push_back("C" + std::to_string(number));
        for (int note = 0; note < 128; ++note)
            if (mainPanel().getKeyboard().getKey(note).selected)
                names.push_back("K" + std::to_string(note));
        return names;
    }
};

TEST_P(MidiInputClickTest, SelectsAsTheRuleSays)
{
    const ClickCase& c = GetParam();
    // The selection is built with Control after the first click, so a case can start with several
    // items without any Shift range.
    for (size_t i = 0; i < c.before.size(); ++i)
    {
        if (i == 0)
            click(c.before[i]);
        else
            withKeysDown({VK_CONTROL}, [&] { click(c.before[i]); });
    }
    // If building the starting selection fails, the click under test would be measured from the
    // wrong state, so this stops the case.
    ASSERT_EQ(c.before, selected());
    std::vector<int> keys;
    if (c.control)
        keys.push_back(VK_CONTROL);
    if (c.shift)
        keys.push_back(VK_SHIFT);
    // An empty key list runs the click with the real key state unchanged, which makes it a plain
    // click.
    withKeysDown(keys, [&] { click(c.clicked); });
    EXPECT_EQ(c.after, selected());
    // The settings panel is shown exactly when something remains selected. Deselecting the last
    // item must hide it.
    EXPECT_EQ(!c.after.empty(), isShown(settings().getWindow()));
}

// Shift extends from the anchor, and a click on the other control, key against cell, either
// changes nothing or starts afresh, depending on the modifier.
const ClickCase CLICK_CASES[] = {
    {"PlainOnNothing", {}, "C1", false, false, {"C1"}},
    {"PlainOnTheOnlySelectedDeselectsIt", {"C1"}, "C1", false, false, {}},
    {"PlainOnOneOfSeveralKeepsJustIt", {"C1", "C2", "C3"}, "C2", false, false, {"C2"}},
    {"PlainOnAnotherReplaces", {"C1"}, "C3", false, false, {"C3"}},
    {"ControlAdds", {"C1"}, "C3", true, false, {"C1", "C3"}},
    {"ControlOnASelectedOneDeselectsIt", {"C1", "C3"}, "C3", true, false, {"C1"}},
    {"ShiftSelectsTheRangeFromTheAnchor", {"C1"}, "C3", false, true, {"C1", "C2", "C3"}},
    {"ShiftOnASelectedOneAmongSeveralAddsTheRange", {"C1", "C3"}, "C1", false, true, {"C1", "C2", "C3"}},
    {"ShiftOnKeysSelectsTheKeyRange", {"K60"}, "K62", false, true, {"K60", "K61", "K62"}},
    {"ShiftWithoutAnchorIsAPlainClick", {}, "K62", false, true, {"K62"}},
    {"ControlOnAKeyWhileCellsAreSelectedChangesNothing", {"C1"}, "K60", true, false, {"C1"}},
    {"ShiftOnACellWhileKeysAreSelectedChangesNothing", {"K60"}, "C1", false, true, {"K60"}},
    {"PlainOnAKeyWhileCellsAreSelectedSelectsTheKeyAlone", {"C1", "C2"}, "K60", false, false, {"K60"}},
    {"PlainOnACellWhileKeysAreSelectedSelectsTheCellAlone", {"K60"}, "C2", false, false, {"C2"}},
};

// The name generator turns each case's name into its own test name, so a failure reports which
// selection rule broke.
INSTANTIATE_TEST_SUITE_P(Cases, MidiInputClickTest, ::testing::ValuesIn(CLICK_CASES),
                         [](const ::testing::TestParamInfo<ClickCase>& param) { return param.param.name; });
}  // namespace

namespace
{
TEST_F(MidiInputScreenTest, TheArrowsStepThroughTheListOnlyAsFarAsItsLastTranslation)
{
    struct State
    {
        // The label that SCOPED_TRACE attaches to failures, naming the step just taken.
        const char* after;
        // The entry number counted from 1, as the entry label shows it. The index in settings()
        // counts from 0.
        int entry;
        bool previousEnabled;
        bool nextEnabled;
        // Lit means the button carries the "SELECTED" property. It is checked apart from enabled,
        // because the two differ in the two-event case.
        bool previousLit;
        bool nextLit;
        const char* kind;
    };
    Gui::Button& previous = settings().getPreviousButton();
    Gui::Button& next = settings().getNextButton();
    // Each step checks the index, the label, both buttons' enabled and lit state, and the kind
    // shown, all together.
    const auto check = [&](const State& s) {
        SCOPED_TRACE(s.after);
        EXPECT_EQ(s.entry, settings().getTranslationIndex() + 1);
        EXPECT_EQ(std::to_string(s.entry),
                  Gui::WindowText::getDlgItemTextAsString(settings().getWindow(), IDC_MI_ENTRY_NUMBER));
        EXPECT_EQ(s.previousEnabled, IsWindowEnabled(previous.getWindow()) != FALSE);
        EXPECT_EQ(s.nextEnabled, IsWindowEnabled(next.getWindow()) != FALSE);
        EXPECT_EQ(s.previousLit, GetPropA(previous.getWindow(), "SELECTED") != nullptr);
        EXPECT_EQ(s.nextLit, GetPropA(next.getWindow(), "SELECTED") != nullptr);
        EXPECT_EQ(s.kind, eventPanel().getKindList().getSelectedKey());
    };
    clickCell(20);
    // A fresh event has only its default entry, so neither arrow can move.
    check({"a fresh event", 1, false, false, false, false, "Unchanged"});
    clickButton(next.getWindow());
    // A click on a disabled arrow must leave the entry where it was.
    check({"> on the default entry", 1, false, false, false, false, "Unchanged"});
    ASSERT_TRUE(chooseKey(eventPanel().getKindList(), "ShowHelp"));
    ASSERT_TRUE(afterEcho([&] { return kindOf(screenRule(anyEvent(controller(20)))) == "ShowHelp"; }));
    // Once the first entry holds a translation, the next arrow opens a second entry, while
    // previous stays off at entry 1.
    check({"a translation chosen", 1, false, true, false, false, "ShowHelp"});
    clickButton(next.getWindow());
    // A step past the stored translations shows an empty entry as DoNothing. Previous becomes
    // enabled and lit.
    check({"> to the second entry", 2, true, false, true, false, "DoNothing"});
    clickButton(next.getWindow());
    // Next is disabled on the entry after the last translation, so the list never grows more than
    // one entry beyond what is stored.
    check({"> past the last translation", 2, true, false, true, false, "DoNothing"});
    clickButton(previous.getWindow());
    check({"< back", 1, false, true, false, false, "ShowHelp"});
    // Merely showing entry 2 does not store it. The rule still holds one translation.
    EXPECT_EQ(1u, screenRule(anyEvent(controller(20)))->getTranslationCount());

    // Control adds controller 21, which has no rule, to the selection.
    withKeysDown({VK_CONTROL}, [&] { clickCell(21); });
    EXPECT_EQ("-----", eventName());
    check({"two events", 1, true, true, false, false, "ShowHelp"});
    clickButton(next.getWindow());
    check({"> with two events follows the first", 2, true, true, false, false, "DoNothing"});
}

TEST_F(MidiInputScreenTest, TheArrowsReachAKeysNoteOffEntriesAndAFilterOnTheDefaultEntry)
{
    Gui::Button& next = settings().getNextButton();
    // These are lambdas so each check rereads the button's current state after the clicks.
    const auto nextEnabled = [&] { return IsWindowEnabled(next.getWindow()) != FALSE; };
    const auto nextLit = [&] { return GetPropA(next.getWindow(), "SELECTED") != nullptr; };
    clickKey(60);
    // A fresh key has only default entries in both lists, so next starts disabled.
    EXPECT_FALSE(nextEnabled());
    // The note-off list gets entries while the note-on list keeps its default entry only.
    ASSERT_TRUE(chooseKey(noteOffPanel().getKindList(), "ShowHelp"));
    ASSERT_TRUE(afterEcho([&] { return kindOf(screenRule(anyEvent(noteOff(60)))) == "ShowHelp"; }));
    // Next is enabled because of the note-off list, even though note-on still holds only its
    // default.
    EXPECT_TRUE(nextEnabled());
    clickButton(next.getWindow());
    EXPECT_EQ(1, settings().getTranslationIndex());
    ASSERT_TRUE(chooseKey(noteOffPanel().getKindList(), "ShowSystem"));
    // The second entry is index 1 of the note-off rule. kindOf is passed that index so the wait
    // checks the right entry.
    ASSERT_TRUE(afterEcho([&] { return kindOf(screenRule(anyEvent(noteOff(60))), 1) == "ShowSystem"; }));
    EXPECT_TRUE(nextEnabled());
    clickButton(settings().getPreviousButton().getWindow());
    EXPECT_EQ(0, settings().getTranslationIndex());
    // Back on the first entry, next stays lit because the note-off list holds more entries.
    EXPECT_TRUE(nextLit()) << "the note-off list goes on past the first entry";
    clickButton(next.getWindow());
    clickButton(next.getWindow());
    // Two steps reach index 2, the entry after note-off's last translation. It shows DoNothing,
    // and next stops there.
    EXPECT_EQ(2, settings().getTranslationIndex());
    EXPECT_EQ("DoNothing", noteOffPanel().getKindList().getSelectedKey());
    EXPECT_FALSE(nextEnabled());

    // A condition on the default "Unchanged" makes it a filter: a used entry the arrows step past.
    clickCell(30);
    // Controller 30 is fresh, so next starts disabled again.
    EXPECT_FALSE(nextEnabled());
    ASSERT_TRUE(chooseInt(eventPanel().getSourceList(),
                          Backend::MidiInput::TranslationManagement::MidiTranslationCondition::D2));
    // The rule now holds one translation, the default with a D2 condition. A plain default would
    // not count as a used entry.
    ASSERT_TRUE(afterEcho([&] {
        const Configuration* rule = screenRule(anyEvent(controller(30)));
        return rule != nullptr && rule->getTranslationCount() == 1 &&
               rule->getTranslation(0)->condition.getWhich() ==
                   Backend::MidiInput::TranslationManagement::MidiTranslationCondition::D2;
    }));
    // The filter counts as a used entry, so next becomes enabled for a rule whose kind is still
    // the default.
    EXPECT_TRUE(nextEnabled());
    // And a save keeps it.
    barrier();
    // The backend's XML writer is called straight after the barrier, so the text reflects every
    // post made above.
    std::ostringstream saved;
    pel->getMidiInputManager().writeXml(saved, 0, {});
    // Only the start of the condition attribute is matched, which shows that the filter on the
    // default entry is saved.
    EXPECT_NE(std::string::npos, saved.str().find("<Translation condition=\"D2 "));
}

// Every kind of the list, chosen on the screen: the editor shows the dialog of its settings type (none for
// the kinds without settings) with the help texts of that kind, and the list the kind's own help.
struct KindCase
{
    // The kind list's item key, which is also the translation type name that kindOf returns.
    const char* typeName;
    // The number shared with the test's dialog table that picks the expected dialog. 0 means no
    // dialog.
    int templateId;
    int helpId;
    // A control inside that dialog whose help id is checked. It is 0 when there is no dialog.
    int controlId;
    int controlHelpId;
};

// The rows are in the kind list's own order, and the test checks both the count and each position
// against the list.
const KindCase KIND_CASES[] = {
    {"Unchanged", 196, 5451, 1074, 5471},
    {"DoNothing", 0, 5450, 0, 0},
    {"MidiNoteOn", 196, 5452, 1015, 5346},
    {"MidiNoteOff", 196, 5453, 102, 5347},
    {"MidiKeyPressure", 196, 5469, 1006, 5470},
    {"MidiControllerChange", 196, 5454, 1075, 5472},
    {"MidiProgramChange", 196, 5455, 1011, 5473},
    {"MidiChannelPressure", 196, 5457, 1012, 5474},
    {"MidiPitchBend", 196, 5458, 1074, 5471},
    {"MidiSongPosition", 196, 5459, 1074, 5471},
    {"MidiSongSelect", 196, 5456, 1074, 5471},
    {"MidiBusSelect", 196, 5460, 1074, 5471},
    {"MidiTuneRequest", 196, 5461, 1074, 5471},
    {"MidiTimingTick", 196, 5463, 1074, 5471},
    {"MidiStartSong", 196, 5464, 1074, 5471},
    {"MidiContinueSong", 196, 5465, 1074, 5471},
    {"MidiStopSong", 196, 5466, 1074, 5471},
    {"MidiActiveSensing", 196, 5467, 1074, 5471},
    {"MidiSystemReset", 196, 5468, 1074, 5471},
    {"ShowSystem", 187, 5297, 1001, 5298},
    {"ShowHelp", 187, 5301, 1002, 5303},
    {"ShowDisplay", 187, 5309, 1003, 5312},
    {"ShowOscillator", 187, 5313, 1001, 5314},
    {"ShowJoystickInput", 187, 5317, 1001, 5318},
    {"ShowMidiInput", 187, 5278, 1001, 5279},
    {"ShowComputerInput", 187, 5274, 1001, 5275},
    {"ShowControl", 187, 5305, 1001, 5306},
    {"ShowOutput", 187, 5321, 1001, 5322},
    {"ShowCc", 187, 5333, 1001, 5334},
    {"ShowZone", 187, 5329, 1001, 5330},
    {"ShowLayer", 187, 5325, 1003, 5328},
    {"ShowSaveDialog", 0, 5382, 0, 0},
    {"MoveWindowTranslation", 230, 5270, 1025, 5273},
    {"LoadOscillatorPreset", 190, 5374, 1048, 5400},
    {"LoadJoystickInputPreset", 190, 5372, 1048, 5400},
    {"LoadMidiInputPreset", 190, 5370, 1048, 5400},
    {"LoadComputerInputPreset", 190, 5369, 1048, 5400},
    {"LoadControlPreset", 190, 5371, 1048, 5400},
    {"LoadLayerPreset", 190, 5373, 1048, 5400},
    {"ChangeProgram", 227, 5379, 1006, 5479},
    {"ShowProgramMenu", 0, 5380, 0, 0},
    {"ChangeDefaultMidiOutput", 227, 5385, 1054, 5482},
    {"ShowDefaultMidiOutMenu", 0, 5386, 0, 0},
    {"ChangeMidiThru", 187, 5337, 1001, 5338},
    {"ChangeGlobalKeyboard", 187, 5341, 1003, 5344},
    {"ChangeTempo", 227, 5387, 1076, 5483},
    {"ResetPel", 0, 5381, 0, 0},
    {"DataSelectOscillator", 227, 5396, 1006, 5485},
    {"ChangeOscPlaying", 218, 5397, 1003, 5414},
    {"ChangeOscSpeed", 227, 5398, 1051, 5488},
    {"SelectControl", 229, 5375, 1046, 5419},
    {"SetWidgetFocus", 229, 5376, 1047, 5420},
    {"ChangeControl", 229, 5377, 1076, 5489},
    {"SendControlData", 229, 5378, 1006, 5423},
    {"SelectZone", 227, 5383, 1054, 5424},
    {"ChangeZoneTranspose", 227, 5384, 1076, 5491},
    {"DataSelectLayer", 227, 5388, 1006, 5436},
    {"EditSelectLayer", 227, 5389, 1006, 5437},
    {"ChangeLayerTranspose", 227, 5390, 1051, 5494},
    {"ChangeLayerVelocity", 227, 5391, 1076, 5495},
    {"ChangeLayerMute", 218, 5392, 1001, 5438},
    {"ChangeLayerMono", 218, 5393, 1054, 5433},
    {"ChangeLayerSolo", 218, 5394, 1002, 5445},
    {"ChangeLayerNoteToggle", 219, 5395, 1064, 5449},
};

TEST_F(MidiInputScreenTest, EveryKindShowsTheDialogOfItsSettingsWithTheKindsHelpTexts)
{
    using namespace Gui::MidiInput::TranslationSettingsWindow;
    // The event panel's editor holds one instance of each settings dialog and shows at most one at
    // a time.
    TranslationSettingsWindow& editor = eventPanel().getSettingsWindow();
    // This pairs each template number used in KIND_CASES with the dialog object, so
    // getCurrentDialog can be checked for kinds without settings.
    const std::pair<int, TranslationSettingsDialog*> dialogs[] = {
        {196, &editor.getMidiDialog()},          {187, &editor.getOnOffToggleDialog()},
        {227, &editor.getSelectDialog()},        {190, &editor.getLoadPresetDialog()},
        {218, &editor.getChangeBooleanDialog()}, {219, &editor.getChangeNoteToggleDialog()},
        {229, &editor.getSelectControlDialog()}, {230, &editor.getMoveWindowDialog()}};
    // This is the same pairing by window handle, used to find which dialog is visible.
    const std::pair<int, HWND> windows[] = {{196, editor.getMidiDialog().getWindow()},
                                            {187, editor.getOnOffToggleDialog().getWindow()},
                                            {227, editor.getSelectDialog().getWindow()},
                                            {190, editor.getLoadPresetDialog().getWindow()},
                                            {218, editor.getChangeBooleanDialog().getWindow()},
                                            {219, editor.getChangeNoteToggleDialog().getWindow()},
                                            {229, editor.getSelectControlDialog().getWindow()},
                                            {230, editor.getMoveWindowDialog().getWindow()}};
    ASSERT_EQ(64u, eventPanel().getKindList().getItems().size());
    ASSERT_EQ(64u, std::size(KIND_CASES));
    // One cell is reused for every kind, so each choice replaces the previous kind's translation.
    clickCell(30);
    for (size_t i = 0; i < std::size(KIND_CASES); ++i)
    {
        const KindCase& c = KIND_CASES[i];
        SCOPED_TRACE(c.typeName);
        EXPECT_EQ(c.typeName, eventPanel().getKindList().getItems()[i].key) << "the list's order";
        ASSERT_TRUE(chooseKey(eventPanel().getKindList(), c.typeName));
        // This waits for the echo, because the dialog and help texts are set from the screen's
        // rule, not from the list alone.
        ASSERT_TRUE(afterEcho([&] { return kindOf(screenRule(anyEvent(controller(30)))) == c.typeName; }));
        EXPECT_EQ(c.helpId, helpOf(panelItem(eventPanel(), IDC_MI_KIND)));
        HWND shown = nullptr;
        // This scans every dialog, so a kind that leaves the previous dialog visible fails with
        // "two dialogs shown".
        for (const auto& window : windows)
        {
            if (isShown(window.second))
            {
                EXPECT_EQ(nullptr, shown) << "two dialogs shown";
                shown = window.second;
                EXPECT_EQ(c.templateId, window.first);
            }
        }
        // Kinds without settings must leave nothing shown, collapse the editor to height 0 and
        // leave no current dialog.
        if (c.templateId == 0)
        {
            EXPECT_EQ(nullptr, shown);
            EXPECT_EQ(0, heightOf(editor.getWindow()));
            for (const auto& dialog : dialogs)
                EXPECT_NE(dialog.second, editor.getCurrentDialog());
            continue;
        }
        ASSERT_NE(nullptr, shown);
        // The editor sizes itself to the shown dialog's height, which is how the panels below move
        // with it.
        EXPECT_EQ(heightOf(shown), heightOf(editor.getWindow()));
        EXPECT_EQ(c.controlHelpId, helpOf(GetDlgItem(shown, c.controlId)));
    }
}
}  // namespace

namespace
{
using Backend::MidiInput::MidiEventConfigurationMap;
namespace TranslationFactory = Backend::MidiInput::TranslationManagement::TranslationFactory;

class MidiInputMessagesTest : public MidiInputScreenTest
{
  protected:
    // A map of MidiNoteOn rules with the zone for the controllers, as the backend sends it after a load.
    static MidiEventConfigurationMap noteOnRules(std::initializer_list<int> controllers, unsigned char zone)
    {
        // A fresh map holds only the listed rules. Controllers not listed have no rule in the
        // screen once it is posted.
        MidiEventConfigurationMap map;
        for (int number : controllers)
        {
            // Each rule is keyed on the "All" input and channel, as the screen's lists show by
            // default.
            Configuration rule(anyEvent(controller(number)));
            std::unique_ptr<Translation> translation = TranslationFactory::createByTypeName("MidiNoteOn");
            // The cast is safe because createByTypeName("MidiNoteOn") gives MIDI settings. The
            // zone is stored as given, counted from 0.
            dynamic_cast<MidiSettingsType&>(*translation).setZone(zone);
            rule.setTranslation(std::move(translation), 0);
            map.store(rule);
        }
        return map;
    }
    void postMap(const MidiEventConfigurationMap& map)
    {
        // The map goes straight to the GUI window, the way the backend sends it after a load. The
        // backend's own map is never touched.
        Gui::MidiInput::MidiInputGuiMessageManager::postMidiEventConfigurationMap(gui->getWindowHandle(),
                                                                                  map);
        TestSupport::pumpMessages();
    }
};

TEST_F(MidiInputMessagesTest, AReplacedMapOrARefreshIsShownAndPostsNothing)
{
    clickCell(40);
    ASSERT_TRUE(chooseKey(eventPanel().getKindList(), "ShowHelp"));
    ASSERT_TRUE(afterEcho([&] { return kindOf(screenRule(anyEvent(controller(40)))) == "ShowHelp"; }));
    // The test moves to entry 2 first, so it can check what each message does to the entry shown.
    clickButton(settings().getNextButton().getWindow());
    ASSERT_EQ(1, settings().getTranslationIndex());

    // Controller 40 changes kind and controller 41 gains a rule, both only in the screen's copy.
    postMap(noteOnRules({40, 41}, 3));
    EXPECT_EQ("MidiNoteOn", kindOf(screenRule(anyEvent(controller(40)))));
    // A new map keeps the shown entry at index 1, even though the new rule has a single
    // translation.
    EXPECT_EQ(1, settings().getTranslationIndex()) << "a new map keeps the entry shown";
    EXPECT_FALSE(mainPanel().getGrid().getCell(41).unused);
    // The backend still has its ShowHelp rule and nothing for 41. A shown map must not be posted
    // back.
    EXPECT_EQ("ShowHelp", kindOf(backendRule(anyEvent(controller(40))).get())) << "nothing posted";
    EXPECT_EQ(nullptr, backendRule(anyEvent(controller(41))));

    // A refresh message returns to the first entry and reloads the lists from the screen's current
    // rules.
    PostMessageA(gui->getWindowHandle(), Gui::MidiInput::MidiInputGuiMessageManager::MSG_REFRESH, 0, 0);
    TestSupport::pumpMessages();
    EXPECT_EQ(0, settings().getTranslationIndex());
    EXPECT_EQ("MidiNoteOn", eventPanel().getKindList().getSelectedKey());
    EXPECT_EQ("ShowHelp", kindOf(backendRule(anyEvent(controller(40))).get())) << "nothing posted";
    // The refresh caused no configuration update messages for the GUI.
    EXPECT_TRUE(takeEchoes().empty());
}

// Run under Wine's heap checks too (ctest midiinput_screen_heap_check): the dialog's batch must never point
// into the map that the new one replaced.
TEST_F(MidiInputMessagesTest, AMapReplacedUnderAShownDialogIsWhatLaterEditsPost)
{
    // The three controllers share one dialog batch, which the map below then replaces.
    clickCell(50);
    withKeysDown({VK_CONTROL}, [&] {
        clickCell(51);
        clickCell(52);
    });
    ASSERT_TRUE(chooseKey(eventPanel().getKindList(), "MidiControllerChange"));
    ASSERT_TRUE(
        afterEcho([&] { return kindOf(screenRule(anyEvent(controller(52)))) == "MidiControllerChange"; }));
    auto& dialog = midiDialog(eventPanel());
    ASSERT_TRUE(isShown(dialog.getWindow()));

    // The map replaces the rules whose translations the open dialog was editing, and it changes
    // their kind to MidiNoteOn.
    postMap(noteOnRules({50, 51, 52}, 4));
    ASSERT_TRUE(isShown(dialog.getWindow()));
    // The dialog reloads from the new rules: stored zone 4 shows as "5".
    EXPECT_EQ("5", Gui::WindowText::getDlgItemTextAsString(dialog.getWindow(), IDC_TS_ZONE));
    setText(dialog.getWindow(), IDC_TS_ZONE, "7");
    // The change message is dispatched alone, so that together with the zone edit it can be
    // collected as one echo.
    chooseWithoutPumping(
        dialog.getD1Row().getList(),
        std::to_string(Backend::MidiInput::TranslationManagement::MidiTranslationValue::USE_D2));
    // One echo carries all three configurations. The batch still covers the three events after the
    // map was replaced.
    EXPECT_EQ(std::vector<size_t>{3u}, takeEchoes());
    for (int number : {50, 51, 52})
    {
        const auto stored = backendRule(anyEvent(controller(number)));
        SCOPED_TRACE(number);
        // The backend had MidiControllerChange, so MidiNoteOn here can only come from the GUI
        // posting the replaced rules.
        ASSERT_EQ("MidiNoteOn", kindOf(stored.get()));
        // The typed "7" stored as 6 on all three, next to the D1 mode change.
        EXPECT_EQ(6, midiSettings(stored.get())->getZone());
        EXPECT_EQ(Backend::MidiInput::TranslationManagement::MidiTranslationValue::USE_D2,
                  midiSettings(stored.get())->getD1().getMode());
    }
}

std::string xmlCheckFolder()
{
    // This is empty when the variable is unset, which skips the optional export of the saved
    // preset.
    const char* folder = std::getenv("PEL_MIDI_INPUT_SCREEN_XML_CHECK_DIR");
    return folder ? folder : "";
}

TEST_F(MidiInputMessagesTest, ASelectedOnlyPresetHoldsNoteOnThenNoteOffAndPLoadsItFromTheFirstEntry)
{
    clickKey(64);
    ASSERT_TRUE(chooseKey(noteOnPanel().getKindList(), "MidiNoteOn"));
    ASSERT_TRUE(afterEcho([&] { return kindOf(screenRule(anyEvent(noteOn(64)))) == "MidiNoteOn"; }));
    ASSERT_TRUE(chooseKey(noteOffPanel().getKindList(), "DoNothing"));
    ASSERT_TRUE(afterEcho([&] { return kindOf(screenRule(anyEvent(noteOff(64)))) == "DoNothing"; }));
    // The second argument makes the preset take only the selected events. The test name and the
    // merge flag checked below call this selected-only.
    screen().savePreset("One Key", true);
    barrier();
    // The preset list is filled after the backend's reply, so this pumps until it appears rather
    // than checking once.
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return screen().getPresetList().size() == 1u; }));
    EXPECT_TRUE(screen().getPresetList()[0].merge);
    const std::string file = dataFolder() + "\\Midi Input Presets\\One Key.pst";
    const std::string text = ScratchFolder::readFile(file);
    // The event names are searched in quotes, so note 64 does not also match a longer number.
    const size_t on = text.find("\"Note On,64\"");
    const size_t off = text.find("\"Note Off,64\"");
    ASSERT_NE(std::string::npos, on) << text;
    ASSERT_NE(std::string::npos, off) << text;
    // The note-on rule is written before the note-off rule of the same key.
    EXPECT_LT(on, off) << text;
    if (!xmlCheckFolder().empty())
    {
        // The preset is copied out together with an expectation file for an external check. FALSE
        // lets an existing copy be overwritten.
        CopyFileA(file.c_str(), (xmlCheckFolder() + "\\selected-preset.xml").c_str(), FALSE);
        ScratchFolder::writeFile(xmlCheckFolder() + "\\selected-preset.xml.expect",
                                 "concat(count(//MidiEvent), ' ', /*/@merge)\n2 true");
    }

    // The rules change, the entry moves on; P brings the preset back at the first entry.
    ASSERT_TRUE(chooseKey(noteOnPanel().getKindList(), "ShowHelp"));
    ASSERT_TRUE(afterEcho([&] { return kindOf(screenRule(anyEvent(noteOn(64)))) == "ShowHelp"; }));
    // The entry moves to index 1, so the load below must reset it to 0.
    clickButton(settings().getNextButton().getWindow());
    ASSERT_EQ(1, settings().getTranslationIndex());
    {
        // The helper picks the first menu item while the preset button's menu runs its modal loop.
        // The braces end the helper right after the click.
        GuiTest::DuringModalLoop chooseFirst([] { GuiTest::chooseOpenMenuItem(0); });
        clickButton(mainPanel().getPresetButton().getWindow());
    }
    // Loading the preset brings note-on back to MidiNoteOn through the backend's echo.
    ASSERT_TRUE(afterEcho([&] { return kindOf(screenRule(anyEvent(noteOn(64)))) == "MidiNoteOn"; }));
    EXPECT_EQ(0, settings().getTranslationIndex());
    EXPECT_EQ("MidiNoteOn", noteOnPanel().getKindList().getSelectedKey());
    EXPECT_EQ("MidiNoteOn", kindOf(backendRule(anyEvent(noteOn(64))).get()));
}
}  // namespace

namespace
{
class MidiInputFunctionMenuTest : public MidiInputScreenTest
{
  protected:
    // Chooses the function menu's entry at the position through the F button.
    void chooseFunction(int position)
    {
        // The click opens the function menu modally, and the helper chooses the item at the
        // position inside that loop.
        GuiTest::DuringModalLoop chooseEntry([position] { GuiTest::chooseOpenMenuItem(position); });
        clickButton(mainPanel().getFunctionButton().getWindow());
    }
    void giveKind(int number, const char* kind)
    {
        // A click on the only selected cell would deselect it.
        if (!mainPanel().getGrid().getCell(number).selected || mainPanel().isSeveralSelected())
            clickCell(number);
        // The kind goes to the current selection, which is the cell when it was clicked alone.
        ASSERT_TRUE(chooseKey(eventPanel().getKindList(), kind));
        ASSERT_TRUE(afterEcho([&] { return kindOf(screenRule(anyEvent(controller(number)))) == kind; }));
    }
    static constexpr int SELECT_ALL_NOTES = 1;
    static constexpr int SELECT_ALL_NON_NOTES = 2;
    static constexpr int COPY = 5;
    static constexpr int PASTE = 6;
};

TEST_F(MidiInputFunctionMenuTest, PasteGivesFurtherEventsTheLastCopyAndNothingWithoutCopies)
{
    // Two controllers get different kinds, so the order of a paste shows which copy each event
    // receives.
    giveKind(1, "ShowHelp");
    giveKind(2, "ShowLayer");
    clickCell(5);
    // A paste with nothing copied must post nothing and must leave controller 5 without a rule.
    chooseFunction(PASTE);
    EXPECT_TRUE(takeEchoes().empty()) << "nothing copied, nothing posted";
    EXPECT_EQ(nullptr, backendRule(anyEvent(controller(5))));

    clickCell(1);
    withKeysDown({VK_CONTROL}, [&] { clickCell(2); });
    // Copying two cells fills the non-note buffer with two rules in selection order, and leaves
    // the note buffers empty.
    chooseFunction(COPY);
    ASSERT_EQ(2u, screen().getNonNoteBuffer().size());
    EXPECT_TRUE(screen().getNoteOnBuffer().empty());
    // This selects three cells for two copies. Controller 5 gets the first copy, and 6 and 7 both
    // take the last.
    clickCell(5);
    withKeysDown({VK_CONTROL}, [&] {
        clickCell(6);
        clickCell(7);
    });
    chooseFunction(PASTE);
    // The wait is on controller 7, the last one pasted. The earlier ones were handled by then.
    ASSERT_TRUE(afterEcho([&] { return kindOf(screenRule(anyEvent(controller(7)))) == "ShowLayer"; }));
    EXPECT_EQ("ShowHelp", kindOf(backendRule(anyEvent(controller(5))).get()));
    EXPECT_EQ("ShowLayer", kindOf(backendRule(anyEvent(controller(6))).get()));
    EXPECT_EQ("ShowLayer", kindOf(backendRule(anyEvent(controller(7))).get()));
    EXPECT_FALSE(mainPanel().getGrid().getCell(7).unused);

    // A key takes a non-note copy as its note-on rule; its note-off rule stays as it was.
    clickCell(1);
    chooseFunction(COPY);
    clickKey(48);
    chooseFunction(PASTE);
    ASSERT_TRUE(afterEcho([&] { return kindOf(screenRule(anyEvent(noteOn(48)))) == "ShowHelp"; }));
    // A key takes a non-note copy as its note-on rule only. Its note-off rule is never created.
    EXPECT_EQ(nullptr, backendRule(anyEvent(noteOff(48))));
}

TEST_F(MidiInputFunctionMenuTest, KeysCopyBothTheirRulesAndTheMenuSelectsNotesOrNonNotes)
{
    clickKey(60);
    // Note-on gets MidiNoteOff on purpose, so the paste below shows that each rule goes to its own
    // side.
    ASSERT_TRUE(chooseKey(noteOnPanel().getKindList(), "MidiNoteOff"));
    ASSERT_TRUE(afterEcho([&] { return kindOf(screenRule(anyEvent(noteOn(60)))) == "MidiNoteOff"; }));
    ASSERT_TRUE(chooseKey(noteOffPanel().getKindList(), "DoNothing"));
    ASSERT_TRUE(afterEcho([&] { return kindOf(screenRule(anyEvent(noteOff(60)))) == "DoNothing"; }));
    // Copying a key fills both note buffers with one rule each and leaves the non-note buffer
    // empty.
    chooseFunction(COPY);
    ASSERT_EQ(1u, screen().getNoteOnBuffer().size());
    ASSERT_EQ(1u, screen().getNoteOffBuffer().size());
    EXPECT_TRUE(screen().getNonNoteBuffer().empty());

    clickKey(72);
    chooseFunction(PASTE);
    // This waits on note-off because it is handled last. Note-on is checked in the backend after
    // the barrier.
    ASSERT_TRUE(afterEcho([&] { return kindOf(screenRule(anyEvent(noteOff(72)))) == "DoNothing"; }));
    EXPECT_EQ("MidiNoteOff", kindOf(backendRule(anyEvent(noteOn(72))).get()));

    chooseFunction(SELECT_ALL_NON_NOTES);
    // Select-all-non-notes takes every cell from 0 to the last, clears any key selection and shows
    // the event window.
    EXPECT_TRUE(mainPanel().getGrid().getCell(0).selected);
    EXPECT_TRUE(mainPanel().getGrid().getCell(Gui::CcCtl::CELL_COUNT - 1).selected);
    EXPECT_FALSE(mainPanel().getKeyboard().isAnySelected());
    EXPECT_TRUE(isShown(settings().getEventWindow().getWindow()));
    chooseFunction(SELECT_ALL_NOTES);
    // Select-all-notes is the reverse: all 128 keys, no cells, and the note window.
    EXPECT_FALSE(mainPanel().getGrid().isAnySelected());
    EXPECT_TRUE(mainPanel().getKeyboard().getKey(0).selected);
    EXPECT_TRUE(mainPanel().getKeyboard().getKey(127).selected);
    EXPECT_TRUE(isShown(settings().getNoteWindow().getWindow()));
}

TEST_F(MidiInputScreenTest, TheListsFollowThePortsAndEditTheRulesOfTheirInputAndChannel)
{
    Backend::MidiEngine::MidiInputPort keys;
    keys.index = 0;
    keys.name = "Keys";
    keys.enabled = true;
    keys.exists = true;
    // The copy keeps Keys' fields. Only index, name and enabled are changed, so Pads exists but is
    // disabled.
    Backend::MidiEngine::MidiInputPort pads = keys;
    pads.index = 1;
    pads.name = "Pads";
    pads.enabled = false;
    messages().sendSetMidiInputPorts({keys, pads});
    // The input list holds "All" plus one item per port, so two ports give three items.
    ASSERT_TRUE(afterEcho([&] { return mainPanel().getInputList().getItems().size() == 3; }));
    EXPECT_EQ("Pads (Not Enabled)", mainPanel().getInputList().getItems()[2].text);
    const HWND indicator = mainPanel().getEnabledButton().getWindow();
    const auto indicatorColour = [&] { return GetPropA(indicator, "COLOR"); };
    // The indicator's colour property on "All" is kept as the plain reference.
    const HANDLE plain = indicatorColour();

    clickCell(9);
    // The input list's key is the port index, so 1 selects Pads.
    ASSERT_TRUE(chooseInt(mainPanel().getInputList(), 1));
    // A disabled input changes the indicator's colour.
    EXPECT_NE(plain, indicatorColour()) << "red for a disabled input";
    // The channel list's key is the channel counted from 0, so 2 is the third channel.
    ASSERT_TRUE(chooseInt(mainPanel().getChannelList(), 2));
    EXPECT_TRUE(mainPanel().getGrid().getCell(9).selected) << "the selection stays";
    ASSERT_TRUE(chooseKey(eventPanel().getKindList(), "ShowHelp"));
    // A rule key of input 1 and channel 2, matching what the two lists now show.
    const MidiEvent padsChannel3(1, 2, controller(9));
    ASSERT_TRUE(afterEcho([&] { return kindOf(screenRule(padsChannel3)) == "ShowHelp"; }));
    EXPECT_EQ("ShowHelp", kindOf(backendRule(padsChannel3).get()));
    // The edit went under Pads and channel 3 only. The All/All rule of controller 9 was never
    // created.
    EXPECT_EQ(nullptr, backendRule(anyEvent(controller(9))));

    ASSERT_TRUE(chooseInt(mainPanel().getChannelList(), -1));
    // Back on all channels, the grid's marks come from the rules of input 1 with channel -1, and
    // controller 9 has none there.
    EXPECT_TRUE(mainPanel().getGrid().getCell(9).unused) << "the marks of input 2, all channels";
    EXPECT_EQ("Unchanged", eventPanel().getKindList().getSelectedKey());

    // With Pads gone, the list returns to "All" plus Keys. The chosen input falls back to -1
    // instead of pointing at a missing port.
    messages().sendSetMidiInputPorts({keys});
    ASSERT_TRUE(afterEcho([&] { return mainPanel().getInputList().getItems().size() == 2; }));
    EXPECT_EQ(-1, mainPanel().getInput()) << "a port gone leaves All chosen";
    EXPECT_EQ("All", Gui::WindowText::getWindowTextAsString(mainPanel().getInputList().getWindow()));
    ASSERT_TRUE(chooseInt(mainPanel().getChannelList(), -1));
    // With All chosen again, the indicator returns to its plain colour.
    EXPECT_EQ(plain, indicatorColour());
}
}  // namespace

namespace
{
class MidiInputDialogsTest : public MidiInputFunctionMenuTest
{
  protected:
    Gui::MidiInput::TranslationSettingsWindow::TranslationSettingsWindow& editor()
    {
        return eventPanel().getSettingsWindow();
    }
    // The copied rule is kept in storedRule, so the returned pointer stays valid only until the
    // next call to stored.
    template <class Settings> const Settings* stored(int number)
    {
        storedRule = backendRule(anyEvent(controller(number)));
        // This gives null when the backend has no rule or an empty one, as it does with the wrong
        // settings type through the cast.
        if (!storedRule || storedRule->getTranslationCount() == 0)
            return nullptr;
        return dynamic_cast<const Settings*>(storedRule->getTranslation(0));
    }
    std::unique_ptr<Configuration> storedRule;
};

TEST_F(MidiInputDialogsTest, TheMidiDialogStoresZoneOutputChannelAndDataAsTyped)
{
    giveKind(11, "MidiNoteOn");
    const HWND dialog = midiDialog(eventPanel()).getWindow();
    // A new MidiNoteOn has no zone, so the field is empty, while output and channel show
    // "Default".
    EXPECT_EQ("", Gui::WindowText::getDlgItemTextAsString(dialog, IDC_TS_ZONE)) << "no zone";
    EXPECT_EQ("Default",
              Gui::WindowText::getWindowTextAsString(midiDialog(eventPanel()).getOutputList().getWindow()));
    EXPECT_EQ("Default",
              Gui::WindowText::getWindowTextAsString(midiDialog(eventPanel()).getChannelList().getWindow()));
    struct Zone
    {
        const char* typed;
        int stored;
    };
    // The zone field counts from 1 to 127 and is stored from 0 to 126. Empty, out of range or
    // non-numeric text stores 255, the same value an untouched rule holds.
    for (const Zone& z : {Zone{"1", 0}, Zone{"127", 126}, Zone{"", 255}, Zone{"200", 255}, Zone{"0", 255},
                          Zone{"x", 255}, Zone{"-3", 255}})
    {
        SCOPED_TRACE(z.typed);
        setText(dialog, IDC_TS_ZONE, z.typed);
        // Each typed text is posted at once, so the backend is read after every edit.
        ASSERT_NE(nullptr, stored<MidiSettingsType>(11));
        EXPECT_EQ(z.stored, stored<MidiSettingsType>(11)->getZone());
    }
    // -2 is a channel list key that the stored channel takes as is, just like 0 below.
    ASSERT_TRUE(chooseInt(midiDialog(eventPanel()).getChannelList(), -2));
    EXPECT_EQ(-2, stored<MidiSettingsType>(11)->getChannel().getChannel());
    ASSERT_TRUE(chooseInt(midiDialog(eventPanel()).getChannelList(), 0));
    EXPECT_EQ(0, stored<MidiSettingsType>(11)->getChannel().getChannel());

    ASSERT_TRUE(chooseInt(midiDialog(eventPanel()).getD1Row().getList(),
                          Backend::MidiInput::TranslationManagement::MidiTranslationValue::D1_RELATIVE));
    // A relative mode also shows the D1 field, and this waits for the echo before typing into it.
    ASSERT_TRUE(afterEcho([&] { return isShown(GetDlgItem(dialog, IDC_TS_D1)); }));
    setText(dialog, IDC_TS_D1, "-12");
    // In D1_RELATIVE mode, "-12" is stored as a relative amount, so the flag is true.
    EXPECT_EQ(Backend::MidiInput::TranslationManagement::MidiTranslationValue(
                  Backend::MidiInput::TranslationManagement::MidiTranslationValue::D1_RELATIVE,
                  RelativeFixedValue(true, -12)),
              stored<MidiSettingsType>(11)->getD1());
    ASSERT_TRUE(chooseInt(midiDialog(eventPanel()).getD1Row().getList(),
                          Backend::MidiInput::TranslationManagement::MidiTranslationValue::USE_D2));
    ASSERT_TRUE(afterEcho([&] { return !isShown(GetDlgItem(dialog, IDC_TS_D1)); }));
    // Switching to USE_D2 hides the field and stores a zero, fixed amount instead of keeping -12.
    EXPECT_EQ(Backend::MidiInput::TranslationManagement::MidiTranslationValue(
                  Backend::MidiInput::TranslationManagement::MidiTranslationValue::USE_D2,
                  RelativeFixedValue(false, 0)),
              stored<MidiSettingsType>(11)->getD1());
}

TEST_F(MidiInputDialogsTest, TheSelectDialogMovesItsValueRowAndCountsItemsFromOne)
{
    using Backend::MidiInput::TranslationManagement::SelectSettingsType;
    auto& select = editor().getSelectDialog();
    const HWND dialog = select.getWindow();
    giveKind(12, "ChangeProgram");
    ASSERT_TRUE(isShown(dialog));
    // The value label's position under ChangeProgram is kept as a reference for the layout of the
    // other select kinds.
    const RECT valueLabel =
        Gui::FunctionSettingsWindow::SettingsDialogFields::itemRect(dialog, IDC_TS_VALUE_LABEL);
    EXPECT_TRUE(isShown(GetDlgItem(dialog, IDC_TS_TYPE)));
    EXPECT_FALSE(isShown(GetDlgItem(dialog, IDC_TS_VALUE_MODE)));

    // ChangeTempo hides the type row and shows the value row, moving the value label left of its
    // ChangeProgram position.
    giveKind(12, "ChangeTempo");
    EXPECT_FALSE(isShown(GetDlgItem(dialog, IDC_TS_TYPE)));
    EXPECT_TRUE(isShown(GetDlgItem(dialog, IDC_TS_VALUE_MODE)));
    EXPECT_LT(Gui::FunctionSettingsWindow::SettingsDialogFields::itemRect(dialog, IDC_TS_VALUE_LABEL).left,
              valueLabel.left);

    giveKind(12, "DataSelectLayer");
    EXPECT_TRUE(isShown(GetDlgItem(dialog, IDC_TS_TYPE)));
    // DataSelectLayer brings the type row back, and the label returns to its earlier place.
    EXPECT_EQ(valueLabel.left,
              Gui::FunctionSettingsWindow::SettingsDialogFields::itemRect(dialog, IDC_TS_VALUE_LABEL).left);
    // A kind without a value row hides the field even if the dialog held one before.
    EXPECT_FALSE(isShown(GetDlgItem(dialog, IDC_TS_VALUE))) << "no value row, whatever the list held";
    ASSERT_TRUE(chooseInt(select.getTypeList(),
                          Backend::MidiInput::TranslationManagement::MidiTranslationValue::SPECIFIC));
    ASSERT_TRUE(isShown(GetDlgItem(dialog, IDC_TS_TYPE_NUMBER)));
    struct Item
    {
        const char* typed;
        int stored;
    };
    // Items count from 1 in the field and from 0 when stored, so "4" stores 3. "0", empty and
    // negative text all store item 0.
    for (const Item& item : {Item{"4", 3}, Item{"1", 0}, Item{"0", 0}, Item{"", 0}, Item{"-5", 0}})
    {
        SCOPED_TRACE(item.typed);
        setText(dialog, IDC_TS_TYPE_NUMBER, item.typed);
        ASSERT_NE(nullptr, stored<SelectSettingsType>(12));
        EXPECT_EQ(Backend::MidiInput::TranslationManagement::MidiTranslationValue(
                      Backend::MidiInput::TranslationManagement::MidiTranslationValue::SPECIFIC,
                      RelativeFixedValue(false, item.stored)),
                  stored<SelectSettingsType>(12)->getType());
    }
    // The relative modes keep the amount as typed.
    ASSERT_TRUE(chooseInt(select.getTypeList(),
                          Backend::MidiInput::TranslationManagement::MidiTranslationValue::D1_RELATIVE));
    // In a relative mode the amount is stored as typed, without the shift by one.
    setText(dialog, IDC_TS_TYPE_NUMBER, "-2");
    EXPECT_EQ(Backend::MidiInput::TranslationManagement::MidiTranslationValue(
                  Backend::MidiInput::TranslationManagement::MidiTranslationValue::D1_RELATIVE,
                  RelativeFixedValue(false, -2)),
              stored<SelectSettingsType>(12)->getType());
    // Selecting another cell and then coming back reloads the field from the stored rule, which
    // gives "-2".
    clickCell(13);
    clickCell(12);
    EXPECT_EQ("-2", Gui::WindowText::getDlgItemTextAsString(dialog, IDC_TS_TYPE_NUMBER));
}

TEST_F(MidiInputDialogsTest, TheOtherDialogsWriteEveryTranslationOfTheBatch)
{
    using namespace Backend::MidiInput::TranslationManagement;
    using Backend::MidiInput::TranslationManagement::ChangeNoteToggleSettingsType;
    using Backend::MidiInput::TranslationManagement::MoveWindowSettingsType;
    using Backend::MidiInput::TranslationManagement::OnOffToggleSettingsType;
    using Backend::MidiInput::TranslationManagement::SelectControlSettingsType;
    giveKind(14, "ShowLayer");
    giveKind(15, "ShowLayer");
    auto& onOff = editor().getOnOffToggleDialog();
    // Controller 15 was the last cell given a kind, so this click changes its on/off setting
    // alone.
    clickButton(GetDlgItem(onOff.getWindow(), 1001));
    clickCell(14);
    withKeysDown({VK_CONTROL}, [&] { clickCell(15); });
    // With both selected, control 1003 is grayed because the two translations differ.
    EXPECT_NE(nullptr, GetPropA(GetDlgItem(onOff.getWindow(), 1003), "GRAYTEXT")) << "ON and TOGGLE differ";
    // One click writes to every translation of the batch, so the mark clears and both store OFF.
    clickButton(GetDlgItem(onOff.getWindow(), 1002));
    EXPECT_EQ(nullptr, GetPropA(GetDlgItem(onOff.getWindow(), 1003), "GRAYTEXT"));
    EXPECT_EQ(OnOffToggle::OFF, stored<OnOffToggleSettingsType>(14)->getType().getMode());
    EXPECT_EQ(OnOffToggle::OFF, stored<OnOffToggleSettingsType>(15)->getType().getMode());

    giveKind(16, "SelectControl");
    auto& selectControl = editor().getSelectControlDialog();
    // The type, row and column lists are stored together as one cell setting.
    ASSERT_TRUE(chooseInt(selectControl.getTypeList(), 5));
    ASSERT_TRUE(chooseInt(selectControl.getRowList(), 2));
    ASSERT_TRUE(chooseInt(selectControl.getColumnList(), 5));
    EXPECT_EQ(Cell(5, 2), stored<SelectControlSettingsType>(16)->getType().getCell()) << "row 3, column 6";
    EXPECT_TRUE(isShown(GetDlgItem(selectControl.getWindow(), IDC_TS_ROW)));
    // Type 4 hides the row list and stores cell (0, 0), dropping the earlier row and column.
    ASSERT_TRUE(chooseInt(selectControl.getTypeList(), 4));
    EXPECT_FALSE(isShown(GetDlgItem(selectControl.getWindow(), IDC_TS_ROW)));
    EXPECT_EQ(Cell(0, 0), stored<SelectControlSettingsType>(16)->getType().getCell());

    giveKind(17, "MoveWindowTranslation");
    auto& move = editor().getMoveWindowDialog();
    // The current-position button copies the main window's position into both coordinates as fixed
    // values.
    clickButton(move.getCurrentButton().getWindow());
    const WindowsLib::Rect position = gui->getMainWindowPosition();
    EXPECT_EQ(Backend::MidiInput::TranslationManagement::MidiTranslationValue(
                  Backend::MidiInput::TranslationManagement::MidiTranslationValue::SPECIFIC,
                  RelativeFixedValue(false, position.left)),
              stored<MoveWindowSettingsType>(17)->getX());
    EXPECT_EQ(Backend::MidiInput::TranslationManagement::MidiTranslationValue(
                  Backend::MidiInput::TranslationManagement::MidiTranslationValue::SPECIFIC,
                  RelativeFixedValue(false, position.top)),
              stored<MoveWindowSettingsType>(17)->getY());
    // A typed "-20" counts as relative, so its flag is true, unlike the fixed values the button
    // writes.
    setText(move.getWindow(), IDC_TS_X, "-20");
    EXPECT_EQ(Backend::MidiInput::TranslationManagement::MidiTranslationValue(
                  Backend::MidiInput::TranslationManagement::MidiTranslationValue::SPECIFIC,
                  RelativeFixedValue(true, -20)),
              stored<MoveWindowSettingsType>(17)->getX());
    // Left of the primary monitor the position is negative, and still fixed.
    SetWindowPos(host->get(), nullptr, -1920, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_EQ(-1920, gui->getMainWindowPosition().left);
    clickButton(move.getCurrentButton().getWindow());
    EXPECT_EQ(Backend::MidiInput::TranslationManagement::MidiTranslationValue(
                  Backend::MidiInput::TranslationManagement::MidiTranslationValue::SPECIFIC,
                  RelativeFixedValue(false, -1920)),
              stored<MoveWindowSettingsType>(17)->getX());
    // The field shows a fixed value with a leading "=", which keeps it apart from a relative
    // "-1920".
    EXPECT_EQ("=-1920", Gui::WindowText::getDlgItemTextAsString(move.getWindow(), IDC_TS_X));

    giveKind(18, "ChangeLayerNoteToggle");
    auto& noteToggle = editor().getChangeNoteToggleDialog();
    clickButton(GetDlgItem(noteToggle.getWindow(), 1064));
    // A click on control 1064 stores mode 2 in the note-toggle value.
    EXPECT_EQ(2, stored<ChangeNoteToggleSettingsType>(18)->getValue().getMode());
}
}  // namespace

namespace
{
TEST_F(MidiInputDialogsTest, SelectingAndEditingKeepsTheGdiObjectsAndEveryTextItUsesExists)
{
    giveKind(20, "MidiControllerChange");
    giveKind(21, "ChangeProgram");
    // One cycle moves through single cells, keys, a key pair, a cell pair and a single cell again,
    // so every panel and dialog is rebuilt several times.
    const auto cycle = [&] {
        clickCell(20);
        clickCell(21);
        clickKey(60);
        withKeysDown({VK_CONTROL}, [&] { clickKey(62); });
        clickCell(20);
        withKeysDown({VK_CONTROL}, [&] { clickCell(21); });
        clickCell(21);
    };
    // Two warm-up cycles run before counting, so objects created once on first use do not count as
    // a leak.
    cycle();
    cycle();
    const int before = Support::countGdiObjects();
    for (int i = 0; i < 20; ++i)
        cycle();
    // Twenty more cycles must leave the GDI object count exactly where it was.
    EXPECT_EQ(before, Support::countGdiObjects());

    const HMENU menu = mainPanel().getFunctionMenu().getMenu();
    const UINT commands[] = {ID_MI_EDIT_PRESETS,  ID_MI_SELECT_ALL_NOTES, ID_MI_SELECT_ALL_NON_NOTES,
                             ID_MI_INVERT_NOTES,  ID_MI_INVERT_NON_NOTES, ID_MI_COPY_SETTINGS,
                             ID_MI_PASTE_SETTINGS};
    ASSERT_EQ(7, GetMenuItemCount(menu));
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(commands[i], GetMenuItemID(menu, i));
    std::vector<int> texts = {IDS_MI_GRID_HELP,          IDS_MI_KEYBOARD_HELP,   IDS_MI_ENABLED_HELP,
                              IDS_MI_PRESETS_HELP,       IDS_MI_FUNCTIONS_HELP,  IDS_MI_INPUT_LIST_HELP,
                              IDS_MI_CHANNEL_LIST_HELP,  IDS_MI_PREVIOUS_HELP,   IDS_MI_NEXT_HELP,
                              IDS_MI_CONDITION_HELP,     IDS_MI_ZONE_FIRST_HELP, IDS_MI_OUT_FIRST_HELP,
                              IDS_MI_CHANNEL_FIRST_HELP, IDS_MI_D1_FIRST_HELP,   IDS_MI_D2_FIRST_HELP};
    // The help ids of every kind and of its dialog control are added. Rows without a dialog have
    // control help 0 and are skipped.
    for (const KindCase& c : KIND_CASES)
    {
        texts.push_back(c.helpId);
        if (c.controlHelpId != 0)
            texts.push_back(c.controlHelpId);
    }
    // The help ids of every dialog field of every kind are added too, skipping the zeros for
    // missing entries.
    for (const auto& kind : Backend::MidiInput::TranslationManagement::TRANSLATION_KINDS)
        for (int id : kind.dialogHelp)
            if (id != 0)
                texts.push_back(id);
    for (int id : texts)
    {
        char text[16] = {};
        // LoadStringA returns the number of characters copied, so a result above 0 means the
        // string exists. Truncation to the 16-character buffer does not matter.
        EXPECT_GT(LoadStringA(Backend::PelUtils::getDllInstance(), static_cast<UINT>(id), text, sizeof text),
                  0)
            << id;
    }
}
}  // namespace

namespace
{
TEST_F(MidiInputDialogsTest, ChoosingTheKindShownPostsNothingAndTheDialogStillEdits)
{
    giveKind(22, "MidiControllerChange");
    // Choosing the kind already shown must post nothing, and must not replace the translation.
    ASSERT_TRUE(chooseKey(eventPanel().getKindList(), "MidiControllerChange"));
    EXPECT_TRUE(takeEchoes().empty());
    setText(midiDialog(eventPanel()).getWindow(), IDC_TS_ZONE, "4");
    ASSERT_NE(nullptr, stored<MidiSettingsType>(22));
    // The dialog still edits the same translation, and "4" is stored as 3.
    EXPECT_EQ(3, stored<MidiSettingsType>(22)->getZone());
    // "Do Nothing" past the end of the list changes nothing either.
    clickButton(settings().getNextButton().getWindow());
    // The second click does nothing, because next is disabled on the entry after the last
    // translation.
    clickButton(settings().getNextButton().getWindow());
    ASSERT_EQ(1, settings().getTranslationIndex());
    // DoNothing on that empty entry is what it already shows, so nothing is posted.
    ASSERT_TRUE(chooseKey(eventPanel().getKindList(), "DoNothing"));
    EXPECT_TRUE(takeEchoes().empty());
    // The condition runs first and fills storedRule. The rule still holds one translation, and 0
    // is used only if it vanished.
    EXPECT_EQ(1u, stored<MidiSettingsType>(22) != nullptr ? storedRule->getTranslationCount() : 0u);
}
}  // namespace
}  // namespace MidiInputScreenTest
