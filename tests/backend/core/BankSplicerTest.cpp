/*
 * Checks BankSplicer, which rewrites bank files line by line to put one program in at an index or
 * to grow or cut a bank to a program count, and then the core's save and resize messages that use
 * it. Banks come from bankText with one Program block per name and are compared after carriage
 * returns are removed. Every splice goes through a scratch file that must be gone afterwards, and
 * a failed call must leave the bank and the target as they were. The core tests run on
 * PelFilesFixture: post a message, wait at barrier, then count the replies the dialog received and
 * read the core's bank and program.
 */
#include "backend/programs/BankSplicer.h"

#include "PelFilesFixture.h"
#include "base/SelectType.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace
{
using Backend::BankSplicer;

// One program as every writer of programs lays it out.
std::string programText(const std::string& name)
{
    // Start and end tags each sit on a line of their own, the layout the splicer's line matching
    // is tested against.
    return "<Program name=\"" + name + "\" tempo=\"100\" tempoSource=\"-1\">\n\t<Layers merge=\"false\">\n" +
           "\t\t<Layer channel=\"3\">\n\t\t</Layer>\n\t</Layers>\n</Program>\n";
}

std::string bankText(const std::vector<std::string>& names)
{
    // With no names this gives a root with nothing between its start and end tags, the empty bank
    // used below.
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n\n<Bank>\n";
    for (const std::string& name : names)
        text += programText(name);
    return text + "</Bank>\n";
}

// Files are written with CR LF; the tests compare the lines.
std::string readLines(const std::string& file)
{
    std::string text = ScratchFolder::readFile(file);
    // Drops every carriage return so files written with CR LF compare equal to text built with
    // plain line feeds.
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

// The writer callback saveIntoBank calls to write the new program at its place in the output.
void writeProgramNamedNew(std::ostream& out)
{
    std::string text = programText("New");
    // Through the stream's own line ends, as the program writer does.
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        out << text.substr(start, end - start) << std::endl;
}

class BankSplicerTest : public ::testing::Test
{
  protected:
    std::string bank() const { return scratch / "bank.bnk"; }
    // The scratch path given to BankSplicer, which must not outlive a call.
    std::string scratchFile() const { return scratch / "_tmpbank.tmp"; }

    ScratchFolder scratch;
};

// saveIntoBank returns where the program landed: an index inside the bank replaces that program,
// and any index at or past the end appends after the last one, so 9 on three programs gives
// position 3.
TEST_F(BankSplicerTest, TheProgramReplacesTheOneAtItsIndexOrFollowsTheLastOne)
{
    struct Case
    {
        const char* name;
        int index;
        std::vector<std::string> expected;
        int position;
    };
    const Case cases[] = {
        {"index 0", 0, {"New", "B", "C"}, 0},
        {"index 1", 1, {"A", "New", "C"}, 1},
        {"the last program", 2, {"A", "B", "New"}, 2},
        {"just past the end", 3, {"A", "B", "C", "New"}, 3},
        {"far past the end stays inside the root", 9, {"A", "B", "C", "New"}, 3},
    };
    // One splicer serves every case; it is built only from the scratch path.
    const BankSplicer splicer(scratchFile());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScratchFolder::writeFile(bank(), bankText({"A", "B", "C"}));
        const std::string target = scratch / "target.bnk";
        // The source bank and the target differ here, so the source must stay as written.
        EXPECT_EQ(splicer.saveIntoBank(bank(), target, c.index, writeProgramNamedNew), c.position);
        EXPECT_EQ(readLines(target), bankText(c.expected));
        EXPECT_EQ(readLines(bank()), bankText({"A", "B", "C"}));
        EXPECT_FALSE(ScratchFolder::isFile(scratchFile()));
    }

    // Into an empty bank, and a start and end tag on one line.
    ScratchFolder::writeFile(bank(), bankText({}));
    // An empty bank has no program to replace, so index 4 lands at position 0.
    EXPECT_EQ(splicer.saveIntoBank(bank(), bank(), 4, writeProgramNamedNew), 0);
    EXPECT_EQ(readLines(bank()), bankText({"New"}));
    // A program whose start and end tags share one line is replaced as a whole, and the comment
    // after it stays.
    ScratchFolder::writeFile(bank(), "<Bank>\n<Program name=\"A\"></Program>\n<!-- note -->\n</Bank>\n");
    EXPECT_EQ(splicer.saveIntoBank(bank(), bank(), 0, writeProgramNamedNew), 0);
    EXPECT_EQ(readLines(bank()), "<Bank>\n" + programText("New") + "<!-- note -->\n</Bank>\n");
}

// Each failure must return -1, leave the target's "kept" content alone and remove any scratch file
// it made.
TEST_F(BankSplicerTest, AFailedSaveWritesNothing)
{
    const std::string target = scratch / "target.bnk";
    struct Case
    {
        const char* name;
        // Left empty, the case runs with no bank file at all.
        std::string bankContent;  // empty: no bank file
        int index;
        std::string target;
        std::string scratchFile;
    };
    const Case cases[] = {
        {"negative index", bankText({"A"}), -1, target, scratch / "_tmpbank.tmp"},
        {"no bank file", "", 0, target, scratch / "_tmpbank.tmp"},
        {"a bank without the root's end", "<Bank>\n" + programText("A"), 0, target, scratch / "_tmpbank.tmp"},
        {"the scratch file cannot be written", bankText({"A"}), 0, target, scratch / "none\\_tmpbank.tmp"},
        {"the target cannot be written", bankText({"A"}), 0, scratch / "none\\target.bnk",
         scratch / "_tmpbank.tmp"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Deleted first, so the "no bank file" case finds none; a failing delete is of no matter.
        DeleteFileA(bank().c_str());
        if (!c.bankContent.empty())
            ScratchFolder::writeFile(bank(), c.bankContent);
        // Written anew each case so any write to the target shows.
        ScratchFolder::writeFile(target, "kept");
        EXPECT_EQ(BankSplicer(c.scratchFile).saveIntoBank(bank(), c.target, c.index, writeProgramNamedNew),
                  -1);
        EXPECT_EQ(ScratchFolder::readFile(target), "kept");
        EXPECT_FALSE(ScratchFolder::isFile(c.scratchFile));
    }
}

// changeBankSize(bank, count, programCount) either cuts after count programs or appends empty ones
// before the root's end tag, and reports whether it wrote. In "3 to 5" the expected text drops the
// last 8 characters, "</Bank>\n", adds two empty programs and closes the root again. The same
// count, or a count below 1, writes nothing.
TEST_F(BankSplicerTest, TheBankSizeCutsAfterCountProgramsOrAppendsEmptyOnes)
{
    // The block the splicer appends for each new program.
    const std::string emptyProgram = "<Program name=\"Empty\">\n</Program>\n";
    struct Case
    {
        const char* name;
        std::string before;
        int count;
        int programCount;
        bool written;
        std::string after;
    };
    const Case cases[] = {
        {"3 to 5", bankText({"A", "B", "C"}), 5, 3, true,
         bankText({"A", "B", "C"}).substr(0, bankText({"A", "B", "C"}).size() - 8) + emptyProgram +
             emptyProgram + "</Bank>\n"},
        {"5 to 2", bankText({"A", "B", "C", "D", "E"}), 2, 5, true, bankText({"A", "B"})},
        {"the same size", bankText({"A"}), 1, 1, false, bankText({"A"})},
        {"less than 1", bankText({"A"}), 0, 1, false, bankText({"A"})},
        // Tabs are not trimmed, so an indented start tag is not counted.
        {"an indented program is not counted",
         "<Bank>\n<Program name=\"A\">\n</Program>\n\t<Program name=\"T\">\n"
         "</Program>\n<Program name=\"B\">\n</Program>\n</Bank>\n",
         1, 3, true,
         "<Bank>\n<Program name=\"A\">\n</Program>\n\t<Program name=\"T\">\n</Program>\n</Bank>\n"},
    };
    // The same scratch-path-only splicer for every case.
    const BankSplicer splicer(scratchFile());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScratchFolder::writeFile(bank(), c.before);
        EXPECT_EQ(splicer.changeBankSize(bank(), c.count, c.programCount), c.written);
        EXPECT_EQ(readLines(bank()), c.after);
        EXPECT_FALSE(ScratchFolder::isFile(scratchFile()));
    }
    // A missing bank is not created by a resize.
    EXPECT_FALSE(splicer.changeBankSize(scratch / "missing.bnk", 4, 0));
    EXPECT_FALSE(ScratchFolder::isFile(scratch / "missing.bnk"));
}

// The core object saving its current program into bank and program files.
class BankFilesTest : public PelFilesFixture
{
  protected:
    // Every test starts from a three-program bank loaded as current and new.prg on disk.
    void SetUp() override
    {
        PelFilesFixture::SetUp();
        ScratchFolder::writeFile(bank(), bankText({"A", "B", "C"}));
        // The name is escaped in XML and must load as "New & more"; two layers, one oscillator and
        // one zone with a transpose of -5 are what expectNewProgramLoaded checks.
        ScratchFolder::writeFile(newProgram(),
                                 "<ProgramFile>\n<Program name=\"New &amp; more\" tempo=\"133\">\n"
                                 "<Oscillators merge=\"false\"><Oscillator/></Oscillators>\n"
                                 "<Layers merge=\"false\"><Layer channel=\"7\"/><Layer/></Layers>\n"
                                 "<Zones merge=\"false\"><Zone id=\"2\" transpose=\"-5\"/></Zones>\n"
                                 "</Program>\n</ProgramFile>\n");
        loadBank(bank());
    }

    std::string bank() const { return scratch / "bank.bnk"; }
    std::string newProgram() const { return scratch / "new.prg"; }

    // The current program at index becomes the one of new.prg.
    void makeCurrent(int index)
    {
        // Selects the index first so new.prg becomes the current program at that index.
        core->loadProgramByIndex(index);
        messages().postLoadProgram(newProgram());
        barrier();
        // Takes the dialog's messages so far, so a test's counts see only its own save.
        gui.take();
    }

    void expectNewProgramLoaded(int index)
    {
        // The second and third values are the index and the tempo from new.prg.
        EXPECT_EQ(core->getCurrentProgram(), (Backend::Program{"New & more", index, 133, -1}));
        EXPECT_EQ(core->getLayerManager().getLayerList().size(), 2);
        EXPECT_EQ(core->getOscManager().getOscList().size(), 1);
        ASSERT_EQ(core->getZoneManager().getZoneMap().size(), 1);
        EXPECT_EQ(core->getZoneManager().getZoneMap().getZones()[0].transpose, -5);
    }
};

// Saving the current program (index 1, loaded from new.prg) at each index, into the bank it came
// from.
TEST_F(BankFilesTest, SavingIntoTheCurrentBankSplicesTheProgramInAndReloadsTheCurrentIndex)
{
    struct Case
    {
        const char* name;
        int index;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"index 0", 0, {"New & more", "B", "C"}},
        {"index 1, the current one", 1, {"A", "New & more", "C"}},
        {"past the end", 7, {"A", "B", "C", "New & more"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The previous case changed the file, so it is written and loaded again.
        ScratchFolder::writeFile(bank(), bankText({"A", "B", "C"}));
        loadBank(bank());
        makeCurrent(1);
        messages().postSaveToCurrentBank(c.index, gui.get());
        barrier();
        EXPECT_EQ(gui.count(BankSplicer::MSG_BANK_SAVED), 1u);
        EXPECT_EQ(core->getCurrentBank().path, bank());
        EXPECT_EQ(core->getCurrentBank().names, c.names);
        // The core's scratch file lives in the data folder and must be removed after the save.
        EXPECT_FALSE(ScratchFolder::isFile(dataFolder() + "\\_tmpbank.tmp"));
        // The components take what the file holds at the current index.
        if (c.index == 1)
            expectNewProgramLoaded(1);
        else
            EXPECT_EQ(core->getCurrentProgram(), (Backend::Program{"B", 1, 100, -1}));
    }
    // After the last case, "past the end", the new program is the fourth Program, which the
    // expectation below asks of the file.
    offerToXmllint(bank(), "saved-bank.xml");
    if (const char* folder = std::getenv("PEL_BANK_XML_CHECK_DIR"))
        ScratchFolder::writeFile(std::string(folder) + "\\saved-bank.xml.expect",
                                 "string(/Bank/Program[4]/@name)\nNew & more");
}

// Saving to another bank writes a copy of the current bank with the program at its index and
// switches the current bank to the copy, leaving the original file as it was.
TEST_F(BankFilesTest, SavingIntoAnotherBankCopiesTheCurrentBankAndMakesItCurrent)
{
    makeCurrent(1);
    const std::string other = scratch / "other.bnk";
    messages().postSaveToBank(other, gui.get());
    barrier();
    EXPECT_EQ(gui.count(BankSplicer::MSG_BANK_SAVED), 1u);
    EXPECT_EQ(core->getCurrentBank().path, other);
    EXPECT_EQ(core->getCurrentBank().names, (std::vector<std::string>{"A", "New & more", "C"}));
    EXPECT_EQ(readLines(bank()), bankText({"A", "B", "C"}));
    expectNewProgramLoaded(1);

    // A current program beyond the end of the bank lands after its last program and is found there.
    loadBank(bank());
    // Index 5 is past the end of a three-program bank.
    makeCurrent(5);
    const std::string third = scratch / "third.bnk";
    messages().postSaveToBank(third, gui.get());
    barrier();
    EXPECT_EQ(gui.count(BankSplicer::MSG_BANK_SAVED), 1u);
    EXPECT_EQ(core->getCurrentBank().names, (std::vector<std::string>{"A", "B", "C", "New & more"}));
    // The program lands at position 3, and that becomes the current index.
    expectNewProgramLoaded(3);
}

// Each failed save must still send its reply to the dialog, and must change no bank, no current
// program and no file.
TEST_F(BankFilesTest, AFailedSaveChangesNothingAndStillTellsTheDialog)
{
    const std::string target = scratch / "target.bnk";
    struct Case
    {
        const char* name;
        std::string currentBank;
        std::function<void()> save;
    };
    const Case cases[] = {
        {"negative index", bank(), [&] { messages().postSaveToCurrentBank(-1, gui.get()); }},
        {"blank file name", bank(), [&] { messages().postSaveToBank("  ", gui.get()); }},
        {"a folder that does not exist", bank(),
         [&] { messages().postSaveToBank(scratch / "none\\x.bnk", gui.get()); }},
        {"an unreadable current bank", scratch / "missing.bnk",
         [&] { messages().postSaveToBank(target, gui.get()); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The last case's current bank is a file that does not exist.
        loadBank(c.currentBank);
        makeCurrent(0);
        c.save();
        barrier();
        EXPECT_EQ(gui.count(BankSplicer::MSG_BANK_SAVED), 1u);
        EXPECT_EQ(core->getCurrentBank().path, c.currentBank);
        EXPECT_EQ(core->getCurrentProgram().name, "New & more");
        EXPECT_FALSE(ScratchFolder::isFile(target));
        // Even a failed load of missing.bnk must not create it.
        EXPECT_FALSE(ScratchFolder::isFile(scratch / "missing.bnk"));
        EXPECT_EQ(readLines(bank()), bankText({"A", "B", "C"}));
    }
    // Nothing to post to: nothing is posted.
    messages().postSaveToCurrentBank(-1, nullptr);
    // Passing no dialog to a failing save must send no reply at all.
    barrier();
    EXPECT_EQ(gui.count(BankSplicer::MSG_BANK_SAVED), 0u);
}

// Saving to a program file leaves the bank's names alone, and the file must load back to the same
// components.
TEST_F(BankFilesTest, AProgramFileReadsBackAndMissingSectionsResetTheirComponents)
{
    makeCurrent(1);
    const std::string file = scratch / "saved.prg";
    messages().postSaveToProgram(file, gui.get());
    barrier();
    EXPECT_EQ(gui.count(BankSplicer::MSG_PROGRAM_SAVED), 1u);
    EXPECT_EQ(core->getCurrentBank().names, (std::vector<std::string>{"A", "B", "C"}));
    offerToXmllint(file, "saved-program.xml");
    if (const char* folder = std::getenv("PEL_BANK_XML_CHECK_DIR"))
        ScratchFolder::writeFile(std::string(folder) + "\\saved-program.xml.expect",
                                 "string(/ProgramFile/Program/Layers/Layer[1]/@channel)\n7");

    // A program without sections empties every component; the saved file brings them back.
    ScratchFolder::writeFile(scratch / "bare.prg", "<ProgramFile><Program name=\"Bare\"/></ProgramFile>");
    messages().postLoadProgram(scratch / "bare.prg");
    barrier();
    // With no attributes the program gets tempo 120 and keeps the current index 1.
    EXPECT_EQ(core->getCurrentProgram(), (Backend::Program{"Bare", 1, 120, -1}));
    EXPECT_TRUE(core->getLayerManager().getLayerList().empty());
    EXPECT_TRUE(core->getOscManager().getOscList().empty());
    EXPECT_TRUE(core->getZoneManager().getZoneMap().empty());
    // Loading the saved file restores all the components new.prg had.
    messages().postLoadProgram(file);
    barrier();
    expectNewProgramLoaded(1);

    // Names that cannot be written: nothing is written, the dialog is told all the same.
    for (const std::string& name : {std::string("   "), scratch / "none\\x.prg"})
    {
        SCOPED_TRACE(name);
        messages().postSaveToProgram(name, gui.get());
        barrier();
        EXPECT_EQ(gui.count(BankSplicer::MSG_PROGRAM_SAVED), 1u);
        EXPECT_FALSE(ScratchFolder::isFile(name));
    }
}

// The core resizes the current bank, reloads it and selects the current index again where it still
// exists.
TEST_F(BankFilesTest, ChangingTheBankSizeRewritesTheBankAndReloadsIt)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> before;  // empty: no bank file
        int current;
        int count;
        std::vector<std::string> names;
        std::string program;  // the current program's name afterwards
    };
    // Cutting 5 to 2 while index 4 is current leaves B, the last remaining program, current; the
    // same size and 0 leave the bank and the current program as they were; a missing bank gives no
    // names and no current program.
    const Case cases[] = {
        {"3 to 5", {"A", "B", "C"}, 0, 5, {"A", "B", "C", "Empty", "Empty"}, "A"},
        {"5 to 2 while program 4 is current", {"A", "B", "C", "D", "E"}, 4, 2, {"A", "B"}, "B"},
        {"the same size", {"A", "B", "C"}, 2, 3, {"A", "B", "C"}, "C"},
        {"less than 1", {"A", "B", "C"}, 2, 0, {"A", "B", "C"}, "C"},
        {"a missing bank file", {}, 0, 4, {}, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        DeleteFileA(bank().c_str());
        // Left empty, the case runs with no bank file.
        if (!c.before.empty())
            ScratchFolder::writeFile(bank(), bankText(c.before));
        loadBank(bank());
        core->loadProgramByIndex(c.current);
        messages().postChangeBankSize(c.count, gui.get());
        barrier();
        EXPECT_EQ(gui.count(BankSplicer::MSG_BANK_SIZE_CHANGED), 1u);
        EXPECT_EQ(core->getCurrentBank().names, c.names);
        EXPECT_EQ(core->getCurrentProgram().name, c.program);
        // A resize never creates a bank that was not there.
        EXPECT_EQ(ScratchFolder::isFile(bank()), !c.before.empty());
    }
    // The empty programs load as programs of their own, with every component reset.
    ScratchFolder::writeFile(bank(), bankText({"A"}));
    loadBank(bank());
    // The messages are handled in the order posted, so UP runs on the resized bank and selects
    // index 1, the appended empty program.
    messages().postChangeBankSize(2, nullptr);
    messages().postChangeProgram(SelectType(SelectType::UP));
    barrier();
    EXPECT_EQ(core->getCurrentProgram(), (Backend::Program{"Empty", 1, 120, -1}));
    EXPECT_TRUE(core->getLayerManager().getLayerList().empty());
    offerToXmllint(bank(), "resized-bank.xml");
}
}  // namespace
