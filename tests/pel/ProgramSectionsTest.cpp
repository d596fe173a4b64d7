#include "backend/programs/ProgramSections.h"

#include "PelFilesFixture.h"
#include "backend/programs/BankSplicer.h"
#include "backend/programs/ProgramSection.h"
#include "base/XmlDocument.h"
#include "base/XmlElement.h"
#include "base/XmlWriter.h"

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace ProgramSectionsTest
{
namespace
{
using Backend::BankSplicer;

const std::vector<std::string> SEVEN_SECTIONS = {"Oscillators", "Joystick", "ComputerInput", "MidiInput",
                                                 "Controls",    "Layers",   "Zones"};

std::vector<std::string> childTags(const XmlElement& parent)
{
    std::vector<std::string> tags;
    for (XmlElement child = parent.begin(); child != parent.end(); child.next())
        tags.push_back(child.getTagName());
    return tags;
}

// The index-th child element named tag (from 0), or the empty cursor.
XmlElement childNamed(const XmlElement& parent, const std::string& tag, int index = 0)
{
    for (XmlElement child = parent.begin(); child != parent.end(); child.next())
    {
        if (child.getTagName() == tag && index-- == 0)
            return child;
    }
    return XmlElement();
}

// The section of a component joining the core: the values it read and how often it was reset.
class ExtraSection final : public Backend::ProgramSection
{
  public:
    const std::string& getTagName() const override { return tag; }
    void read(const XmlElement& section) override { reads.push_back(section.getAttribute("value")); }
    void write(std::ostream& out) const override
    {
        out << "\t" << xmlTagStart(tag) << xmlStringAttribute("value", reads.empty() ? "" : reads.back())
            << xmlEmptyTagEnd() << std::endl;
    }
    void reset() override
    {
        reads.clear();
        ++resets;
    }

    const std::string tag = "Extra";
    std::vector<std::string> reads;
    int resets = 0;
};

class ProgramSectionsTest : public RunningCoreFixture
{
  protected:
    void SetUp() override
    {
        RunningCoreFixture::SetUp();
        start();
    }

    std::vector<std::string> writtenSections()
    {
        const XmlDocument document(core->getProgramAsString(), false);
        return childTags(childNamed(document.getRootElement(), "Program"));
    }
};

TEST_F(ProgramSectionsTest, AddingASectionIsOneRegistrationThatReadsWritesAndResets)
{
    EXPECT_EQ(pel->getProgramSections().getTagNames(), SEVEN_SECTIONS);
    auto registered = std::make_unique<ExtraSection>();
    ExtraSection& extra = *registered;
    pel->getProgramSections().add(std::move(registered));

    core->loadProgramFromString("<PelProgramFile><Program name=\"P\"><Extra value=\"a &amp; b\"/>"
                                "<Layers merge=\"false\"><Layer/></Layers></Program></PelProgramFile>",
                                0);
    EXPECT_EQ(extra.reads, std::vector<std::string>{"a & b"});
    EXPECT_EQ(extra.resets, 0);
    EXPECT_EQ(core->getLayerManager().getLayerList().size(), 1);

    // Written after the seven, in the order of registration, and read back from the program text.
    std::vector<std::string> expected = SEVEN_SECTIONS;
    expected.push_back("Extra");
    EXPECT_EQ(writtenSections(), expected);
    const std::string text = core->getProgramAsString();
    extra.reads.clear();
    core->loadProgramFromString(text, 1);
    EXPECT_EQ(extra.reads, std::vector<std::string>{"a & b"});
    EXPECT_EQ(core->getLayerManager().getLayerList().size(), 1);

    // A section found twice is read twice, in document order.
    extra.reads.clear();
    core->loadProgramFromString("<PelProgramFile><Program><Extra value=\"1\"/><Zones/><Extra value=\"2\"/>"
                                "</Program></PelProgramFile>",
                                0);
    EXPECT_EQ(extra.reads, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(extra.resets, 0);
    EXPECT_TRUE(core->getLayerManager().getLayerList().empty()) << "the program has no layers";

    // A program without the section resets it, as it resets the components it lacks.
    core->loadProgramFromString("<PelProgramFile><Program name=\"None\"/></PelProgramFile>", 0);
    EXPECT_EQ(extra.resets, 1);
    EXPECT_TRUE(extra.reads.empty());
    // A text without a program changes no component.
    core->loadProgramFromString("<PelProgramFile><Other/></PelProgramFile>", 0);
    EXPECT_EQ(extra.resets, 1);
}

// Every component reads its own section and writes it back in the program's order.
class KeptSectionsTest : public PelFilesFixture
{
};

// Sections in an order of their own, with content the components read and content they drop: a comment, a
// section twice.
const char* const FULL_BANK =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n\r\n<Bank>\r\n"
    "<Program name=\"Full\" tempo=\"100\" tempoSource=\"-1\">\r\n"
    "\t<Zones merge=\"false\">\r\n\t</Zones>\r\n"
    "\t<ComputerInput merge=\"false\" useKeyUpMod=\"true\">\r\n"
    "\t\t<Key id=\"A\" global=\"true\">\r\n"
    "\t\t\t<Function>\r\n\t\t\t\t<Down>\r\n\t\t\t\t\t<MidiNoteOn channel=\"2\" note=\"C4\" "
    "velocity=\"100\"/>\r\n\t\t\t\t</Down>\r\n\t\t\t</Function>\r\n"
    "\t\t</Key>\r\n"
    "\t\t<!-- kept by hand -->\r\n"
    "\t</ComputerInput>\r\n"
    "\t<Joystick merge=\"false\">\r\n\t\t<DisabledInputs>1, 2</DisabledInputs>\r\n\t</Joystick>\r\n"
    "\t<MidiInput merge=\"false\">\r\n\t\t<MidiEvent input=\"1\" channel=\"2\" midiEvent=\"Note On,60\">\r\n"
    "\t\t\t<Translation condition=\"D2 ge 64\">\r\n\t\t\t\t<MidiNoteOn channel=\"-2\" d1=\"D1 +12\" "
    "d2=\"D2\"/>\r\n\t\t\t</Translation>\r\n\t\t</MidiEvent>\r\n\t</MidiInput>\r\n"
    "\t<Controls merge=\"false\"><Control cell=\"1,2\" type=\"knob\"/></Controls>\r\n"
    "\t<Controls merge=\"true\"><Control cell=\"3,4\" type=\"label\"/></Controls>\r\n"
    "\t<Layers merge=\"false\">\r\n\t\t<Layer channel=\"5\">\r\n\t\t</Layer>\r\n\t</Layers>\r\n"
    "</Program>\r\n"
    "<Program name=\"Bare\">\r\n</Program>\r\n"
    "</Bank>\r\n";

TEST_F(KeptSectionsTest, SavingAProgramWritesAllSevenSectionsInOrder)
{
    const std::string bank = scratch / "full.bnk";
    ScratchFolder::writeFile(bank, FULL_BANK);
    loadBank(bank);
    ASSERT_EQ(core->getCurrentProgram().name, "Full");
    EXPECT_EQ(core->getLayerManager().getLayerList().size(), 1);

    messages().postSaveToCurrentBank(1, gui.get());
    barrier();
    EXPECT_EQ(gui.count(BankSplicer::MSG_BANK_SAVED), 1u);

    const XmlDocument original(FULL_BANK, false);
    const XmlDocument saved(bank, true);
    const XmlElement before = childNamed(original.getRootElement(), "Program", 0);
    const XmlElement after = childNamed(saved.getRootElement(), "Program", 1);
    EXPECT_EQ(after.getAttribute("name"), "Full");
    EXPECT_EQ(childTags(after), (std::vector<std::string>{"Oscillators", "Joystick", "ComputerInput",
                                                          "MidiInput", "Controls", "Layers", "Zones"}));
    // The joystick component reads its section; the disabled joysticks are never written.
    EXPECT_EQ(core->getJoystickManager().getDisabled(), (std::set<int>{1, 2}));
    EXPECT_TRUE(childTags(childNamed(after, "Joystick")).empty());
    // The MIDI-input component reads its section and writes its rule back.
    EXPECT_EQ(childTags(childNamed(after, "MidiInput")), std::vector<std::string>{"MidiEvent"});
    EXPECT_EQ(childNamed(after, "MidiInput").getXml(), childNamed(before, "MidiInput").getXml());
    // The keys are read and written by their component, which keeps no comment.
    EXPECT_EQ(childNamed(after, "ComputerInput").getAttribute("useKeyUpMod"), "true");
    EXPECT_EQ(childTags(childNamed(after, "ComputerInput")), std::vector<std::string>{"Key"});
    EXPECT_EQ(childNamed(childNamed(after, "ComputerInput"), "Key").getAttribute("id"), "A");
    // The controls component read both sections, the second merging, and writes its controls as one.
    EXPECT_EQ(childNamed(after, "Controls").getAttribute("merge"), "false");
    EXPECT_EQ(childTags(childNamed(after, "Controls")), (std::vector<std::string>{"Control", "Control"}));
    offerToXmllint(bank, "kept-sections.xml");
    if (const char* folder = std::getenv("PEL_BANK_XML_CHECK_DIR"))
        ScratchFolder::writeFile(
            std::string(folder) + "\\kept-sections.xml.expect",
            "string(/Bank/Program[2]/ComputerInput/Key/Function/Down/MidiNoteOn/@channel)\n2");

    // A program without them writes them empty: that reads as their components' reset.
    core->loadProgramFromString("<PelProgramFile><Program name=\"Bare\"/></PelProgramFile>", 1);
    const std::string file = scratch / "bare.prg";
    messages().postSaveToProgram(file, gui.get());
    barrier();
    const XmlDocument bare(file, true);
    const XmlElement program = childNamed(bare.getRootElement(), "Program");
    EXPECT_EQ(childTags(program), SEVEN_SECTIONS);
    for (const char* tag : {"Joystick", "ComputerInput", "MidiInput", "Controls"})
    {
        SCOPED_TRACE(tag);
        EXPECT_EQ(childNamed(program, tag).getAttribute("merge"), "false");
        EXPECT_TRUE(childTags(childNamed(program, tag)).empty());
    }
    offerToXmllint(file, "kept-sections-bare.xml");
}
}  // namespace
}  // namespace ProgramSectionsTest
