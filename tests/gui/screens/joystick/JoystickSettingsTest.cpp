// The joystick screen's settings on a running core: the axis dialog's fields over one and several axes, the
// entry arrows, the button function panels over mixed selections, and which refreshes keep the shown entry.

#include "JoystickScreenFixture.h"
#include "gui/toolkit/WindowProperties.h"
#include "support/GdiObjectCount.h"

#include <memory>
#include <vector>

namespace JoystickSettingsTest
{
namespace
{
// Adds helpers over the joystick screen fixture: building a selection of two assigned axes,
// reading the grey mark of a field, fetching a stored axis function from the backend, and reading
// the entry number the settings panel shows.
class JoystickSettingsTest : public JoystickScreenFixture
{
  protected:
    // Axes X and Y each with one controller, X on controller 1 and Y on 2; X selected, Y added with Control.
    void makeTwoAxes()
    {
        // Y is assigned first and X last, so the right click on X leaves X alone selected. The
        // Control right click on Y then adds it, which gives the two-element selection the final
        // assert checks. Each afterEcho waits until the picture shows the axis as assigned before
        // the next click.
        rightClickAxis(1);
        ASSERT_TRUE(choose(axisDialog().getEventList(), controllerIndex(2)));
        ASSERT_TRUE(afterEcho([&] { return !picture().getAxis(1).unassigned; }));
        rightClickAxis(0);
        ASSERT_TRUE(choose(axisDialog().getEventList(), controllerIndex(1)));
        ASSERT_TRUE(afterEcho([&] { return !picture().getAxis(0).unassigned; }));
        withKeysDown({VK_CONTROL}, [&] { rightClickAxis(1); });
        ASSERT_EQ(2u, screen().getSelection().size());
    }
    // The tests read the "GRAYTEXT" property to tell whether a field shows a value that differs
    // across the selected elements.
    bool grey(HWND window) { return Gui::WindowProperties::hasFlag(window, "GRAYTEXT"); }
    const Backend::Joystick::AxisFunction& stored(int joystick, int axis, size_t entry = 0)
    {
        // Looks up the backend's function entry at the given index for this joystick and axis. A
        // missing axis or entry fails the expectation but still returns a usable reference, so
        // callers can read its fields without crashing.
        const AxisConfiguration* configuration = backendAxis(joystick, axis);
        EXPECT_TRUE(configuration != nullptr && configuration->functions.size() > entry);
        // A single static default instance outlives every call, so the reference handed back for a
        // missing entry stays valid.
        static const Backend::Joystick::AxisFunction none;
        return configuration != nullptr && configuration->functions.size() > entry
                   ? configuration->functions[entry]
                   : none;
    }
    void clickSettingsButton(Gui::Button& button) { clickButton(button.getWindow()); }
    int entryShown()
    {
        // The entry number is shown counting from 1: an axis without entries and the first entry
        // both show 1.
        return Gui::WindowText::getDlgItemTextAsInt(joystickSettings().getWindow(), IDC_JOY_ENTRY_NUMBER);
    }
};

TEST_F(JoystickSettingsTest, SeveralAxesShowTheirDifferencesAndTakeEveryEdit)
{
    makeTwoAxes();
    typeInto(axisField(IDC_JOY_MAX), "");
    // Make the maxima differ: X alone gets 90.
    rightClickAxis(0);
    typeInto(axisField(IDC_JOY_MAX), "90");
    withKeysDown({VK_CONTROL}, [&] { rightClickAxis(1); });
    // X now has 90 and Y keeps its own maximum, so the field shows "?" and is grey. The event also
    // differs, controller 1 against controller 2, while the equal minimum shows its shared 0 in
    // normal text.
    EXPECT_EQ("?", axisText(IDC_JOY_MAX));
    EXPECT_TRUE(grey(axisField(IDC_JOY_MAX)));
    EXPECT_TRUE(grey(axisField(IDC_JOY_EVENT)));
    EXPECT_FALSE(grey(axisField(IDC_JOY_MIN)));
    EXPECT_EQ("0", axisText(IDC_JOY_MIN));

    // Typing into a field that differs writes the value into every selected axis and clears its
    // grey mark.
    typeInto(axisField(IDC_JOY_MAX), "100");
    EXPECT_FALSE(grey(axisField(IDC_JOY_MAX)));
    EXPECT_EQ(100, stored(0, 0).max);
    EXPECT_EQ(100, stored(0, 1).max);

    struct Case
    {
        const char* name;
        const char* typed;
        int zone;
    };
    // Each case pairs the typed zone with the stored one. The shown number is one above the stored
    // index, so "1" stores 0 and "127" stores 126. Anything above 127, such as 300, is held at
    // 126. Blank, 0 and text that is not a number all store -1.
    const Case zones[] = {{"blank: no zone", "", -1}, {"1: the first zone", "1", 0},
                          {"127", "127", 126},        {"300 is kept to the last zone", "300", 126},
                          {"0: no zone", "0", -1},    {"not a number", "x", -1}};
    for (const Case& c : zones)
    {
        SCOPED_TRACE(c.name);
        typeInto(axisField(IDC_JOY_ZONE), c.typed);
        EXPECT_EQ(c.zone, stored(0, 0).zone);
        EXPECT_EQ(c.zone, stored(0, 1).zone);
    }
    typeInto(axisField(IDC_JOY_OFFSET), "-20");
    // The negative offset is stored as typed, with no clamping to zero.
    EXPECT_EQ(-20, stored(0, 1).offset);
    // Out list position 1 stores output 0, so the stored output is one below the list position.
    ASSERT_TRUE(choose(axisDialog().getOutList(), 1));
    EXPECT_EQ(0, stored(0, 0).output);
    EXPECT_EQ(0, stored(0, 1).output);
    // The event differs no more once one is chosen for both.
    ASSERT_TRUE(choose(axisDialog().getEventList(), controllerIndex(5)));
    // The event field loses its grey mark only once the screen has the core's echo, so the check
    // polls for it instead of testing at once.
    ASSERT_TRUE(afterEcho([&] { return !grey(axisField(IDC_JOY_EVENT)); }));
    EXPECT_EQ(5, stored(0, 0).midiEvent.getD1());
    EXPECT_EQ(5, stored(0, 1).midiEvent.getD1());
}

TEST_F(JoystickSettingsTest, ThePitchBendRangeFollowsOnlyAnUntouchedRange)
{
    rightClickAxis(0);
    ASSERT_TRUE(choose(axisDialog().getEventList(), controllerIndex(1)));
    ASSERT_TRUE(afterEcho([&] { return !picture().getAxis(0).unassigned; }));
    typeInto(axisField(IDC_JOY_MAX), "100");
    // A maximum set by hand (100) survives the switch to pitch bend, both in the field and in the
    // backend.
    ASSERT_TRUE(choose(axisDialog().getEventList(), PITCH_BEND_INDEX));
    EXPECT_EQ("100", axisText(IDC_JOY_MAX));
    EXPECT_EQ(100, stored(0, 0).max);
    EXPECT_TRUE(stored(0, 0).midiEvent.isPitchBend());
    // 127 is the top of the controller range, so the range counts as untouched again. The later
    // switch through controller 3 to pitch bend then widens it to pitch bend's 16383.
    typeInto(axisField(IDC_JOY_MAX), "127");
    ASSERT_TRUE(choose(axisDialog().getEventList(), controllerIndex(3)));
    ASSERT_TRUE(choose(axisDialog().getEventList(), PITCH_BEND_INDEX));
    EXPECT_EQ("16383", axisText(IDC_JOY_MAX));
    EXPECT_EQ(16383, stored(0, 0).max);

    // "None" on the only selected axis leaves nothing to set but the event.
    ASSERT_TRUE(choose(axisDialog().getEventList(), 0));
    // Every setting field except the event list is disabled. The streamed id names the field that
    // failed.
    for (const int id :
         {IDC_JOY_OUT, IDC_JOY_ZONE, IDC_JOY_CHANNEL, IDC_JOY_MIN, IDC_JOY_MAX, IDC_JOY_OFFSET})
        EXPECT_FALSE(IsWindowEnabled(axisField(id))) << id;
    EXPECT_TRUE(IsWindowEnabled(axisField(IDC_JOY_EVENT)));
}

TEST_F(JoystickSettingsTest, TheArrowsStepThroughEntriesAndAnEventAfterTheLastAppendsOne)
{
    rightClickAxis(2);
    Gui::Button& previous = joystickSettings().getPreviousButton();
    Gui::Button& next = joystickSettings().getNextButton();
    // Snapshot of the two arrow buttons: whether each is enabled, whether each carries the
    // "SELECTED" property, and the entry number shown.
    struct Arrows
    {
        bool previousEnabled;
        bool nextEnabled;
        bool previousMarked;
        bool nextMarked;
        int shown;
    };
    const auto arrows = [&] {
        return Arrows{IsWindowEnabled(previous.getWindow()) != FALSE,
                      IsWindowEnabled(next.getWindow()) != FALSE,
                      Gui::WindowProperties::hasFlag(previous.getWindow(), "SELECTED"),
                      Gui::WindowProperties::hasFlag(next.getWindow(), "SELECTED"), entryShown()};
    };
    const auto expect = [&](const char* name, Arrows want) {
        SCOPED_TRACE(name);
        const Arrows got = arrows();
        EXPECT_EQ(want.previousEnabled, got.previousEnabled);
        EXPECT_EQ(want.nextEnabled, got.nextEnabled);
        EXPECT_EQ(want.previousMarked, got.previousMarked);
        EXPECT_EQ(want.nextMarked, got.nextMarked);
        EXPECT_EQ(want.shown, got.shown);
    };
    expect("an axis without entries", {false, false, false, false, 1});
    ASSERT_TRUE(choose(axisDialog().getEventList(), controllerIndex(1)));
    ASSERT_TRUE(afterEcho([&] { return !picture().getAxis(2).unassigned; }));
    // With one entry, ">" is enabled but not marked: it leads past the last entry to a blank one,
    // not to a stored entry.
    expect("one entry", {false, true, false, false, 1});
    clickSettingsButton(next);
    // The blank entry past the last shows number 2, event "None" and the default maximum 127. "<"
    // is enabled and marked because a stored entry lies before it.
    expect("after the last entry", {true, false, true, false, 2});
    EXPECT_EQ("None", Gui::WindowText::getWindowTextAsString(axisDialog().getEventList().getWindow()));
    EXPECT_EQ("127", axisText(IDC_JOY_MAX));
    ASSERT_TRUE(choose(axisDialog().getEventList(), controllerIndex(9)));
    // The screen's own copy of the axis must hold two functions before the backend's second entry
    // is read.
    ASSERT_TRUE(afterEcho([&] {
        const auto* axis = screen().getAxes().find(Backend::Joystick::JoyAxisElementId{0, 2});
        return axis != nullptr && axis->functions.size() == 2;
    }));
    const Backend::Joystick::AxisFunction& added = stored(0, 2, 1);
    EXPECT_EQ(9, added.midiEvent.getD1());
    // A function appended from the blank entry takes -1 for output, channel and zone, and 127 for
    // its maximum.
    EXPECT_EQ(-1, added.output);
    EXPECT_EQ(-1, added.channel);
    EXPECT_EQ(-1, added.zone);
    EXPECT_EQ(127, added.max);
    // The pattern across these states: an arrow is marked only when a stored entry lies in its
    // direction, and an enabled but unmarked ">" leads to the blank entry.
    expect("the second of two", {true, true, true, false, 2});
    clickSettingsButton(previous);
    expect("the first of two", {false, true, false, true, 1});
    // Only the first 14 characters are compared, which is exactly the length of "1 - Modulation".
    EXPECT_EQ("1 - Modulation",
              Gui::WindowText::getWindowTextAsString(axisDialog().getEventList().getWindow()).substr(0, 14));

    // A whole map from the backend keeps the entry shown; a preset's refresh goes back to the first.
    clickSettingsButton(next);
    ASSERT_EQ(2, entryShown());
    // The map is a copy of the screen's own axes. release() hands the pointer to the posted
    // message, so the unique_ptr no longer frees it.
    auto map = std::make_unique<Backend::Joystick::AxisConfigurationMap>(screen().getAxes());
    PostMessageA(gui->getWindowHandle(),
                 Gui::Joystick::JoystickGuiMessageManager::MSG_SET_AXIS_CONFIGURATION_MAP, 0,
                 reinterpret_cast<LPARAM>(map.release()));
    TestSupport::pumpMessages();
    EXPECT_EQ(2, entryShown());
    PostMessageA(gui->getWindowHandle(), Gui::Joystick::JoystickGuiMessageManager::MSG_REFRESH, 0, 0);
    // The refresh is posted, so the check pumps until the shown entry drops back to 1.
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return entryShown() == 1; }));
    clickSettingsButton(next);
    // The program-change handler is called directly, so its reset to the first entry can be
    // checked without pumping.
    gui->handleProgramChanged(gui->getCurrentProgram());
    EXPECT_EQ(1, entryShown());
}

