/*
 * Exercises the splicer that saves a program into a bank file, writes a lone program file and
 * resizes a bank, first by calling BankSplicer directly and then through messages posted to the
 * core object. Each test writes a bank into a scratch folder, runs the operation, and then
 * compares the resulting bytes or the program names the core reads back. Failing cases must leave
 * the target as it was and no scratch file behind. Helpers build bank text in the layout the
 * program writes and convert line ends. They also list well-formed layouts where Program elements
 * sit on one line, span several lines, or hide in comments and other markup. Results of
 * message-driven saves come back as completion messages on the gui window, and the tests take
 * these off the queue.
 */
#include "backend/programs/BankSplicer.h"

#include "PelFilesFixture.h"
#include "base/ComUtil.h"
#include "base/SaveResult.h"
#include "base/SelectType.h"
#include "base/UniqueHandle.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace BankSplicerTest
{
namespace
{
using Backend::BankSplicer;

// One program as every writer of programs lays it out.
std::string programText(const std::string& name)
{
    // Builds a Program with one Layers section holding an empty Layer. Every line ends in LF, and
    // crlf converts it when bytes must match the written form.
    return "<Program name=\"" + name + "\" tempo=\"100\" tempoSource=\"-1\">\n\t<Layers merge=\"false\">\n" +
           "\t\t<Layer channel=\"3\">\n\t\t</Layer>\n\t</Layers>\n</Program>\n";
}

// Wraps the programs in a declaration, a blank line and a Bank root. An empty list gives a root
// with its start and end tags on separate lines and no programs, which is the empty-bank case.
std::string bankText(const std::vector<std::string>& names)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n\n<Bank>\n";
    for (const std::string& name : names)
        text += programText(name);
    return text + "</Bank>\n";
}

// Files are written with CR LF; the tests compare the lines.
std::string readLines(const std::string& file)
{
    std::string text = ScratchFolder::readFile(file);
    // Dropping every CR turns CR LF into LF, so a file compares with bankText output. A lone CR
    // line end would vanish rather than become LF, which is why the CR-only layouts are compared
    // through unixLines instead.
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

// The text with each LF as CR LF: a file as the program writes it.
std::string crlf(const std::string& text)
{
    std::string lines;
    for (char c : text)
        lines += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return lines;
}

// Serves as the ProgramWriter in most tests, emitting programText("New") line by line.
void writeProgramNamedNew(std::ostream& out)
{
    // Each line is sent without its LF and ended with std::endl. The tests expect CR LF in the
    // saved file, so the splicer's output turns each newline into the file's line end. The loop
    // stops at the last LF, and programText ends with one, so no text is lost.
    std::string text = programText("New");
    // Through the stream's own line ends, as the program writer does.
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        out << text.substr(start, end - start) << std::endl;
}

// Fixture giving each splicer test its own scratch folder. COM is initialised around every test
// because bank reads go through the XML reader.
class BankSplicerTest : public ::testing::Test
{
  protected:
    // The splicer reads banks back through the XML reader, which needs COM.
    void SetUp() override { CoInitialize(nullptr); }
    void TearDown() override { CoUninitialize(); }

    // The bank the splicer reads from. Several cases write the result to a separate target so they
    // can check that this source keeps its bytes.
    std::string bank() const { return scratch / "bank.bnk"; }
    // The scratch file the splicer writes before replacing the target. Every test checks it is
    // gone afterwards, on success and on failure alike.
    std::string scratchFile() const { return scratch / "_tmpbank.tmp"; }

    // Holds the folder the paths above point into; its / operator joins a file name onto it and
    // gives a std::string.
    ScratchFolder scratch;
};

// The returned position is where New ended up. An index within the bank replaces that program, and
// any larger index appends after the last one, so index 9 in a three-program bank still gives
// position 3, not 9.
TEST_F(BankSplicerTest, TheProgramReplacesTheOneAtItsIndexOrFollowsTheLastOne)
{
    // position is the value saveIntoBank is expected to return. It differs from index only when
    // index is past the end.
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
    // One splicer with the same scratch path serves every case. Each case checks the scratch file
    // is gone, so a leftover from one case would show up in the next.
    const BankSplicer splicer(scratchFile());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A bank as the program writes it keeps its bytes: whole lines around the program, CR LF line ends.
        ScratchFolder::writeFile(bank(), crlf(bankText({"A", "B", "C"})));
        // Writing to a separate target shows the source bank is only read, because its bytes are
        // compared afterwards with what was written.
        const std::string target = scratch / "target.bnk";
        EXPECT_EQ(splicer.saveIntoBank(bank(), target, c.index, writeProgramNamedNew), c.position);
        // The whole target must equal the bank as the program writes it, CR LF included. So
        // untouched programs keep their bytes, and the writer's lines get the same line ends.
        EXPECT_EQ(ScratchFolder::readFile(target), crlf(bankText(c.expected)));
        EXPECT_EQ(ScratchFolder::readFile(bank()), crlf(bankText({"A", "B", "C"})));
        EXPECT_FALSE(ScratchFolder::isFile(scratchFile()));
    }

    // Into an empty bank, and a start and end tag on one line.
    ScratchFolder::writeFile(bank(), bankText({}));
    // Source and target are the same file here. With no programs in the bank, index 4 appends at
    // position 0, and the result reads like a bank written with New alone.
    EXPECT_EQ(splicer.saveIntoBank(bank(), bank(), 4, writeProgramNamedNew), 0);
    EXPECT_EQ(readLines(bank()), bankText({"New"}));
    // The Program element whose start and end tags share one line is replaced whole. The comment
    // after it stays where it was: the expected text has New in place of A and keeps the note.
    ScratchFolder::writeFile(bank(), "<Bank>\n<Program name=\"A\"></Program>\n<!-- note -->\n</Bank>\n");
    EXPECT_EQ(splicer.saveIntoBank(bank(), bank(), 0, writeProgramNamedNew), 0);
    EXPECT_EQ(readLines(bank()), "<Bank>\n" + programText("New") + "<!-- note -->\n</Bank>\n");
}

// Every case must make saveIntoBank return -1. The target seeded with kept must still read kept,
// and no scratch file may remain, whether the failure comes from the index, the bank's structure,
// its encoding, or the writes.
TEST_F(BankSplicerTest, AFailedSaveWritesNothing)
{
    const std::string target = scratch / "target.bnk";
    struct Case
    {
        const char* name;
        std::string bankContent;  // empty: no bank file
        int index;
        std::string target;
        // Passed to the splicer's constructor, so a case can point it into a folder that does not
        // exist.
        std::string scratchFile;
    };
    // Most cases are banks the structure walk must reject before anything is written: an unclosed
    // root, an open comment, crossed end tags, a second root, a raw < in an attribute value, and
    // UTF-16 text. The last two cases instead make the scratch write or the final write fail.
    const Case cases[] = {
        {"negative index", bankText({"A"}), -1, target, scratch / "_tmpbank.tmp"},
        {"no bank file", "", 0, target, scratch / "_tmpbank.tmp"},
        {"a bank without the root's end", "<Bank>\n" + programText("A"), 0, target, scratch / "_tmpbank.tmp"},
        {"an empty file", "\n", 0, target, scratch / "_tmpbank.tmp"},
        {"a comment left open", "<Bank>\n<!-- " + programText("A") + "</Bank>\n", 0, target,
         scratch / "_tmpbank.tmp"},
        {"end tags crossing", "<Bank>\n<Program name=\"A\">\n<Layers>\n</Program>\n</Layers>\n</Bank>\n", 0,
         target, scratch / "_tmpbank.tmp"},
        {"two roots", bankText({"A"}) + "<Bank/>\n", 0, target, scratch / "_tmpbank.tmp"},
        {"an attribute value holding <", "<Bank>\n<Program name=\"<A\"/>\n</Bank>\n", 0, target,
         scratch / "_tmpbank.tmp"},
        // The readers drop documents with a type declaration; the bank reads as holding no program.
        {"a document type declaration", "<!DOCTYPE Bank>\n" + bankText({"A"}), 0, target,
         scratch / "_tmpbank.tmp"},
        {"UTF-16", std::string("\xFF\xFE<\0B\0a\0n\0k\0/\0>\0", 16), 0, target, scratch / "_tmpbank.tmp"},
        // Sound to the structure walk, but the reader refuses the undeclared entity and sees no program.
        {"an entity the reader does not know", "<Bank>\n<Program name=\"&bogus;\"/>\n</Bank>\n", 0, target,
         scratch / "_tmpbank.tmp"},
        {"the scratch file cannot be written", bankText({"A"}), 0, target, scratch / "none\\_tmpbank.tmp"},
        {"the target cannot be written", bankText({"A"}), 0, scratch / "none\\target.bnk",
         scratch / "_tmpbank.tmp"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Deleting first lets the case with empty content run with no bank at all, instead of one
        // left over from an earlier case.
        DeleteFileA(bank().c_str());
        if (!c.bankContent.empty())
            ScratchFolder::writeFile(bank(), c.bankContent);
        // Seeding the target with kept means any partial or complete write by a failing save would
        // show as changed content.
        ScratchFolder::writeFile(target, "kept");
        EXPECT_EQ(BankSplicer(c.scratchFile).saveIntoBank(bank(), c.target, c.index, writeProgramNamedNew),
                  -1);
        EXPECT_EQ(ScratchFolder::readFile(target), "kept");
        // Checks the scratch file at the path this case gave the splicer, not the fixture's
        // default.
        EXPECT_FALSE(ScratchFolder::isFile(c.scratchFile));
    }

    // Text beyond ASCII, in the name or anywhere in the program, would read back as other characters from a
    // bank in another encoding; plain ASCII reads the same in both.
    const std::string latin1Bank = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Bank>\n" +
                                   programText("A") + "<Program name=\"B\">\n<Control name=\"Caf\xE9\"/>\n" +
                                   "</Program>\n</Bank>\n";
    // This bank declares an encoding other than UTF-8 and holds a byte beyond ASCII in program B.
    // The saves below must keep that byte as it is.
    ScratchFolder::writeFile(bank(), latin1Bank);
    // The two writers put the same UTF-8 bytes beyond ASCII in different places: the program's
    // name, and a nested Control's name. This shows the check covers the whole program text, not
    // only its name.
    const auto writeAccentedName = [](std::ostream& out) {
        out << "<Program name=\"Caf\xC3\xA9\">" << std::endl << "</Program>" << std::endl;
    };
    const auto writeAccentedControl = [](std::ostream& out) {
        out << "<Program name=\"New\">" << std::endl
            << "<Control name=\"Caf\xC3\xA9\"/>" << std::endl
            << "</Program>" << std::endl;
    };
    // Each writer must get OTHER_ENCODING, with both the target and the bank left unchanged.
    for (const BankSplicer::ProgramWriter& write :
         {BankSplicer::ProgramWriter(writeAccentedName), BankSplicer::ProgramWriter(writeAccentedControl)})
    {
        EXPECT_EQ(BankSplicer(scratchFile()).saveIntoBank(bank(), target, 0, write),
                  BankSplicer::OTHER_ENCODING);
        EXPECT_EQ(ScratchFolder::readFile(target), "kept");
        EXPECT_EQ(ScratchFolder::readFile(bank()), latin1Bank);
    }
    // A writer with plain ASCII text saves into the same bank and gets position 0.
    EXPECT_EQ(BankSplicer(scratchFile()).saveIntoBank(bank(), target, 0, writeProgramNamedNew), 0);
    // The bank's own text beyond ASCII stays as its encoding has it.
    EXPECT_NE(ScratchFolder::readFile(target).find("<Control name=\"Caf\xE9\"/>"), std::string::npos);
    // Into a UTF-8 bank, the same text beyond ASCII is accepted and saved at position 0.
    ScratchFolder::writeFile(bank(), bankText({"A"}));
    EXPECT_EQ(BankSplicer(scratchFile()).saveIntoBank(bank(), target, 0, writeAccentedControl), 0);
}

// saveToProgram writes a program file whose bytes are a declaration, a blank line, a ProgramFile
// root and the program, all with CR LF ends. Every failing case below must return false and leave
// the old file reading kept.
TEST_F(BankSplicerTest, AProgramFileReplacesTheOldOneOnlyWhenWrittenWhole)
{
    const std::string file = scratch / "saved.prg";
    const BankSplicer splicer(scratchFile());
    ASSERT_TRUE(splicer.saveToProgram(file, writeProgramNamedNew));
    const std::string saved = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n\n<ProgramFile>\n" +
                              programText("New") + "</ProgramFile>\n";
    EXPECT_EQ(ScratchFolder::readFile(file), crlf(saved));

    // A disk that fills up partway, and targets that cannot be written: the old program stays whole.
    const auto failPartway = [](std::ostream& out) {
        // Writing half a tag and then setting badbit stands for a disk that fills up partway. The
        // expected false shows the splicer must look at the stream's state after the writer
        // returns, and discard the scratch file rather than move it over the target.
        out << "<Program name=\"Half";
        out.setstate(std::ios::badbit);
    };
    struct Case
    {
        const char* name;
        std::string target;
        BankSplicer::ProgramWriter write;
        std::string scratchFile;
        bool readOnly;
    };
    // The read-only case sets the attribute on the target so that replacing it fails. The
    // device-name case targets con.prg, which Windows maps to the console whatever the extension.
    const Case cases[] = {
        {"a write that fails partway", file, failPartway, scratchFile(), false},
        {"a scratch file that cannot be written", file, writeProgramNamedNew, scratch / "none\\_tmpbank.tmp",
         false},
        {"a read-only program file", file, writeProgramNamedNew, scratchFile(), true},
        {"a device name", scratch / "con.prg", writeProgramNamedNew, scratchFile(), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScratchFolder::writeFile(file, "kept");
        if (c.readOnly)
            SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY);
        EXPECT_FALSE(BankSplicer(c.scratchFile).saveToProgram(c.target, c.write));
        // The attribute is reset after every case, read-only or not, so the next case and the
        // folder's cleanup can write the file.
        SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
        EXPECT_EQ(ScratchFolder::readFile(file), "kept");
        EXPECT_FALSE(ScratchFolder::isFile(c.scratchFile));
    }
    // A target in a missing folder fails even with a usable scratch path, and nothing appears at
    // that path.
    EXPECT_FALSE(splicer.saveToProgram(scratch / "none\\x.prg", writeProgramNamedNew));
    EXPECT_FALSE(ScratchFolder::isFile(scratch / "none\\x.prg"));
}

// Run by a script that mounts a small file system and fills it (skipped elsewhere).
TEST_F(BankSplicerTest, AProgramFileOnAFullDiskKeepsTheOldOne)
{
    // The folder comes from the environment. The script must already have written saved.prg
    // reading kept, plus a filler file that takes the remaining room.
    const char* folder = std::getenv("PEL_FULL_DISK_DIR");
    if (folder == nullptr)
        GTEST_SKIP() << "needs a full file system in PEL_FULL_DISK_DIR";
    const std::string file = std::string(folder) + "\\saved.prg";
    ASSERT_EQ(ScratchFolder::readFile(file), "kept");
    // More than the room the old file's block leaves.
    const auto writeLargeProgram = [](std::ostream& out) {
        // Each Layers pair is some 34 to 36 bytes depending on the line end, so 300 pairs come to
        // roughly 10 kilobytes. That is more than the old file's last block can leave free.
        out << "<Program name=\"Large\">" << std::endl;
        for (int i = 0; i < 300; ++i)
            out << "\t<Layers merge=\"true\">" << std::endl << "\t</Layers>" << std::endl;
        out << "</Program>" << std::endl;
    };
    // The save must fail on the full disk rather than replace the old file with a truncated one.
    EXPECT_FALSE(BankSplicer(scratchFile()).saveToProgram(file, writeLargeProgram));
    EXPECT_EQ(ScratchFolder::readFile(file), "kept");
    EXPECT_FALSE(ScratchFolder::isFile(scratchFile()));
    // Nothing is left beside it either.
    WIN32_FIND_DATAA entry;
    // Listing the folder after the failed save checks that no temporary or half-written file was
    // left under some other name.
    const WindowsLib::UniqueFindHandle find(FindFirstFileA((std::string(folder) + "\\*").c_str(), &entry));
    ASSERT_TRUE(find);
    std::vector<std::string> names;
    do
        names.push_back(entry.cFileName);
    while (FindNextFileA(find.get(), &entry));
    std::sort(names.begin(), names.end());
    // The sorted list must hold exactly the two directory entries, the filler and the program
    // file.
    EXPECT_EQ(names, (std::vector<std::string>{".", "..", "filler", "saved.prg"}));
}

// changeBankSize returns true only when it rewrote the bank. Growing appends programs named Empty
// before the root's end tag, and shrinking keeps the first count programs. An equal count, a count
// below 1, or a bank that is not well-formed leaves the file as it was and returns false.
TEST_F(BankSplicerTest, TheBankSizeCutsAfterCountProgramsOrAppendsEmptyOnes)
{
    const std::string emptyProgram = "<Program name=\"Empty\">\n</Program>\n";
    struct Case
    {
        const char* name;
        std::string before;
        int count;
        bool written;
        std::string after;
    };
    // For 3 to 5, the expected text cuts the 8 characters of "</Bank>\n" off bankText, adds two
    // empty programs, and closes the root again. So the new programs sit at column zero with LF
    // ends.
    const Case cases[] = {
        {"3 to 5", bankText({"A", "B", "C"}), 5, true,
         bankText({"A", "B", "C"}).substr(0, bankText({"A", "B", "C"}).size() - 8) + emptyProgram +
             emptyProgram + "</Bank>\n"},
        {"5 to 2", bankText({"A", "B", "C", "D", "E"}), 2, true, bankText({"A", "B"})},
        {"the same size", bankText({"A"}), 1, false, bankText({"A"})},
        {"less than 1", bankText({"A"}), 0, false, bankText({"A"})},
        // An indented program is a program like any other: cutting to 1 keeps A alone.
        {"an indented program is counted",
         "<Bank>\n<Program name=\"A\">\n</Program>\n\t<Program name=\"T\">\n"
         "</Program>\n<Program name=\"B\">\n</Program>\n</Bank>\n",
         1, true, "<Bank>\n<Program name=\"A\">\n</Program>\n</Bank>\n"},
        {"not well-formed", "<Bank>\n" + programText("A"), 3, false, "<Bank>\n" + programText("A")},
    };
    const BankSplicer splicer(scratchFile());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScratchFolder::writeFile(bank(), c.before);
        // readLines drops CR, so every case compares in LF form whatever line ends the rewrite
        // used.
        EXPECT_EQ(splicer.changeBankSize(bank(), c.count), c.written);
        EXPECT_EQ(readLines(bank()), c.after);
        EXPECT_FALSE(ScratchFolder::isFile(scratchFile()));
    }
    // The bank's own layout keeps its bytes.
    ScratchFolder::writeFile(bank(), crlf(bankText({"A", "B", "C"})));
    // Cutting a CR LF bank to 1 must give exactly the CR LF form of a one-program bank, so the
    // kept lines and the root's end keep their bytes.
    EXPECT_TRUE(splicer.changeBankSize(bank(), 1));
    EXPECT_EQ(ScratchFolder::readFile(bank()), crlf(bankText({"A"})));
    // A missing bank makes changeBankSize return false, and the file is not created.
    EXPECT_FALSE(splicer.changeBankSize(scratch / "missing.bnk", 4));
    EXPECT_FALSE(ScratchFolder::isFile(scratch / "missing.bnk"));
}

// Every line end as LF, for comparing texts whatever their line ends.
std::string unixLines(const std::string& text)
{
    // CR LF and a lone CR both become one LF. For "a\r\nb\rc" the loop yields "a\nb\nc", skipping
    // the LF after each CR it converts.
    std::string lines;
    for (size_t i = 0; i < text.size(); ++i)
    {
        lines += text[i] == '\r' ? '\n' : text[i];
        // The skip happens only when LF directly follows CR, so LF followed by CR stays two line
        // ends.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
    }
    return lines;
}

size_t occurrences(const std::string& text, const std::string& part)
{
    // The search restarts one character past each match start, so overlapping matches count too:
    // "aaa" holds "aa" twice.
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The programs A, B and C in one well-formed layout; programs holds each Program element as it stands.
struct BankLayout
{
    // Used in trace messages and in the file names handed to the xmllint check.
    const char* name;
    std::string text;
    // Each program's exact text, used to count how often it survives in a saved or resized file.
    std::vector<std::string> programs;
};

// Each layout is well-formed and holds programs A, B and C as direct children of its root. Some
// layouts add decoy Program text in comments, processing instructions, CDATA, attribute values or
// under other elements, and none of it may be counted. A Program nested inside B belongs to B.
std::vector<BankLayout> wellFormedLayouts()
{
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
    // Turns each LF into a lone CR, for the layout whose lines end in CR alone.
    const auto cr = [](std::string text) {
        std::replace(text.begin(), text.end(), '\n', '\r');
        return text;
    };
    // The same program as programText, on one line and with a self-closing Layer, for layouts with
    // several elements per line.
    const auto oneLine = [](const std::string& name) {
        return "<Program name=\"" + name + "\" tempo=\"100\" tempoSource=\"-1\">" +
               "<Layers merge=\"false\"><Layer channel=\"3\"/></Layers></Program>";
    };
    const std::string a = programText("A");
    const std::string b = programText("B");
    const std::string c = programText("C");
    // split-start-tags breaks tags with newlines and tabs before attributes and before the closing
    // >, including one end tag. indented-other-root names its root Programs and puts leading bytes
    // before the declaration, so the programs must be found as children of any root.
    return {
        {"own-layout", crlf(bankText({"A", "B", "C"})), {crlf(a), crlf(b), crlf(c)}},
        {"lf-line-ends", bankText({"A", "B", "C"}), {a, b, c}},
        {"cr-line-ends", cr(bankText({"A", "B", "C"})), {cr(a), cr(b), cr(c)}},
        {"one-line",
         declaration + "<Bank>" + oneLine("A") + oneLine("B") + oneLine("C") + "</Bank>",
         {oneLine("A"), oneLine("B"), oneLine("C")}},
        {"two-on-a-line",
         declaration + "\r\n\r\n<Bank>\r\n" + oneLine("A") + " " + oneLine("B") + "\r\n" + crlf(c) +
             "</Bank>\r\n",
         {oneLine("A"), oneLine("B"), crlf(c)}},
        {"split-start-tags",
         "<Bank>\n<Program\n name=\"A\"\n tempo=\"100\">\n</Program>\n<Program name=\"B\"\n\t>\n</Program>\n"
         "<Program\tname=\"C\"></Program\n>\n</Bank>\n",
         {"<Program\n name=\"A\"\n tempo=\"100\">\n</Program>", "<Program name=\"B\"\n\t>\n</Program>",
          "<Program\tname=\"C\"></Program\n>"}},
        {"empty-elements",
         "<Bank>\n<Program name=\"A\"/>\n\t<Program name=\"B\" tempo=\"90\" />\n"
         "<Program name=\"C\"/></Bank>\n",
         {"<Program name=\"A\"/>", "<Program name=\"B\" tempo=\"90\" />", "<Program name=\"C\"/>"}},
        {"marker-comments",
         "<Bank>\n<!-- <Program name=\"X\"> -->\n" + a + "<!--\n</Bank>\n</Program>\n<Program \n-->\n" + b +
             "<!-- <Program name=\"Y\"/> --><!-- </Program> -->\n" + c + "</Bank>\n<!-- </Bank> -->\n",
         {a, b, c}},
        {"markup-in-text",
         "<?xml version=\"1.0\"?>\n<Bank>\n<?note <Program name=\"X\"> ?>\n"
         "<Program name=\"A\" note=\"a/> b > c\">\n</Program>\n"
         "<![CDATA[\n<Program name=\"Y\">\n</Bank>\n]]>\n<Extra><Program name=\"Z\"/></Extra>\n"
         "<Program name='B'><Extra><Program name=\"W\"/></Extra></Program>\n<Program name=\"C\"/>\n</Bank>\n",
         {"<Program name=\"A\" note=\"a/> b > c\">\n</Program>",
          "<Program name='B'><Extra><Program name=\"W\"/></Extra></Program>", "<Program name=\"C\"/>"}},
        {"indented-other-root",
         "\xEF\xBB\xBF" + declaration +
             "\n<Programs >\n\t<Program name=\"A\" >\n\t</Program >\n  <Program name='B'/>"
             "<!-- x -->\n\t\t<Program name=\"C\"></Program></Programs\n>\n<!-- after -->\n",
         {"<Program name=\"A\" >\n\t</Program >", "<Program name='B'/>", "<Program name=\"C\"></Program>"}},
    };
}

// The core object saving its current program into bank and program files.
class BankFilesTest : public PelFilesFixture
{
  protected:
    // Each test starts from a loaded bank of A, B and C. new.prg holds a program with an escaped
    // ampersand in its name, tempo 133, one oscillator, two layers and one zone transposed by -5,
    // which expectNewProgramLoaded checks.
    void SetUp() override
    {
        PelFilesFixture::SetUp();
        ScratchFolder::writeFile(bank(), bankText({"A", "B", "C"}));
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
        // Loading by index fixes the program's position in the bank. Loading new.prg then replaces
        // its content, and the later checks show the index stays. barrier waits for the posted
        // load before the gui messages are taken.
        core->loadProgramByIndex(index);
        messages().postLoadProgram(newProgram());
        barrier();
        gui.take();
    }

    // The value of the first completion message of that number, taken from the queue; -1 when none came.
    int takeCompletion(UINT message)
    {
        MSG msg;
        // Only one message of that number is removed per call, so a test that takes one and then
        // counts zero shows exactly one came. The result is carried in wParam.
        return PeekMessageA(&msg, gui.get(), message, message, PM_REMOVE) ? static_cast<int>(msg.wParam) : -1;
    }

    // Hands the bank to the xmllint check, which must read the count and the names of its programs.
    void offerBankToXmllint(const std::string& name, const std::vector<std::string>& names)
    {
        offerToXmllint(bank(), name + ".xml");
        std::string xpath = "concat(count(/*/Program), ':'";
        std::string value = std::to_string(names.size()) + ":";
        for (size_t i = 0; i < names.size(); ++i)
        {
            xpath += std::string(i == 0 ? "" : ", ','") + ", /*/Program[" + std::to_string(i + 1) + "]/@name";
            value += (i == 0 ? "" : ",") + names[i];
        }
        // The expectation file is written only when the environment names a check folder.
        // Otherwise only offerToXmllint runs.
        if (const char* folder = std::getenv("PEL_BANK_XML_CHECK_DIR"))
            ScratchFolder::writeFile(std::string(folder) + "\\" + name + ".xml.expect",
                                     xpath + ")\n" + value);
    }

    void expectNewProgramLoaded(int index)
    {
        // The index comes from the program's position in the bank. Tempo 133 and the unescaped
        // name come from new.prg.
        EXPECT_EQ(core->getCurrentProgram(), (Backend::Program{"New & more", index, 133, -1}));
        EXPECT_EQ(core->getLayerManager().getLayerList().size(), 2);
        EXPECT_EQ(core->getOscManager().getOscList().size(), 1);
        ASSERT_EQ(core->getZoneManager().getZoneMap().size(), 1);
        EXPECT_EQ(core->getZoneManager().getZoneMap().getZones()[0].transpose, -5);
    }
};

// Saving into the current bank posts one MSG_BANK_SAVED, keeps the bank path, and reloads index 1.
// Only when the save lands at 1 does the current program stay New & more. Otherwise B is read back
// from the file with tempo 100.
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
        // Rewriting and reloading the bank per case keeps each save independent of the one before
        // it.
        ScratchFolder::writeFile(bank(), bankText({"A", "B", "C"}));
        loadBank(bank());
        makeCurrent(1);
        messages().postSaveToCurrentBank(c.index, gui.get());
        barrier();
        EXPECT_EQ(gui.count(BankSplicer::MSG_BANK_SAVED), 1u);
        EXPECT_EQ(core->getCurrentBank().path, bank());
        EXPECT_EQ(core->getCurrentBank().names, c.names);
        // The core's splicer keeps its scratch file in the data folder, not in the test's scratch
        // folder.
        EXPECT_FALSE(ScratchFolder::isFile(dataFolder() + "\\_tmpbank.tmp"));
        // The components take what the file holds at the current index.
        if (c.index == 1)
            expectNewProgramLoaded(1);
        else
            EXPECT_EQ(core->getCurrentProgram(), (Backend::Program{"B", 1, 100, -1}));
    }
    // The name holding & must be escaped when written, so that xmllint reads New & more back as
    // the fourth program's name.
    offerToXmllint(bank(), "saved-bank.xml");
    if (const char* folder = std::getenv("PEL_BANK_XML_CHECK_DIR"))
        ScratchFolder::writeFile(std::string(folder) + "\\saved-bank.xml.expect",
                                 "string(/Bank/Program[4]/@name)\nNew & more");
}

