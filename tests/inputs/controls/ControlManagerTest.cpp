/*
 * Tests ControlManager over a ControlCore fake that records the MIDI played and the texts sent to
 * the screen. The tests cover value changes with bank and program partners, the data-selected
 * group moving together, moving the selection over the grid and change and send commands. They
 * also cover following played MIDI, storing the screen's controls, presets saved, loaded and
 * refused, report packing, and reports dropped when the backend queue cannot take them. The
 * fixture moves local app data into a scratch folder, so preset folders and the save's scratch
 * file live there. takePlayed and takeGuiTexts are also called just to drain what earlier steps
 * left.
 */
#include "inputs/controls/ControlManager.h"

#include "ControlTestSupport.h"
#include "base/MessageManager.h"
#include "base/PelUtils.h"
#include "base/RelativeFixedValue.h"
#include "base/ScratchFolder.h"
#include "base/SelectControlType.h"
#include "base/WindowsLibFiles.h"
#include "base/XmlDocument.h"
#include "support/WaitUntil.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace ControlManagerTest
{
using namespace ControlTest;
using Backend::Controls::ControlManager;
using Backend::Controls::ControlMessageManager;
using Texts = std::vector<std::string>;

namespace
{
// Set by the build's xmllint check: where the written preset files stay for that check.
std::string controlCheckFolder()
{
    // A null result from getenv becomes an empty string, so the file-keeping step is skipped
    // outside that check.
    const char* folder = std::getenv("PEL_CONTROL_XML_CHECK_DIR");
    return folder ? folder : "";
}
}  // namespace

class ControlManagerTest : public ::testing::Test
{
  protected:
    void SetUp() override { Backend::PelUtils::setLocalAppDataPath(scratch / "AppData"); }
    void TearDown() override { Backend::PelUtils::setLocalAppDataPath(""); }

    void add(const Control& control) { manager.getControlMap().setControl(control); }
    // find's result is dereferenced unchecked, so callers must name a cell that holds a control.
    Control& at(const Cell& cell) { return *manager.getControlMap().find(cell); }

    ComScope com;
    ScratchFolder scratch;
    ControlCore core;
    // core is declared before manager, so it exists when the manager is built on it and it
    // outlives the manager.
    ControlManager manager{core};
};

TEST_F(ControlManagerTest, BankSelectsAndProgramChangeReachTheOutputInOrderWhicheverMoves)
{
    // Bank select MSB (cc 0), bank select LSB (cc 32) and a program change share output 2 and
    // channel 0, which makes them partners.
    add(makeControl(Cell(0, 0), 1, {cc(0, 2, 0)}));
    add(makeControl(Cell(1, 0), 2, {cc(32, 2, 0)}));
    add(makeControl(Cell(2, 0), 3, {program(2, 0)}));
    // Another routing is no partner.
    add(makeControl(Cell(3, 0), 4, {program(2, 1)}));
    struct Case
    {
        const char* name;
        Cell moved;
        Texts expected;
    };
    // The cases run in turn on the same controls, so each keeps the values the earlier cases set.
    // Moving the MSB to 10 sends it with the LSB still at 2 and the program at 3. Whichever
    // control moves, all three go out in the order MSB, LSB, program.
    const Case cases[] = {
        {"msb", Cell(0, 0), {"cc 0 10 o2 c0 z-1", "cc 32 2 o2 c0 z-1", "pc 3 0 o2 c0 z-1"}},
        {"lsb", Cell(1, 0), {"cc 0 10 o2 c0 z-1", "cc 32 10 o2 c0 z-1", "pc 3 0 o2 c0 z-1"}},
        {"program", Cell(2, 0), {"cc 0 10 o2 c0 z-1", "cc 32 10 o2 c0 z-1", "pc 10 0 o2 c0 z-1"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        manager.setControlValue(at(c.moved), 10, true, true);
        EXPECT_EQ(c.expected, core.takePlayed());
        // Only the moved control's value reaches the screen; its partners are sent but not shown.
        EXPECT_EQ(Texts{"value " + c.moved.toString() + " 10"}, core.takeGuiTexts());
    }
    // A value followed from MIDI sends nothing, partners included.
    manager.setControlValue(at(Cell(1, 0)), 20, false, false);
    EXPECT_TRUE(core.takePlayed().empty());
    EXPECT_TRUE(core.takeGuiTexts().empty());
}

TEST_F(ControlManagerTest, TheDataSelectedGroupKeepsItsSpacingAndWaitsAtItsLimit)
{
    // The values are 10, 40, 60 and 70. The selection holds the first three cells and 9,9, which
    // has no control, while 3,0 stays outside it.
    add(makeControl(Cell(0, 0), 10, {cc(1)}));
    add(makeControl(Cell(1, 0), 40, {cc(2)}));
    add(makeControl(Cell(2, 0), 60, {cc(3)}));
    add(makeControl(Cell(3, 0), 70, {cc(4)}));
    manager.setDataSelection({Cell(0, 0), Cell(1, 0), Cell(2, 0), Cell(9, 9)});

    // Moving 2,0 from 60 to 30 asks the group for -30, but 0,0 can fall only 10, so the group
    // moves -10: 0,0 goes to 0, 1,0 to 30, and 3,0 is untouched. The group stopped where the moved
    // control stood at 50, reported as -50 because it was going down. The moved control is sent
    // first, then the other members in cell order.
    manager.setControlValue(at(Cell(2, 0)), 30, true, true);
    EXPECT_EQ(0, at(Cell(0, 0)).value);
    EXPECT_EQ(30, at(Cell(1, 0)).value);
    EXPECT_EQ(70, at(Cell(3, 0)).value);
    EXPECT_EQ(-50, manager.getGroupRemainder());
    EXPECT_EQ((Texts{"cc 3 30 o-1 cd z-1", "cc 1 0 o-1 cd z-1", "cc 2 30 o-1 cd z-1"}), core.takePlayed());
    EXPECT_EQ((Texts{"value 2,0 30", "value 0,0 0", "value 1,0 30"}), core.takeGuiTexts());

    // 45 is still below 50, so the group keeps waiting.
    manager.setControlValue(at(Cell(2, 0)), 45, true, true);
    EXPECT_EQ(0, at(Cell(0, 0)).value);
    EXPECT_EQ(30, at(Cell(1, 0)).value);

    // 55 is 5 past 50, so every other member moves +5 and the group is free again.
    manager.setControlValue(at(Cell(2, 0)), 55, true, true);
    EXPECT_EQ(5, at(Cell(0, 0)).value);
    EXPECT_EQ(35, at(Cell(1, 0)).value);
    EXPECT_EQ(0, manager.getGroupRemainder());

    // At the top: the highest other member stops at 127.
    manager.setControlValue(at(Cell(2, 0)), 150, true, true);
    EXPECT_EQ(127, at(Cell(2, 0)).value);
    EXPECT_EQ(127, at(Cell(1, 0)).value);
    EXPECT_EQ(97, at(Cell(0, 0)).value);

    // A new selection forgets where the group stopped.
    manager.setDataSelection({});
    EXPECT_EQ(0, manager.getGroupRemainder());
    // With the selection gone, moving 2,0 leaves 1,0 at 127.
    manager.setControlValue(at(Cell(2, 0)), 0, true, true);
    EXPECT_EQ(127, at(Cell(1, 0)).value);
}

TEST_F(ControlManagerTest, EachMemberOfTheGroupMovesInItsOwnRange)
{
    // A mod wheel, a pitch-bend fader at its centre and a controller near its top.
    add(makeControl(Cell(0, 0), 64, {cc(1)}));
    // The bend needs max 16383 to hold 14-bit values; 8192 is its centre.
    Control bend = makeControl(Cell(1, 0), 8192, {pitchBend()}, ControlType::HFADER);
    bend.max = 16383;
    add(bend);
    add(makeControl(Cell(2, 0), 120, {cc(2)}));
    manager.setDataSelection({Cell(0, 0), Cell(1, 0), Cell(2, 0)});

    struct Case
    {
        const char* name;
        Cell moved;
        int value;
        int bend;
        int controller2;
        int modWheel;
        int remainder;
    };
    // The cases run in turn. Going from 65 to 80 asks +15, but controller 2 at 121 can rise only
    // 6, so the group moves +6 and waits at 71. At 75 it still waits; at 70 the control is back
    // below 71 and the group moves -1. Moving the bend from 8198 to 8100 asks -98, but the mod
    // wheel at 70 can fall only 70. The group moves -70, leaving mod wheel 0 and controller 2 at
    // 56, and waits at 8128, negative because it went down.
    const Case cases[] = {
        {"one step moves every member one step", Cell(0, 0), 65, 8193, 121, 65, 0},
        {"the 7-bit member stops the group at 127", Cell(0, 0), 80, 8199, 127, 80, 71},
        {"held until the moved control comes back", Cell(0, 0), 75, 8199, 127, 75, 71},
        {"then it moves on", Cell(0, 0), 70, 8198, 126, 70, 0},
        {"the 14-bit member moved: the others as far as their own range lets them", Cell(1, 0), 8100, 8100,
         56, 0, -8128},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        manager.setControlValue(at(c.moved), c.value, true, true);
        EXPECT_EQ(c.bend, at(Cell(1, 0)).value);
        EXPECT_EQ(c.controller2, at(Cell(2, 0)).value);
        EXPECT_EQ(c.modWheel, at(Cell(0, 0)).value);
        EXPECT_EQ(c.remainder, manager.getGroupRemainder());
    }
    core.takeGuiTexts();
    // The bend is sent as its own 14-bit value: 8100 is 36 and 63.
    const Texts played = core.takePlayed();
    ASSERT_FALSE(played.empty());
    // The bend is the third message from the end, sent before the two other members. It goes out
    // low 7 bits first: 63 * 128 + 36 = 8100.
    EXPECT_EQ("pb 36 63 o-1 cd z-1", played[played.size() - 3]);
}

TEST_F(ControlManagerTest, SelectingMovesOverTheGridAndAlwaysEnds)
{
    struct Case
    {
        const char* name;
        std::vector<Cell> controls;
        std::vector<Cell> selected;
        SelectControlType which;
        std::vector<Cell> expected;
    };
    using S = SelectControlType;
    // Cells are column,row. Without a selection, DOWN takes the topmost control of column 0 and
    // RIGHT the first control in reading order, while UP and LEFT select nothing. A move past an
    // edge or past the last control keeps the selection, ONE_CELL on an empty cell clears it, and
    // with several cells selected only the first moves.
    const Case cases[] = {
        {"down without selection: column 0 from the top",
         {Cell(0, 5), Cell(0, 2), Cell(3, 0)},
         {},
         S(S::DOWN),
         {Cell(0, 2)}},
        {"right without selection: reading order", {Cell(4, 1), Cell(3, 0)}, {}, S(S::RIGHT), {Cell(3, 0)}},
        {"up without selection", {Cell(0, 0), Cell(3, 3)}, {}, S(S::UP), {}},
        {"left without selection", {Cell(0, 0), Cell(3, 3)}, {}, S(S::LEFT), {}},
        {"right wraps into the next row",
         {Cell(15, 3), Cell(2, 4), Cell(0, 9)},
         {Cell(15, 3)},
         S(S::RIGHT),
         {Cell(2, 4)}},
        {"left wraps into the row above", {Cell(0, 4), Cell(14, 3)}, {Cell(0, 4)}, S(S::LEFT), {Cell(14, 3)}},
        {"up from the top row stays", {Cell(2, 0), Cell(2, 5)}, {Cell(2, 0)}, S(S::UP), {Cell(2, 0)}},
        {"down past the last stays", {Cell(2, 0), Cell(3, 5)}, {Cell(2, 0)}, S(S::DOWN), {Cell(2, 0)}},
        {"right past the last stays",
         {Cell(15, 15), Cell(3, 5)},
         {Cell(15, 15)},
         S(S::RIGHT),
         {Cell(15, 15)}},
        {"a cell", {Cell(2, 0), Cell(7, 7)}, {Cell(2, 0)}, S(S::ONE_CELL, Cell(7, 7)), {Cell(7, 7)}},
        {"an empty cell clears", {Cell(2, 0)}, {Cell(2, 0)}, S(S::ONE_CELL, Cell(7, 7)), {}},
        {"selected stays", {Cell(2, 0), Cell(3, 0)}, {Cell(3, 0)}, S(S::SELECTED), {Cell(3, 0)}},
        {"all with nothing selected", {Cell(2, 0)}, {}, S(S::ALL), {}},
        {"selected with nothing selected", {Cell(2, 0)}, {}, S(S::SELECTED), {}},
        {"only the first selected moves",
         {Cell(1, 1), Cell(2, 1), Cell(5, 5)},
         {Cell(1, 1), Cell(5, 5)},
         S(S::RIGHT),
         {Cell(2, 1), Cell(5, 5)}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty map and sets its own selection.
        manager.getControlMap().getControls().clear();
        for (const Cell& cell : c.controls)
        {
            add(makeControl(cell, 0, {cc(1)}));
        }
        manager.setDataSelection(c.selected);
        manager.selectControl(c.which);
        std::vector<Cell> selected;
        for (const Control* control : manager.getControlMap().inReadingOrder())
        {
            if (control->dataSelected)
            {
                selected.push_back(control->cell);
            }
        }
        std::vector<std::string> expected;
        std::vector<std::string> actual;
        for (const Cell& cell : c.expected)
            expected.push_back(cell.toString());
        for (const Cell& cell : selected)
            actual.push_back(cell.toString());
        // Both lists are sorted, so only which cells end up selected is compared.
        std::sort(expected.begin(), expected.end());
        std::sort(actual.begin(), actual.end());
        EXPECT_EQ(expected, actual);
        // Drains the screen texts so they do not pile up across cases.
        core.takeGuiTexts();
    }
}

TEST_F(ControlManagerTest, SelectingTellsTheScreenWhichCellLostAndWhichGainedTheSelection)
{
    add(makeControl(Cell(1, 1), 0, {cc(1)}));
    add(makeControl(Cell(2, 1), 0, {cc(1)}));
    manager.setDataSelection({Cell(1, 1)});
    manager.selectControl(SelectControlType(SelectControlType::RIGHT));
    // The cell that lost the selection is reported before the one that gained it.
    EXPECT_EQ((Texts{"select 1,1 0", "select 2,1 1"}), core.takeGuiTexts());
    manager.selectControl(SelectControlType(SelectControlType::SELECTED));
    // Selecting the already selected control again changes nothing and tells the screen nothing.
    EXPECT_TRUE(core.takeGuiTexts().empty());
}

TEST_F(ControlManagerTest, ChangeAndSendAddressTheSelectedControlACellOrAll)
{
    add(makeControl(Cell(0, 0), 120, {cc(7)}));
    add(makeControl(Cell(1, 0), 3, {cc(8)}, ControlType::LABEL));
    add(makeControl(Cell(2, 0), 4, {cc(9)}));
    // With nothing selected, SELECTED addresses no control, so nothing is sent.
    manager.changeControl(SelectControlType(SelectControlType::SELECTED), RelativeFixedValue(true, 5));
    EXPECT_TRUE(core.takePlayed().empty());

    manager.setDataSelection({Cell(0, 0)});
    // RelativeFixedValue(true, 5) adds 5, taking 120 to 125. UP from 0,0 stays on it because it
    // sits in the top row, and adding 10 stops at 127.
    manager.changeControl(SelectControlType(SelectControlType::SELECTED), RelativeFixedValue(true, 5));
    EXPECT_EQ(125, at(Cell(0, 0)).value);
    manager.changeControl(SelectControlType(SelectControlType::UP), RelativeFixedValue(true, 10));
    EXPECT_EQ(127, at(Cell(0, 0)).value);
    EXPECT_EQ((Texts{"cc 7 125 o-1 cd z-1", "cc 7 127 o-1 cd z-1"}), core.takePlayed());
    EXPECT_EQ((Texts{"value 0,0 125", "value 0,0 127"}), core.takeGuiTexts());
    // A false first argument sets the value outright, putting 2,0 at 50; a cell without a control
    // changes nothing.
    manager.changeControl(SelectControlType(SelectControlType::ONE_CELL, Cell(2, 0)),
                          RelativeFixedValue(false, 50));
    EXPECT_EQ(50, at(Cell(2, 0)).value);
    manager.changeControl(SelectControlType(SelectControlType::ONE_CELL, Cell(9, 9)),
                          RelativeFixedValue(false, 50));
    core.takePlayed();

    // The label at 1,0 sends nothing. DOWN keeps the selection on 0,0 because nothing lies below
    // it, and ALL sends every control except the label, in cell order.
    manager.sendControlData(SelectControlType(SelectControlType::ONE_CELL, Cell(1, 0)));
    EXPECT_TRUE(core.takePlayed().empty());
    manager.sendControlData(SelectControlType(SelectControlType::DOWN));
    EXPECT_EQ(Texts{"cc 7 127 o-1 cd z-1"}, core.takePlayed());
    manager.sendControlData(SelectControlType(SelectControlType::ALL));
    EXPECT_EQ((Texts{"cc 7 127 o-1 cd z-1", "cc 9 50 o-1 cd z-1"}), core.takePlayed());
}

TEST_F(ControlManagerTest, ControlsThatSendAPlayedMessageFollowItWithoutSendingAgain)
{
    // The bend control gets max 16383 further down, before its played bend arrives; data bytes 0
    // and 64 give 64 * 128 = 8192.
    add(makeControl(Cell(0, 0), 0, {pitchBend(1, 2, 3)}));
    add(makeControl(Cell(1, 0), 0, {cc(7, -1, -1)}));
    add(makeControl(Cell(2, 0), 0, {cc(7, -1, -1)}));
    add(makeControl(Cell(3, 0), 0, {cc(7, -1, 0)}));
    add(makeControl(Cell(4, 0), 0, {cc(8, -1, -1)}));
    add(makeControl(Cell(5, 0), 0, {}));
    // Builds a played message from a control function: its MIDI event with both data bytes set,
    // plus its output, channel and zone and the cell it came from.
    auto played = [](ControlFunction function, int d1, int d2, const Cell& from) {
        MidiMessage message = function.midiEvent;
        message.setD1(static_cast<char>(d1));
        message.setD2(static_cast<char>(d2));
        return PelMidiMessage(message, function.output, function.channel, function.zone, from);
    };

    at(Cell(0, 0)).max = 16383;
    manager.updateFromMidi(played(pitchBend(1, 2, 3), 0, 64, Cell()));
    EXPECT_EQ(8192, at(Cell(0, 0)).value);
    core.takeGuiTexts();

    // From the control in 1,0: the other default-channel controller-7 control follows, nothing else.
    manager.updateFromMidi(played(cc(7), 7, 99, Cell(1, 0)));
    EXPECT_EQ(0, at(Cell(1, 0)).value);
    EXPECT_EQ(99, at(Cell(2, 0)).value);
    // 3,0 differs only in its channel 0 and 4,0 only in controller 8, so neither follows; the
    // producer 1,0 keeps its own value.
    EXPECT_EQ(0, at(Cell(3, 0)).value);
    EXPECT_EQ(0, at(Cell(4, 0)).value);
    EXPECT_EQ(Texts{"value 2,0 99"}, core.takeGuiTexts());
    EXPECT_TRUE(core.takePlayed().empty());

    // A selected producer moved its group already.
    manager.setDataSelection({Cell(1, 0), Cell(2, 0)});
    manager.updateFromMidi(played(cc(7), 7, 50, Cell(1, 0)));
    // 2,0 keeps 99, because the producer's group move already covered it.
    EXPECT_EQ(99, at(Cell(2, 0)).value);
    // From no control (a key, a translation) every match follows.
    manager.setDataSelection({});
    manager.updateFromMidi(played(cc(7), 7, 50, Cell()));
    EXPECT_EQ(50, at(Cell(1, 0)).value);
    EXPECT_EQ(50, at(Cell(2, 0)).value);
    EXPECT_TRUE(core.takePlayed().empty());
}

TEST_F(ControlManagerTest, TheScreensControlsAreStoredOrRemovedAndEchoedWithoutSending)
{
    add(makeControl(Cell(0, 0), 1, {cc(1)}));
    Control removed = makeControl(Cell(0, 0), 0, {}, ControlType::NONE);
    Control added = makeControl(Cell(5, 5), 7, {cc(2)});
    // A control of type NONE removes the cell it names. The other control is stored and shown to
    // the screen but not sent.
    manager.setControls({removed, added}, true, false);
    EXPECT_EQ(nullptr, manager.getControlMap().find(Cell(0, 0)));
    EXPECT_EQ(7, at(Cell(5, 5)).value);
    EXPECT_EQ(Texts{"update 2"}, core.takeGuiTexts());
    EXPECT_TRUE(core.takePlayed().empty());
}

TEST_F(ControlManagerTest, PresetsSaveTheirSelectionAndMergingLoadsSendEveryAutoSendControl)
{
    // The folder is created and refreshed first, so the preset list includes what is saved.
    WindowsLib::createFolders(manager.getPresetFolder().getFolderPath());
    manager.getPresetFolder().refresh();
    Control kept = makeControl(Cell(0, 0), 11, {cc(1)});
    kept.autoSend = true;
    add(kept);
    Control saved = makeControl(Cell(1, 0), 22, {cc(2)});
    saved.autoSend = true;
    add(saved);
    add(makeControl(Cell(2, 0), 33, {cc(3)}));
    // 9,9 has no control and adds nothing, so Two holds two controls and merges. All is saved with
    // no cells, holds all three controls and does not merge.
    manager.savePreset("Two", {Cell(1, 0), Cell(2, 0), Cell(9, 9)});
    manager.savePreset("All", {});
    EXPECT_GE(manager.getPresetFolder().getList().find("Two"), 0);
    EXPECT_GE(manager.getPresetFolder().getList().find("All"), 0);
    const std::string folder = controlCheckFolder();
    // Outside the build's check nothing is copied. Inside it, each file is kept next to an .expect
    // file that holds an XPath count and the number it must give.
    if (!folder.empty())
    {
        const auto keep = [&](const char* name, const std::string& expect) {
            const std::string file = folder + "\\controls-" + name + ".xml";
            ScratchFolder::writeFile(file,
                                     ScratchFolder::readFile(manager.getPresetFolder().getPresetPath(name)));
            ScratchFolder::writeFile(file + ".expect", expect);
        };
        keep("Two", "count(/Controls[@merge='true']/Control)\n2\n");
        keep("All", "count(/Controls[@merge='false']/Control/Function)\n3\n");
    }
    core.takeGuiTexts();

    // The map is cut back to kept alone before the merge.
    manager.getControlMap().getControls().clear();
    manager.getControlMap().setControl(kept);
    core.takePlayed();
    manager.loadPreset("Two");
    EXPECT_EQ(3u, manager.getControlMap().getControls().size());
    // The merge brings back 1,0 and 2,0 and sends every autoSend control, kept included even
    // though it is not in the preset. 2,0 is not autoSend, so it is not sent.
    EXPECT_EQ((Texts{"cc 1 11 o-1 cd z-1", "cc 2 22 o-1 cd z-1"}), core.takePlayed());
    EXPECT_EQ(Texts{"map 3"}, core.takeGuiTexts());

    // Missing, broken, foreign, huge or badly named presets change nothing; the display says why.
    std::ofstream(manager.getPresetFolder().getPresetPath("Broken")) << "<Controls merge=\"false\"><Control";
    std::ofstream(manager.getPresetFolder().getPresetPath("Layers")) << "<Layers merge=\"false\"/>";
    std::ofstream(manager.getPresetFolder().getPresetPath("Binary"), std::ios::binary)
        << std::string("\x89PNG\r\n\x1A\n\0\0", 10);
    ASSERT_TRUE(ScratchFolder::writeFileOfSize(manager.getPresetFolder().getPresetPath("Huge"), "<Controls>",
                                               20ull * 1024 * 1024));
    struct Case
    {
        const char* name;
        const char* reason;
    };
    // A name that leads out of the folder and an empty name both count as missing. A root other
    // than Controls, a binary file and a file over 16 MB are refused as well.
    const Case refused[] = {
        {"Missing", "there is no such preset file"},
        {"Broken", "the file is not well-formed XML"},
        {"..\\All", "there is no such preset file"},
        {"", "there is no such preset file"},
        {"Layers", "the file holds no \"Controls\" section"},
        {"Binary", "the file is not well-formed XML"},
        {"Huge", "the file is larger than 16 MB"},
    };
    for (const Case& c : refused)
    {
        SCOPED_TRACE(c.name);
        // Each case must add exactly one display line naming the preset and the reason, and leave
        // the map, the screen and the output alone.
        core.log.clear();
        manager.loadPreset(c.name);
        EXPECT_EQ(3u, manager.getControlMap().getControls().size());
        EXPECT_TRUE(core.takeGuiTexts().empty());
        EXPECT_TRUE(core.takePlayed().empty());
        EXPECT_EQ(std::vector<std::string>{"appendDisplayText(\"Control preset \"" + std::string(c.name) +
                                           "\" not loaded: " + c.reason + ".\r\n\")"},
                  core.log.getCalls());
    }

    // All does not merge, so loading it replaces the map with its three controls. clear then
    // empties the map, and the screen hears of both changes.
    manager.loadPreset("All");
    EXPECT_EQ(3u, manager.getControlMap().getControls().size());
    manager.clear();
    EXPECT_TRUE(manager.getControlMap().getControls().empty());
    core.takePlayed();
    EXPECT_EQ((Texts{"map 3", "map 0"}), core.takeGuiTexts());
}

TEST_F(ControlManagerTest, APresetWritesMergeAndOnlyItsCellsAndSkipsCellsOffTheGridWhenRead)
{
    WindowsLib::createFolders(manager.getPresetFolder().getFolderPath());
    manager.getPresetFolder().refresh();
    add(makeControl(Cell(1, 0), 22, {cc(2)}));
    add(makeControl(Cell(2, 0), 33, {cc(3)}));
    // A preset of one cell marks itself as merge and holds only that cell.
    manager.savePreset("One", {Cell(2, 0)});
    std::ifstream in(manager.getPresetFolder().getPresetPath("One"));
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(std::string::npos, text.str().find("<Controls merge=\"true\">"));
    EXPECT_EQ(std::string::npos, text.str().find("cell=\"1,0\""));
    EXPECT_NE(std::string::npos, text.str().find("cell=\"2,0\""));

    const XmlDocument document("<Controls><Control cell=\"16,0\"/><Control cell=\"3,-1\"/>"
                               "<Control cell=\"15,15\" type=\"knob\"/></Controls>",
                               false);
    // Reading skips 16,0 and 3,-1 as off the grid, so only 15,15 is stored.
    manager.readXml(document.getRootElement());
    ASSERT_EQ(1u, manager.getControlMap().getControls().size());
    EXPECT_NE(nullptr, manager.getControlMap().find(Cell(15, 15)));
}

TEST(ControlMessageManagerTest, APlayedMessageAndItsCellTravelInTheParameters)
{
    struct Case
    {
        const char* name;
        PelMidiMessage message;
    };
    const MidiMessage bend(MidiMessage::PITCH_BEND, 3, 64, 5);
    // PelMidiMessage takes output, channel and zone in that order, and -1 gives the default
    // routing.
    const Case cases[] = {
        {"no cell, default routing", PelMidiMessage(bend, -1, -1, -1, Cell())},
        {"first cell", PelMidiMessage(bend, 0, 0, 0, Cell(0, 0))},
        {"last cell", PelMidiMessage(bend, 19, 15, 9, Cell(15, 15))},
        {"mixed", PelMidiMessage(bend, 3, 7, 2, Cell(9, 4))},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const int64_t packed = ControlMessageManager::packReport(c.message);
        // The packed value must fit in its low 32 bits, with nothing set above them.
        EXPECT_EQ(packed & 0xFFFFFFFFll, packed);
        // Unpacking needs the message's own wparam alongside the packed value.
        const PelMidiMessage back = ControlMessageManager::unpackReport(c.message.getWparam(), packed);
        EXPECT_EQ(c.message.getFromControl(), back.getFromControl());
        EXPECT_EQ(c.message.getOutput(), back.getOutput());
        EXPECT_EQ(c.message.getZone(), back.getZone());
        EXPECT_EQ(c.message.isDefaultChannel(), back.isDefaultChannel());
        EXPECT_EQ(c.message.getChannel(), back.getChannel());
        EXPECT_EQ(c.message.getD1(), back.getD1());
        EXPECT_EQ(c.message.getD2(), back.getD2());
        EXPECT_TRUE(back.isPitchBend());
    }
}

namespace
{
// Holds the backend thread in its first message until released, so that posts pile up behind it.
class BlockingManager final : public MessageManager
{
  public:
    // A message id in the WM_APP range that only this manager wants.
    static const UINT MSG_BLOCK = WM_APP + 5000;

    // The release event is manual-reset and starts unsignalled, so a single SetEvent frees the
    // held message for good.
    explicit BlockingManager(MessageManagerMaster& owner)
        : MessageManager(owner)
        , release(CreateEventA(nullptr, TRUE, FALSE, nullptr))
    {
    }
    // The manager owns the event handle, which is why copying is deleted.
    ~BlockingManager() { CloseHandle(release); }
    BlockingManager(const BlockingManager&) = delete;
    BlockingManager& operator=(const BlockingManager&) = delete;

    bool wantMessage(UINT message) override { return message == MSG_BLOCK; }
    // Blocks the backend thread until release is set.
    void handleMessage(const MSG&) override { WaitForSingleObject(release, INFINITE); }

    HANDLE release;
};
}  // namespace

TEST_F(ControlManagerTest, ReportsFromTheClockThreadNeverWaitForTheBackendQueue)
{
    const PelMidiMessage played(MidiMessage(MidiMessage::CONTROLLER_CHANGE, 7, 99, 0), 0, 0, -1, Cell());
    MessageManagerMaster& backend = core.getMessageManagerMaster();
    // On a thread of its own, so that a post that waits cannot hang the test.
    const auto reportReturns = [&] {
        std::atomic<bool> done{false};
        // The post runs on a thread that stands in for the clock thread. done and the other locals
        // are captured by reference, so the thread is joined before the lambda returns.
        std::thread clock([&] {
            manager.getMessageManager().postUpdateFromMidi(played);
            done = true;
        });
        const bool returned = TestSupport::waitUntil([&] { return done.load(); }, 2000);
        if (!returned)
            backend.stop();  // releases a post waiting for a thread that never started
        clock.join();
        return returned;
    };

    // The backend thread has not started (or has stopped and not yet been replaced).
    EXPECT_TRUE(reportReturns());
    // With no backend thread, the post is dropped and counted.
    EXPECT_EQ(1u, backend.getDroppedCount());

    // The queue is full: the thread is busy and its limit of waiting posts is reached.
    BlockingManager blocker(backend);
    backend.addMessageManager(&blocker);
    backend.start();
    // MSG_BLOCK holds the thread, and TRY_POST_LIMIT further posts then fill the waiting limit.
    ASSERT_TRUE(backend.postMessage(BlockingManager::MSG_BLOCK, 0, 0));
    for (long i = 0; i < WorkerThread::TRY_POST_LIMIT; ++i)
        ASSERT_TRUE(backend.postMessage(ControlMessageManager::MSG_FIRST, 0, 0));
    EXPECT_TRUE(reportReturns());
    // The report is dropped instead of waiting, and this is the second drop counted.
    EXPECT_EQ(2u, backend.getDroppedCount());
    // The event is set before stop, since otherwise the backend thread stays held in handleMessage
    // forever.
    SetEvent(blocker.release);
    backend.stop();
}

TEST_F(ControlManagerTest, ASaveCreatesAMissingFolderAndAFailedOneLeavesTheOldFileWhole)
{
    add(makeControl(Cell(1, 0), 22, {cc(2)}));
    // The preset folder does not exist yet, and the first save makes it.
    ASSERT_FALSE(ScratchFolder::isFolder(manager.getPresetFolder().getFolderPath()));
    manager.savePreset("One", {});
    const std::string path = manager.getPresetFolder().getPresetPath("One");
    const std::string saved = ScratchFolder::readFile(path);
    EXPECT_NE(std::string::npos, saved.find("cell=\"1,0\""));
    EXPECT_GE(manager.getPresetFolder().getList().find("One"), 0);

    // The file is written into a scratch file first; here that one cannot be made, as when a disk fills.
    WindowsLib::createFolders(Backend::PelUtils::getPelAppDataDir() + "\\_tmppreset.tmp");
    add(makeControl(Cell(2, 0), 33, {cc(3)}));
    // Both saves fail: One keeps its old text without 2,0, and New is neither written nor listed.
    manager.savePreset("One", {});
    manager.savePreset("New", {});
    EXPECT_EQ(saved, ScratchFolder::readFile(path));
    EXPECT_FALSE(ScratchFolder::isFile(manager.getPresetFolder().getPresetPath("New")));
    EXPECT_LT(manager.getPresetFolder().getList().find("New"), 0);
}
}  // namespace ControlManagerTest
