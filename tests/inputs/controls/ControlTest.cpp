/*
 * Checks Control and ControlMap from the outside: how a value is clamped and turned into MIDI
 * messages, which control kinds play, how controls and maps are written and read as XML, and how
 * version 2 lines become controls. Controls are built with makeControl and the cc, program and
 * pitchBend helpers, played through a recording ControlCore, and compared as the short texts that
 * takePlayed makes. Tests that parse XML keep a ComScope alive first, since the XML reader needs
 * COM on the test thread.
 */
#include "inputs/controls/Control.h"

#include "ControlTestSupport.h"
#include "base/XmlDocument.h"
#include "base/XmlElement.h"
#include "inputs/controls/ControlMap.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace ControlTest
{
using namespace ControlTest;
using Backend::Controls::ControlMap;

namespace
{
// A fresh core per call means the result holds only what this one setValue played; with the last
// argument true the control's functions are sent, while the clamping test shows that false plays
// nothing.
std::vector<std::string> playedBy(Control& control, int value)
{
    ControlCore core;
    control.setValue(core, value, true);
    return core.takePlayed();
}
}  // namespace

TEST(ControlTest, SetValueClampsIntoTheRangeEitherWayRound)
{
    struct Case
    {
        const char* name;
        int min, max, value, expected;
    };
    // With min above max the smaller end is still the floor: for min 100 and max 20, a value of 10
    // becomes 20 and 150 becomes 100.
    const Case cases[] = {
        {"above", 0, 127, 200, 127},
        {"below", 0, 127, -5, 0},
        {"inside", 0, 127, 64, 64},
        {"reversed below", 100, 20, 10, 20},
        {"reversed above", 100, 20, 150, 100},
        {"reversed inside", 100, 20, 50, 50},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Control control = makeControl(Cell(0, 0), 0, {cc(7)});
        control.min = c.min;
        control.max = c.max;
        ControlCore core;
        control.setValue(core, c.value, false);
        EXPECT_EQ(c.expected, control.value);
        // The stored value changes even though nothing is played when sending is off.
        EXPECT_TRUE(core.takePlayed().empty());
    }
}

TEST(ControlTest, EachFunctionSendsTheValueInItsOwnPlace)
{
    struct Case
    {
        const char* name;
        ControlFunction function;
        int min, max, value;
        std::string expected;
    };
    // Pitch bend splits the value into two 7-bit bytes, low first: 8192 is 64 × 128 + 0, so it
    // prints as pb 0 64. A controller keeps its number in the first byte and puts the value in the
    // second; a program change puts the value in the first. An unset channel prints as cd.
    const Case cases[] = {
        {"pitch bend centre", pitchBend(1, 2), 0, 16383, 8192, "pb 0 64 o1 c2 z-1"},
        {"controller", cc(7, 0, 3, 4), 0, 127, 100, "cc 7 100 o0 c3 z4"},
        {"program", program(), 0, 127, 5, "pc 5 0 o-1 cd z-1"},
        // Ranges may go beyond what a data byte holds; nothing above 127 (16383) is built.
        {"controller beyond a data byte", cc(10), 0, 1000, 300, "cc 10 127 o-1 cd z-1"},
        {"pitch bend beyond 14 bits", pitchBend(), 0, 30000, 20000, "pb 127 127 o-1 cd z-1"},
        {"program below zero", program(), -50, 127, -10, "pc 0 0 o-1 cd z-1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Control control = makeControl(Cell(3, 4), 0, {c.function});
        control.min = c.min;
        control.max = c.max;
        EXPECT_EQ(std::vector<std::string>{c.expected}, playedBy(control, c.value));
    }
}

TEST(ControlTest, LabelsAndEmptyCellsSendNothingOtherKindsSendEveryFunction)
{
    // The loop counts on NONE being the lowest kind and LABEL the highest, so every kind between
    // them is tried.
    for (int type = ControlType::NONE; type <= ControlType::LABEL; ++type)
    {
        SCOPED_TRACE(type);
        Control control = makeControl(Cell(1, 1), 0, {cc(1), cc(2, 1)}, type);
        const std::vector<std::string> played = playedBy(control, 9);
        if (type == ControlType::NONE || type == ControlType::LABEL)
        {
            EXPECT_TRUE(played.empty());
        }
        else
        {
            // Both functions play in list order, each with its own output; cc(2, 1) gives o1.
            EXPECT_EQ((std::vector<std::string>{"cc 1 9 o-1 cd z-1", "cc 2 9 o1 cd z-1"}), played);
        }
        // Even a kind that plays nothing keeps the new value.
        EXPECT_EQ(9, control.value);
    }
}

TEST(ControlTest, AMessageFromACellTravelsAsACopyOneWithoutAsPackedParameters)
{
    ControlCore core;
    Control onGrid = makeControl(Cell(3, 4), 0, {cc(7)});
    onGrid.setValue(core, 1, true);
    ControlFunction loose = cc(7);
    loose.send(core, 1, Cell());
    // A control on the grid tags its message with its cell, and that message needs a heap copy; a
    // function sent with an empty Cell carries no cell and fits in the packed message words.
    ASSERT_EQ(2u, core.playedMessages.size());
    EXPECT_EQ(Cell(3, 4), core.playedMessages[0].getFromControl());
    EXPECT_TRUE(core.playedMessages[0].needsHeapCopy());
    EXPECT_TRUE(core.playedMessages[1].getFromControl().isNone());
    EXPECT_FALSE(core.playedMessages[1].needsHeapCopy());
}

TEST(ControlTest, SetFunctionEventAppendsAtTheEndReplacesInsideAndIgnoresOtherIndexes)
{
    Control control = makeControl(Cell(0, 0), 0, {cc(7, 2, 3, 4)});
    // Index 5 lies past the one-function list and -1 lies before it, so both calls leave the list
    // as it was.
    control.setFunctionEvent(5, MidiMessage(MidiMessage::PROGRAM_CHANGE, 0, 0, 0));
    control.setFunctionEvent(-1, MidiMessage(MidiMessage::PROGRAM_CHANGE, 0, 0, 0));
    ASSERT_EQ(1u, control.functions.size());

    // Replacing an existing function swaps only its event; the output 2 and zone 4 set by cc(7, 2,
    // 3, 4) stay.
    control.setFunctionEvent(0, MidiMessage(MidiMessage::CONTROLLER_CHANGE, 10, 0, 0));
    EXPECT_EQ(10, control.functions[0].midiEvent.getD1());
    EXPECT_EQ(2, control.functions[0].output);
    EXPECT_EQ(4, control.functions[0].zone);

    // An index equal to the size appends a function whose output, channel and zone are all -1.
    control.setFunctionEvent(1, MidiMessage(MidiMessage::PITCH_BEND, 0, 0, 0));
    ASSERT_EQ(2u, control.functions.size());
    EXPECT_TRUE(control.functions[1].midiEvent.isPitchBend());
    EXPECT_EQ(-1, control.functions[1].output);
    EXPECT_EQ(-1, control.functions[1].channel);
    EXPECT_EQ(-1, control.functions[1].zone);
    EXPECT_TRUE(control.isFunctionValid(1));
    EXPECT_FALSE(control.isFunctionValid(2));
}

TEST(ControlTest, TheXmlFormReadsBackAsTheSameControl)
{
    Control control = makeControl(Cell(2, 9), 42, {cc(7, 1, 2, 3), pitchBend()}, ControlType::HFADER);
    // Angle brackets, an ampersand and quotes in the name must survive escaping on the way out and
    // back.
    control.name = "Vol <1> & \"2\"";
    control.min = 5;
    control.max = 100;
    control.release = 64;
    control.autoSend = true;
    control.size = 3;
    control.dataSelected = true;
    const ComScope com;
    std::ostringstream out;
    control.writeXml(out, 1);
    // Indent 1 puts one tab before the element.
    EXPECT_EQ(0u, out.str().find("\t<Control cell="));

    const XmlDocument document(out.str(), false);
    const Control read(document.getRootElement());
    EXPECT_EQ(control.cell, read.cell);
    EXPECT_EQ(control.name, read.name);
    EXPECT_EQ(ControlType::HFADER, read.type.getType());
    EXPECT_EQ(42, read.value);
    EXPECT_EQ(5, read.min);
    EXPECT_EQ(100, read.max);
    EXPECT_EQ(64, read.release);
    EXPECT_TRUE(read.autoSend);
    EXPECT_EQ(3, read.size);
    // dataSelected is not carried through XML: it was set true above but reads back false.
    EXPECT_FALSE(read.dataSelected);
    ASSERT_EQ(2u, read.functions.size());
    EXPECT_EQ(7, read.functions[0].midiEvent.getD1());
    EXPECT_EQ(1, read.functions[0].output);
    EXPECT_EQ(2, read.functions[0].channel);
    EXPECT_EQ(3, read.functions[0].zone);
    EXPECT_TRUE(read.functions[1].midiEvent.isPitchBend());
    EXPECT_EQ(-1, read.functions[1].channel);
}

TEST(ControlTest, AbsentAttributesAndUnknownWordsReadAsDefaults)
{
    const ComScope com;
    const XmlDocument document(
        "<Control cell=\"1,2\" type=\" knob \"><Other/><Function midiEvent=\"\"/></Control>", false);
    // The type word is matched after trimming its spaces, the unknown Other child is passed over,
    // and a Function with an empty event still counts as a function.
    const Control read(document.getRootElement());
    EXPECT_EQ(ControlType::KNOB, read.type.getType());
    // Absent attributes give value 0, max 127, release -1 and size 1; an absent output is -1.
    EXPECT_EQ(0, read.value);
    EXPECT_EQ(127, read.max);
    EXPECT_EQ(-1, read.release);
    EXPECT_EQ(1, read.size);
    ASSERT_EQ(1u, read.functions.size());
    EXPECT_EQ(-1, read.functions[0].output);
    // A word that names no kind reads as NONE, and NONE writes as an empty word.
    EXPECT_EQ(ControlType::NONE, ControlType("slider").getType());
    EXPECT_EQ("vfader", ControlType(ControlType::VFADER).toXmlString());
    EXPECT_EQ("", ControlType(ControlType::NONE).toXmlString());
}

TEST(ControlMapTest, AWriteOfSelectedCellsSkipsTheOthersAndCellsWithoutAControl)
{
    ControlMap map;
    map.setControl(makeControl(Cell(1, 0), 1, {}));
    map.setControl(makeControl(Cell(0, 1), 2, {}));
    map.setControl(makeControl(Cell(5, 5), 3, {}));
    // Collects the text of every cell attribute in output order; the offset 6 skips the six
    // characters of cell=" to reach the first digit.
    auto cellsWritten = [&map](const std::vector<Cell>& selection) {
        std::ostringstream out;
        map.writeXml(out, 0, selection);
        std::vector<std::string> cells;
        std::string text = out.str();
        for (size_t at = text.find("cell=\""); at != std::string::npos; at = text.find("cell=\"", at + 1))
        {
            cells.push_back(text.substr(at + 6, text.find('"', at + 6) - at - 6));
        }
        return cells;
    };
    // Row by row, so that files do not change with the hash order.
    EXPECT_EQ((std::vector<std::string>{"1,0", "0,1", "5,5"}), cellsWritten({}));
    // Output follows the map's order, not the selection's: 5,5 was listed first yet comes last,
    // and 9,9 has no control, so nothing is written for it.
    EXPECT_EQ((std::vector<std::string>{"1,0", "5,5"}), cellsWritten({Cell(5, 5), Cell(9, 9), Cell(1, 0)}));
}

TEST(ControlMapTest, IndexingAnEmptyCellMakesADefaultControlOfThatCell)
{
    ControlMap map;
    // operator[] on an absent cell inserts a control whose cell is already set to the key and
    // whose max is the default 127.
    Control& made = map.getControls()[Cell(4, 7)];
    EXPECT_EQ(Cell(4, 7), made.cell);
    EXPECT_EQ(127, made.max);
    // find hands back the very object just made, not a copy.
    EXPECT_EQ(&made, map.find(Cell(4, 7)));
    EXPECT_EQ(1, map.getControls().erase(Cell(4, 7)));
    // A second erase finds nothing, and find then reports nullptr.
    EXPECT_EQ(0, map.getControls().erase(Cell(4, 7)));
    EXPECT_EQ(nullptr, map.find(Cell(4, 7)));
}

TEST(ControlMapTest, Version2LinesBecomeControls)
{
    // Row before column in the old lines; the last line has no line end.
    std::istringstream in("\n"
                          "C Pitch_bend 3 2 5 1 63 0 127 1\n"
                          "\n"
                          "c 4 2 -1\n"
                          "C _ 2 99 99 -7 20000 -3 300 7\n"
                          "c 40 25 20\n"
                          "c 200 -9 -9\n"
                          "C Mod 1 0 0 -1 10 0 127 0\n"
                          "c 6 0 0\n"
                          "C Over 4 0 0 0 1 0 127 0\n"
                          "c 2 0 0");
    ControlMap map;
    // An empty result means the input ran out with no line of another block left over; blank lines
    // are skipped, and the last line is read even without a line end.
    EXPECT_EQ("", map.importV2(in, ""));
    ASSERT_EQ(3u, map.getControls().size());

    const Control* bend = map.find(Cell(5, 2));
    ASSERT_NE(nullptr, bend);
    // An underscore in an old name becomes a space, and a name of a single underscore becomes
    // empty, as the second control shows.
    EXPECT_EQ("Pitch bend", bend->name);
    EXPECT_EQ(ControlType::KNOB, bend->type.getType());
    // A pitch bend control reads on the 14-bit scale: the range 0 to 127 on its line becomes 0 to
    // 16383.
    EXPECT_EQ(8192, bend->value);
    EXPECT_EQ(0, bend->min);
    EXPECT_EQ(16383, bend->max);
    EXPECT_EQ(8192, bend->release);
    EXPECT_TRUE(bend->autoSend);
    ASSERT_EQ(1u, bend->functions.size());
    EXPECT_TRUE(bend->functions[0].midiEvent.isPitchBend());
    // The c line after a C line gives that control its function, here pitch bend on output 2 with
    // the default channel.
    EXPECT_EQ(2, bend->functions[0].output);
    EXPECT_EQ(-1, bend->functions[0].channel);
    EXPECT_EQ(1, bend->functions[0].zone);

    // Fields out of range are brought into range: row and column 99 give cell 15,15, value 20000
    // gives 16383, min -3 gives 0 and release -7 gives -1.
    const Control* limited = map.find(Cell(15, 15));
    ASSERT_NE(nullptr, limited);
    EXPECT_EQ("", limited->name);
    EXPECT_EQ(ControlType::VFADER, limited->type.getType());
    EXPECT_EQ(16383, limited->value);
    EXPECT_EQ(0, limited->min);
    EXPECT_EQ(127, limited->max);
    EXPECT_EQ(-1, limited->release);
    EXPECT_TRUE(limited->autoSend);
    ASSERT_EQ(2u, limited->functions.size());
    EXPECT_TRUE(limited->functions[0].midiEvent.isControllerChange());
    EXPECT_EQ(35, limited->functions[0].midiEvent.getD1());
    EXPECT_EQ(19, limited->functions[0].output);
    EXPECT_EQ(15, limited->functions[0].channel);
    EXPECT_EQ(-1, limited->functions[0].zone);
    // The second c line, whose numbers are out of range, adds a second function to the same
    // control, with first byte 127 and output -1.
    EXPECT_EQ(127, limited->functions[1].midiEvent.getD1());
    EXPECT_EQ(-1, limited->functions[1].output);

    // The later control of a cell replaces the earlier.
    const Control* replaced = map.find(Cell(0, 0));
    ASSERT_NE(nullptr, replaced);
    EXPECT_EQ("Over", replaced->name);
    EXPECT_EQ(ControlType::LABEL, replaced->type.getType());
    // The kept control has the function from the c line that followed its own C line.
    EXPECT_TRUE(replaced->functions[0].midiEvent.isProgramChange());
}

TEST(ControlMapTest, Version2ReadingHandsBackTheFirstLineOfTheNextBlock)
{
    std::istringstream in("c 5 0 0\n\nL 120\nl 1\n");
    ControlMap map;
    // The C line the caller has already read comes in as the second argument; reading stops at L
    // 120, which starts another block, and that line is handed back.
    EXPECT_EQ("L 120", map.importV2(in, "C Vol 1 0 1 -1 100 0 127 0"));
    const Control* volume = map.find(Cell(1, 0));
    ASSERT_NE(nullptr, volume);
    ASSERT_EQ(1u, volume->functions.size());
    EXPECT_EQ(0, volume->functions[0].midiEvent.getD1());
    std::string rest;
    // The stream is left just after the handed-back line, so the next block's reader starts at l
    // 1.
    std::getline(in, rest);
    EXPECT_EQ("l 1", rest);

    std::istringstream other("");
    // With nothing to read, a first line that is not a control line comes straight back.
    EXPECT_EQ("K 1", ControlMap().importV2(other, "K 1"));
}
}  // namespace ControlTest