// Every layout is saved at indices 0, 1 and 5. The saved text must hold each original program
// exactly once, except the replaced one. Comparing in LF form lets the CR and CR LF layouts match.
TEST_F(BankFilesTest, SavingIntoAnyWellFormedLayoutReplacesOnlyTheProgramAtItsIndex)
{
    struct Save
    {
        int index;
        std::vector<std::string> names;
    };
    const Save saves[] = {
        {0, {"New & more", "B", "C"}},
        {1, {"A", "New & more", "C"}},
        {5, {"A", "B", "C", "New & more"}},
    };
    for (const BankLayout& layout : wellFormedLayouts())
    {
        for (const Save& save : saves)
        {
            SCOPED_TRACE(std::string(layout.name) + " at " + std::to_string(save.index));
            ScratchFolder::writeFile(bank(), layout.text);
            loadBank(bank());
            makeCurrent(1);
            messages().postSaveToCurrentBank(save.index, gui.get());
            barrier();
            // Taking the completion checks that its value is 0; the first save test counts
            // messages with gui.count instead.
            EXPECT_EQ(takeCompletion(BankSplicer::MSG_BANK_SAVED), 0);
            EXPECT_EQ(core->getCurrentBank().names, save.names);
            if (save.index == 1)
                expectNewProgramLoaded(1);
            else
                EXPECT_EQ(core->getCurrentProgram().name, "B");
            // Every other program stands in the file once, as it stood.
            const std::string saved = unixLines(ScratchFolder::readFile(bank()));
            // For index 5, no i equals the index, so all three originals must appear once and New
            // follows the last.
            for (size_t i = 0; i < layout.programs.size(); ++i)
                EXPECT_EQ(occurrences(saved, unixLines(layout.programs[i])),
                          static_cast<int>(i) == save.index ? 0u : 1u)
                    << i;
            offerBankToXmllint(std::string(layout.name) + "-" + std::to_string(save.index), save.names);
        }
    }

    // A bank without programs whose root is an empty-element tag.
    ScratchFolder::writeFile(bank(), "<?xml version=\"1.0\"?>\n<Bank />");
    // The root <Bank /> has no end tag to insert before, so the save must open it out. Index 2
    // lands at position 0 as the only program.
    loadBank(bank());
    makeCurrent(0);
    messages().postSaveToCurrentBank(2, gui.get());
    barrier();
    EXPECT_EQ(core->getCurrentBank().names, std::vector<std::string>{"New & more"});
    expectNewProgramLoaded(0);
    offerBankToXmllint("empty-root", {"New & more"});
}

