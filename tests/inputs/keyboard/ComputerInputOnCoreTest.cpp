/*
 * Exercises the computer-keyboard component on a started core. Keys go in through core->keyDown
 * and keyUp, and key configurations and flags are posted as backend messages. SetUp installs a
 * layer that keeps the default output and channel, then gives F12 a controller 119 entry.
 * playedUpToMarker() presses F12 and collects everything played before that controller arrives,
 * which relies on messages playing in the order they were caused. Preset files are written into
 * the component's preset folder, and the program's ComputerInput section is read back from
 * getProgramAsString() to check what a program saves.
 */
#include "FunctionsOnCoreFixture.h"
#include "backend/layers/Layer.h"
#include "backend/layers/LayerMessageManager.h"
#include "backend/zones/ZoneManager.h"
#include "base/ScratchFolder.h"
#include "base/XmlDocument.h"
#include "base/XmlElement.h"
#include "inputs/keyboard/ComputerInputGuiMessages.h"
#include "inputs/keyboard/ComputerInputManager.h"
#include "inputs/keyboard/ComputerInputMessageManager.h"
#include "inputs/keyboard/KeyConfigurationMap.h"
#include "support/DisplayTextReader.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace ComputerInputOnCoreTest
{
using Backend::ComputerInput::ComputerInputManager;
using Backend::ComputerInput::ComputerInputMessageManager;
using Backend::ComputerInput::KeyConfiguration;
using Backend::ComputerInput::KeyConfigurationMap;
using Texts = std::vector<std::string>;
namespace ComputerInputPosts = Backend::ComputerInput::ComputerInputGuiMessages;

namespace
{
const Key A{KeyCode('A')};
// Shift with A is configured separately from plain A.
const Key SHIFT_A{KeyCode('A'), true};
const Key K{KeyCode('K')};
const Key Q{KeyCode('Q')};
const Key Z{KeyCode('Z')};
// Plays a controller nothing else plays: everything a test did before it has reached the player.
const Key MARKER{KeyCode(KeyCode::F12)};
// No test entry uses this controller, so its arrival can only come from the marker.
constexpr int MARKER_CONTROLLER = 119;

std::string noteEntry(int note)
{
    // The entries have no output or channel attributes, so they use the defaults that SetUp's
    // layer keeps.
    return "<Function><Down><MidiNoteOn note=\"" + std::to_string(note) +
           "\" velocity=\"100\"/></Down><Up><MidiNoteOff note=\"" + std::to_string(note) +
           "\" velocity=\"0\"/></Up></Function>";
}

std::string controllerEntry(int controller, bool keepSending)
{
    // keepSending decides whether an auto-repeat of the key runs the entry again. The entry has no
    // Up part, so a release runs nothing for it.
    return std::string("<Function keepSending=\"") + (keepSending ? "true" : "false") +
           "\"><Down><MidiControllerChange controller=\"" + std::to_string(controller) +
           "\" value=\"1\"/></Down></Function>";
}

// Set by the build's xmllint check: where the written files stay for that check.
void offerForChecking(const std::string& file, const std::string& name, const std::string& expect)
{
    const char* folder = std::getenv("PEL_KEYBOARD_XML_CHECK_DIR");
    // Without the variable nothing is kept. With it, the file is copied under the given name
    // together with an .expect file holding the check's query and expected count.
    if (folder == nullptr)
        return;
    const std::string kept = std::string(folder) + "\\" + name + ".xml";
    ScratchFolder::writeFile(kept, ScratchFolder::readFile(file));
    ScratchFolder::writeFile(kept + ".expect", expect);
}

// The keyboard component on the started core: keys arrive through PelIF as the GUI sends them, functions
// run on the backend thread, and the test thread plays the clock.
class ComputerInputOnCoreTest : public FunctionsOnCoreFixture
{
  protected:
    void SetUp() override
    {
        FunctionsOnCoreFixture::SetUp();
        // Messages for the default output and channel go out through the layers: one that keeps the default.
        Backend::Layers::Layer layer;
        // Order matters here: the layer is posted before any note entry can run, and the marker
        // key is set before sink.take() so its screen posts are dropped with the rest.
        layer.channel = -1;
        core->getLayerMessageManager().postSetLayers({layer});
        setKeys({keyOf(MARKER, controllerEntry(MARKER_CONTROLLER, false))}, false);
        sink.take();
    }

    ComputerInputManager& computerInput() { return core->getComputerInputManager(); }

    KeyConfiguration keyOf(const Key& key, const std::string& entries)
    {
        // The id is the key's own string form, such as "A" or "Shift A" as they appear in program
        // text.
        const XmlDocument document("<Key id=\"" + key.toString() + "\">" + entries + "</Key>", false);
        return KeyConfiguration(document.getRootElement(), core.get());
    }

    // As the screen posts them.
    void setKeys(const std::vector<KeyConfiguration>& keys, bool echo)
    {
        // A nonzero echo makes the component post the keys back to the screen; the hook is told
        // either way. Posted keys replace those with the same ids and leave the others in place,
        // so the marker set in SetUp survives and the key counts below include it.
        core->getMessageManagerMaster().postLParamPayload(
            ComputerInputMessageManager::MSG_SET_KEY_CONFIGURATIONS,
            std::make_unique<std::vector<KeyConfiguration>>(keys), echo ? 1 : 0);
        barrier();
    }

    void setUseKeyUpMod(bool use)
    {
        core->getMessageManagerMaster().postMessage(ComputerInputMessageManager::MSG_SET_USE_KEY_UP_MOD, use,
                                                    0);
        barrier();
    }

    void savePresetFile(const std::string& name, const std::string& text)
    {
        const std::string folder = computerInput().getPresetFolderPath();
        WindowsLib::createFolders(folder);
        ScratchFolder::writeFile(folder + "\\" + name + ".pst", text);
    }

    // "on 60", "off 60", "cc 1": what the player got up to the marker key's controller, which a press of the
    // marker plays after everything posted before.
    Texts playedUpToMarker()
    {
        // The marker is never released. Each later press first ends the missing release, and since
        // the marker's entry has no Up part, that runs nothing.
        core->keyDown(MARKER, false);
        Texts played;
        const DWORD start = GetTickCount();
        while (GetTickCount() - start < WAIT_MILLISECONDS)
        {
            // playUntil(1) can return several messages. Any that come after the marker in the same
            // batch are dropped.
            for (const FakeMidiPlayer::Played& one : playUntil(1))
            {
                const auto& message = one.message;
                if (message.isControllerChange() && message.getD1() == MARKER_CONTROLLER)
                    return played;
                // Anything that is neither a note-on nor a note-off is labelled cc; these tests
                // send nothing else besides notes.
                const std::string type = message.isNoteOn() ? "on" : message.isNoteOff() ? "off" : "cc";
                played.push_back(type + " " + std::to_string(message.getD1()));
            }
        }
        ADD_FAILURE() << "the marker never played";
        return played;
    }

    // The numbers of the computer-keyboard screen's messages posted to the GUI so far.
    std::vector<UINT> takeKeyboardPosts()
    {
        std::vector<UINT> numbers;
        for (const auto& post : sink.take())
        {
            // Only messages WM_APP + 700 to WM_APP + 949 are kept; take() empties the sink of the
            // rest as well.
            if (post.message >= WM_APP + 700 && post.message <= WM_APP + 949)
                numbers.push_back(post.message);
        }
        return numbers;
    }

    // The program's ComputerInput section as written now.
    std::string section()
    {
        const std::string text = core->getProgramAsString();
        // The substring runs from the tab-indented opening tag up to, but not including, the
        // closing tag. If either is missing, as with a self-closing element, the whole program
        // text is returned, so a search for <Key then covers every section.
        const size_t start = text.find("\t<ComputerInput");
        const size_t end = text.find("</ComputerInput>");
        return start == std::string::npos || end == std::string::npos ? text
                                                                      : text.substr(start, end - start);
    }
};

TEST_F(ComputerInputOnCoreTest, KeysRunTheirEntriesOnPressRepeatAndRelease)
{
    // Z ends what Shift with A leaves sounding where the design has it so.
    setKeys({keyOf(A, noteEntry(60)), keyOf(SHIFT_A, noteEntry(61)),
             keyOf(K, controllerEntry(1, true) + controllerEntry(2, false)),
             keyOf(Z, "<Function><Down><MidiNoteOff note=\"61\" velocity=\"0\"/></Down></Function>")},
            false);
    // Drops the screen posts caused by setKeys so they do not reach the final check that the flag
    // posts nothing.
    sink.take();
    struct Step
    {
        enum Kind
        {
            DOWN,
            REPEAT,
            UP
        } kind;
        Key key;
    };
    struct Case
    {
        const char* name;
        bool useKeyUpMod;
        std::vector<Step> steps;
        Texts played;
    };
    // The cases share the same keys and run in order, each ending at the marker, so one case's
    // messages never mix with the next. For K, the press plays cc 1 and cc 2, each of the two
    // repeats plays only cc 1 because only that entry keeps sending, and the release plays
    // nothing: cc 1, cc 2, cc 1, cc 1.
    const Case cases[] = {
        {"a press and a release", false, {{Step::DOWN, A}, {Step::UP, A}}, {"on 60", "off 60"}},
        {"with useKeyUpMod: the up functions of Shift with A",
         true,
         {{Step::DOWN, SHIFT_A}, {Step::UP, SHIFT_A}},
         {"on 61", "off 61"}},
        {"with useKeyUpMod, Shift let go first: still the up functions of Shift with A",
         true,
         {{Step::DOWN, SHIFT_A}, {Step::UP, A}},
         {"on 61", "off 61"}},
        {"with useKeyUpMod, Shift pressed after the key: the up functions of the plain key",
         true,
         {{Step::DOWN, A}, {Step::UP, SHIFT_A}},
         {"on 60", "off 60"}},
        {"a second release runs nothing",
         false,
         {{Step::DOWN, A}, {Step::UP, A}, {Step::UP, A}},
         {"on 60", "off 60"}},
        {"a release that went missing comes before the next press",
         false,
         {{Step::DOWN, A}, {Step::DOWN, A}, {Step::UP, A}},
         {"on 60", "off 60", "on 60", "off 60"}},
        {"auto-repeat runs the keep-sending entries once per repeat",
         false,
         {{Step::DOWN, K}, {Step::REPEAT, K}, {Step::REPEAT, K}, {Step::UP, K}},
         {"cc 1", "cc 2", "cc 1", "cc 1"}},
        {"auto-repeat of an entry that does not keep sending runs nothing",
         false,
         {{Step::DOWN, A}, {Step::REPEAT, A}, {Step::UP, A}},
         {"on 60", "off 60"}},
        {"a key without configuration runs nothing",
         false,
         {{Step::DOWN, Q}, {Step::REPEAT, Q}, {Step::UP, Q}},
         {}},
        // These two leave 61 sounding, as designed.
        {"Shift held at release: the plain key's up functions",
         false,
         {{Step::DOWN, SHIFT_A}, {Step::UP, SHIFT_A}},
         {"on 61", "off 60"}},
        {"Shift let go first: the plain key's up functions all the same",
         false,
         {{Step::DOWN, SHIFT_A}, {Step::UP, A}},
         {"on 61", "off 60"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The flag is posted again for every case, so no case inherits it from the one before.
        setUseKeyUpMod(c.useKeyUpMod);
        for (const Step& step : c.steps)
        {
            if (step.kind == Step::UP)
                core->keyUp(step.key);
            else
                core->keyDown(step.key, step.kind == Step::REPEAT);
        }
        EXPECT_EQ(playedUpToMarker(), c.played);
    }
    // The notes the last two cases left sounding: the engine holds the first note-off back while the other
    // note of 61 still sounds.
    for (int i = 0; i < 2; ++i)
    {
        core->keyDown(Z, false);
        core->keyUp(Z);
    }
    EXPECT_EQ(playedUpToMarker(), Texts{"off 61"});
    for (int note : {60, 61})
        EXPECT_EQ(pel->getMidiEngine().getNoteCount(0, 0, note), 0) << note;
    // The flag alone tells the screen nothing and changes no key.
    EXPECT_EQ(takeKeyboardPosts(), std::vector<UINT>{});
    // Four configured keys, plus the marker from SetUp.
    EXPECT_EQ(computerInput().getKeys().size(), 5u);
}

TEST_F(ComputerInputOnCoreTest, ANoteReleasedAfterItsZoneWasTransposedStopsTheNoteItStarted)
{
    // The note key's zone exists because a key plays into it; the transposing key changes the selected zone.
    setKeys(
        {keyOf(A, "<Function><Down><MidiNoteOn zone=\"0\" note=\"60\" velocity=\"100\"/></Down><Up>"
                  "<MidiNoteOff zone=\"0\" note=\"60\" velocity=\"0\"/></Up></Function>"),
         keyOf(Z, "<Function><Down><ChangeZoneTranspose type=\"selected\" value=\"+1\"/></Down></Function>")},
        false);
    ASSERT_NE(core->getZoneManager().getZoneMap().find(0), nullptr);

    core->keyDown(A, false);
    EXPECT_EQ(playedUpToMarker(), Texts{"on 60"});
    core->keyDown(Z, false);
    core->keyUp(Z);
    // A is released after the transpose, yet its note-off is 60, the note the press started. The
    // next press plays 61.
    core->keyUp(A);
    core->keyDown(A, false);
    core->keyUp(A);
    EXPECT_EQ(playedUpToMarker(), (Texts{"off 60", "on 61", "off 61"}));
    EXPECT_EQ(pel->getMidiEngine().getNoteCount(0, 0, 60), 0);
    EXPECT_EQ(pel->getMidiEngine().getNoteCount(0, 0, 61), 0);
}

TEST_F(ComputerInputOnCoreTest, AKeyThatLoadsAPresetFirstStillRunsItsOtherEntries)
{
    // The preset also carries the F12 marker, so the marker still plays once the preset has
    // replaced the keys.
    savePresetFile("Other", "<ComputerInput>\r\n<Key id=\"A\">" + noteEntry(62) +
                                "</Key>\r\n<Key id=\"F12\">" + controllerEntry(MARKER_CONTROLLER, false) +
                                "</Key>\r\n</ComputerInput>\r\n");
    setKeys({keyOf(A, "<Function><Down><LoadComputerInputPreset preset=\"Other\"/></Down></Function>" +
                          noteEntry(60))},
            false);
    sink.take();

    // The press replaces the key's own configuration while its entries run.
    core->keyDown(A, false);
    EXPECT_EQ(playedUpToMarker(), Texts{"on 60"});
    EXPECT_EQ(computerInput().getCurrentPreset(), "Other");
    EXPECT_EQ(takeKeyboardPosts(), (std::vector<UINT>{ComputerInputPosts::MSG_SET_KEY_CONFIGURATION_MAP,
                                                      ComputerInputPosts::MSG_UPDATE_HOOK_CONTROL_KEYS,
                                                      ComputerInputPosts::MSG_REFRESH_SETTINGS}));
    // The release ends what the press started, not what the key means now.
    core->keyUp(A);
    EXPECT_EQ(playedUpToMarker(), Texts{"off 60"});
    ASSERT_NE(computerInput().getKeys().find(A), nullptr);
    // A now holds only the preset's single note entry, although the release above ran the old
    // entries.
    EXPECT_EQ(computerInput().getKeys().find(A)->getEntries().size(), 1u);
    // The next press is the preset's key.
    core->keyDown(A, false);
    core->keyUp(A);
    EXPECT_EQ(playedUpToMarker(), (Texts{"on 62", "off 62"}));

    // Held through a program change and an edit of the key: the release still ends the note. The program's
    // layers silence the engine first (the first note-off); the release sends its own all the same.
    core->keyDown(A, false);
    EXPECT_EQ(playedUpToMarker(), Texts{"on 62"});
    // The new program keeps the marker key and a default-channel layer, so playedUpToMarker()
    // still works after it.
    core->loadProgramFromString(
        "<PelProgramFile><Program><Layers><Layer minNote=\"C-1\" maxNote=\"G9\" channel=\"-1\"/></Layers>"
        "<ComputerInput><Key id=\"" +
            MARKER.toString() + "\">" + controllerEntry(MARKER_CONTROLLER, false) +
            "</Key></ComputerInput></Program></PelProgramFile>",
        0);
    // Redefines A while it is still held, on top of the program change.
    setKeys({keyOf(A, noteEntry(64))}, false);
    core->keyUp(A);
    EXPECT_EQ(playedUpToMarker(), (Texts{"off 62", "off 62"}));
    EXPECT_EQ(pel->getMidiEngine().getNoteCount(0, 0, 62), 0);
}

TEST_F(ComputerInputOnCoreTest, EditedKeysAreEchoedOnRequestAndTheHookIsToldEveryTime)
{
    // Q with no entries still counts as a configured key.
    const std::vector<KeyConfiguration> edited = {keyOf(A, noteEntry(60)), keyOf(Q, "")};
    setKeys(edited, true);
    EXPECT_EQ(takeKeyboardPosts(), (std::vector<UINT>{ComputerInputPosts::MSG_UPDATE_KEY_CONFIGURATIONS,
                                                      ComputerInputPosts::MSG_UPDATE_HOOK_CONTROL_KEYS}));
    setKeys(edited, false);
    EXPECT_EQ(takeKeyboardPosts(), std::vector<UINT>{ComputerInputPosts::MSG_UPDATE_HOOK_CONTROL_KEYS});
}

TEST_F(ComputerInputOnCoreTest, AProgramNamesItsPresetOnlyWhileItsKeysEqualThePresetFile)
{
    setKeys({keyOf(A, noteEntry(60)), keyOf(SHIFT_A, noteEntry(61))}, false);
    // An empty selection saves every key, under a name that needs XML escaping.
    core->getComputerInputMessageManager().postSavePreset("Full & Co", {});
    barrier();
    sink.take();
    const std::string full = computerInput().getPresetFolder().getPresetPath("Full & Co");
    ASSERT_TRUE(ScratchFolder::isFile(full));
    // getList() returns the preset's index, which is negative when the name is absent.
    EXPECT_GE(computerInput().getPresetFolder().getList().find("Full & Co"), 0);

    // A missing preset changes nothing, for the keys and for the preset named.
    core->getMessageManagerMaster().postLParamPayload(ComputerInputMessageManager::MSG_LOAD_PRESET,
                                                      std::make_unique<std::string>("none such"));
    barrier();
    EXPECT_EQ(computerInput().getCurrentPreset(), "");
    // A, Shift A and the marker.
    EXPECT_EQ(computerInput().getKeys().size(), 3u);
    EXPECT_EQ(takeKeyboardPosts(), std::vector<UINT>{});

    // make() builds the function from XML, so the name there is escaped as &amp;.
    make("<LoadComputerInputPreset preset=\"Full &amp; Co\"/>")->execute();
    EXPECT_EQ(computerInput().getCurrentPreset(), "Full & Co");
    EXPECT_NE(
        section().find("<ComputerInput preset=\"Full &amp; Co\" merge=\"false\" useKeyUpMod=\"false\">"),
        std::string::npos);
    // While the keys equal the preset file, the section names the preset and lists no keys.
    EXPECT_EQ(section().find("<Key"), std::string::npos);

    // One key changed: every key, and no preset.
    setKeys({keyOf(A, noteEntry(64))}, false);
    std::string written = section();
    EXPECT_EQ(written.find(" preset="), std::string::npos);
    EXPECT_NE(written.find("<Key id=\"Shift A\""), std::string::npos);
    // Note 64 is written by its name, E4.
    EXPECT_NE(written.find("note=\"E4\""), std::string::npos);

    // The flag counts too, and so does a preset file that is gone.
    make("<LoadComputerInputPreset preset=\"Full &amp; Co\"/>")->execute();
    EXPECT_NE(section().find(" preset="), std::string::npos);
    // The flag differs from the preset's, so the preset name is dropped.
    setUseKeyUpMod(true);
    EXPECT_EQ(section().find(" preset="), std::string::npos);
    setUseKeyUpMod(false);
    // Once the file is deleted, the keys no longer match any file, so every key is written again.
    core->getComputerInputMessageManager().postDeletePreset("Full & Co");
    barrier();
    EXPECT_FALSE(ScratchFolder::isFile(full));
    written = section();
    EXPECT_EQ(written.find(" preset="), std::string::npos);
    EXPECT_NE(written.find("<Key id=\"Shift A\""), std::string::npos);
    // The program's own text reads back as the same keys.
    const std::string program = core->getProgramAsString();
    // A program without the section clears the keys. Reloading the saved text restores all three,
    // so a section that lists keys without a preset reads back whole.
    core->loadProgramFromString("<PelProgramFile><Program name=\"Other\"/></PelProgramFile>", 0);
    EXPECT_TRUE(computerInput().getKeys().empty());
    core->loadProgramFromString(program, 0);
    EXPECT_EQ(computerInput().getKeys().size(), 3u);
}

TEST_F(ComputerInputOnCoreTest, APresetOfASelectionMergesItsKeysAndRecordsTheUnconfiguredOnesEmpty)
{
    setKeys({keyOf(A, noteEntry(60)), keyOf(SHIFT_A, noteEntry(61)), keyOf(Z, noteEntry(48))}, false);
    // Q has no configuration and Z is left out of the selection.
    core->getComputerInputMessageManager().postSavePreset("Pads", {A, Q, SHIFT_A});
    barrier();
    const std::string pads = computerInput().getPresetFolder().getPresetPath("Pads");
    const XmlDocument document(pads, true);
    const XmlElement root = document.getRootElement();
    EXPECT_EQ(root.getTagName(), "ComputerInput");
    EXPECT_EQ(root.getAttribute("merge"), "true");
    EXPECT_EQ(root.getAttribute("preset"), "");
    Texts keys;
    for (XmlElement key = root.begin(); key != root.end(); key.next())
    {
        int entries = 0;
        for (XmlElement entry = key.begin(); entry != key.end(); entry.next())
            ++entries;
        keys.push_back(key.getAttribute("id") + " " + std::to_string(entries));
    }
    // Keys come out as A, Shift A, Q rather than in selection order. Q has no entries, so it is
    // recorded as an empty Key element.
    EXPECT_EQ(keys, (Texts{"A 1", "Shift A 1", "Q 0"}));
    offerForChecking(pads, "keys-selection", "count(/ComputerInput[@merge='true']/Key)\n3");

    // Loading it onto other keys keeps them.
    core->loadProgramFromString(
        "<PelProgramFile><Program><ComputerInput merge=\"false\" useKeyUpMod=\"true\">"
        "<Key id=\"X\">" +
            noteEntry(50) + "</Key></ComputerInput></Program></PelProgramFile>",
        0);
    EXPECT_TRUE(computerInput().getUseKeyUpMod());
    core->getMessageManagerMaster().postLParamPayload(ComputerInputMessageManager::MSG_LOAD_PRESET,
                                                      std::make_unique<std::string>("Pads"));
    barrier();
    // X plus the preset's A, Shift A and empty Q: the merge keeps X.
    EXPECT_EQ(computerInput().getKeys().size(), 4u);
    EXPECT_NE(computerInput().getKeys().find(Key(KeyCode('X'))), nullptr);
    EXPECT_FALSE(computerInput().getUseKeyUpMod()) << "the preset's flag";

    // The keys no longer equal the merging preset's, so a program lists them all.
    EXPECT_EQ(computerInput().getCurrentPreset(), "Pads");
    const std::string program = scratch / "keys.prg";
    messages().postSaveToProgram(program, nullptr);
    barrier();
    offerForChecking(program, "keys-program",
                     "count(/ProgramFile/Program/ComputerInput[not(@preset)]/Key)\n4");
    // A merged result differs from the preset file, so the saved program names no preset.
    EXPECT_EQ(ScratchFolder::readFile(program).find(" preset="), std::string::npos);
}

TEST_F(ComputerInputOnCoreTest, AProgramSectionReplacesTheKeysAndAProgramWithoutOneClearsThem)
{
    setKeys({keyOf(A, noteEntry(60))}, false);
    sink.take();
    // <Other/> inside the section is ignored; only the Key element is taken.
    core->loadProgramFromString(
        "<PelProgramFile><Program><ComputerInput useKeyUpMod=\"true\"><Key id=\"Shift A\">" + noteEntry(61) +
            "</Key><Other/></ComputerInput></Program></PelProgramFile>",
        0);
    EXPECT_EQ(computerInput().getKeys().size(), 1u);
    EXPECT_NE(computerInput().getKeys().find(SHIFT_A), nullptr);
    std::vector<UINT> posts = takeKeyboardPosts();
    // Exactly one key map post per program load.
    EXPECT_EQ(std::count(posts.begin(), posts.end(), ComputerInputPosts::MSG_SET_KEY_CONFIGURATION_MAP), 1);

    // A program whose preset is missing has no keys: none of the previous program's play. The display says
    // why, and the program keeps naming its preset, never another program's keys.
    DisplayTextReader display(core->getDisplayMessageManager());
    // The name has spaces around it, and the current preset reads "gone" without them.
    const std::string missing =
        "<PelProgramFile><Program><ComputerInput preset=\" gone \"/></Program></PelProgramFile>";
    core->loadProgramFromString(missing, 0);
    EXPECT_TRUE(computerInput().getKeys().empty());
    EXPECT_EQ(computerInput().getCurrentPreset(), "gone");
    EXPECT_NE(
        display.read().find("Computer Input preset \"gone\" not loaded: there is no such preset file.\r\n"),
        std::string::npos);
    EXPECT_NE(section().find("<ComputerInput preset=\"gone\" "), std::string::npos);
    // The program names the preset and still writes no keys of its own.
    EXPECT_EQ(section().find("<Key"), std::string::npos);
    posts = takeKeyboardPosts();
    EXPECT_EQ(std::count(posts.begin(), posts.end(), ComputerInputPosts::MSG_SET_KEY_CONFIGURATION_MAP), 1);
    // Saved so and loaded once the file is back, it has the preset's keys.
    const std::string saved = core->getProgramAsString();
    // The saved text names the preset and no keys, so reloading it once the file exists takes the
    // preset's keys.
    savePresetFile("gone", "<ComputerInput><Key id=\"Z\">" + noteEntry(48) + "</Key></ComputerInput>");
    core->loadProgramFromString(saved, 0);
    EXPECT_NE(computerInput().getKeys().find(Z), nullptr);
    EXPECT_EQ(computerInput().getCurrentPreset(), "gone");
    // Keys edited after a missing preset are the program's own.
    ScratchFolder::removeTree(computerInput().getPresetFolderPath());
    core->loadProgramFromString(missing, 0);
    // Editing a key after the failed load makes the keys the program's own: keys are written, with
    // no preset name.
    setKeys({keyOf(SHIFT_A, noteEntry(61))}, false);
    EXPECT_EQ(section().find(" preset="), std::string::npos);
    EXPECT_NE(section().find("<Key id=\"Shift A\""), std::string::npos);
    takeKeyboardPosts();

    // A bare program clears the keys, resets the flag to false, and sends one key map post and one
    // hook post.
    core->loadProgramFromString("<PelProgramFile><Program name=\"Bare\"/></PelProgramFile>", 0);
    EXPECT_TRUE(computerInput().getKeys().empty());
    EXPECT_FALSE(computerInput().getUseKeyUpMod());
    posts = takeKeyboardPosts();
    EXPECT_EQ(std::count(posts.begin(), posts.end(), ComputerInputPosts::MSG_SET_KEY_CONFIGURATION_MAP), 1);
    EXPECT_EQ(std::count(posts.begin(), posts.end(), ComputerInputPosts::MSG_UPDATE_HOOK_CONTROL_KEYS), 1);
}
TEST_F(ComputerInputOnCoreTest, ABadPresetChangesNothingAndTheDisplaySaysWhyWhetherChosenOrLoadedByAKey)
{
    DisplayTextReader display(core->getDisplayMessageManager());
    savePresetFile("Good", "<ComputerInput>\r\n<Key id=\"A\">" + noteEntry(61) +
                               "</Key>\r\n<Key id=\"F12\">" + controllerEntry(MARKER_CONTROLLER, false) +
                               "</Key>\r\n</ComputerInput>\r\n");
    // Each file fails a different check: cut-off XML, a wrong root element, non-XML bytes, and 20
    // MB against the 16 MB limit. Gone is never written.
    savePresetFile("Truncated",
                   "<?xml version=\"1.0\"?>\r\n<ComputerInput merge=\"false\"><Key id=\"A\"><Func");
    savePresetFile("Controls", "<?xml version=\"1.0\"?>\r\n\r\n<Controls merge=\"false\"/>\r\n");
    savePresetFile("Binary", std::string("\0\x13\x88\xFEMZ", 6) + std::string(100000, '\x90'));
    ASSERT_TRUE(ScratchFolder::writeFileOfSize(computerInput().getPresetFolderPath() + "\\Huge.pst",
                                               "<ComputerInput merge=\"false\">", 20ull * 1024 * 1024));
    core->getMessageManagerMaster().postLParamPayload(ComputerInputMessageManager::MSG_LOAD_PRESET,
                                                      std::make_unique<std::string>("Good"));
    // Good is the preset every failure must leave in place; it also carries the F12 marker.
    barrier();
    ASSERT_EQ(computerInput().getCurrentPreset(), "Good");

    struct Case
    {
        const char* name;
        const char* reason;
    };
    const Case cases[] = {
        {"Truncated", "the file is not well-formed XML"},
        {"Controls", "the file holds no \"ComputerInput\" section"},
        {"Binary", "the file is not well-formed XML"},
        {"Huge", "the file is larger than 16 MB"},
        {"Gone", "there is no such preset file"},
    };
    // Keys 1 to 5 load them while playing.
    std::vector<KeyConfiguration> loaders;
    // '1' + i gives the keys 1 to 5, and each one loads cases[i].
    for (size_t i = 0; i < std::size(cases); ++i)
        loaders.push_back(keyOf(Key(KeyCode(static_cast<int>('1' + i))),
                                std::string("<Function><Down><LoadComputerInputPreset preset=\"") +
                                    cases[i].name + "\"/></Down></Function>"));
    setKeys(loaders, false);
    // A snapshot of the keys as written, compared after each failed load.
    std::ostringstream before;
    computerInput().writeXml(before, 0, {}, false);
    sink.take();
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // The screen's dialog asks, then a key asks while playing.
        core->getMessageManagerMaster().postLParamPayload(ComputerInputMessageManager::MSG_LOAD_PRESET,
                                                          std::make_unique<std::string>(c.name));
        core->keyDown(loaders[i].key, false);
        core->keyUp(loaders[i].key);
        barrier();
        // Nothing changed; the screen heard nothing.
        std::ostringstream after;
        computerInput().writeXml(after, 0, {}, false);
        EXPECT_EQ(before.str(), after.str());
        EXPECT_EQ(computerInput().getCurrentPreset(), "Good");
        EXPECT_EQ(takeKeyboardPosts(), std::vector<UINT>{});
        // A still plays the Good preset's note 61.
        core->keyDown(A, false);
        core->keyUp(A);
        EXPECT_EQ(playedUpToMarker(), (Texts{"on 61", "off 61"}));
        // Once for each time it was asked.
        const std::string line =
            std::string("Computer Input preset \"") + c.name + "\" not loaded: " + c.reason + ".\r\n";
        const std::string text = display.read();
        const size_t first = text.find(line);
        ASSERT_NE(first, std::string::npos) << text;
        EXPECT_NE(text.find(line, first + line.size()), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace ComputerInputOnCoreTest
