/*
 * Checks joystick presets and programs end to end against a started core whose data folder gets a
 * preset folder of its own. Presets are written as files and loaded by posting MSG_LOAD_PRESET
 * with a heap-held name, then waiting on barrier. Results are compared through the configuration
 * the manager writes back as preset XML, and saves go through postSavePreset. The joystick
 * screen's posts are picked out by their message range, load failures are read from the display
 * text, and saved files can be handed to an outside xmllint check. The cases cover round trips,
 * selections that merge, failed saves, DisabledInputs parsing, bad files, loading and saving
 * programs, and zones.
 */
#include "backend/zones/ZoneManager.h"
#include "backend/zones/ZoneMap.h"
#include "base/ScratchFolder.h"
#include "base/WindowsLibFiles.h"
#include "inputs/joystick/JoystickGuiMessages.h"
#include "inputs/joystick/JoystickManager.h"
#include "inputs/joystick/JoystickMessageManager.h"
#include "pel/PelFilesFixture.h"
#include "support/DisplayTextReader.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace JoystickFilesTest
{
using Backend::Joystick::JoyElementId;
using Backend::Joystick::JoystickManager;
using Backend::Joystick::JoystickMessageManager;
namespace JoystickFilePosts = Backend::Joystick::JoystickGuiMessages;

namespace
{
// Holds one id beyond the default buttons (joystick 3, button 40) and an axis named W. Button 7
// has only NoFunction, button 8 has two empty functions, and Other is an element the preset does
// not define.
const char* const SAMPLE =
    "<Joystick merge=\"false\">\n"
    "\t<DisabledInputs>1</DisabledInputs>\n"
    "\t<Button joystick=\"0\" button=\"2\"><Function keepSending=\"true\">"
    "<Down><MidiNoteOn note=\"60\" velocity=\"100\"/></Down>"
    "<Up><MidiNoteOff note=\"60\"/></Up></Function></Button>\n"
    "\t<Button joystick=\"1\" button=\"35\"><Function><Down><ChangeProgram type=\"up\"/>"
    "</Down></Function></Button>\n"
    "\t<Button joystick=\"3\" button=\"40\"><Function><Down><ChangeProgram type=\"down\"/>"
    "</Down></Function></Button>\n"
    "\t<Button joystick=\"0\" button=\"7\"><Function><Down><NoFunction/></Down></Function>"
    "</Button>\n"
    "\t<Button joystick=\"0\" button=\"8\"><Function/><Function/></Button>\n"
    "\t<Axis joystick=\"0\" axis=\"X\"><Function midiEvent=\"Pitch Bend\" min=\"1\" "
    "max=\"16383\"/></Axis>\n"
    "\t<Axis joystick=\"1\" axis=\"W\"><Function midiEvent=\"Controller Change,1\"/></Axis>\n"
    "\t<Other/>\n"
    "</Joystick>\n";

// Puts a CR before each LF; a text that already holds CR LF would come out with CR CR LF.
std::string withCrLf(const std::string& text)
{
    std::string result;
    for (char c : text)
    {
        if (c == '\n')
            result += '\r';
        result += c;
    }
    return result;
}

// The started core (no joystick answers under Wine) with a preset folder of its own.
class JoystickFilesTest : public PelFilesFixture
{
  protected:
    void SetUp() override
    {
        PelFilesFixture::SetUp();
        // The folder must exist before writePreset writes into it.
        WindowsLib::createFolders(presetFolder());
        writePreset("Sample", SAMPLE);
        writePreset("Blank", "<Joystick merge=\"false\"/>\n");
        // Drops the posts made while the core started, so tests see only their own.
        gui.take();
    }

    JoystickManager& joystick() { return core->getJoystickManager(); }
    std::string presetFolder() const { return dataFolder() + "\\Joystick Presets"; }

    void writePreset(const std::string& name, const std::string& body)
    {
        ScratchFolder::writeFile(presetFolder() + "\\" + name + ".pst",
                                 "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n\n" + body);
    }

    void load(const std::string& name)
    {
        auto payload = std::make_unique<std::string>(name);
        // The payload is released only after the post succeeded, because from then on the pointer
        // travels with the message. If the post fails, ASSERT returns from load and unique_ptr
        // frees the string.
        ASSERT_TRUE(core->getMessageManagerMaster().postMessage(JoystickMessageManager::MSG_LOAD_PRESET, 0,
                                                                reinterpret_cast<intptr_t>(payload.get())));
        payload.release();
        // Runs after every post so the checks that follow see the core's handling of it.
        barrier();
    }

    // inputOn false disables the joystick: setDisabled(0, false) later yields the set {0}.
    void setDisabled(int joystickNumber, bool inputOn)
    {
        core->getMessageManagerMaster().postMessage(JoystickMessageManager::MSG_SET_JOYSTICK_DISABLED,
                                                    joystickNumber, inputOn ? 1 : 0);
        barrier();
    }

    // The configuration as a preset writes it.
    std::string state()
    {
        std::ostringstream out;
        // An empty selection writes the whole configuration.
        joystick().writePresetXml(out, {});
        return out.str();
    }

    // The joystick screen's messages posted since the last call.
    std::vector<UINT> joystickPosts()
    {
        std::vector<UINT> posts = gui.takeNumbers();
        // Keeps only numbers from WM_APP + 2450 through WM_APP + 2472, both ends included.
        posts.erase(
            std::remove_if(posts.begin(), posts.end(),
                           [](UINT message) { return message < WM_APP + 2450 || message > WM_APP + 2472; }),
            posts.end());
        return posts;
    }

    // Hands a copy of a file to the xmllint check, when the check asked for files, with an XPath and its
    // value.
    static void offerToXmllint(const std::string& text, const std::string& name,
                               const std::string& expectation)
    {
        // Does nothing unless the variable is set. The .expect file holds the XPath on its first
        // line and the expected value on the second.
        if (const char* folder = std::getenv("PEL_JOYSTICK_XML_CHECK_DIR"))
        {
            ScratchFolder::writeFile(std::string(folder) + "\\" + name, text);
            ScratchFolder::writeFile(std::string(folder) + "\\" + name + ".expect", expectation);
        }
    }
};

TEST_F(JoystickFilesTest, APresetIsReadIntoTheDefaultsAndSavedAndLoadedBackEqual)
{
    load("Sample");
    // A successful load posts these four messages, in this order.
    EXPECT_EQ(joystickPosts(), (std::vector<UINT>{JoystickFilePosts::MSG_SET_DISABLED_INPUTS,
                                                  JoystickFilePosts::MSG_SET_BUTTON_CONFIGURATION_MAP,
                                                  JoystickFilePosts::MSG_SET_AXIS_CONFIGURATION_MAP,
                                                  JoystickFilePosts::MSG_REFRESH}));
    EXPECT_EQ(joystick().getDisabled(), std::set<int>{1});
    // 72 buttons and 12 axes at all times, and the ids of the file outside them kept.
    EXPECT_EQ(joystick().getButtons().size(), 73u);
    EXPECT_EQ(joystick().getAxes().size(), 13u);
    const auto* button = joystick().getButtons().find({0, 2});
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->getEntries().size(), 1u);
    EXPECT_TRUE(button->getEntries()[0].keepSending);
    ASSERT_NE(joystick().getButtons().find({3, 40}), nullptr);
    ASSERT_NE(joystick().getAxes().find({1, -1}), nullptr);
    EXPECT_EQ(joystick().getAxes().find({0, 0})->functions.at(0).max, 16383);
    const std::string loaded = state();

    core->getJoystickMessageManager().postSavePreset("Copy", {});
    barrier();
    const std::string saved = ScratchFolder::readFile(presetFolder() + "\\Copy.pst");
    // Expects 4 Button elements, one fewer than the five in SAMPLE.
    offerToXmllint(saved, "copy.xml", "count(/Joystick[@merge='false']/Button)\n4");
    EXPECT_GE(joystick().getPresetFolder().getList().find("Copy"), 0);

    load("Blank");
    // Blank does not merge, so it resets the configuration loaded from Sample.
    EXPECT_NE(state(), loaded);
    EXPECT_EQ(joystick().getButtons().size(), 72u);
    load("Copy");
    EXPECT_EQ(state(), loaded);
    // The disabled joysticks are not part of a preset.
    EXPECT_TRUE(joystick().getDisabled().empty());
}

TEST_F(JoystickFilesTest, APresetSavedFromASelectionHoldsOnlyThoseAndMerges)
{
    load("Sample");
    // Holds a duplicate axis and two buttons the sample never configured; each is saved once, and
    // buttons are written even when they have no function.
    core->getJoystickMessageManager().postSavePreset(
        "Selection", {JoyElementId::ofButton(1, 5), JoyElementId::ofAxis(0, 0), JoyElementId::ofButton(5, 5),
                      JoyElementId::ofAxis(0, 0)});
    barrier();
    const std::string saved = ScratchFolder::readFile(presetFolder() + "\\Selection.pst");
    // Written in text mode: lines end in CR LF.
    EXPECT_EQ(
        saved,
        withCrLf("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n\n"
                 "<Joystick merge=\"true\">\n"
                 "\t<Button joystick=\"1\" button=\"5\">\n"
                 "\t</Button>\n"
                 "\t<Button joystick=\"5\" button=\"5\">\n"
                 "\t</Button>\n"
                 "\t<Axis joystick=\"0\" axis=\"X\">\n"
                 "\t\t<Function midiEvent=\"Pitch Bend\" output=\"-1\" channel=\"-1\" zone=\"-1\" min=\"1\" "
                 "max=\"16383\" offset=\"0\"/>\n"
                 "\t</Axis>\n"
                 "</Joystick>\n"));
    offerToXmllint(saved, "selection.xml", "string(/Joystick/Axis/Function/@midiEvent)\nPitch Bend");

    load("Blank");
    // Joystick 0 is disabled first; the selection merges, so loading it must keep that.
    setDisabled(0, false);
    load("Selection");
    EXPECT_EQ(joystick().getDisabled(), std::set<int>{0});
    EXPECT_EQ(joystick().getAxes().find({0, 0})->functions.size(), 1u);
    // Joystick 0 button 2 was emptied by Blank and is not in the selection, so it stays empty.
    EXPECT_TRUE(joystick().getButtons().find({0, 2})->getEntries().empty());
    EXPECT_NE(joystick().getButtons().find({5, 5}), nullptr);
}

TEST_F(JoystickFilesTest, ASaveCreatesAMissingFolderAndAFailedOneLeavesTheOldFileWhole)
{
    load("Sample");
    // This also deletes Blank and Sample; the save must recreate the folder.
    ScratchFolder::removeTree(presetFolder());
    core->getJoystickMessageManager().postSavePreset("Kept", {});
    barrier();
    const std::string kept = ScratchFolder::readFile(presetFolder() + "\\Kept.pst");
    EXPECT_NE(kept.find("<Joystick merge=\"false\">"), std::string::npos);
    EXPECT_GE(joystick().getPresetFolder().getList().find("Kept"), 0);

    // The file is written into a scratch file first; here that one cannot be made, as when a disk fills.
    WindowsLib::createFolders(dataFolder() + "\\_tmppreset.tmp");
    // Rewritten because removeTree deleted the earlier copy.
    writePreset("Blank", "<Joystick merge=\"false\"/>\n");
    load("Blank");
    core->getJoystickMessageManager().postSavePreset("Kept", {});
    core->getJoystickMessageManager().postSavePreset("New", {});
    barrier();
    // The failed save leaves the earlier Kept file unchanged byte for byte.
    EXPECT_EQ(ScratchFolder::readFile(presetFolder() + "\\Kept.pst"), kept);
    EXPECT_FALSE(ScratchFolder::isFile(presetFolder() + "\\New.pst"));
    // The failed save is not added to the folder's list.
    EXPECT_LT(joystick().getPresetFolder().getList().find("New"), 0);
}

// A missing merge attribute replaces the set: "1, 0, 1" gives {0, 1} and clears the 3 set before,
// and reading stops after two items. An empty item ends the list early, spaces are trimmed,
// merge="true" adds 1 to the existing {3}, and a file with another root element leaves the set
// alone.
TEST_F(JoystickFilesTest, DisabledInputsReadAtMostTwoItemsUpToAnEmptyOne)
{
    struct Case
    {
        const char* name;
        const char* section;
        std::set<int> disabled;
    } cases[] = {
        {"three items: the third is not read",
         "<Joystick><DisabledInputs>1, 0, 1</DisabledInputs></Joystick>",
         {0, 1}},
        {"an empty item ends the list", "<Joystick><DisabledInputs>1,,0</DisabledInputs></Joystick>", {1}},
        {"spaces around an item",
         "<Joystick merge=\"false\"><DisabledInputs> 2 </DisabledInputs></Joystick>",
         {2}},
        {"empty text", "<Joystick><DisabledInputs></DisabledInputs></Joystick>", {}},
        {"not merging, nothing listed: every input on", "<Joystick merge=\"false\"/>", {}},
        {"merging adds to the set",
         "<Joystick merge=\"true\"><DisabledInputs>1</DisabledInputs></Joystick>",
         {1, 3}},
        {"another root element changes nothing",
         "<Controls><DisabledInputs>1</DisabledInputs></Controls>",
         {3}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case starts from Blank with joystick 3 disabled, so replacing and merging give
        // different results.
        load("Blank");
        setDisabled(3, false);
        writePreset("Disabled", c.section);
        load("Disabled");
        EXPECT_EQ(joystick().getDisabled(), c.disabled);
    }
}

TEST_F(JoystickFilesTest, AMissingOrBadPresetChangesNothingSaysWhyAndStillRefreshesTheScreen)
{
    DisplayTextReader display(core->getDisplayMessageManager());
    writePreset("Truncated", "<Joystick merge=\"false\"><Button joystick=\"0\" button=\"1\"><Function");
    writePreset("Keys", "<ComputerInput merge=\"false\"/>\n");
    ScratchFolder::writeFile(presetFolder() + "\\Binary.pst",
                             std::string("\0\0\x01\x02", 4) + std::string(5000, '\x7F'));
    // 20 MB is over the 16 MB limit the load checks for.
    ASSERT_TRUE(
        ScratchFolder::writeFileOfSize(presetFolder() + "\\Huge.pst", "<Joystick>", 20ull * 1024 * 1024));
    load("Sample");
    const std::string loaded = state();
    // Drops the posts from loading Sample, so each case below sees only its own.
    joystickPosts();
    struct Case
    {
        const char* name;
        const char* reason;
    };
    // A name containing "..\\" and an empty name are both reported as no such preset.
    const Case cases[] = {
        {"No Such Preset", "there is no such preset file"},
        {"..\\Sample", "there is no such preset file"},
        {"", "there is no such preset file"},
        {"Truncated", "the file is not well-formed XML"},
        {"Keys", "the file holds no \"Joystick\" section"},
        {"Binary", "the file is not well-formed XML"},
        {"Huge", "the file is larger than 16 MB"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        load(c.name);
        EXPECT_EQ(state(), loaded);
        EXPECT_EQ(joystick().getDisabled(), std::set<int>{1});
        // Even a failed load posts MSG_REFRESH, and only that.
        EXPECT_EQ(joystickPosts(), std::vector<UINT>{JoystickFilePosts::MSG_REFRESH});
        // Each failure writes one display line naming the preset and the reason, ending in CR LF.
        EXPECT_NE(display.read().find(std::string("Joystick preset \"") + c.name +
                                      "\" not loaded: " + c.reason + ".\r\n"),
                  std::string::npos);
    }
}

TEST_F(JoystickFilesTest, AProgramListsTheConfigurationInFullAndOneWithoutResetsIt)
{
    load("Sample");
    const std::string loaded = state();
    const std::string program = core->getProgramAsString();
    // Inside a program the section is nested one tab deeper than in a preset file.
    EXPECT_NE(program.find("\t<Joystick merge=\"false\">\n\t\t<Button joystick=\"0\" button=\"2\">\n"
                           "\t\t\t\t<Function keepSending=\"true\">\n"),
              std::string::npos);
    // The disabled joysticks are not written into a program.
    EXPECT_EQ(program.find("DisabledInputs"), std::string::npos);
    // A button whose one entry is unassigned is left out, one with two such entries is not.
    EXPECT_EQ(program.find("button=\"7\""), std::string::npos);
    EXPECT_NE(program.find("button=\"8\""), std::string::npos);
    // The W axis, held under -1, is written with the axis name "?".
    EXPECT_NE(program.find("<Axis joystick=\"1\" axis=\"?\">"), std::string::npos);
    offerToXmllint(program, "program.xml", "count(/PelProgramFile/Program/Joystick/Button)\n4");
    joystickPosts();

    // A program without a Joystick section resets everything to the 72 buttons and 12 axes, and
    // posts the three set messages but no MSG_REFRESH.
    core->loadProgramFromString("<PelProgramFile><Program name=\"None\"/></PelProgramFile>", 0);
    EXPECT_EQ(joystick().getButtons().size(), 72u);
    EXPECT_EQ(joystick().getAxes().size(), 12u);
    EXPECT_TRUE(joystick().getDisabled().empty());
    EXPECT_EQ(joystickPosts(), (std::vector<UINT>{JoystickFilePosts::MSG_SET_DISABLED_INPUTS,
                                                  JoystickFilePosts::MSG_SET_BUTTON_CONFIGURATION_MAP,
                                                  JoystickFilePosts::MSG_SET_AXIS_CONFIGURATION_MAP}));

    // Loading the saved program back restores the configuration exactly.
    core->loadProgramFromString(program, 0);
    EXPECT_EQ(state(), loaded);
}
}  // namespace

namespace
{
TEST_F(JoystickFilesTest, TheZonesFollowTheButtonsThatPlayIntoThem)
{
    // The button's MIDI note plays into zone 3, so loading this preset must create that zone.
    writePreset("Zoned", "<Joystick merge=\"false\"><Button joystick=\"0\" button=\"1\"><Function><Down>"
                         "<MidiNoteOn zone=\"3\" note=\"C4\" velocity=\"100\"/></Down></Function></Button>"
                         "</Joystick>\n");
    load("Zoned");
    ASSERT_NE(core->getZoneManager().getZoneMap().find(3), nullptr);
    EXPECT_EQ(joystick().getZones().size(), 1u);
    load("Blank");
    // Blank drops the only button that used zone 3, and the zone goes with it.
    EXPECT_EQ(core->getZoneManager().getZoneMap().find(3), nullptr);
}
}  // namespace
}  // namespace JoystickFilesTest