// The same layouts are resized to 1, 2 and 5. The first count originals must survive once each,
// and any dropped one must disappear entirely. Growing adds programs named Empty.
TEST_F(BankFilesTest, ResizingAnyWellFormedLayoutKeepsTheFirstProgramsOrAppendsEmptyOnes)
{
    struct Resize
    {
        int count;
        std::vector<std::string> names;
    };
    const Resize resizes[] = {
        {1, {"A"}},
        {2, {"A", "B"}},
        {5, {"A", "B", "C", "Empty", "Empty"}},
    };
    for (const BankLayout& layout : wellFormedLayouts())
    {
        for (const Resize& resize : resizes)
        {
            SCOPED_TRACE(std::string(layout.name) + " to " + std::to_string(resize.count));
            ScratchFolder::writeFile(bank(), layout.text);
            loadBank(bank());
            messages().postChangeBankSize(resize.count, gui.get());
            barrier();
            EXPECT_EQ(takeCompletion(BankSplicer::MSG_BANK_SIZE_CHANGED), 0);
            EXPECT_EQ(core->getCurrentBank().names, resize.names);
            const std::string resized = unixLines(ScratchFolder::readFile(bank()));
            for (size_t i = 0; i < layout.programs.size(); ++i)
                EXPECT_EQ(occurrences(resized, unixLines(layout.programs[i])),
                          static_cast<int>(i) < resize.count ? 1u : 0u)
                    << i;
            offerBankToXmllint("resized-" + std::string(layout.name) + "-" + std::to_string(resize.count),
                               resize.names);
        }
    }

    // An empty-element root grows into two Empty programs.
    ScratchFolder::writeFile(bank(), "<Bank/>\n");
    loadBank(bank());
    messages().postChangeBankSize(2, gui.get());
    barrier();
    EXPECT_EQ(core->getCurrentBank().names, (std::vector<std::string>{"Empty", "Empty"}));
    offerBankToXmllint("resized-empty-root", {"Empty", "Empty"});
}

