/*
 * Drives the controls screen through the fixture's real window: clicks on grid cells and main
 * buttons, picks in the settings panel's lists, typed text and mouse messages sent straight to
 * widget windows. It then checks the screen's configuration, the backend's control map and the
 * MIDI the fake player gets when the clock is played. An edit reaches the GUI's own map only after
 * the backend echoes it, so each check of that map waits in afterEcho, and backend reads go
 * through backendControl, which barriers first. The click helpers take (row, column) while Cell
 * takes (column, row), so rightClick(0, 3) selects Cell(3, 0).
 */
#include "ControlsScreenFixture.h"
#include "base/PresetFolder.h"
#include "gui/toolkit/GuiMessages.h"
#include "gui/toolkit/WindowText.h"
#include "inputs/controls/ControlMessageManager.h"

#include <cstdlib>

namespace ControlsScreenTest
{
namespace
{
using Backend::Controls::ControlType;
using Backend::MidiEngine::MidiMessage;

// Adds nothing to the fixture; it only gives these tests their suite name.
class ControlsScreenTest : public ControlsScreenFixture
{
};

TEST_F(ControlsScreenTest, AKnobMadeInTheSettingsPanelSendsItsControllerWhenDraggedWheeledAndLetGo)
{
    // The screen starts with no rows, as the count of 1 after one click shows, so a row is added
    // before any cell can be clicked.
    clickMainButton(IDC_CONTROLS_ADD_ROW);
    ASSERT_EQ(1, grid().getRowCount());
    rightClick(0, 0);
    // The right click edit-selects the cell and shows the settings panel, whose type list starts
    // on None for an empty cell.
    ASSERT_TRUE(settings().getWindow() != nullptr && IsWindowVisible(settings().getWindow()));
    EXPECT_EQ("None", settings().getTypeList().getItems()[0].text);
    EXPECT_EQ(0, settings().getTypeList().getSelectedInt());

    // Index 4 of the type list is a knob, as the backend's type check below confirms.
    ASSERT_TRUE(choose(settings().getTypeList(), 4));
    // Nothing joins the screen's map before the backend answers.
    ASSERT_TRUE(afterEcho([&] { return grid().findWidget(Cell(0, 0)) != nullptr; }));
    // backendControl barriers first, so the map is read while the backend thread waits; the
    // pointer is fetched again after later edits rather than kept.
    const Control* stored = backendControl(0, 0);
    ASSERT_NE(nullptr, stored);
    EXPECT_EQ(ControlType::KNOB, stored->type.getType());

    // The event list puts controller n at index 6 + n, so this picks controller 7; channel index 3
    // is stored as channel 2, one less, as makeKnob's check also expects.
    ASSERT_TRUE(choose(settings().getEventList(), 6 + 7));
    ASSERT_TRUE(choose(settings().getChannelList(), 3));
    // The zone field is one-based, so 2 is stored as zone 1; the release is typed with spaces
    // around it and is still stored as 64.
    type(IDC_CONTROL_ZONE, "2");
    type(IDC_CONTROL_RELEASE, " 64 ");
    ASSERT_TRUE(afterEcho([&] {
        const Control* shown = screen().getConfiguration().find(Cell(0, 0));
        return shown != nullptr && shown->release == 64 && !shown->functions.empty() &&
               shown->functions[0].zone == 1;
    }));
    stored = backendControl(0, 0);
    ASSERT_EQ(1u, stored->functions.size());
    EXPECT_EQ(MidiMessage::CONTROLLER_CHANGE, stored->functions[0].midiEvent.getMessageType());
    EXPECT_EQ(7, stored->functions[0].midiEvent.getD1());
    EXPECT_EQ(2, stored->functions[0].channel);
    EXPECT_EQ(1, stored->functions[0].zone);
    EXPECT_EQ(64, stored->release);
    // With an event chosen the next-function button is enabled; the knob without an event at the
    // end of the settings test has it disabled.
    EXPECT_TRUE(IsWindowEnabled(screen().getSettingsPanel().getNextButton().getWindow()));

    const HWND knob = grid().findWidget(Cell(0, 0))->getWindow();
    // A press and a 10-pixel move up take the knob to 10; the message goes out only once a clock
    // slice is played, and 0xB2 is a controller change on zero-based channel 2.
    SendMessageA(knob, WM_LBUTTONDOWN, MK_LBUTTON, point(11, 11));
    SendMessageA(knob, WM_MOUSEMOVE, MK_LBUTTON, point(11, 1));
    std::vector<FakeMidiPlayer::Played> played = playUntil(1);
    ASSERT_EQ(1u, played.size());
    EXPECT_EQ(0xB2u, played[0].message.getStatusWithChannel());
    EXPECT_EQ(7, played[0].message.getD1());
    EXPECT_EQ(10, played[0].message.getD2());

    // Letting go releases the capture and sends the release value, 64, not the dragged value.
    SendMessageA(knob, WM_LBUTTONUP, 0, point(11, 1));
    EXPECT_EQ(nullptr, GetCapture());
    played = playUntil(1);
    ASSERT_EQ(1u, played.size());
    EXPECT_EQ(64, played[0].message.getD2());

    // A delta of 120 in the high word is one notch, one step from the released 64 to 65, and the
    // backend keeps that value.
    SendMessageA(knob, Gui::PelGui::MSG_MOUSE_WHEEL, MAKEWPARAM(0, 120), 0);
    played = playUntil(1);
    ASSERT_EQ(1u, played.size());
    EXPECT_EQ(65, played[0].message.getD2());
    EXPECT_EQ(65, backendControl(0, 0)->value);
}

TEST_F(ControlsScreenTest, AVerticalFaderThatDoesNotFitIsRefusedUntilRowsAreAdded)
{
    clickMainButton(IDC_CONTROLS_ADD_ROW);
    rightClick(0, 3);
    // With one row the panel's validate reply refuses the two-row vertical fader at index 2, so
    // choose returns false and the list stays on None.
    EXPECT_FALSE(choose(settings().getTypeList(), 2)) << "two rows in the only row";
    EXPECT_EQ(0, settings().getTypeList().getSelectedInt());

    clickMainButton(IDC_CONTROLS_ADD_ROW);
    // After a second row the same pick is accepted and the fader spans both rows.
    ASSERT_TRUE(choose(settings().getTypeList(), 2));
    ASSERT_TRUE(afterEcho([&] { return grid().findWidget(Cell(3, 0)) != nullptr; }));
    // The size list reports 2, the current span; picking its item at index 2 asks for three rows,
    // which two rows cannot hold until a third is added.
    EXPECT_EQ(2, settings().getSizeList().getSelectedInt());
    EXPECT_EQ(2, grid().findWidget(Cell(3, 0))->getRowSpan());

    EXPECT_FALSE(choose(settings().getSizeList(), 2)) << "three rows in two";
    clickMainButton(IDC_CONTROLS_ADD_ROW);
    ASSERT_TRUE(choose(settings().getSizeList(), 2));
    ASSERT_TRUE(afterEcho([&] { return grid().findWidget(Cell(3, 0))->getRowSpan() == 3; }));
    // Row 2 of column 3 is covered by the fader but is not its origin, and the backend stores the
    // fader's size as 3.
    EXPECT_TRUE(grid().isOccupied(Cell(3, 2)));
    EXPECT_FALSE(grid().isOrigin(Cell(3, 2)));
    EXPECT_EQ(3, backendControl(3, 0)->size);
    EXPECT_EQ(ControlType::VFADER, backendControl(3, 0)->type.getType());

    // "-" is refused while the fader covers the last row.
    clickMainButton(IDC_CONTROLS_REMOVE_ROW);
    EXPECT_EQ(3, grid().getRowCount());
}

TEST_F(ControlsScreenTest, ALeftPressEndsAFadersLockAndMovesNothingAndADataSelectedFaderShowsTheCellsMark)
{
    // Two rows hold a two-row vertical fader at column 3, given controller 7 so that it has an
    // event.
    clickMainButton(IDC_CONTROLS_ADD_ROW);
    clickMainButton(IDC_CONTROLS_ADD_ROW);
    rightClick(0, 3);
    ASSERT_TRUE(choose(settings().getTypeList(), 2));
    ASSERT_TRUE(afterEcho([&] { return grid().findWidget(Cell(3, 0)) != nullptr; }));
    ASSERT_TRUE(choose(settings().getEventList(), 6 + 7));
    const HWND fader = grid().findWidget(Cell(3, 0))->getWindow();
    const int before = backendControl(3, 0)->value;

    // Locked by the middle button, then a left press high in the track, far from the thumb.
    SendMessageA(fader, WM_MBUTTONDOWN, MK_MBUTTON, point(10, 30));
    // The middle press takes the capture for the lock.
    ASSERT_EQ(fader, GetCapture());
    // The left press goes to the capturing fader and ends the lock; the last flag the fixture's
    // sender recorded is then a right-button release.
    SendMessageA(fader, WM_LBUTTONDOWN, MK_LBUTTON, point(10, 15));
    SendMessageA(fader, WM_LBUTTONUP, 0, point(10, 15));
    TestSupport::pumpMessages();
    EXPECT_NE(fader, GetCapture());
    EXPECT_EQ(static_cast<DWORD>(MOUSEEVENTF_RIGHTUP), synthesized.back());
    // Neither the widget nor the backend changed value, though the press was far from the thumb.
    EXPECT_EQ(before, grid().findWidget(Cell(3, 0))->getValue());
    EXPECT_EQ(before, backendControl(3, 0)->value);

    // Data-selected: the fader's area takes the selected-cell colour, as the cell around it does.
    leftClick(0, 3);
    ASSERT_TRUE(grid().isSelected(Cell(3, 0), Grid::DATA));
    const COLORREF mark = gui->getGdiManager().getSelectedCellBrush().getColor();
    EXPECT_EQ(mark, GuiTest::pixel(fader, 1, 1, mark));
    // A second left click on the name strip clears the data selection, and the fader's area
    // returns to the background colour.
    leftClick(0, 3);
    ASSERT_FALSE(grid().isSelected(Cell(3, 0), Grid::DATA));
    const COLORREF background = gui->getGdiManager().getBackroundBrush().getColor();
    EXPECT_EQ(background, GuiTest::pixel(fader, 1, 1, background));
}

TEST_F(ControlsScreenTest, DataSelectedKnobsMoveTogetherAndSendSendsEveryControl)
{
    // Two knobs on controllers 7 and 10, both on channel index 1.
    makeKnob(0, 0, 7, 1);
    makeKnob(0, 1, 10, 1);
    // A left click on the name strip data-selects the first knob; the select-all command adds the
    // second, and the backend's flags are awaited before dragging.
    leftClick(0, 0);
    EXPECT_TRUE(grid().isSelected(Cell(0, 0), Grid::DATA));
    screen().getMainPanel().handleMenuCommand(ID_CONTROLS_SELECT_ALL_DATA);
    EXPECT_TRUE(grid().isSelected(Cell(1, 0), Grid::DATA));
    ASSERT_TRUE(
        afterEcho([&] { return backendControl(1, 0)->dataSelected && backendControl(0, 0)->dataSelected; }));

    const HWND knob = grid().findWidget(Cell(0, 0))->getWindow();
    // Middle press, a 5-pixel move up with no button flags, then a second middle press that ends
    // the lock and releases the capture.
    SendMessageA(knob, WM_MBUTTONDOWN, MK_MBUTTON, point(11, 11));
    SendMessageA(knob, WM_MOUSEMOVE, 0, point(11, 6));
    SendMessageA(knob, WM_MBUTTONDOWN, MK_MBUTTON, point(11, 6));
    EXPECT_EQ(nullptr, GetCapture());
    // The lock's synthesized left button went down and came up again.
    ASSERT_GE(synthesized.size(), 2u);
    EXPECT_EQ(static_cast<DWORD>(MOUSEEVENTF_LEFTUP), synthesized.back());

    // Both data-selected knobs went from 0 to 5, so two messages are played; the second knob's
    // widget shows 5 only after the backend echoes.
    const std::vector<FakeMidiPlayer::Played> played = playUntil(2);
    ASSERT_EQ(2u, played.size());
    EXPECT_EQ(5, played[0].message.getD2());
    EXPECT_EQ(5, played[1].message.getD2());
    ASSERT_TRUE(afterEcho([&] { return grid().findWidget(Cell(1, 0))->getValue() == 5; }));

    // Send replays every control, one message per knob here.
    clickMainButton(IDC_CONTROLS_SEND);
    EXPECT_EQ(2u, playUntil(2).size());
}

TEST_F(ControlsScreenTest, SettingsShowMixedValuesAndEditEverySelectedControl)
{
    // Each name is typed while makeKnob's right click keeps that knob the only edit-selected one.
    makeKnob(0, 0, 7, 1);
    type(IDC_CONTROL_NAME, "A");
    makeKnob(0, 1, 10, 1);
    type(IDC_CONTROL_NAME, "B");
    // A plain right click and then a Ctrl right click leave both knobs edit-selected.
    rightClick(0, 0);
    withKeysDown({VK_CONTROL}, [&] { rightClick(0, 1); });
    ASSERT_TRUE(afterEcho([&] { return screen().getConfiguration().find(Cell(1, 0))->name == "B"; }));
    // With names A and B differing, the name field shows ? and carries the GRAYTEXT property.
    settings().refresh();
    EXPECT_EQ("?", Gui::WindowText::getDlgItemTextAsString(settings().getWindow(), IDC_CONTROL_NAME));
    EXPECT_NE(nullptr, GetPropA(settingsItem(IDC_CONTROL_NAME), "GRAYTEXT"));

    // Typing replaces the mixed value and drops the property; the name, event and zone edits go to
    // both selected knobs.
    type(IDC_CONTROL_NAME, "C");
    EXPECT_EQ(nullptr, GetPropA(settingsItem(IDC_CONTROL_NAME), "GRAYTEXT"));
    // Event index 3 is pitch bend, which gives both knobs the range 0 to 16383.
    ASSERT_TRUE(choose(settings().getEventList(), 3));
    // Zone 300 counts as 127 and, one-based as before, is stored as 126.
    type(IDC_CONTROL_ZONE, "300");
    ASSERT_TRUE(afterEcho([&] {
        const Control* second = screen().getConfiguration().find(Cell(1, 0));
        return second->name == "C" && second->functions[0].zone == 126;
    }));
    for (const int column : {0, 1})
    {
        const Control* stored = backendControl(column, 0);
        EXPECT_EQ("C", stored->name);
        EXPECT_TRUE(stored->functions[0].midiEvent.isPitchBend());
        EXPECT_EQ(0, stored->min);
        EXPECT_EQ(16383, stored->max);
        EXPECT_EQ(126, stored->functions[0].zone) << "a zone past 127 counts as 127";
    }
    EXPECT_TRUE(IsWindowEnabled(settingsItem(IDC_CONTROL_OUT)));

    // Both knobs sit in row 0 and are renamed 1, the row counted from one.
    screen().getMainPanel().handleMenuCommand(ID_CONTROLS_ROW_TO_NAME);
    ASSERT_TRUE(
        afterEcho([&] { return backendControl(1, 0)->name == "1" && backendControl(0, 0)->name == "1"; }));

    // One knob without an event: no output, channel, zone or next function.
    rightClick(0, 3);
    ASSERT_TRUE(choose(settings().getTypeList(), 4));
    ASSERT_TRUE(afterEcho([&] { return grid().findWidget(Cell(3, 0)) != nullptr; }));
    EXPECT_FALSE(IsWindowEnabled(settingsItem(IDC_CONTROL_OUT)));
    EXPECT_FALSE(IsWindowEnabled(settingsItem(IDC_CONTROL_ZONE)));
    EXPECT_FALSE(IsWindowEnabled(settings().getNextButton().getWindow()));
    EXPECT_TRUE(IsWindowEnabled(settingsItem(IDC_CONTROL_RELEASE)));
    EXPECT_FALSE(IsWindowEnabled(settingsItem(IDC_CONTROL_SIZE)));
}

TEST_F(ControlsScreenTest, TheOutputListNamesEachPortWithItsTroubles)
{
    // Port 0 exists but is not enabled; port 1 is enabled but does not exist and failed to open.
    std::vector<Backend::MidiEngine::MidiOutputPort> ports(2);
    ports[0].name = "Off";
    ports[0].exists = true;
    ports[1].name = "Gone";
    ports[1].enabled = true;
    ports[1].openFailed = 1;
    gui->handleMidiOutputPortsChanged(ports);
    const std::vector<Gui::ComboBox::Item>& items = settings().getOutList().getItems();
    // Default comes first, so two ports give three items, each trouble appended in parentheses.
    ASSERT_EQ(3u, items.size());
    EXPECT_EQ("Default", items[0].text);
    EXPECT_EQ("Off (Not Enabled)", items[1].text);
    EXPECT_EQ("Gone (Not Found) (Couldn't Open)", items[2].text);
}

// Set by the build's xmllint check: where the saved preset is left for it.
std::string controlsScreenCheckFolder()
{
    const char* folder = std::getenv("PEL_CONTROLS_SCREEN_XML_CHECK_DIR");
    // Empty when the variable is unset, which skips the copy for the xmllint check.
    return folder ? folder : "";
}

TEST_F(ControlsScreenTest, ASelectedOnlyPresetHoldsTheEditSelectedCellsAndItsLoadRebuildsTheGrid)
{
    // Three knobs in row 0 at columns 0, 2 and 4; only the first two end up edit-selected.
    makeKnob(0, 0, 7, 1);
    makeKnob(0, 2, 11, 1);
    makeKnob(0, 4, 12, 1);
    rightClick(0, 0);
    withKeysDown({VK_CONTROL}, [&] { rightClick(0, 2); });
    ASSERT_TRUE(grid().isSelected(Cell(0, 0), Grid::EDIT));
    ASSERT_TRUE(grid().isSelected(Cell(2, 0), Grid::EDIT));
    // With more than one cell selected the cell field shows dashes.
    EXPECT_EQ("-----", Gui::WindowText::getDlgItemTextAsString(settings().getWindow(), IDC_CONTROL_CELL));
    // The true flag saves only the edit-selected cells as a merge preset, as the merge flag and
    // the expected XML counts check.
    screen().savePreset("Two Knobs", true);
    barrier();
    // Listed once the backend answers that it wrote the file.
    const std::vector<PresetInfo>& presets = screen().getPresetList();
    // presets refers to the screen's own list, so it changes while pumping, once the backend
    // replies that the file was written.
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return presets.size() == 1u; }));
    EXPECT_TRUE(presets[0].merge);
    const std::string file = dataFolder() + "\\Control Presets\\Two Knobs.pst";
    ASSERT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(file.c_str()));
    if (!controlsScreenCheckFolder().empty())
    {
        CopyFileA(file.c_str(), (controlsScreenCheckFolder() + "\\selected-preset.xml").c_str(), FALSE);
        // The expectation asks for one control at each selected cell, two controls in all and a
        // merge attribute of true.
        ScratchFolder::writeFile(
            controlsScreenCheckFolder() + "\\selected-preset.xml.expect",
            "concat(count(//Control[@cell='0,0']), ' ', count(//Control[@cell='2,0']), ' ', "
            "count(//Control), ' ', /*/@merge)\n1 1 2 true");
    }

    // The unsaved third knob is data-selected so the load can be seen to clear that too.
    leftClick(0, 4);
    ASSERT_TRUE(grid().isSelected(Cell(4, 0), Grid::DATA));
    // The load is posted to the backend directly, not through the GUI.
    pel->getControlMessageManager().getMaster().postLParamPayload(
        Backend::Controls::ControlMessageManager::MSG_LOAD_PRESET,
        std::make_unique<std::string>("Two Knobs"));
    // Loading clears both edit and data selections and hides the settings panel.
    ASSERT_TRUE(afterEcho([&] { return !grid().isSelected(Cell(0, 0), Grid::EDIT); }));
    EXPECT_FALSE(grid().isSelected(Cell(2, 0), Grid::EDIT));
    EXPECT_FALSE(grid().isSelected(Cell(4, 0), Grid::DATA));
    EXPECT_FALSE(IsWindowVisible(settings().getWindow()));
    // A merge keeps the knob it does not name.
    for (const int column : {0, 2, 4})
        EXPECT_NE(nullptr, grid().findWidget(Cell(column, 0))) << column;

    // The cell's key goes in wParam and the value 99 in lParam; the GUI window updates both the
    // widget and the screen's configuration.
    PostMessageA(gui->getWindowHandle(), Gui::Controls::ControlGuiMessageManager::MSG_SET_CONTROL_VALUE,
                 static_cast<WPARAM>(static_cast<uint32_t>(Cell(2, 0).getKey())), 99);
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return grid().findWidget(Cell(2, 0))->getValue() == 99; }));
    EXPECT_EQ(99, screen().getConfiguration().find(Cell(2, 0))->value);
}
}  // namespace
}  // namespace ControlsScreenTest
