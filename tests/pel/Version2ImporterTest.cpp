/*
 * Tests how version-2 text programs, banks and presets become the XML program format, driving
 * Version2Importer both directly and through the core's message queue. The importer is built from
 * the data folder and a Version2Blocks registry that maps a line's first character to a block and
 * a preset kind word to a preset folder. importV2Program takes the program line separately, hands
 * each later line to the block its first character names, and returns the first line no block
 * claims. The queued tests post a request, call barrier() to wait for it, then check the answer
 * posted to the window, the core's loaded state, the written XML and that the two temporary files
 * in the data folder are gone.
 */
#include "backend/programs/Version2Importer.h"

#include "PelFilesFixture.h"
#include "backend/programs/Version2Block.h"
#include "backend/programs/Version2Blocks.h"
#include "base/PresetFolder.h"
#include "base/SaveResult.h"
#include "base/XmlDocument.h"
#include "base/XmlElement.h"
#include "base/XmlWriter.h"
#include "inputs/keyboard/ComputerInputManager.h"

#include <algorithm>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace Version2ImporterTest
{
namespace
{
using Backend::Version2Importer;

// The children of an element as "tag" or "tag:attribute=value" for the attributes asked for.
std::vector<std::string> children(const XmlElement& parent, const char* attribute = nullptr)
{
    std::vector<std::string> result;
    // With a null attribute each entry is the bare tag; otherwise the value follows a colon, so a
    // Zone with transpose 2 reads "Zone:2".
    for (XmlElement child = parent.begin(); child != parent.end(); child.next())
        result.push_back(child.getTagName() +
                         (attribute != nullptr ? ":" + child.getAttribute(attribute) : std::string()));
    return result;
}

// Returns the first match only, so a section written twice is seen through its first copy; with no
// match the default XmlElement comes back.
XmlElement child(const XmlElement& parent, const std::string& tag)
{
    for (XmlElement element = parent.begin(); element != parent.end(); element.next())
        if (element.getTagName() == tag)
            return element;
    return XmlElement();
}

// The conversion with the blocks the core registers.
class Version2ImporterTest : public RunningCoreFixture
{
  protected:
    void SetUp() override
    {
        // The base setup runs first; start() then brings up the core, whose pel and data folder
        // the importer below needs.
        RunningCoreFixture::SetUp();
        start();
    }

    // A new importer on every call, over the core's own blocks; the test that adds a block copies
    // the registry instead of changing this one.
    Version2Importer importer() const { return Version2Importer(dataFolder(), pel->getVersion2Blocks()); }
};

TEST_F(Version2ImporterTest, TheProgramLineGivesNameAndZoneTranspositions)
{
    struct Case
    {
        const char* name;
        const char* line;
        const char* programName;
        std::vector<std::string> zones;  // "id:transpose"
    };
    // Names turn underscores into blanks, and the numbers after the name are read in pairs whose
    // first value is a zone's transpose. Zones run up to the last non-zero transpose, so "0 a 0 a
    // 0 a 2 a" gives four zones and an all-zero line gives none. Missing pairs count as 0, text
    // counts as 0, and 300 and -400 are clamped to 127 and -127.
    const Case cases[] = {
        {"the fourth zone transposed",
         "P 3 My_First_Program 0 a 0 a 0 a 2 a 0 a 0 a 0 a 0 a 0 a 0 a",
         "My First Program",
         {"Zone:0", "Zone:0", "Zone:0", "Zone:2"}},
        {"all zero gives no zones", "P 1 Flat 0 a 0 a 0 a 0 a 0 a 0 a 0 a 0 a 0 a 0 a", "Flat", {}},
        {"missing numbers count as 0", "P\t1  Short -3 x 5", "Short", {"Zone:-3", "Zone:5"}},
        {"out of a byte is limited", "P 1 Wide 300 x -400 x", "Wide", {"Zone:127", "Zone:-127"}},
        {"not a number counts as 0", "P 1 Odd x x 4 x", "Odd", {"Zone:0", "Zone:4"}},
        {"no name", "P", "", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::istringstream in;
        std::ostringstream out;
        // The stream is empty, so nothing follows the program line and the returned stopping line
        // is empty.
        EXPECT_EQ(importer().importV2Program(in, out, c.line), "");
        const XmlDocument document(out.str(), false);
        const XmlElement program = document.getRootElement();
        EXPECT_EQ(program.getTagName(), "Program");
        EXPECT_EQ(program.getAttribute("name"), c.programName);
        // Without an L block the program keeps tempo 120 and tempo source -1; the fallback 0 makes
        // a missing attribute fail these checks.
        EXPECT_EQ(program.getIntAttribute("tempo", 0), 120);
        EXPECT_EQ(program.getIntAttribute("tempoSource", 0), -1);
        // Conversion writes five sections: nothing from a version-2 file becomes oscillators or
        // joystick settings.
        EXPECT_EQ(children(program),
                  (std::vector<std::string>{"ComputerInput", "MidiInput", "Controls", "Layers", "Zones"}));
        EXPECT_EQ(children(child(program, "Zones"), "transpose"), c.zones);
        std::vector<std::string> ids;
        for (size_t i = 0; i < c.zones.size(); ++i)
            ids.push_back("Zone:" + std::to_string(i));
        // Zone ids are numbered from 0 in the order of the transpose values.
        EXPECT_EQ(children(child(program, "Zones"), "id"), ids);
    }
}

TEST_F(Version2ImporterTest, BlocksAreReadUntilALineThatStartsNone)
{
    struct Case
    {
        const char* name;
        const char* text;
        const char* endedBy;
        int tempo;
        int tempoSource;
        std::vector<std::string> layerChannels;
        std::vector<std::string> controlCells;
        // The keys the section holds; without any it names the default preset.
        std::vector<std::string> keys;
        // Defaults to 0 so cases without MIDI-input lines can leave it out.
        size_t midiInputRules = 0;
    };
    // Blank and blank-only lines between blocks are skipped. The fifth number of an l line is the
    // layer channel, so "l 0 127 -1 -1 4" gives Layer:4. A negative L value is a tempo source and
    // leaves tempo 120: "L -3" gives source 3. A C line's third and second numbers make the cell:
    // "C Vol 1 2 5" gives 5,2. A line starting with an unregistered character such as X, or with a
    // tab, ends the program and is returned, so the later "L 90" in that case is never read.
    const Case cases[] = {
        {"layers between blocks of other components",
         "K 65 0 1\nk 1 2 3\n\n  \nI 1 1\nE 144 0\ne 1 2 3 4 0 5 0\nC Knob 3 0 0\nc 12 0 0\nL 96\n"
         "l 0 127 -1 -1 1\n\nl 0 127 -1 -1 4\nP 2 Next",
         "P 2 Next",
         96,
         -1,
         {"Layer:1", "Layer:4"},
         {"Control:0,0"},
         {"Key:A"},
         1},
        {"a tempo source", "L -3\nl 0 127 -1 -1 2\n", "", 120, 3, {"Layer:2"}, {}, {}},
        {"controls last, without a line end",
         "L 100\nl 0 127 -1 -1 0\nC Vol 1 2 5 -1 100 0 127 0\nc 40 0 0\nC Bend 3 0 1 -1 63 0 127 1\nc 4 0 -1",
         "",
         100,
         -1,
         {"Layer:0"},
         {"Control:5,2", "Control:1,0"},
         {}},
        {"another first character ends the program",
         "L 100\nl 0 60 -1 -1 0\nX 1\nL 90\nl 0 127 -1 -1 9\n",
         "X 1",
         100,
         -1,
         {"Layer:0"},
         {},
         {}},
        {"a tab first is no block", "\tL 90\n", "\tL 90", 120, -1, {}, {}, {}},
        {"only blank lines", "\n   \n", "", 120, -1, {}, {}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.text);
        std::ostringstream out;
        // Every case passes the same program line, so only the stream's blocks differ between
        // them.
        EXPECT_EQ(importer().importV2Program(in, out, "P 1 Name"), c.endedBy);
        const XmlDocument document(out.str(), false);
        const XmlElement program = document.getRootElement();
        EXPECT_EQ(program.getIntAttribute("tempo", 0), c.tempo);
        EXPECT_EQ(program.getIntAttribute("tempoSource", 0), c.tempoSource);
        EXPECT_EQ(children(child(program, "Layers"), "channel"), c.layerChannels);
        // The keys of the default preset stand in for keys the program does not have.
        EXPECT_EQ(child(program, "ComputerInput").getAttribute("preset"),
                  c.keys.empty() ? "000 - Default" : "");
        // A K 65 block yields the key with id A in the first case.
        EXPECT_EQ(children(child(program, "ComputerInput"), "id"), c.keys);
        EXPECT_EQ(children(child(program, "MidiInput")).size(), c.midiInputRules);
        // Both lists are sorted because only which cells exist is checked, not the order the
        // controls were written in.
        std::vector<std::string> cells = children(child(program, "Controls"), "cell");
        std::sort(cells.begin(), cells.end());
        std::vector<std::string> expectedCells = c.controlCells;
        std::sort(expectedCells.begin(), expectedCells.end());
        EXPECT_EQ(cells, expectedCells);
        // Every converted section is marked as not merging, so loading it replaces the component's
        // contents.
        for (const char* section : {"ComputerInput", "MidiInput", "Controls", "Layers", "Zones"})
            EXPECT_EQ(child(program, section).getAttribute("merge"), "false") << section;
    }
}

TEST_F(Version2ImporterTest, MidiInputBlocksBecomeRulesUpToALastBlockWithoutLineEnd)
{
    // Input 2, channel 3: note on 12 an octave up, controller 10 as a note off of velocity 64 on channel 10.
    // Then any input and channel: a program change into zone 4, the last line without its line end.
    std::istringstream in("I 2 3\nE 150 -1\ne 1 -1 -2 12 0 0 0\nE 20 -1\ne 2 0 9 0 0 64 1\n\nI 0 0\nE 2 4");
    std::ostringstream out;
    // Even the final "E 2 4" without a line end is read, and the stream runs out without a
    // stopping line, so the result is empty.
    EXPECT_EQ(importer().importV2Program(in, out, "P 1 Name"), "");
    const XmlDocument document(out.str(), false);
    const XmlElement rules = child(document.getRootElement(), "MidiInput");
    EXPECT_EQ(rules.getAttribute("merge"), "false");
    // Each rule as its key and the one translation it holds.
    std::vector<std::string> events;
    for (XmlElement rule = rules.begin(); rule != rules.end(); rule.next())
    {
        // Other children of the section are skipped.
        if (rule.getTagName() != "MidiEvent")
            continue;
        const std::string xml = child(rule, "Translation").getXml();
        // Searching from position 1 skips the Translation's own opening tag and finds the first
        // element nested in it. For example, "<Translation><MidiNoteOn .../>" yields just the
        // MidiNoteOn tag up to its '>'. With no nested element the whole translation is kept.
        const size_t kind = xml.find('<', 1);
        events.push_back(
            rule.getAttribute("input") + " " + rule.getAttribute("channel") + " " +
            rule.getAttribute("midiEvent") + ": " +
            (kind != std::string::npos ? xml.substr(kind, xml.find('>', kind) + 1 - kind) : xml));
    }
    // Sorted, since the order the rules are written in is not part of what is checked.
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events,
              (std::vector<std::string>{
                  "-1 -1 Program Change: <Unchanged zone=\"4\" d1=\"D1\" d2=\"D2\"/>",
                  "1 2 Controller Change,10: <MidiNoteOff output=\"0\" channel=\"9\" d1=\"D1\" d2=\"64\"/>",
                  "1 2 Note On,12: <MidiNoteOn channel=\"-2\" d1=\"D1 +12\" d2=\"D2\"/>"}));
}

// The block of a component joining the core: "X" begins it, "x" lines follow.
class ExtraBlock final : public Backend::Version2Block
{
  public:
    // The copy carries the lines read so far.
    std::unique_ptr<Version2Block> clone() const override { return std::make_unique<ExtraBlock>(*this); }
    // Keeps the first line and every following line that starts with x, and sets tempo 99 to show
    // that a block can change the program's values. The line that stopped it is returned so the
    // importer can pass it to the block its first character names. A blank line also stops it and
    // comes back empty; the test below shows the importer then reads on to the K block.
    std::string read(std::istream& in, const std::string& firstLine, ProgramValues& program) override
    {
        lines.push_back(firstLine);
        program.tempo = 99;
        std::string line;
        while (std::getline(in, line) && !line.empty() && line[0] == 'x')
            lines.push_back(line);
        // After getline fails at the end of the stream, line holds nothing worth handing on, so an
        // empty line is returned.
        return in ? line : std::string();
    }
    void writeSection(std::ostream& out, int indent) const override
    {
        // Writes the section at the given number of tabs, with the count of lines read.
        out << std::string(static_cast<size_t>(indent), '\t') << xmlTagStart("Extra")
            << xmlBoolAttribute("merge", false) << xmlIntAttribute("lines", static_cast<int>(lines.size()))
            << xmlEmptyTagEnd() << std::endl;
    }

  private:
    std::vector<std::string> lines;
};

TEST_F(Version2ImporterTest, AddingABlockIsOneRegistration)
{
    // A separate registry, so adding a block here leaves the importer used by the other tests as
    // it was.
    Backend::Version2Blocks blocks = pel->getVersion2Blocks();
    const PresetFolder extraPresets(pel, "Extra Presets");
    // The character that starts the block, the first word that marks its preset files, the folder
    // those presets go to, and a factory for fresh blocks.
    blocks.add('X', "extra", &extraPresets, [] { return std::make_unique<ExtraBlock>(); });
    const Version2Importer withExtra(dataFolder(), blocks);

    // The X block reads "X 1", "x 2" and "x 3", so it holds three lines; the blank line after it
    // returns empty and the K block is still read.
    std::istringstream in("L 90\nl 0 127 -1 -1 1\nX 1\nx 2\nx 3\n\nK 65 0 1\nP 2 Next\n");
    std::ostringstream out;
    EXPECT_EQ(withExtra.importV2Program(in, out, "P 1 Name"), "P 2 Next");
    const XmlDocument document(out.str(), false);
    const XmlElement program = document.getRootElement();
    // The new section comes after Layers and before Zones.
    EXPECT_EQ(children(program), (std::vector<std::string>{"ComputerInput", "MidiInput", "Controls", "Layers",
                                                           "Extra", "Zones"}));
    EXPECT_EQ(child(program, "Extra").getAttribute("lines"), "3");
    // The X block comes after "L 90", so the tempo it sets replaces 90.
    EXPECT_EQ(program.getIntAttribute("tempo", 0), 99);
    EXPECT_EQ(children(child(program, "Layers"), "channel"), std::vector<std::string>{"Layer:1"});

    // A preset named with the block's kind goes to its folder, with its section as the root.
    ScratchFolder::writeFile(scratch / "extra One.pst", "v2 preset\nX 1\nx 2\n");
    // The first word "extra" picks the registered kind; the file's "v2 preset" header is followed
    // by two lines for the block, hence lines="2".
    ASSERT_TRUE(withExtra.importV2Preset(scratch / "extra One.pst", "One"));
    const XmlDocument preset(extraPresets.getPresetPath("One"), true);
    EXPECT_EQ(preset.getRootElement().getTagName(), "Extra");
    EXPECT_EQ(preset.getRootElement().getAttribute("lines"), "2");
}

// An import reads the default keys and each sequence preset once and starts every program from the empty
// blocks: nothing of one program reaches the next.
TEST_F(Version2ImporterTest, EveryProgramOfABankStartsFromTheEmptyBlocks)
{
    // The default key preset holds only Z, and the sequence preset holds two steps.
    const std::string keyPresets = pel->getComputerInputManager().getPresetFolderPath();
    WindowsLib::createFolders(keyPresets);
    ScratchFolder::writeFile(
        keyPresets + "\\000 - Default.pst",
        "<ComputerInput><Key id=\"Z\"><Function><Down><ShowZone/></Down></Function></Key></ComputerInput>");
    const std::string sequences = dataFolder() + "\\Sequences";
    WindowsLib::createFolders(sequences);
    ScratchFolder::writeFile(sequences + "\\001 - Oct 1 Up.seq", "<Sequence>0,12</Sequence>");
    // One has its own key A and a layer on channel 1, Two only a layer, and Three neither. If
    // One's keys or layers carried over, Two and Three would show them.
    ScratchFolder::writeFile(scratch / "old.bnk",
                             "P 1 One\nK 65 0 1\nk 1 2 3\nL 90\nl 0 127 -1 -1 1 0 0 0 0 0 -1 0 s 0\n"
                             "P 2 Two\nL 100\nl 0 127 -1 -1 2 0 0 0 0 0 -1 0 s 0\n"
                             "P 3 Three\n");
    const std::string converted = scratch / "new.bnk";
    ASSERT_TRUE(importer().importV2Bank(scratch / "old.bnk", converted));

    std::vector<std::string> programs;
    const XmlDocument bank(converted, true);
    for (XmlElement program = bank.getRootElement().begin(); program != bank.getRootElement().end();
         program.next())
    {
        const XmlElement keys = child(program, "ComputerInput");
        std::vector<std::string> ids = children(keys, "id");
        std::sort(ids.begin(), ids.end());
        // The summary lists the key preset named, then sorted key ids, then each layer as
        // channel/sequence preset.
        std::string summary = program.getAttribute("name") + " keys:" + keys.getAttribute("preset");
        for (const std::string& id : ids)
            summary += " " + id;
        summary += " layers:";
        const XmlElement layers = child(program, "Layers");
        for (XmlElement layer = layers.begin(); layer != layers.end(); layer.next())
            summary += " " + layer.getAttribute("channel") + "/" +
                       child(layer, "SequenceSetting").getAttribute("preset");
        programs.push_back(summary);
    }
    // One gets its own A on top of the default's Z, with no preset named. Two and Three name the
    // default preset and hold no keys of their own. Both layers take the sequence preset read once
    // at the start of the import.
    EXPECT_EQ(programs, (std::vector<std::string>{"One keys: Key:A Key:Z layers: 1/001 - Oct 1 Up",
                                                  "Two keys:000 - Default layers: 2/001 - Oct 1 Up",
                                                  "Three keys:000 - Default layers:"}));

    // The next import reads the presets as they are then: a preset without steps is not written.
    ScratchFolder::writeFile(sequences + "\\001 - Oct 1 Up.seq", "<Sequence></Sequence>");
    ASSERT_TRUE(importer().importV2Bank(scratch / "old.bnk", converted));
    // Once the preset has no steps, no layer gets a sequence setting at all.
    EXPECT_EQ(ScratchFolder::readFile(converted).find("<SequenceSetting"), std::string::npos);
}

TEST_F(Version2ImporterTest, ThePresetKindIsTheFileNamesFirstWord)
{
    struct Case
    {
        const char* file;
        const char* kind;
    };
    // The kind is the file name's text after the last slash or backslash, up to the first blank.
    // With no blank it is the whole name with its extension, e.g. "midiin.pst". A leading blank
    // gives an empty kind, and extra blanks after the word are ignored.
    const Case cases[] = {
        {"C:\\old\\midiin Strings.pst", "midiin"},
        {"layer  Split two.pst", "layer"},
        {"D:/old/key Pads.pst", "key"},
        {"C:\\old\\midiin.pst", "midiin.pst"},
        {" key x.pst", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Version2Importer::presetKind(c.file), c.kind) << c.file;
}

// The core object importing version-2 files.
class Version2ImportTest : public PelFilesFixture
{
  protected:
    std::string scratchFiles() const
    {
        // Each isFile result becomes "0" or "1", so "00" means neither temporary file was left
        // behind.
        return std::to_string(ScratchFolder::isFile(dataFolder() + "\\_tmpbank.tmp")) +
               std::to_string(ScratchFolder::isFile(dataFolder() + "\\_tmpprogram.tmp"));
    }
};

// Starts with a blank line, and the third zone of the first program has transpose 5. The line
// starting Q ends the bank, so the fourth program is never converted.
const char* const OLD_BANK = "\n"
                             "P 1 First_One 0 x 0 x 5 x 0 x 0 x 0 x 0 x 0 x 0 x 0 x\n"
                             "L 90\n"
                             "l 0 127 -1 -1 2 0 0 0 0 0 -1 0 s 0\n"
                             "\n"
                             "P 2 Second 0 x 0 x 0 x 0 x 0 x 0 x 0 x 0 x 0 x 0 x\n"
                             "K 65 0 1\n"
                             "k 1 0 0\n"
                             "\n\n"
                             "P 3 Third 0 x 0 x 0 x 0 x 0 x 0 x 0 x 0 x 0 x 0 x\n"
                             "I 1 1\n"
                             "E 144 2\n"
                             "Q ends the bank\n"
                             "P 4 Hidden 0 x 0 x 0 x 0 x 0 x 0 x 0 x 0 x 0 x 0 x\n";

TEST_F(Version2ImportTest, ABankIsConvertedLoadedAndTheDialogTold)
{
    WindowsLib::createFolders(dataFolder() + "\\Sequences");
    ScratchFolder::writeFile(dataFolder() + "\\Sequences\\001 - Oct 1 Up.seq", "<Sequence>0,12</Sequence>");
    ScratchFolder::writeFile(scratch / "old.bnk", OLD_BANK);
    const std::string converted = scratch / "converted.bnk";
    // Conversion, loading and the answer to the window all happen on the core's queue; barrier()
    // waits for them.
    messages().postImportVersion2Bank(scratch / "old.bnk", converted, gui.get());
    barrier();
    EXPECT_EQ(gui.count(Version2Importer::MSG_BANK_IMPORTED), 1u);
    EXPECT_EQ(core->getCurrentBank().path, converted);
    EXPECT_EQ(core->getCurrentBank().names, (std::vector<std::string>{"First One", "Second", "Third"}));
    // First program at index 0, tempo 90 from its L line, and no tempo source.
    EXPECT_EQ(core->getCurrentProgram(), (Backend::Program{"First One", 0, 90, -1}));
    ASSERT_EQ(core->getLayerManager().getLayerList().size(), 1);
    // The conversion names the sequence preset; loading the program reads it.
    const Backend::SequenceManagement::SequenceSetting& sequence =
        core->getLayerManager().getLayerList().getLayers()[0].sequenceSetting;
    EXPECT_EQ(sequence.getPreset(), "001 - Oct 1 Up");
    EXPECT_EQ(sequence.getSequence().getStepCount(), 2);
    // Three zones because the third pair of the first program line is the last non-zero one.
    ASSERT_EQ(core->getZoneManager().getZoneMap().size(), 3);
    EXPECT_EQ(core->getZoneManager().getZoneMap().getZones()[2].transpose, 5);
    // The temporary bank and program files are removed once the conversion ends.
    EXPECT_EQ(scratchFiles(), "00");

    const std::string text = ScratchFolder::readFile(converted);
    EXPECT_EQ(text.find("<Oscillators"), std::string::npos);
    EXPECT_EQ(text.find("<Joystick"), std::string::npos);
    // The converted file begins with exactly this declaration, blank line and Bank root, with CRLF
    // line ends.
    EXPECT_EQ(text.find("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n\r\n<Bank>\r\n<Program "), 0u);
    offerToXmllint(converted, "imported-bank.xml");
    // When the environment variable names a folder, an XPath query and its expected answer are
    // written there for the converted file.
    if (const char* folder = std::getenv("PEL_BANK_XML_CHECK_DIR"))
        ScratchFolder::writeFile(std::string(folder) + "\\imported-bank.xml.expect",
                                 "count(/Bank/Program)\n3");

    // The converted bank takes saved programs like any other.
    messages().postSaveToCurrentBank(1, nullptr);
    barrier();
    // The current program, First One, is saved over index 1, so the second name becomes First One
    // as well.
    EXPECT_EQ(core->getCurrentBank().names, (std::vector<std::string>{"First One", "First One", "Third"}));
}

// A converted bank is taken from what the conversion wrote rather than read back from its file: the names and
// the program at the current index are what loading the file gives.
TEST_F(Version2ImportTest, AConvertedBankIsTakenAsLoadingItsFileTakesIt)
{
    // Names with markup, a byte above ASCII and a control character, which the file cannot hold.
    ScratchFolder::writeFile(scratch / "old.bnk",
                             "P 1 A&B<C>\nL 90\nl 0 127 -1 -1 2\n"
                             "P 2 Caf\xE9_\"Q\"\nL 100\nl 0 60 -1 -1 3\nl 61 127 -1 -1 4\n"
                             "P 3 Bell\x01"
                             "End\nK 65 0 1\nk 1 2 3\nL -2\n");
    ScratchFolder::writeFile(scratch / "bank.bnk", "<Bank>\n<Program name=\"A\">\n</Program>\n</Bank>\n");
    const std::string converted = scratch / "converted.bnk";
    // What the core holds: bank, program, and the components the programs differ in.
    const auto state = [&] {
        // Waits for queued work first, so the state read is the one after the import.
        barrier();
        std::string text = core->getCurrentProgram().name + "|" +
                           std::to_string(core->getCurrentProgram().index) + "|" +
                           std::to_string(core->getCurrentProgram().tempo) + "|" +
                           std::to_string(core->getCurrentProgram().tempoSource) + "|";
        for (const std::string& name : core->getCurrentBank().names)
            text += name + ",";
        for (const auto& layer : core->getLayerManager().getLayerList().getLayers())
            text +=
                " layer " + std::to_string(layer.channel) + ":" + std::to_string(layer.maxNote.getNumber());
        return text + " keys " + std::to_string(core->getComputerInputManager().getKeys().size());
    };
    // Starting from each index of the one-program bank, including 5, which none of the converted
    // programs has, the import must leave the same bank and program as loading the converted file
    // does.
    for (const int index : {0, 1, 2, 5})
    {
        SCOPED_TRACE(index);
        loadBank(scratch / "bank.bnk");
        core->loadProgramByIndex(index);
        // No barrier here: state() waits before reading.
        messages().postImportVersion2Bank(scratch / "old.bnk", converted, gui.get());
        const std::string imported = state();
        EXPECT_EQ(core->getCurrentBank().path, converted);
        loadBank(converted);
        EXPECT_EQ(imported, state());
    }
    // Underscores become blanks, markup and the byte above ASCII are kept, and the control
    // character is dropped.
    EXPECT_EQ(core->getCurrentBank().names, (std::vector<std::string>{"A&B<C>", "Caf\xE9 \"Q\"", "BellEnd"}));
}

TEST_F(Version2ImportTest, AProgramIsConvertedAndLoadedAtTheCurrentIndex)
{
    ScratchFolder::writeFile(scratch / "bank.bnk", "<Bank>\n<Program name=\"A\">\n</Program>\n"
                                                   "<Program name=\"B\">\n</Program>\n</Bank>\n");
    loadBank(scratch / "bank.bnk");
    // Index 1 is current, so the converted program is loaded there.
    core->loadProgramByIndex(1);
    // Leading blank lines are skipped before the program line; "L -2" gives tempo 120 with source
    // 2, and the layer is on channel 5.
    ScratchFolder::writeFile(scratch / "old.prg", "\n  \nP 7 Lead_Line 12 x\nL -2\nl 0 127 -1 -1 5\n");
    const std::string converted = scratch / "converted.prg";
    messages().postImportVersion2Program(scratch / "old.prg", converted, gui.get());
    barrier();
    EXPECT_EQ(gui.count(Version2Importer::MSG_PROGRAM_IMPORTED), 1u);
    // Tempo source 2 names an input this machine lacks: the program keeps it, the clock runs internally.
    EXPECT_EQ(core->getCurrentProgram(), (Backend::Program{"Lead Line", 1, 120, 2}));
    // Importing a program leaves the current bank as it was.
    EXPECT_EQ(core->getCurrentBank().path, scratch / "bank.bnk");
    EXPECT_EQ(core->getLayerManager().getLayerList().getLayers()[0].channel, 5);
    EXPECT_NE(ScratchFolder::readFile(converted).find("tempoSource=\"2\""), std::string::npos);
    EXPECT_EQ(scratchFiles(), "00");
    offerToXmllint(converted, "imported-program.xml");

    // A file without a program line gives a program file without a program.
    ScratchFolder::writeFile(scratch / "none.prg", "L 100\n");
    messages().postImportVersion2Program(scratch / "none.prg", converted, gui.get());
    barrier();
    EXPECT_EQ(gui.count(Version2Importer::MSG_PROGRAM_IMPORTED), 1u);
    // No program line means an empty name and default tempo values, still at index 1; the L line
    // is not kept.
    EXPECT_EQ(core->getCurrentProgram(), (Backend::Program{"", 1, 120, -1}));
    EXPECT_EQ(ScratchFolder::readFile(converted),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n\r\n<ProgramFile>\r\n</ProgramFile>\r\n");
}

TEST_F(Version2ImportTest, AnUnreadableOldFileConvertsNothingAndLoadsNothing)
{
    ScratchFolder::writeFile(scratch / "bank.bnk", "<Bank>\n<Program name=\"A\">\n</Program>\n</Bank>\n");
    loadBank(scratch / "bank.bnk");
    const std::string missing = scratch / "missing.bnk";
    messages().postImportVersion2Bank(missing, scratch / "new.bnk", gui.get());
    messages().postImportVersion2Program(missing, scratch / "new.prg", gui.get());
    // Five failures: a missing source, an empty source path, an empty target name and a target in
    // a folder that does not exist.
    messages().postImportVersion2Bank("", scratch / "new.bnk", gui.get());
    messages().postImportVersion2Program(scratch / "bank.bnk", "", gui.get());
    messages().postImportVersion2Bank(scratch / "bank.bnk", scratch / "none\\new.bnk", gui.get());
    barrier();
    // Each dialog is told why nothing was written.
    std::vector<std::pair<UINT, WPARAM>> answers;
    // take returns the posts with these two messages in the order they were posted.
    for (const GuiWindowSink::Post& post :
         gui.take(Version2Importer::MSG_BANK_IMPORTED, Version2Importer::MSG_PROGRAM_IMPORTED))
        answers.emplace_back(post.message, post.wParam);
    const std::vector<std::pair<UINT, WPARAM>> expected = {
        {Version2Importer::MSG_BANK_IMPORTED, SaveResult::SOURCE_NOT_READ},
        {Version2Importer::MSG_PROGRAM_IMPORTED, SaveResult::SOURCE_NOT_READ},
        {Version2Importer::MSG_BANK_IMPORTED, SaveResult::SOURCE_NOT_READ},
        {Version2Importer::MSG_PROGRAM_IMPORTED, SaveResult::INVALID_NAME},
        {Version2Importer::MSG_BANK_IMPORTED, SaveResult::NOT_WRITTEN}};
    EXPECT_EQ(answers, expected);
    // None of the failures loads anything, so bank, program and files stay as they were.
    EXPECT_EQ(core->getCurrentBank().path, scratch / "bank.bnk");
    EXPECT_EQ(core->getCurrentProgram().name, "A");
    EXPECT_FALSE(ScratchFolder::isFile(scratch / "new.bnk"));
    EXPECT_FALSE(ScratchFolder::isFile(scratch / "new.prg"));
    EXPECT_EQ(scratchFiles(), "00");
}

TEST_F(Version2ImportTest, KeyBlocksArePutOverTheKeysOfTheDefaultPresetAndLoaded)
{
    // The default preset: Z stays, A is replaced by the program's own A.
    const std::string presets = core->getComputerInputManager().getPresetFolderPath();
    WindowsLib::createFolders(presets);
    ScratchFolder::writeFile(
        presets + "\\000 - Default.pst",
        "<ComputerInput><Key id=\"Z\"><Function><Down><ShowZone/></Down></Function></Key>"
        "<Key id=\"A\"><Function><Down><ShowHelp/></Down></Function></Key></ComputerInput>");
    // The C block and the blank line between K blocks do not end the keys, and the last key line
    // has no line end.
    ScratchFolder::writeFile(scratch / "keys.prg", "P 1 Keys\n"
                                                   "K 915 1 1\nk 1 60 100 -1 -1 0 2 60 0 -1 -1\n"
                                                   "C Vol 1 0 0 -1 100 0 127 0\nc 40 0 0\n\n"
                                                   "K 450 -1 0\nk 19 0 0 0 0 0 0 0 0 0 0\n"
                                                   "K 665\nk 48 1 0 0 0 0 0 0 0 0 0\n"
                                                   "K 65 2\nk 1 62 90 -1 -1 0 2 62 0 -1 -1");
    const std::string converted = scratch / "keys-converted.prg";
    messages().postImportVersion2Program(scratch / "keys.prg", converted, gui.get());
    barrier();

    const XmlDocument document(converted, true);
    const XmlElement keys = child(child(document.getRootElement(), "Program"), "ComputerInput");
    // The program has keys of its own, so it names no preset and writes the default's keys itself.
    EXPECT_EQ(keys.getAttribute("preset"), "");
    std::vector<std::string> ids = children(keys, "id");
    std::sort(ids.begin(), ids.end());
    // Codes 15 and 150 have no names.
    EXPECT_EQ(ids, (std::vector<std::string>{"Key:A", "Key:Control A", "Key:Shift Control Unknown",
                                             "Key:Shift Unknown", "Key:Z"}));
    offerToXmllint(converted, "imported-keys.xml");
    // Writes an XPath check on the Control A key's up function for an external XML check when the
    // variable is set.
    if (const char* folder = std::getenv("PEL_BANK_XML_CHECK_DIR"))
        ScratchFolder::writeFile(std::string(folder) + "\\imported-keys.xml.expect",
                                 "string(/ProgramFile/Program/ComputerInput/Key[@id='Control A']/Function/Up/"
                                 "LoadComputerInputPreset/@preset)\n001 - Zone 2 Position I");

    // The program is loaded with its keys.
    const Backend::ComputerInput::KeyConfigurationMap& loaded = core->getComputerInputManager().getKeys();
    // Five keys: Z from the default preset and four from the program, one of them replacing the
    // default's A.
    EXPECT_EQ(loaded.size(), 5u);
    const auto* a = loaded.find(Key(KeyCode('A')));
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->getEntries().size(), 1u);
    // The program's A replaced the default's ShowHelp A with an entry targeting zone 2.
    EXPECT_EQ(a->getEntries()[0].down->getTargetZone().id, 2);
    // The third argument sets Control, so this is Control A, distinct from the plain A.
    const auto* controlA = loaded.find(Key(KeyCode('A'), false, true));
    ASSERT_NE(controlA, nullptr);
    EXPECT_EQ(controlA->getDownFunctionName(0), "NoFunction");
    EXPECT_EQ(controlA->getUpFunctionName(0), "LoadComputerInputPreset");
    // A shifted key whose code has no name is stored as NONE with Shift.
    const auto* shifted = loaded.find(Key(KeyCode(KeyCode::NONE), true));
    ASSERT_NE(shifted, nullptr);
    EXPECT_FALSE(shifted->global);
    // The C block between the key blocks is loaded as one control.
    EXPECT_EQ(core->getControlManager().getControlMap().getControls().size(), 1u);
}

TEST_F(Version2ImportTest, APresetGoesToTheFolderOfItsKind)
{
    struct Case
    {
        const char* name;
        const char* file;
        const char* content;
        const char* presetName;
        const char* folder;  // null: no preset is written
        const char* root;
        std::vector<std::string> entries;
        // Most cases expect the preset to be saved; only failing cases set this.
        int result = SaveResult::SAVED;
    };
    // The kind word picks both folder and root. A key preset whose lines are MIDI input still gets
    // a ComputerInput root, with no entries. An unknown word or a file name without a blank gives
    // UNKNOWN_PRESET_KIND, and a preset name with path parts gives INVALID_NAME.
    const Case cases[] = {
        {"MIDI-input rules",
         "midiin Strings.pst",
         "v2 preset\n\nI 1 1\nE 144 0\n",
         "Strings",
         "Midi Input Presets",
         "MidiInput",
         {"MidiEvent"}},
        {"keys holding MIDI-input lines",
         "key Pads.pst",
         "v2 preset\nI 1 1\nE 144 0\n",
         "Pads",
         "Computer Input Presets",
         "ComputerInput",
         {}},
        {"controls",
         "control Knobs.pst",
         "v2 preset\nC Knob 3 0 0\nc 12 0 0\n",
         "Knobs",
         "Control Presets",
         "Controls",
         {"Control"}},
        {"layers",
         "layer Split.pst",
         "v2 preset\n\nL 120\nl 0 59 -1 -1 0\nl 60 127 -1 -1 1\nL 90\n",
         "Split",
         "Layer Presets",
         "Layers",
         {"Layer", "Layer"}},
        {"an unknown kind",
         "other Thing.pst",
         "v2 preset\nL 120\n",
         "Thing",
         nullptr,
         "",
         {},
         SaveResult::UNKNOWN_PRESET_KIND},
        {"a name without a blank",
         "layer.pst",
         "v2 preset\nL 120\n",
         "Plain",
         nullptr,
         "",
         {},
         SaveResult::UNKNOWN_PRESET_KIND},
        {"a preset name that is no file name",
         "layer Up.pst",
         "v2 preset\nL 120\n",
         "..\\..\\Up",
         nullptr,
         "",
         {},
         SaveResult::INVALID_NAME},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string oldFile = scratch / c.file;
        ScratchFolder::writeFile(oldFile, c.content);
        messages().postImportVersion2Preset(oldFile, c.presetName, gui.get());
        barrier();
        // Only preset answers are taken, so exactly one must be posted for each import.
        const std::vector<GuiWindowSink::Post> answers =
            gui.take(Version2Importer::MSG_PRESET_IMPORTED, Version2Importer::MSG_PRESET_IMPORTED);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(static_cast<int>(answers[0].wParam), c.result);
        EXPECT_EQ(scratchFiles(), "00");
        if (c.folder == nullptr)
        {
            // Checks that nothing was written in the data folder nor where the path parts of the
            // name would lead.
            EXPECT_FALSE(ScratchFolder::isFile(dataFolder() + "\\" + c.presetName + ".pst"));
            EXPECT_FALSE(ScratchFolder::isFile(dataRoot + "\\Quenby Software\\Up.pst"));
            continue;
        }
        // The preset is written as its name plus .pst inside the kind's folder under the data
        // folder.
        const std::string preset = dataFolder() + "\\" + c.folder + "\\" + c.presetName + ".pst";
        const XmlDocument document(preset, true);
        const XmlElement root = document.getRootElement();
        EXPECT_EQ(root.getTagName(), c.root);
        EXPECT_EQ(root.getAttribute("merge"), "false");
        EXPECT_EQ(children(root), c.entries);
        offerToXmllint(preset, std::string("preset-") + c.presetName + ".xml");
    }
    // No preset list changes: the new presets are listed from the next start on.
    EXPECT_LT(core->getLayerManager().getPresetList().find("Split"), 0);
    const std::string keys = ScratchFolder::readFile(dataFolder() + "\\Computer Input Presets\\Pads.pst");
    // The key preset names the default key preset, as converted programs without keys do.
    EXPECT_NE(keys.find("<ComputerInput merge=\"false\" preset=\"000 - Default\">"), std::string::npos);
}
}  // namespace
}  // namespace Version2ImporterTest