// Saving into another bank writes a copy of the current bank with the current program at its
// index. The source bank keeps its text, and the copy becomes current.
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
    // Index 5 is beyond three programs, so the program is appended at position 3, and the reload
    // finds it there rather than at 5.
    makeCurrent(5);
    const std::string third = scratch / "third.bnk";
    messages().postSaveToBank(third, gui.get());
    barrier();
    EXPECT_EQ(gui.count(BankSplicer::MSG_BANK_SAVED), 1u);
    EXPECT_EQ(core->getCurrentBank().names, (std::vector<std::string>{"A", "B", "C", "New & more"}));
    expectNewProgramLoaded(3);
}

// Each failure posts MSG_BANK_SAVED exactly once, carrying its SaveResult. The current bank, the
// current program and every file stay as before, and neither the target nor the missing bank is
// created.
TEST_F(BankFilesTest, AFailedSaveChangesNothingAndStillTellsTheDialogWhy)
{
    const std::string target = scratch / "target.bnk";
    const std::string broken = scratch / "broken.bnk";
    struct Case
    {
        const char* name;
        std::string currentBank;
        std::function<void()> save;
        int result;
    };
    // Blank and device names give INVALID_NAME, and a missing folder gives NOT_WRITTEN. A current
    // bank that is missing or not well-formed gives SOURCE_NOT_READ.
    const Case cases[] = {
        {"negative index", bank(), [&] { messages().postSaveToCurrentBank(-1, gui.get()); },
         SaveResult::NOT_WRITTEN},
        {"blank file name", bank(), [&] { messages().postSaveToBank("  ", gui.get()); },
         SaveResult::INVALID_NAME},
        {"a device name", bank(), [&] { messages().postSaveToBank(scratch / "nul.bnk", gui.get()); },
         SaveResult::INVALID_NAME},
        {"a folder that does not exist", bank(),
         [&] { messages().postSaveToBank(scratch / "none\\x.bnk", gui.get()); }, SaveResult::NOT_WRITTEN},
        {"an unreadable current bank", scratch / "missing.bnk",
         [&] { messages().postSaveToBank(target, gui.get()); }, SaveResult::SOURCE_NOT_READ},
        {"a current bank that is not well-formed", broken,
         [&] { messages().postSaveToCurrentBank(0, gui.get()); }, SaveResult::SOURCE_NOT_READ},
    };
    // In the broken bank, Program A has no end tag, so the structure walk rejects it.
    ScratchFolder::writeFile(broken, "<Bank>\n<Program name=\"A\">\n</Bank>\n");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // In one case loadBank is given a missing path; the current program is still expected to
        // read New & more after makeCurrent.
        loadBank(c.currentBank);
        makeCurrent(0);
        c.save();
        barrier();
        EXPECT_EQ(takeCompletion(BankSplicer::MSG_BANK_SAVED), c.result);
        EXPECT_EQ(gui.count(BankSplicer::MSG_BANK_SAVED), 0u);
        EXPECT_EQ(core->getCurrentBank().path, c.currentBank);
        EXPECT_EQ(core->getCurrentProgram().name, "New & more");
        EXPECT_FALSE(ScratchFolder::isFile(target));
        EXPECT_FALSE(ScratchFolder::isFile(scratch / "missing.bnk"));
        EXPECT_EQ(readLines(bank()), bankText({"A", "B", "C"}));
        EXPECT_EQ(ScratchFolder::readFile(broken), "<Bank>\n<Program name=\"A\">\n</Bank>\n");
    }
    // A bank in another encoding cannot take a program whose text goes beyond ASCII, and the dialog says why.
    const std::string latin1 = scratch / "latin1.bnk";
    const std::string latin1Text = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Bank>\n<Program "
                                   "name=\"Caf\xE9\">\n</Program>\n</Bank>\n";
    ScratchFolder::writeFile(latin1, latin1Text);
    loadBank(latin1);
    // barrier waits for the load, so the name read next is the one from the file.
    core->loadProgramByIndex(0);
    barrier();
    // The name holds the bank's own byte beyond ASCII, so writing it back into this bank fails the
    // encoding check.
    ASSERT_EQ(core->getCurrentProgram().name, "Caf\xE9");
    messages().postSaveToCurrentBank(0, gui.get());
    barrier();
    EXPECT_EQ(takeCompletion(BankSplicer::MSG_BANK_SAVED), SaveResult::OTHER_ENCODING);
    EXPECT_EQ(ScratchFolder::readFile(latin1), latin1Text);

    // Nothing to post to: nothing is posted.
    messages().postSaveToCurrentBank(-1, nullptr);
    barrier();
    EXPECT_EQ(gui.count(BankSplicer::MSG_BANK_SAVED), 0u);
}