TEST_F(JoystickSettingsTest, ButtonsOfMixedKindsAreMarkedAndTakeOneKindTogether)
{
    // Button 2 gets a MIDI function and button 4 a non-MIDI one. Together they make the mixed
    // selection used further down.
    rightClickButton(2);
    ASSERT_TRUE(chooseKey(downPanel().getFunctionList(), "MidiNoteOn"));
    ASSERT_TRUE(afterEcho([&] { return !picture().getButton(2).unassigned; }));
    rightClickButton(4);
    ASSERT_TRUE(chooseKey(downPanel().getFunctionList(), "ShowHelp"));
    ASSERT_TRUE(afterEcho([&] { return !picture().getButton(4).unassigned; }));
    // A button whose first entry has no function: ">" has nowhere to go.
    rightClickButton(6);
    EXPECT_FALSE(IsWindowEnabled(joystickSettings().getNextButton().getWindow()));
    EXPECT_EQ("NoFunction", downPanel().getFunctionList().getSelectedKey());
    EXPECT_EQ(IDS_JOY_NO_FUNCTION_HELP,
              Gui::WindowProperties::getInt(downPanel().getFunctionList().getWindow(), "HELP"));
    // A button without a function shows an unchecked repeat box in the down panel only. The up
    // panel's box is hidden.
    EXPECT_FALSE(downPanel().getRepeatButton().isChecked());
    EXPECT_FALSE(IsWindowVisible(upPanel().getRepeatButton().getWindow()));
    EXPECT_TRUE(IsWindowVisible(downPanel().getRepeatButton().getWindow()));

    rightClickButton(2);
    withKeysDown({VK_CONTROL}, [&] { rightClickButton(4); });
    // Only the down functions differ in kind, so only the down panel's list is grey.
    EXPECT_TRUE(grey(downPanel().getFunctionList().getWindow()));
    EXPECT_FALSE(grey(upPanel().getFunctionList().getWindow()));
    // Mixed kinds: no settings dialog, the window has no height.
    RECT settings = {};
    GetWindowRect(downPanel().getSettingsWindow().getWindow(), &settings);
    EXPECT_EQ(0, settings.bottom - settings.top);

    // The first button's kind for both: only the second one's function is replaced.
    const Backend::FunctionManagement::Function* kept =
        screen().getButtons().find(Backend::Joystick::JoyButtonElementId{0, 2})->getEntries()[0].down.get();
    ASSERT_TRUE(chooseKey(downPanel().getFunctionList(), "MidiNoteOn"));
    ASSERT_TRUE(afterEcho([&] {
        return screen()
                   .getButtons()
                   .find(Backend::Joystick::JoyButtonElementId{0, 4})
                   ->getDownFunctionName(0) == "MidiNoteOn";
    }));
    EXPECT_EQ(
        kept,
        screen().getButtons().find(Backend::Joystick::JoyButtonElementId{0, 2})->getEntries()[0].down.get());
    EXPECT_FALSE(grey(downPanel().getFunctionList().getWindow()));
    GetWindowRect(downPanel().getSettingsWindow().getWindow(), &settings);
    EXPECT_GT(settings.bottom - settings.top, 0);
    // The down panel holds its settings window, and the up panel moved below it.
    RECT down = {};
    GetWindowRect(downPanel().getWindow(), &down);
    RECT up = {};
    GetWindowRect(upPanel().getWindow(), &up);
    // The rectangles nest as a chain: the settings window lies within the down panel, the up panel
    // starts below the down panel, the button window reaches past the up panel, and the settings
    // panel reaches past the button window.
    EXPECT_GE(down.bottom, settings.bottom);
    EXPECT_GE(up.top, down.bottom);
    RECT buttonWindow = {};
    GetWindowRect(joystickSettings().getButtonWindow().getWindow(), &buttonWindow);
    EXPECT_GE(buttonWindow.bottom, up.bottom);
    RECT settingsPanel = {};
    GetWindowRect(joystickSettings().getWindow(), &settingsPanel);
    EXPECT_GE(settingsPanel.bottom, buttonWindow.bottom);

    // REPEAT: different flags are grey; switching it sets all of them.
    rightClickButton(4);
    // Repeat is switched on for button 4 alone so the two buttons' flags differ. The barrier lets
    // the core take it before the selection is rebuilt.
    clickButton(downPanel().getRepeatButton().getWindow());
    barrier();
    rightClickButton(2);
    withKeysDown({VK_CONTROL}, [&] { rightClickButton(4); });
    EXPECT_TRUE(grey(downPanel().getRepeatButton().getWindow()));
    clickButton(downPanel().getRepeatButton().getWindow());
    EXPECT_FALSE(grey(downPanel().getRepeatButton().getWindow()));
    // One click on the grey repeat box sets the flag on every selected button, not just toggles
    // each one.
    EXPECT_TRUE(backendButton(0, 2)->getEntries()[0].keepSending);
    EXPECT_TRUE(backendButton(0, 4)->getEntries()[0].keepSending);

    // "None" takes the function away and keeps the entries.
    ASSERT_TRUE(chooseKey(downPanel().getFunctionList(), "NoFunction"));
    ASSERT_TRUE(
        afterEcho([&] { return picture().getButton(2).unassigned && picture().getButton(4).unassigned; }));
    // Choosing "NoFunction" keeps the button's single entry; only its function name changes.
    EXPECT_EQ(1u, backendButton(0, 2)->getEntries().size());
    EXPECT_EQ("NoFunction", backendButton(0, 4)->getDownFunctionName(0));
}
TEST_F(JoystickSettingsTest, APortChangeRefillsTheOutListsAndRefreshesLeaveNoGdiObjectBehind)
{
    rightClickButton(0);
    ASSERT_TRUE(chooseKey(downPanel().getFunctionList(), "MidiNoteOn"));
    ASSERT_TRUE(afterEcho([&] { return !picture().getButton(0).unassigned; }));
    rightClickAxis(0);
    ASSERT_TRUE(choose(axisDialog().getEventList(), controllerIndex(1)));
    ASSERT_TRUE(afterEcho([&] { return !picture().getAxis(0).unassigned; }));
    // Out list position 1 stores output 0, as in the axis dialog test above.
    ASSERT_TRUE(choose(axisDialog().getOutList(), 1));

    // Three ports with indexes 0 to 2, named "Port 0" to "Port 2", all enabled and existing.
    std::vector<Backend::MidiEngine::MidiOutputPort> ports(3);
    for (size_t index = 0; index < ports.size(); ++index)
    {
        ports[index].index = static_cast<int>(index);
        ports[index].name = "Port " + std::to_string(index);
        ports[index].enabled = true;
        ports[index].exists = true;
    }
    gui->handleMidiOutputPortsChanged(ports);
    // One leading item plus the three ports gives four items, so "Port 2" sits at position 3.
    ASSERT_EQ(4u, axisDialog().getOutList().getItems().size());
    EXPECT_EQ("Port 2", axisDialog().getOutList().getItems()[3].text);
    // The choice made before stays.
    EXPECT_EQ(0, axisDialog().getOutList().getSelectedInt());
    rightClickButton(0);
    // The out list in the button's function settings is refilled by the same port change as the
    // axis dialog's list.
    Gui::ComboBox* out = settingsList(downPanel(), IDC_FS_OUT);
    ASSERT_NE(nullptr, out);
    EXPECT_EQ(4u, out->getItems().size());

    // One full refresh with axis 0 selected and one with button 0 selected, passing false and true
    // respectively.
    const auto refreshBoth = [&] {
        rightClickAxis(0);
        screen().refreshAll(false);
        rightClickButton(0);
        screen().refreshAll(true);
    };
    // One round runs before the count, so objects made on first use are already part of the
    // baseline.
    refreshBoth();
    const int before = Support::countGdiObjects();
    ASSERT_GT(before, 0);
    for (int i = 0; i < 50; ++i)
        refreshBoth();
    // Fifty further rounds must leave the process's GDI object count where it was.
    EXPECT_EQ(before, Support::countGdiObjects());
}
}  // namespace
}  // namespace JoystickSettingsTest
