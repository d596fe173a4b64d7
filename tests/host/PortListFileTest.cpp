/*
 * Tests the port list logic in layers. parseLines splits file text into names. merge binds the
 * current device names to those names and appends new ones. appendText builds only the text to add
 * at the end. load does all of this against a real file in a scratch folder. An Item pairs a
 * listed name with the place of the matching device in the device list, or -1 when no device has
 * that name, and items keep the order of the file's lines.
 */
#include "PortListFile.h"

#include "base/ScratchFolder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace PortListFileTest
{
namespace
{
using PortListFile::Item;
using Names = std::vector<std::string>;
using Items = std::vector<Item>;

TEST(PortListFileTest, ParseLinesTakesEveryLineAndNoPhantomAfterTheLast)
{
    struct Case
    {
        const char* name;
        std::string text;
        Names lines;
    };
    // Lines end at CRLF or at a lone LF. A CR counts as a line end only when a LF follows it or it
    // is the last character, so "A\rB\r\n" keeps the CR inside the name. Empty text gives no
    // names, while "\r\n" gives one empty name.
    const Case cases[] = {
        {"empty file", "", {}},
        {"one line", "A\r\n", {"A"}},
        {"two lines", "A\r\nB\r\n", {"A", "B"}},
        {"an empty line is a name", "A\r\n\r\nB\r\n", {"A", "", "B"}},
        {"last line without its end", "A\r\nB", {"A", "B"}},
        {"line feeds alone", "A\nB\n", {"A", "B"}},
        {"a lone carriage return inside a name stays", "A\rB\r\n", {"A\rB"}},
        {"a line end cut off after CR", "A\r", {"A"}},
        {"only a line end", "\r\n", {""}},
        {"spaces are part of the name", " A \r\n", {" A "}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PortListFile::parseLines(c.text), c.lines);
    }
}

TEST(PortListFileTest, MergeBindsDevicesToListedNamesAndAppendsNewOnes)
{
    struct Case
    {
        const char* name;
        Names listed;
        Names devices;
        std::string skipped;
        size_t max;
        Items items;
        Names added;
    };
    // Worked case: listed {A, B} and devices {C, A} give A the id 1, its place among the devices.
    // B gets -1 as unplugged, and C is appended with id 0. A device name seen twice binds to the
    // later id, and matching is case sensitive. max caps the item count, so lines and new names
    // past it are dropped.
    const Case cases[] = {
        {"first run", {}, {"A", "B"}, "", 128, {{"A", 0}, {"B", 1}}, {"A", "B"}},
        {"A unplugged: B keeps its number", {"A", "B"}, {"B"}, "", 128, {{"A", -1}, {"B", 0}}, {}},
        {"a new device is the next port",
         {"A", "B"},
         {"C", "A"},
         "",
         128,
         {{"A", 1}, {"B", -1}, {"C", 0}},
         {"C"}},
        {"same name twice: the higher id", {}, {"X", "X"}, "", 128, {{"X", 1}}, {"X"}},
        {"a repeated line: two ports, one device", {"X", "X"}, {"X"}, "", 128, {{"X", 0}, {"X", 0}}, {}},
        {"names differ in case", {"a"}, {"A"}, "", 128, {{"a", -1}, {"A", 0}}, {"A"}},
        {"the virtual port is skipped", {}, {"Pelkora", "A"}, "Pelkora", 128, {{"A", 1}}, {"A"}},
        {"an empty device name is a name", {}, {""}, "", 128, {{"", 0}}, {""}},
        {"full list: new names are left out", {"A", "B"}, {"C", "B"}, "", 2, {{"A", -1}, {"B", 1}}, {}},
        {"lines past the last port are not listed",
         {"A", "B", "C"},
         {"C"},
         "",
         2,
         {{"A", -1}, {"B", -1}},
         {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Names added;
        // added receives only the names appended after the listed ones. It stays empty when every
        // device was listed or the list is full.
        EXPECT_EQ(PortListFile::merge(c.listed, c.devices, c.skipped, c.max, added), c.items);
        EXPECT_EQ(added, c.added);
    }
}

TEST(PortListFileTest, AppendTextEndsAnUnfinishedLastLineFirst)
{
    // A text that ends without CRLF is completed first: a full CRLF after a bare name, or just LF
    // after a trailing CR.
    EXPECT_EQ(PortListFile::appendText("A\r\n", {}), "");
    EXPECT_EQ(PortListFile::appendText("", {"A", "B"}), "A\r\nB\r\n");
    EXPECT_EQ(PortListFile::appendText("A\r\n", {"B"}), "B\r\n");
    EXPECT_EQ(PortListFile::appendText("A", {"B"}), "\r\nB\r\n");
    EXPECT_EQ(PortListFile::appendText("A\r", {"B"}), "\nB\r\n");
}

TEST(PortListFileTest, RunsAppendOnlyNewNamesAndASecondRunLeavesTheFileAsItIs)
{
    ScratchFolder scratch;
    const std::string file = scratch / PortListFile::INPUTS_FILE_NAME;

    EXPECT_EQ(PortListFile::load(file, {"A", "B"}, "Pelkora", 128), (Items{{"A", 0}, {"B", 1}}));
    EXPECT_EQ(ScratchFolder::readFile(file), "A\r\nB\r\n");

    // Two runs with unchanged devices leave the file alone. B is id 0 because ids are places in
    // this device list, and the skipped name gets no item.
    for (int run = 0; run < 2; ++run)
    {
        SCOPED_TRACE(run);
        EXPECT_EQ(PortListFile::load(file, {"B", "Pelkora"}, "Pelkora", 128), (Items{{"A", -1}, {"B", 0}}));
        EXPECT_EQ(ScratchFolder::readFile(file), "A\r\nB\r\n");
    }

    EXPECT_EQ(PortListFile::load(file, {"C", "A"}, "Pelkora", 128), (Items{{"A", 1}, {"B", -1}, {"C", 0}}));
    EXPECT_EQ(ScratchFolder::readFile(file), "A\r\nB\r\nC\r\n");
}

TEST(PortListFileTest, AHandEditedFileKeepsItsLines)
{
    ScratchFolder scratch;
    const std::string file = scratch / PortListFile::OUTPUTS_FILE_NAME;
    // Every line stays a port, and the missing CRLF is supplied before the new name.
    ScratchFolder::writeFile(file, "A\r\n\r\nB");

    EXPECT_EQ(PortListFile::load(file, {"C"}, "", 127), (Items{{"A", -1}, {"", -1}, {"B", -1}, {"C", 0}}));
    EXPECT_EQ(ScratchFolder::readFile(file), "A\r\n\r\nB\r\nC\r\n");
    EXPECT_EQ(PortListFile::load(file, {"C"}, "", 127), (Items{{"A", -1}, {"", -1}, {"B", -1}, {"C", 0}}));
    EXPECT_EQ(ScratchFolder::readFile(file), "A\r\n\r\nB\r\nC\r\n");
}

TEST(PortListFileTest, AFileThatCannotBeWrittenStillListsThePorts)
{
    ScratchFolder scratch;
    // A path in a folder that does not exist: nothing read, nothing stored.
    const std::string file = scratch / "missing\\Midi Inputs.txt";
    EXPECT_EQ(PortListFile::load(file, {"A"}, "", 128), (Items{{"A", 0}}));
    EXPECT_FALSE(ScratchFolder::isFile(file));
}
}  // namespace
}  // namespace PortListFileTest