TEST_F(BankFilesTest, AProgramFileReadsBackAndMissingSectionsResetTheirComponents)
{
    // The saved program file is checked by xmllint for the first Layer's channel, 7. A bare
    // program then empties the layers, oscillators and zones and takes tempo 120. Reloading the
    // saved file restores all of them at index 1.
    makeCurrent(1);
    const std::string file = scratch / "saved.prg";
    messages().postSaveToProgram(file, gui.get());
    barrier();
    EXPECT_EQ(takeCompletion(BankSplicer::MSG_PROGRAM_SAVED), SaveResult::SAVED);
    // Saving a program file leaves the current bank's names unchanged.
    EXPECT_EQ(core->getCurrentBank().names, (std::vector<std::string>{"A", "B", "C"}));
    offerToXmllint(file, "saved-program.xml");
    if (const char* folder = std::getenv("PEL_BANK_XML_CHECK_DIR"))
        ScratchFolder::writeFile(std::string(folder) + "\\saved-program.xml.expect",
                                 "string(/ProgramFile/Program/Layers/Layer[1]/@channel)\n7");

    // A program without sections empties every component; the saved file brings them back.
    ScratchFolder::writeFile(scratch / "bare.prg", "<ProgramFile><Program name=\"Bare\"/></ProgramFile>");
    messages().postLoadProgram(scratch / "bare.prg");
    barrier();
    EXPECT_EQ(core->getCurrentProgram(), (Backend::Program{"Bare", 1, 120, -1}));
    EXPECT_TRUE(core->getLayerManager().getLayerList().empty());
    EXPECT_TRUE(core->getOscManager().getOscList().empty());
    EXPECT_TRUE(core->getZoneManager().getZoneMap().empty());
    messages().postLoadProgram(file);
    barrier();
    expectNewProgramLoaded(1);

    // Names that cannot be written: nothing is written, the dialog is told why.
    const std::pair<std::string, int> unwritable[] = {{"   ", SaveResult::INVALID_NAME},
                                                      {scratch / "none\\x.prg", SaveResult::NOT_WRITTEN}};
    // A blank name gives INVALID_NAME and a missing folder gives NOT_WRITTEN; neither leaves a
    // file at that name.
    for (const auto& [name, result] : unwritable)
    {
        SCOPED_TRACE(name);
        messages().postSaveToProgram(name, gui.get());
        barrier();
        EXPECT_EQ(takeCompletion(BankSplicer::MSG_PROGRAM_SAVED), result);
        EXPECT_FALSE(ScratchFolder::isFile(name));
    }
}

