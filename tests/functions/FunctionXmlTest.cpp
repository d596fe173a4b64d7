/*
 * Checks reading and writing of function XML. Elements from a table are read and must write back
 * as expected and reread as equal. Creating by type name must give the menu defaults, which differ
 * from the defaults of missing attributes. Every kind from the kinds list must survive a write to
 * a file and a read back inside a button configuration. Each test initializes COM on its thread
 * and runs against a FakePel, and when an environment folder is set the file test leaves a copy
 * and an expectation file for an external xmllint check.
 */
#include "FunctionTestSupport.h"
#include "base/ComUtil.h"
#include "base/ScratchFolder.h"
#include "base/WindowsLibFiles.h"
#include "fakes/FakePel.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace FunctionXmlTest
{
using namespace FunctionTest;
using Backend::ButtonConfiguration;

namespace
{
// One table row: an element to read, and the exact text the created function must write back.
struct XmlCase
{
    // Complete element text handed to fromXml.
    const char* read;
    // What the created function writes back; null: the element gives no function.
    const char* written;
};

// Aliases, defaults of missing attributes, malformed and out-of-range values.
const XmlCase XML_CASES[] = {
    {"<NoFunction/>", nullptr},
    {"<MidiProgramChange program=\"5\"/>", nullptr},
    {"<midinoteon/>", nullptr},
    {"<Unknown/>", nullptr},
    {"<ProgramChange program=\"5\"/>", "<ProgramChange program=\"5\"/>"},
    {"<ShowCC type=\"off\"/>", "<ShowCC type=\"off\"/>"},
    {"<ShowCc type=\"off\"/>", nullptr},
    {"<MoveWindow x=\"-20\" y=\"+5\"/>", "<MoveWindow x=\"-20\" y=\"+5\"/>"},
    {"<MoveWindow x=\"100\" y=\"50\"/>", "<MoveWindow x=\"100\" y=\"50\"/>"},
    {"<MoveWindow x=\"=-1920\" y=\"=-5\"/>", "<MoveWindow x=\"=-1920\" y=\"=-5\"/>"},
    {"<MoveWindow/>", "<MoveWindow x=\"\" y=\"\"/>"},
    {"<MoveWindowFunction/>", nullptr},
    {"<MidiNoteOn/>", "<MidiNoteOn note=\"\" velocity=\"100\"/>"},
    {"<MidiNoteOn channel=\"2\" note=\"60\" velocity=\"100\"/>",
     "<MidiNoteOn channel=\"2\" note=\"C4\" velocity=\"100\"/>"},
    {"<MidiNoteOff zone=\"3\" output=\"1\" note=\"C#5\" velocity=\"x\"/>",
     "<MidiNoteOff zone=\"3\" output=\"1\" note=\"C#5\" velocity=\"100\"/>"},
    {"<MidiNoteOn note=\"300\" velocity=\"200\"/>", "<MidiNoteOn note=\"G9\" velocity=\"127\"/>"},
    {"<MidiKeyPressure key=\"-4\" pressure=\"90\"/>", "<MidiKeyPressure key=\"0\" pressure=\"90\"/>"},
    {"<MidiControllerChange/>", "<MidiControllerChange controller=\"0\" value=\"100\"/>"},
    {"<MidiChannelPressure channel=\"20\" pressure=\"5\"/>",
     "<MidiChannelPressure channel=\"20\" pressure=\"5\"/>"},
    {"<MidiPitchBend value=\"20000\"/>", "<MidiPitchBend value=\"16383\"/>"},
    {"<MidiSongPosition value=\"300\" channel=\"4\"/>", "<MidiSongPosition value=\"300\"/>"},
    {"<MidiSongSelect zone=\"3\" songNumber=\"4\"/>", "<MidiSongSelect zone=\"3\" songNumber=\"4\"/>"},
    {"<MidiStopSong/>", "<MidiStopSong/>"},
    {"<MidiEndOfSysEx output=\"2\" zone=\"x\"/>", "<MidiEndOfSysEx output=\"2\"/>"},
    {"<ShowZone/>", "<ShowZone type=\"toggle\"/>"},
    {"<ShowZone type=\"ON\"/>", "<ShowZone type=\"toggle\"/>"},
    {"<ChangeMidiThru type=\"on\"/>", "<ChangeMidiThru type=\"on\"/>"},
    {"<ResetPel foo=\"1\"/>", "<ResetPel/>"},
    {"<ChangeProgram/>", "<ChangeProgram type=\"0\"/>"},
    {"<SelectZone type=\"abc\"/>", "<SelectZone type=\"0\"/>"},
    {"<SelectZone type=\"7\" value=\"+3\"/>", "<SelectZone type=\"7\"/>"},
    {"<ChangeLayerTranspose type=\"selected\" value=\"+12\"/>",
     "<ChangeLayerTranspose type=\"selected\" value=\"+12\"/>"},
    {"<ChangeTempo type=\"up\" value=\"-5\"/>", "<ChangeTempo value=\"-5\"/>"},
    {"<SelectControl type=\"3,12\"/>", "<SelectControl type=\"3,12\"/>"},
    {"<SetWidgetFocus type=\"all\"/>", "<SetWidgetFocus type=\"all\"/>"},
    {"<ChangeControl type=\"selected\" value=\"+1\"/>", "<ChangeControl type=\"selected\" value=\"+1\"/>"},
    {"<SendControlData type=\"up\" value=\"4\"/>", "<SendControlData type=\"up\"/>"},
    {"<ChangeLayerMute type=\"selected\"/>", "<ChangeLayerMute type=\"selected\" value=\"toggle\"/>"},
    {"<ChangeLayerNoteToggle type=\"3\" value=\"type1\"/>",
     "<ChangeLayerNoteToggle type=\"3\" value=\"type1\"/>"},
    {"<ChangeLayerNoteToggle type=\"all\" value=\"xyz\"/>",
     "<ChangeLayerNoteToggle type=\"all\" value=\"off\"/>"},
    {"<LoadControlPreset/>", "<LoadControlPreset preset=\"\"/>"},
    {"<LoadLayerPreset preset=\"A &amp; &quot;B&quot; &lt;C&gt; &apos;D&apos;\"/>",
     "<LoadLayerPreset preset=\"A &amp; &quot;B&quot; &lt;C&gt; &apos;D&apos;\"/>"},
};

// Set by the build's xmllint check: the folder where written files stay for that check.
std::string functionCheckFolder()
{
    // Unset in an ordinary run, which turns the file check off.
    const char* folder = std::getenv("PEL_XML_CHECK_DIR");
    // Checked for null because building a std::string from a null pointer is undefined; an unset
    // variable becomes an empty string.
    return folder ? folder : "";
}
}  // namespace

// Each row is read. A null written value expects no function; otherwise the function must write
// the expected text and that text must read back as an equal function. For example, note 300 and
// velocity 200 become note G9 and velocity 127, and rereading that text must give a function equal
// to the first.
TEST(FunctionXmlTest, ElementsReadAndWriteAsTheKindsSay)
{
    CoInitialize(nullptr);
    FakePel pel;
    for (const XmlCase& c : XML_CASES)
    {
        // Tags each failure with the input element, since every row runs in the same test.
        SCOPED_TRACE(c.read);
        const std::unique_ptr<Function> function = fromXml(c.read, &pel);
        if (c.written == nullptr)
        {
            // No-function rows skip the write and reread steps, which would need an object.
            EXPECT_FALSE(function);
            continue;
        }
        // ASSERT stops the test here, so a null function is never dereferenced below.
        ASSERT_TRUE(function);
        EXPECT_EQ(c.written, xmlOf(*function));
        // What it writes reads back as the same function.
        const std::unique_ptr<Function> again = fromXml(xmlOf(*function), &pel);
        // The reread must also succeed, so every written form has to be a valid element and not
        // just match the text.
        ASSERT_TRUE(again);
        EXPECT_TRUE(again->equals(*function));
    }
    CoUninitialize();
}

// Made by name rather than read from an element. Controller change gets value 0 here but 100 from
// "<MidiControllerChange/>", and note off gets note C4 where "<MidiNoteOn/>" writes an empty note.
TEST(FunctionXmlTest, MenuDefaultsDifferFromMissingAttributes)
{
    CoInitialize(nullptr);
    FakePel pel;
    EXPECT_EQ("<MidiControllerChange controller=\"0\" value=\"0\"/>",
              xmlOf(*byName("MidiControllerChange", &pel)));
    EXPECT_EQ("<MidiPitchBend value=\"8192\"/>", xmlOf(*byName("MidiPitchBend", &pel)));
    EXPECT_EQ("<MidiNoteOff note=\"C4\" velocity=\"100\"/>", xmlOf(*byName("MidiNoteOff", &pel)));
    EXPECT_EQ("<SelectControl type=\"right\"/>", xmlOf(*byName("SelectControl", &pel)));
    EXPECT_EQ("<ChangeOscSpeed type=\"selected\" value=\"\"/>", xmlOf(*byName("ChangeOscSpeed", &pel)));
    EXPECT_EQ("<DataSelectLayer type=\"up\"/>", xmlOf(*byName("DataSelectLayer", &pel)));
    // NoFunction and the lowercase name give no function by name either, just as they do when read
    // as elements.
    EXPECT_FALSE(byName("NoFunction", &pel));
    EXPECT_FALSE(byName("midinoteon", &pel));
    CoUninitialize();
}

// Each kind the menu can make, in the entries of a configuration, written to a file and read back.
TEST(FunctionXmlTest, EveryKindRoundTripsThroughAFile)
{
    CoInitialize(nullptr);
    FakePel pel;
    TestConfiguration written;
    // Built from the kinds list, so a kind added there joins this test automatically.
    const char* const names[] = {
#define PEL_TYPE_NAME(Kind, Settings) #Kind,
        PEL_FUNCTION_KINDS(PEL_TYPE_NAME)
#undef PEL_TYPE_NAME
    };
    // Counts only the functions made; NoFunction is skipped before the increment.
    int index = 0;
    for (const char* className : names)
    {
        // Three class names differ from their element names, and the table shows that the class
        // names read as elements give no function. This maps them to ProgramChange, ShowCC and
        // MoveWindow.
        const std::string name = className == std::string("MidiProgramChange")    ? "ProgramChange"
                                 : className == std::string("ShowCc")             ? "ShowCC"
                                 : className == std::string("MoveWindowFunction") ? "MoveWindow"
                                                                                  : className;
        std::unique_ptr<Function> function = FunctionFactory::createByTypeName(name, &pel);
        if (name == "NoFunction")
        {
            // NoFunction is the one name expected to give null; it stops the test if that changes.
            ASSERT_EQ(nullptr, function);
            continue;
        }
        ASSERT_NE(nullptr, function) << name;
        // Down and up alternate so both sides and keep-sending are written.
        if (index % 2 == 0)
            written.setDownFunction(std::move(function), index / 2);
        else
            written.setUpFunction(std::move(function), index / 2);
        // Even indexes set the down function and odd ones the up function of entry index/2, so 0
        // and 1 fill entry 0, and 62 sets only the down side of entry 31.
        ++index;
    }
    // 64 names minus NoFunction gives 63 functions, held in entries 0 to 31; a change to the list
    // must change this number.
    ASSERT_EQ(63, index);
    // One entry gets keepSending set, so that flag is checked through the file as well.
    written.getEntries()[3].keepSending = true;

    ScratchFolder scratch;
    // Written inside the scratch folder, so the test leaves nothing outside it.
    const std::string file = scratch / "functions.xml";
    {
        // The stream is scoped so it is flushed and closed before the file is read back.
        std::ofstream out(file);
        out << xmlDeclaration() << std::endl << std::endl;
        written.writeXml(out, 0);
    }
    // This time a file path is passed with true, unlike the text form in XmlText.
    const XmlDocument document(file, true);
    TestConfiguration read;
    // Reads through the configuration's own readXml, the same path that writeXml output must
    // satisfy.
    read.readXml(document.getRootElement(), &pel);
    // Sizes are compared first so the indexed loop below cannot run past read's entries.
    ASSERT_EQ(written.getEntries().size(), read.getEntries().size());
    // Compares the whole configurations; the per-side loop below then names the function that
    // differs.
    EXPECT_TRUE(read == written);
    for (size_t i = 0; i < read.getEntries().size(); ++i)
    {
        const ButtonConfiguration::ButtonFunction& before = written.getEntries()[i];
        const ButtonConfiguration::ButtonFunction& after = read.getEntries()[i];
        // Pointers to the down and up members, so one loop body checks both sides.
        for (const auto side :
             {&ButtonConfiguration::ButtonFunction::down, &ButtonConfiguration::ButtonFunction::up})
        {
            // Only sides that were set are checked; entry 31 has no up function.
            if (before.*side)
            {
                // Prints the original element, so a failure shows which kind was lost.
                ASSERT_TRUE(after.*side) << xmlOf(*(before.*side));
                EXPECT_TRUE((after.*side)->equals(*(before.*side))) << xmlOf(*(before.*side));
            }
        }
    }
    // Entry 3 must still have the flag after the file round trip.
    EXPECT_TRUE(read.getEntries()[3].keepSending);

    // Runs only when the check folder variable is set.
    if (!functionCheckFolder().empty())
    {
        const std::string copy = WindowsLib::joinPath(functionCheckFolder(), "functions.xml");
        // FALSE for bFailIfExists lets a copy from an earlier run be overwritten.
        ASSERT_TRUE(CopyFileA(file.c_str(), copy.c_str(), FALSE));
        // Expects 32 Function elements under Button, one for each of the 32 entries that the 63
        // functions fill.
        ScratchFolder::writeFile(copy + ".expect", "count(/Button/Function)\n32\n");
    }
    CoUninitialize();
}
}  // namespace FunctionXmlTest
