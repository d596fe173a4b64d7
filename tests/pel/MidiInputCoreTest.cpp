/*
 * Tests how the core's MIDI input rules choose and run translations, and how their presets and
 * program sections load, fail and save. A rule set is written as a preset file through writePreset
 * and loaded with a posted message. Its effect is then read in two ways: from what play() collects
 * from the fake player, or from the XML that rulesText() writes. The tick counter is a fixture
 * field, so successive play() calls in one test keep moving the clock forward. MidiInputFilesTest
 * reuses this set-up to save presets and programs through the screen's requests and to read them
 * back.
 */
#include "PelFilesFixture.h"
#include "backend/protocol/MidiInputPort.h"
#include "backend/protocol/MidiOutputPort.h"
#include "base/MessageManagerMaster.h"
#include "base/OnOffToggle.h"
#include "base/PelMidiMessage.h"
#include "base/PresetInfo.h"
#include "base/ScratchFolder.h"
#include "base/WindowsLibFiles.h"
#include "midiinput/manager/MidiInputManager.h"
#include "midiinput/manager/MidiInputMessageManager.h"
#include "midiinput/model/MidiEvent.h"
#include "pel/PelMessageManager.h"
#include "support/DisplayTextReader.h"
#include "support/WaitUntil.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace MidiInputCoreTest
{
namespace
{
using Backend::MidiEngine::MidiInputPort;
using Backend::MidiEngine::MidiMessage;
using Backend::MidiEngine::MidiOutputPort;
using Backend::MidiEngine::PelMidiMessage;
using Backend::MidiInput::MidiEvent;
using Backend::MidiInput::MidiInputMessageManager;

// One layer on channel 5: what passes on with the default channel plays there.
const char* const BANK =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n\r\n<Bank>\r\n"
    "<Program name=\"Layered\" tempo=\"120\" tempoSource=\"-1\">\r\n"
    "\t<Layers merge=\"false\">\r\n\t\t<Layer minNote=\"C-1\" maxNote=\"G9\" channel=\"5\">\r\n"
    "\t\t</Layer>\r\n\t</Layers>\r\n"
    "</Program>\r\n</Bank>\r\n";

// What the host's input callback delivers: no output, no zone, no tick.
PelMidiMessage inputEvent(MidiMessage::MessageType type, int d1, int d2, int channel, int input,
                          int tick = -1)
{
    // Every number is narrowed to char, so values must fit in a signed byte. Output and zone take
    // the message's defaults, and a tick of -1 is the default.
    return PelMidiMessage(type, static_cast<char>(d1), static_cast<char>(d2), static_cast<char>(channel),
                          PelMidiMessage::DEFAULT_OUTPUT, PelMidiMessage::DEFAULT_ZONE,
                          static_cast<char>(input), tick);
}

// A rule as the preset files hold it; channel and input -1 stand for any.
std::string rule(const std::string& event, int input, int channel,
                 const std::vector<std::string>& translations)
{
    // Attributes come in the order input, channel, midiEvent, with the translations inside. With
    // no translations the element is empty, which the tests use for a rule that passes its events
    // on.
    std::string text = "<MidiEvent input=\"" + std::to_string(input) + "\" channel=\"" +
                       std::to_string(channel) + "\" midiEvent=\"" + event + "\">";
    for (const std::string& translation : translations)
        text += translation;
    return text + "</MidiEvent>";
}

std::string translation(const std::string& kind, const std::string& condition = "Off")
{
    // The condition defaults to "Off". The tests show that such a translation always runs:
    // controller(3) and controller(4) play for velocities 100 and 10 alike.
    return "<Translation condition=\"" + condition + "\">" + kind + "</Translation>";
}

// A controller change on output 0, channel 0, whose number tells which translation ran.
std::string controller(int number, const std::string& condition = "Off")
{
    // d2 copies the incoming D2, so a note-on at velocity 90 answered by controller(1) plays "cc 1
    // 90 o0 c0".
    return translation("<MidiControllerChange output=\"0\" channel=\"0\" d1=\"" + std::to_string(number) +
                           "\" d2=\"D2\"/>",
                       condition);
}

// Controller number that play() sends on channel 15 to mark the end of a batch. No rule in these
// tests sends controller 119, so a result is never taken for the marker.
const int MARKER = 119;

// "note on 60 100 o0 c5 i1": what the player got, without the marker that ends each batch.
std::string describe(const PelMidiMessage& played)
{
    std::string type;
    // Types other than the three named print their enum value, so an unexpected type still shows
    // in the failure text.
    switch (played.getMidiMessage().getMessageType())
    {
    case MidiMessage::NOTE_ON:
        type = "note on";
        break;
    case MidiMessage::NOTE_OFF:
        type = "note off";
        break;
    case MidiMessage::CONTROLLER_CHANGE:
        type = "cc";
        break;
    default:
        type = "type " + std::to_string(static_cast<int>(played.getMidiMessage().getMessageType()));
        break;
    }
    // The data bytes pass through unsigned char, so a byte above 127 that is held in a char prints
    // as 128..255 instead of a negative number.
    return type + " " + std::to_string(static_cast<unsigned char>(played.getD1())) + " " +
           std::to_string(static_cast<unsigned char>(played.getD2())) + " o" +
           std::to_string(played.getOutput()) + " c" + std::to_string(played.getChannel()) + " i" +
           std::to_string(played.getInput());
}

// The core object with two enabled inputs and two outputs, a program with one layer, and MIDI thru on. Rules
// are loaded as presets on the backend thread; events are posted as the host's input callback posts them, and
// the test thread runs the engine's time slices as the clock thread would.
class MidiInputCoreTest : public PelFilesFixture
{
  protected:
    // Inputs 0 "Keys" and 1 "Pads" and outputs 0 and 1 are all enabled. The one-layer bank is
    // written to scratch and loaded, and thru is turned on. The preset folder is created so that
    // writePreset has a place to write.
    void SetUp() override
    {
        PelFilesFixture::SetUp();
        messages().sendSetMidiInputPorts({port<MidiInputPort>(0, "Keys"), port<MidiInputPort>(1, "Pads")});
        messages().sendSetMidiOutputPorts(
            {port<MidiOutputPort>(0, "Synth A"), port<MidiOutputPort>(1, "Synth B")});
        ScratchFolder::writeFile(scratch / "layered.bnk", BANK);
        loadBank(scratch / "layered.bnk");
        setThru(true);
        WindowsLib::createFolders(presetFolder());
    }

    // Builds an input or output port, whichever is asked for: the index is narrowed to char, and
    // the port is both enabled and marked as existing.
    template <class Port> static Port port(int index, const std::string& name)
    {
        Port port;
        port.index = static_cast<char>(index);
        port.name = name;
        port.enabled = true;
        port.exists = true;
        return port;
    }

    std::string presetFolder() const { return dataFolder() + "\\Midi Input Presets"; }

    // The barrier puts the change in place before the next play() posts its events.
    void setThru(bool on)
    {
        messages().postChangeMidiThru(OnOffToggle(on ? OnOffToggle::ON : OnOffToggle::OFF), false);
        barrier();
    }

    // merge="false" makes a load replace every rule. merge="true" replaces only the rules the file
    // names and keeps the others, as the merge step of the presets test shows.
    void writePreset(const std::string& name, const std::string& rules, bool merge = false)
    {
        ScratchFolder::writeFile(presetFolder() + "\\" + name + ".pst",
                                 "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n\r\n<MidiInput merge=\"" +
                                     std::string(merge ? "true" : "false") + "\">\r\n" + rules +
                                     "</MidiInput>\r\n");
    }

    // Only posts the load. Callers call barrier() themselves or read through rulesText(), which
    // does.
    void postLoadPreset(const std::string& name)
    {
        core->getMidiInputMessageManager().getMaster().postLParamPayload(
            MidiInputMessageManager::MSG_LOAD_PRESET, std::make_unique<std::string>(name));
    }

    // The rules of a preset written for the test, in place of those the core holds.
    void loadRules(const std::string& rules)
    {
        // Overwrites the same "Test" preset each time. loadRules("") loads a preset without rules,
        // which the files test uses to empty the core.
        writePreset("Test", rules);
        postLoadPreset("Test");
        barrier();
    }

    // Posts the events, then plays a marker through the core, and runs slices until the marker played:
    // answers everything played before it, in order.
    std::vector<std::string> play(const std::vector<PelMidiMessage>& events)
    {
        for (const PelMidiMessage& event : events)
            messages().postProcessMidiInputEvent(event);
        // The events are processed: what they play waits in the backend's queue, before the marker.
        barrier();
        // The marker goes out on output 0 with no input and no tick. It is posted only after the
        // barrier, so it queues behind everything the events played.
        messages().postPlayMidi(PelMidiMessage(MidiMessage::CONTROLLER_CHANGE, MARKER, 0, 15, 0,
                                               PelMidiMessage::DEFAULT_ZONE, -1, -1));
        std::vector<std::string> played;
        bool marked = false;
        // Each call runs one slice and advances tick. Anything played after the marker in the same
        // batch is dropped. The wait ends once the marker has been seen, or when waitUntil gives
        // up after its 10000 limit.
        const bool done = TestSupport::waitUntil(
            [&] {
                core->playTimeSlice(tick, tick + 1);
                ++tick;
                for (const FakeMidiPlayer::Played& each : player.takePlayed())
                {
                    if (each.message.getMidiMessage().isControllerChange() && each.message.getD1() == MARKER)
                        marked = true;
                    else if (!marked)
                        played.push_back(describe(each.message));
                }
                return marked;
            },
            10000);
        EXPECT_TRUE(done) << "the marker never played";
        return played;
    }

    std::string rulesText()
    {
        // The barrier lets a load that is still pending finish, so the text shows the rules after
        // it.
        barrier();
        std::ostringstream text;
        core->getMidiInputManager().writeXml(text, 0, {});
        return text.str();
    }

    // Starts at 1000 and only grows, so no slice repeats a tick across play() calls in one test.
    int32_t tick = 1000;
};

// Precedence, traced: channel 2 on input 0 matches (input 0, channel 2) for cc 1. Channel 5 on
// input 0 matches (input 0, any channel) for cc 2. Channel 2 on input 1 matches (any input,
// channel 2) for cc 3. Channel 5 on input 1 falls to (any, any) for cc 4. A note-on at velocity 0
// takes the note-off rule and plays as "note off 60 100", with channel -2 keeping the incoming
// channel 5.
TEST_F(MidiInputCoreTest, TheMostExactRuleMatchesAndVelocityZeroIsANoteOffOfVelocity100)
{
    // Data 0 and channel 0 are used only for the event's XML key in the rule.
    const std::string note60 = MidiMessage(MidiMessage::NOTE_ON, 60, 0, 0).toXmlString();
    loadRules(rule(note60, 0, 2, {controller(1)}) + rule(note60, 0, -1, {controller(2)}) +
              rule(note60, -1, 2, {controller(3)}) + rule(note60, -1, -1, {controller(4)}) +
              rule(MidiMessage(MidiMessage::NOTE_OFF, 60, 0, 0).toXmlString(), -1, -1,
                   {translation("<Unchanged output=\"1\" channel=\"-2\" d1=\"D1\" d2=\"D2\"/>")}));

    EXPECT_EQ(
        play({inputEvent(MidiMessage::NOTE_ON, 60, 90, 2, 0), inputEvent(MidiMessage::NOTE_ON, 60, 90, 5, 0),
              inputEvent(MidiMessage::NOTE_ON, 60, 90, 2, 1), inputEvent(MidiMessage::NOTE_ON, 60, 90, 5, 1),
              inputEvent(MidiMessage::NOTE_ON, 60, 0, 5, 1)}),
        (std::vector<std::string>{"cc 1 90 o0 c0 i0", "cc 2 90 o0 c0 i0", "cc 3 90 o0 c0 i1",
                                  "cc 4 90 o0 c0 i1", "note off 60 100 o1 c5 i1"}));
}

// At velocity 100, "D2 ge 64" holds and "D2 lt 64" does not, so cc 1, 3 and 4 play; at 10 it is cc
// 2, 3 and 4. For note 61, "D2 gt 127" can never hold for a data byte, and the event is not passed
// on, so nothing plays.
TEST_F(MidiInputCoreTest, EveryTranslationWhoseConditionHoldsRunsInOrderAndNoneHoldingPassesNothingOn)
{
    const std::string note60 = MidiMessage(MidiMessage::NOTE_ON, 60, 0, 0).toXmlString();
    const std::string note61 = MidiMessage(MidiMessage::NOTE_ON, 61, 0, 0).toXmlString();
    loadRules(rule(note60, -1, -1,
                   {controller(1, "D2 ge 64"), controller(2, "D2 lt 64"), controller(3), controller(4)}) +
              rule(note61, -1, -1, {controller(5, "D2 gt 127")}));

    EXPECT_EQ(play({inputEvent(MidiMessage::NOTE_ON, 60, 100, 0, 0)}),
              (std::vector<std::string>{"cc 1 100 o0 c0 i0", "cc 3 100 o0 c0 i0", "cc 4 100 o0 c0 i0"}));
    EXPECT_EQ(play({inputEvent(MidiMessage::NOTE_ON, 60, 10, 0, 0)}),
              (std::vector<std::string>{"cc 2 10 o0 c0 i0", "cc 3 10 o0 c0 i0", "cc 4 10 o0 c0 i0"}));
    EXPECT_TRUE(play({inputEvent(MidiMessage::NOTE_ON, 61, 100, 0, 0)}).empty());
}

// Note 62 has no rule and note 63 has an empty one. Both go out unchanged on input 1, but through
// the layer on its channel 5. They stop when thru is off, and again when input 1 is disabled.
TEST_F(MidiInputCoreTest, AnEventWithoutARuleIsPassedOnWithItsInputAndReachesTheOutputsOnlyWhileThruIsOn)
{
    // A rule without translations passes its events on as well.
    loadRules(rule(MidiMessage(MidiMessage::NOTE_ON, 63, 0, 0).toXmlString(), -1, -1, {}));
    const std::vector<PelMidiMessage> events = {inputEvent(MidiMessage::NOTE_ON, 62, 80, 3, 1),
                                                inputEvent(MidiMessage::NOTE_ON, 63, 80, 3, 1)};
    // The default-channel flag sends them through the layer, on its channel.
    EXPECT_EQ(play(events), (std::vector<std::string>{"note on 62 80 o0 c5 i1", "note on 63 80 o0 c5 i1"}));

    setThru(false);
    EXPECT_TRUE(play(events).empty());
    // Events from inputs that are off are not translated either.
    setThru(true);
    messages().postEnableMidiInput(1, false);
    EXPECT_TRUE(play(events).empty());
}

TEST_F(MidiInputCoreTest, MidiTranslationsSetTypeChannelDataAndOutputAsTheirSettingsSay)
{
    struct Case
    {
        const char* name;
        const char* kind;
        PelMidiMessage event;
        const char* played;
    };
    // Traces: "D1 +12" turns 40 into 52. Channel 16 is out of range and falls back to the default
    // channel, which plays on the layer's channel 5. The clamped case gives 44+100=144, which
    // becomes 127, and 70-100=-30, which becomes 0.
    const Case cases[] = {
        {"the incoming channel, an octave up",
         "<MidiNoteOn output=\"0\" channel=\"-2\" d1=\"D1 +12\" d2=\"D2\"/>",
         inputEvent(MidiMessage::NOTE_ON, 40, 70, 3, 0), "note on 52 70 o0 c3 i0"},
        {"a fixed channel and a specific velocity",
         "<MidiNoteOn output=\"0\" channel=\"9\" d1=\"D1\" d2=\"64\"/>",
         inputEvent(MidiMessage::NOTE_ON, 41, 70, 3, 0), "note on 41 64 o0 c9 i0"},
        {"the default channel goes through the layer", "<MidiNoteOn d1=\"D1\" d2=\"D2\"/>",
         inputEvent(MidiMessage::NOTE_ON, 42, 70, 3, 0), "note on 42 70 o0 c5 i0"},
        {"a channel out of range is the default one", "<MidiNoteOn channel=\"16\" d1=\"D1\" d2=\"D2\"/>",
         inputEvent(MidiMessage::NOTE_ON, 43, 70, 3, 0), "note on 43 70 o0 c5 i0"},
        {"data bytes clamped", "<MidiNoteOn output=\"0\" channel=\"-2\" d1=\"D1 +100\" d2=\"D2 -100\"/>",
         inputEvent(MidiMessage::NOTE_ON, 44, 70, 3, 0), "note on 127 0 o0 c3 i0"},
        {"another type on another output",
         "<MidiControllerChange output=\"1\" channel=\"-2\" d1=\"7\" d2=\"D1\"/>",
         inputEvent(MidiMessage::NOTE_ON, 45, 70, 3, 0), "cc 7 45 o1 c3 i0"},
        {"an event with a tick travels on the heap",
         "<Unchanged output=\"1\" channel=\"-2\" d1=\"D1\" d2=\"D2\"/>",
         inputEvent(MidiMessage::NOTE_ON, 46, 70, 3, 1, 5), "note on 46 70 o1 c3 i1"},
    };
    std::string rules;
    for (const Case& c : cases)
        rules += rule(c.event.getMidiMessage().toXmlString(), -1, -1, {translation(c.kind)});
    loadRules(rules);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(play({c.event}), std::vector<std::string>{c.played});
    }
}

// The first translation replaces every rule, its own included, while its event runs; the second still plays.
// Also run under Wine's heap checks.
TEST_F(MidiInputCoreTest, ARuleWhoseFirstTranslationLoadsAPresetStillPlaysItsNote)
{
    const std::string note60 = MidiMessage(MidiMessage::NOTE_ON, 60, 0, 0).toXmlString();
    writePreset("Next", rule(note60, -1, -1, {controller(9)}));
    loadRules(rule(note60, -1, -1,
                   {translation("<LoadMidiInputPreset preset=\"Next\"/>"),
                    translation("<MidiNoteOn output=\"0\" channel=\"-2\" d1=\"D1 +12\" d2=\"D2\"/>")}));

    // The first translation replaces the rules while the event is running, yet the second still
    // plays: 60+12=72 on the incoming channel 1.
    EXPECT_EQ(play({inputEvent(MidiMessage::NOTE_ON, 60, 100, 1, 0)}),
              std::vector<std::string>{"note on 72 100 o0 c1 i0"});
    // The preset's rule answers the next event.
    EXPECT_EQ(play({inputEvent(MidiMessage::NOTE_ON, 60, 100, 1, 0)}),
              std::vector<std::string>{"cc 9 100 o0 c0 i0"});
}

// The note translation runs before the transpose, yet the note plays as 72 through the layer on
// channel 5. The played message goes out only after both translations have run.
TEST_F(MidiInputCoreTest, ATranslatedMessagePlaysAfterEveryTranslationOfItsEventHasRun)
{
    const std::string note60 = MidiMessage(MidiMessage::NOTE_ON, 60, 0, 0).toXmlString();
    loadRules(rule(note60, -1, -1,
                   {translation("<MidiNoteOn d1=\"D1\" d2=\"D2\"/>"),
                    translation("<ChangeLayerTranspose type=\"all\" value=\"+12\"/>")}));
    // The clock runs, as while playing: the engine takes the new layers on its next slice.
    play({});
    EXPECT_EQ(play({inputEvent(MidiMessage::NOTE_ON, 60, 100, 0, 0)}),
              std::vector<std::string>{"note on 72 100 o0 c5 i0"});
}

TEST_F(MidiInputCoreTest, PresetsReplaceOrMergeAndAMissingOrBrokenOneChangesNothing)
{
    const std::string note60 = MidiMessage(MidiMessage::NOTE_ON, 60, 0, 0).toXmlString();
    const std::string note61 = MidiMessage(MidiMessage::NOTE_ON, 61, 0, 0).toXmlString();
    loadRules(rule(note60, -1, -1, {controller(1)}) + rule(note61, -1, -1, {controller(2)}));
    const std::string loaded = rulesText();

    ScratchFolder::writeFile(presetFolder() + "\\Broken.pst", "<MidiInput merge=\"false\"><MidiEvent");
    ScratchFolder::writeFile(presetFolder() + "\\Other.pst", "<Controls merge=\"false\"/>");
    ScratchFolder::writeFile(presetFolder() + "\\Binary.pst", std::string("\x7F"
                                                                          "ELF\x02\x01\x01\0",
                                                                          8));
    // 20 MiB of file (20,971,520 bytes) that begins with "<MidiInput>", beyond the 16 MB limit in
    // the refusal text. Asserted, because the test needs the file to exist.
    ASSERT_TRUE(
        ScratchFolder::writeFileOfSize(presetFolder() + "\\Huge.pst", "<MidiInput>", 20ull * 1024 * 1024));
    DisplayTextReader display(core->getDisplayMessageManager());
    // Each name is paired with the reason that the display must report. A name that climbs out of
    // the folder is reported as having no such preset file.
    const std::pair<const char*, const char*> refused[] = {
        {"Missing", "there is no such preset file"},
        {"Broken", "the file is not well-formed XML"},
        {"Other", "the file holds no \"MidiInput\" section"},
        {"..\\..\\Escape", "there is no such preset file"},
        {"Binary", "the file is not well-formed XML"},
        {"Huge", "the file is larger than 16 MB"},
    };
    for (const auto& preset : refused)
    {
        SCOPED_TRACE(preset.first);
        postLoadPreset(preset.first);
        // Each refused load must leave the rules exactly as they were loaded before.
        EXPECT_EQ(rulesText(), loaded);
        EXPECT_NE(display.read().find(std::string("Midi Input preset \"") + preset.first +
                                      "\" not loaded: " + preset.second + ".\r\n"),
                  std::string::npos);
    }

    // Merging replaces the rule it names (an empty one passes its events on) and keeps the other.
    writePreset("Merge", rule(note61, -1, -1, {}), true);
    // The merge replaces only the note 61 rule with an empty one, which passes its event on
    // through the layer. Note 60 keeps cc 1.
    postLoadPreset("Merge");
    barrier();
    EXPECT_EQ(play({inputEvent(MidiMessage::NOTE_ON, 60, 90, 0, 0),
                    inputEvent(MidiMessage::NOTE_ON, 61, 90, 0, 0)}),
              (std::vector<std::string>{"cc 1 90 o0 c0 i0", "note on 61 90 o0 c5 i0"}));
}
// The MIDI-input section in preset and program files, written through the screen's requests.
class MidiInputFilesTest : public MidiInputCoreTest
{
  protected:
    // Reads the preset folder after a barrier, so saves, renames and deletes already posted are
    // listed.
    std::vector<std::string> presetNames()
    {
        barrier();
        std::vector<std::string> names;
        for (const PresetInfo& preset : core->getMidiInputManager().getPresetFolder().getList())
            names.push_back(preset.name);
        return names;
    }

    // Writes "<name>.expect", holding the XPath and the value it should give, only when
    // PEL_BANK_XML_CHECK_DIR is set. It does nothing otherwise.
    static void expectXpath(const std::string& name, const std::string& xpath, const std::string& value)
    {
        if (const char* folder = std::getenv("PEL_BANK_XML_CHECK_DIR"))
            ScratchFolder::writeFile(std::string(folder) + "\\" + name + ".expect", xpath + "\n" + value);
    }
};

TEST_F(MidiInputFilesTest, PresetsAndProgramsReadBackWithTheSameTranslationsAtTheSamePositions)
{
    const MidiMessage note60(MidiMessage::NOTE_ON, 60, 0, 0);
    const MidiMessage volume(MidiMessage::CONTROLLER_CHANGE, 7, 0, 0);
    const MidiMessage bend(MidiMessage::PITCH_BEND, 0, 0, 0);
    // A rule tied to input 1 and channel 2 with three translations, each with a different kind and
    // condition, plus an any-input volume rule. Together they let the read-back be compared
    // position by position.
    loadRules(
        rule(note60.toXmlString(), 1, 2,
             {controller(1, "D2 ge 64"),
              translation("<MidiNoteOn zone=\"3\" output=\"1\" channel=\"-2\" d1=\"D1 +12\" d2=\"D2\"/>"),
              translation("<Unchanged channel=\"9\" d1=\"D1\" d2=\"100\"/>", "D1 lt 5")}) +
        rule(volume.toXmlString(), -1, -1, {controller(2)}));
    const std::string rules = rulesText();
    ASSERT_NE(rules.find("D1 +12"), std::string::npos);

    MidiInputMessageManager& screen = core->getMidiInputMessageManager();
    // An empty selection saves every rule, as a replacing preset (merge='false' in the XPath
    // below).
    screen.postSavePreset("Whole", {});
    // A selected event without a rule is written as an empty one.
    screen.postSavePreset("Selected", {MidiEvent(1, 2, note60), MidiEvent(-1, -1, bend)});
    const std::string program = scratch / "rules.prg";
    messages().postSaveToProgram(program, gui.get());
    EXPECT_EQ(presetNames(), (std::vector<std::string>{"Selected", "Whole"}));

    const std::string whole = presetFolder() + "\\Whole.pst";
    const std::string selected = presetFolder() + "\\Selected.pst";
    offerToXmllint(whole, "midiinput-preset.xml");
    expectXpath(
        "midiinput-preset.xml",
        "string(/MidiInput[@merge='false']/MidiEvent[@midiEvent='Note On,60']/Translation[2]/MidiNoteOn/@d1)",
        "D1 +12");
    offerToXmllint(selected, "midiinput-selection.xml");
    // Selected.pst merges. Exactly one of its events has no children: the pitch bend that had no
    // rule.
    expectXpath("midiinput-selection.xml", "count(/MidiInput[@merge='true']/MidiEvent[not(*)])", "1");
    offerToXmllint(program, "midiinput-program.xml");
    // In the program file, the rule for input 1 and channel 2 keeps the condition of its third
    // translation.
    expectXpath("midiinput-program.xml",
                "string(/ProgramFile/Program/MidiInput/MidiEvent[@input='1'][@channel='2']/Translation[3]/"
                "@condition)",
                "D1 lt 5");

    // Each source is loaded into an emptied core and must reproduce the original rules text
    // exactly: the same rules, and the same translations at the same positions.
    for (const char* source : {"preset", "program"})
    {
        SCOPED_TRACE(source);
        loadRules("");
        ASSERT_EQ(rulesText().find("<MidiEvent"), std::string::npos);
        if (std::string(source) == "preset")
            postLoadPreset("Whole");
        else
            messages().postLoadProgram(program);
        EXPECT_EQ(rulesText(), rules);
    }

    // The selection merges: the rule it names comes back as it was, the other stays, and the empty rule it
    // adds is not worth writing.
    loadRules(rule(volume.toXmlString(), -1, -1, {controller(2)}));
    postLoadPreset("Selected");
    EXPECT_EQ(rulesText(), rules);
    // The empty bend rule is still in the file, even though the loaded rules do not show it.
    EXPECT_NE(ScratchFolder::readFile(selected).find("midiEvent=\"" + bend.toXmlString() + "\">"),
              std::string::npos);

    // A program without the section leaves no rules.
    ScratchFolder::writeFile(scratch / "bare.prg", "<ProgramFile><Program name=\"Bare\"/></ProgramFile>");
    // Loading a program without the section clears every rule instead of keeping the current ones.
    messages().postLoadProgram(scratch / "bare.prg");
    EXPECT_EQ(rulesText().find("<MidiEvent"), std::string::npos);

    // After the rename and the delete, only "Renamed.pst" remains on disk.
    screen.postRenamePreset("Whole", "Renamed");
    screen.postDeletePreset("Selected");
    EXPECT_EQ(presetNames(), std::vector<std::string>{"Renamed"});
    EXPECT_FALSE(ScratchFolder::isFile(whole));
    EXPECT_FALSE(ScratchFolder::isFile(selected));
    EXPECT_TRUE(ScratchFolder::isFile(presetFolder() + "\\Renamed.pst"));
}
}  // namespace
}  // namespace MidiInputCoreTest