// Resizing through the core rewrites the bank, reloads it, and keeps the current index where it
// still exists. Cutting 5 to 2 while index 4 is current leaves B current, so an index past the new
// end falls back to the last program.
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
        int completion;       // the completion message's value
    };
    const int unreadable = SaveResult::SOURCE_NOT_READ;
    const Case cases[] = {
        {"3 to 5", {"A", "B", "C"}, 0, 5, {"A", "B", "C", "Empty", "Empty"}, "A", 0},
        {"5 to 2 while program 4 is current", {"A", "B", "C", "D", "E"}, 4, 2, {"A", "B"}, "B", 0},
        {"the same size", {"A", "B", "C"}, 2, 3, {"A", "B", "C"}, "C", 0},
        {"less than 1", {"A", "B", "C"}, 2, 0, {"A", "B", "C"}, "C", 0},
        {"a missing bank file", {}, 0, 4, {}, "", unreadable},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        DeleteFileA(bank().c_str());
        if (!c.before.empty())
            ScratchFolder::writeFile(bank(), bankText(c.before));
        loadBank(bank());
        core->loadProgramByIndex(c.current);
        messages().postChangeBankSize(c.count, gui.get());
        barrier();
        EXPECT_EQ(takeCompletion(BankSplicer::MSG_BANK_SIZE_CHANGED), c.completion);
        EXPECT_EQ(gui.count(BankSplicer::MSG_BANK_SIZE_CHANGED), 0u);
        EXPECT_EQ(core->getCurrentBank().names, c.names);
        EXPECT_EQ(core->getCurrentProgram().name, c.program);
        // A missing bank is not created by the resize, and its completion carries SOURCE_NOT_READ.
        EXPECT_EQ(ScratchFolder::isFile(bank()), !c.before.empty());
    }
    // The empty programs load as programs of their own, with every component reset.
    ScratchFolder::writeFile(bank(), bankText({"A"}));
    loadBank(bank());
    // Posted with no window, so no completion is taken. Moving UP from program 0 then selects
    // program 1, the first Empty program, which comes with tempo 120 and no layers.
    messages().postChangeBankSize(2, nullptr);
    messages().postChangeProgram(SelectType(SelectType::UP));
    barrier();
    EXPECT_EQ(core->getCurrentProgram(), (Backend::Program{"Empty", 1, 120, -1}));
    EXPECT_TRUE(core->getLayerManager().getLayerList().empty());
    offerToXmllint(bank(), "resized-bank.xml");
}
}  // namespace
}  // namespace BankSplicerTest
