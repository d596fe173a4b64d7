/*
 * Drives a MidiInputManager over a recording core: events go in through processMidiInputEvent,
 * rules come from setConfigurations or readXml, and the tests read back what the core played,
 * which of its calls were logged, and which posts reached a captured window. A rule is a
 * MidiEventConfiguration keyed by a MidiEvent and holding numbered translation slots, each with a
 * condition that decides whether it plays. Tests that read XML bracket their work with
 * CoInitialize and CoUninitialize.
 */
#include "midiinput/manager/MidiInputManager.h"

#include "base/ComUtil.h"
#include "base/MessageManagerMaster.h"
#include "fakes/FakePel.h"
#include "fakes/GuiWindowSink.h"
#include "functions/FunctionTestSupport.h"
#include "gui/framework/GuiMessageBlocks.h"
#include "midiinput/manager/MidiInputGuiMessages.h"
#include "midiinput/midi/MidiTranslations.h"
#include "midiinput/model/TranslationVisitor.h"

#include <gtest/gtest.h>
#include <sstream>

namespace MidiInputManagerTest
{
using Backend::MidiEngine::MidiMessage;
using Backend::MidiEngine::PelMidiMessage;
using Backend::MidiInput::ChannelTranslation;
using Backend::MidiInput::MidiEvent;
using Backend::MidiInput::MidiEventConfiguration;
using Backend::MidiInput::MidiInputManager;
using namespace Backend::MidiInput::TranslationManagement;
using namespace Backend::MidiInput::TranslationManagement::Translations;

namespace
{
namespace GuiPosts = Backend::MidiInput::MidiInputGuiMessages;

// The recording core with a message master of its own (not started: the tests call the component directly).
class MidiInputCore final : public FakePel
{
  public:
    // Points the manager at this core's own master instead of one the fake would supply.
    MessageManagerMaster& getMessageManagerMaster() override { return master; }

    MessageManagerMaster master;
};

// Any input and any channel with note 60; velocity is not part of the key, so every noteOn below
// matches it.
const MidiEvent NOTE_60(-1, -1, MidiMessage(MidiMessage::NOTE_ON, 60, 0, 0));

// Note 60 at the given velocity on channel 2 from input 1, with default output and zone.
PelMidiMessage noteOn(int velocity)
{
    return PelMidiMessage(MidiMessage::NOTE_ON, 60, static_cast<char>(velocity), 2,
                          PelMidiMessage::DEFAULT_OUTPUT, PelMidiMessage::DEFAULT_ZONE, 1, -1);
}

// A controller change playing the given number on the incoming channel (-2), with 255 for zone and
// output so it has neither of its own; the value slot keeps its default.
std::unique_ptr<Translation> controller(int number, const char* condition)
{
    auto translation = std::make_unique<MidiControllerChange>(
        255, 255, ChannelTranslation(-2),
        Backend::MidiInput::TranslationManagement::MidiTranslationValue(std::to_string(number)),
        Backend::MidiInput::TranslationManagement::MidiTranslationValue());
    // The condition comes from text such as "D2 lt 64", or "Off" to play always.
    translation->condition =
        Backend::MidiInput::TranslationManagement::MidiTranslationCondition(std::string(condition));
    return translation;
}

TEST(MidiInputManagerTest, EventWithoutRuleIsPassedOnWithTheDefaultChannel)
{
    MidiInputCore pel;
    MidiInputManager manager(pel);
    // No rule yet, so velocity 0 goes down the pass-on path.
    manager.processMidiInputEvent(noteOn(0));
    // A rule without translations passes the event on too.
    MidiEventConfiguration emptyRule(MidiEvent(-1, -1, MidiMessage(MidiMessage::NOTE_ON, 61, 0, 0)));
    // false stores the rules without echoing them to the window; the last test shows what true
    // changes.
    manager.setConfigurations({emptyRule}, false);
    PelMidiMessage other = noteOn(90);
    // Note 61 now hits the rule that has no translations.
    other.setD1(61);
    manager.processMidiInputEvent(other);

    ASSERT_EQ(2u, pel.playedMessages.size());
    // A note on with velocity 0 is a note off with velocity 100.
    EXPECT_EQ(MidiMessage::NOTE_OFF, pel.playedMessages[0].getMessageType());
    EXPECT_EQ(100, pel.playedMessages[0].getD2());
    EXPECT_EQ(MidiMessage::NOTE_ON, pel.playedMessages[1].getMessageType());
    // Passing on keeps input 1, channel 2 and the default-channel flag of the incoming message.
    for (const PelMidiMessage& played : pel.playedMessages)
    {
        EXPECT_TRUE(played.isDefaultChannel());
        EXPECT_EQ(1, played.getInput());
        EXPECT_EQ(2, played.getChannel());
    }
    // Through the backend's queue, as translated events are, so that events keep their order.
    EXPECT_EQ(2u, pel.log.count("postPlayMidi"));
    EXPECT_EQ(0u, pel.log.count("playMidi"));
}

TEST(MidiInputManagerTest, TranslationsRunInOrderWhereTheirConditionsHold)
{
    MidiInputCore pel;
    MidiInputManager manager(pel);
    MidiEventConfiguration rule(NOTE_60);
    // Slots 0, 1 and 3 hold controllers; slot 2 is left empty and must be skipped.
    rule.setTranslation(controller(1, "Off"), 0);
    rule.setTranslation(controller(2, "D2 lt 64"), 1);
    rule.setTranslation(nullptr, 2);
    rule.setTranslation(controller(3, "D2 ge 64"), 3);
    manager.setConfigurations({rule}, false);

    // Velocity 100: slot 0 (Off) plays 1, slot 1 fails 100 lt 64, slot 3 holds 100 ge 64, giving 1
    // then 3.
    manager.processMidiInputEvent(noteOn(100));
    // Velocity 10: 1 from Off, 2 from 10 lt 64, and slot 3 fails, giving 1 then 2.
    manager.processMidiInputEvent(noteOn(10));
    // Velocity 0 reads as note off 100: no rule for note off, so it passes on.
    manager.processMidiInputEvent(noteOn(0));
    std::vector<int> controllers;
    for (const PelMidiMessage& played : pel.playedMessages)
        controllers.push_back(played.isControllerChange() ? played.getD1() : -played.getMessageType());
    EXPECT_EQ((std::vector<int>{1, 3, 1, 2, -MidiMessage::NOTE_OFF}), controllers);

    // No condition holding is no reason to pass the event on.
    MidiEventConfiguration never(NOTE_60);
    // Velocity never exceeds 127, so this slot never plays, yet the matched rule still swallows
    // the event.
    never.setTranslation(controller(4, "D2 gt 127"), 0);
    manager.setConfigurations({never}, false);
    pel.playedMessages.clear();
    manager.processMidiInputEvent(noteOn(100));
    EXPECT_TRUE(pel.playedMessages.empty());
}

// Replaces the rules of the manager while its own rule runs, as loading a preset or a program does.
class ReplacingTranslation final : public Translation
{
  public:
    // Keeps a raw pointer to the manager, so it must not outlive it; clone copies that pointer.
    ReplacingTranslation(MidiInputManager& target, bool wholeSection)
        : manager(&target)
        , whole(wholeSection)
    {
    }
    std::unique_ptr<Translation> clone() const override
    {
        return std::make_unique<ReplacingTranslation>(*this);
    }
    const std::string& getTypeName() const override
    {
        static const std::string name("Replacing");
        return name;
    }
    void writeXml(std::ostream&, int) const override {}
    void accept(TranslationVisitor&) override {}
    void setPelIF(Backend::PelIF*) override {}
    // Runs in the middle of the manager's own rule: either reads an empty section with merge off,
    // which drops every rule, or stores a bare note-60 rule with no translations.
    void translate(const PelMidiMessage&) override
    {
        if (whole)
        {
            const FunctionTest::XmlText xml("<MidiInput merge=\"false\"/>");
            manager->readXml(xml.root());
        }
        else
        {
            manager->setConfigurations({MidiEventConfiguration(NOTE_60)}, false);
        }
    }

  private:
    MidiInputManager* manager;
    bool whole;
};

TEST(MidiInputManagerTest, ARuleReplacedByItsOwnTranslationFinishesItsEvent)
{
    CoInitialize(nullptr);
    // Both ways of replacing rules run against a fresh core and manager.
    for (bool whole : {false, true})
    {
        SCOPED_TRACE(whole ? "section read" : "rule replaced");
        MidiInputCore pel;
        MidiInputManager manager(pel);
        MidiEventConfiguration rule(NOTE_60);
        // Slot 0 replaces the rules; slot 1 still has to play afterwards.
        rule.setTranslation(std::make_unique<ReplacingTranslation>(manager, whole), 0);
        rule.setTranslation(controller(9, "Off"), 1);
        manager.setConfigurations({rule}, false);

        manager.processMidiInputEvent(noteOn(100));
        ASSERT_EQ(1u, pel.playedMessages.size());
        // Controller 9 from slot 1 shows the old rule ran to its end after slot 0 removed it.
        EXPECT_EQ(9, pel.playedMessages[0].getD1());
        // The replacement is what the next event finds.
        manager.processMidiInputEvent(noteOn(100));
        ASSERT_EQ(2u, pel.playedMessages.size());
        // After a bare rule or no rule at all the note is passed on as a note on.
        EXPECT_EQ(MidiMessage::NOTE_ON, pel.playedMessages[1].getMessageType());
    }
    CoUninitialize();
}

TEST(MidiInputManagerTest, SectionIsReadReplacedOrMergedAndWrittenBack)
{
    CoInitialize(nullptr);
    MidiInputCore pel;
    MidiInputManager manager(pel);
    MidiEventConfiguration rule(NOTE_60);
    // A note-on translation into zone 3 that plays the incoming note an octave up.
    rule.setTranslation(
        std::make_unique<MidiNoteOn>(
            3, 255, ChannelTranslation(),
            Backend::MidiInput::TranslationManagement::MidiTranslationValue(std::string("D1 +12")),
            Backend::MidiInput::TranslationManagement::MidiTranslationValue()),
        0);
    manager.setConfigurations({rule}, false);
    std::ostringstream written;
    manager.writeXml(written, 0, {});
    // The section opens with merge off, so reading it back replaces whatever rules the reader
    // holds.
    EXPECT_EQ(0u, written.str().find("<MidiInput merge=\"false\">\n"));

    MidiInputManager reader(pel);
    const FunctionTest::XmlText section(written.str());
    reader.readXml(section.root());
    std::ostringstream again;
    reader.writeXml(again, 0, {});
    // Read and then written again, the text is unchanged.
    EXPECT_EQ(written.str(), again.str());
    ASSERT_EQ(1u, reader.getZones().size());
    // Zone 3 takes its note from the rule: 60 plus 12 gives 72.
    EXPECT_EQ(72, reader.getZones()[0].lowestNote.getNumber());

    const FunctionTest::XmlText merged(
        "<MidiInput merge=\"true\"><MidiEvent input=\"0\" channel=\"0\" midiEvent=\"" +
        MidiMessage(MidiMessage::PROGRAM_CHANGE, 0, 0, 0).toXmlString() + "\"/></MidiInput>");
    // merge true keeps the read rule and adds the program-change one, so the map holds two.
    reader.readXml(merged.root());
    EXPECT_EQ(2u, reader.getMap().size());
    const FunctionTest::XmlText replaced("<MidiInput/>");
    // With no merge attribute the section replaces the map, here with nothing.
    reader.readXml(replaced.root());
    EXPECT_EQ(0u, reader.getMap().size());
    CoUninitialize();
}
TEST(MidiInputManagerTest, TheScreenIsToldOfReadRulesAndOfEchoedOnesAndZonesFollowTheRules)
{
    CoInitialize(nullptr);
    MidiInputCore pel;
    // The sink collects posts to its window and releases their payloads through the message
    // blocks' freePayload.
    GuiWindowSink gui{&Gui::GuiMessageBlocks::freePayload};
    pel.guiWindowHandle = gui.get();
    MidiInputManager manager(pel);
    size_t mapSize = 0;
    size_t echoed = 0;
    // Reads each post's payload as the map or the vector its message number implies and keeps the
    // size.
    auto look = [&](const GuiWindowSink::Post& post) {
        if (post.message == GuiPosts::MSG_SET_EVENT_CONFIGURATION_MAP)
            mapSize =
                reinterpret_cast<const Backend::MidiInput::MidiEventConfigurationMap*>(post.lParam)->size();
        if (post.message == GuiPosts::MSG_UPDATE_EVENT_CONFIGURATIONS)
            echoed = reinterpret_cast<const std::vector<MidiEventConfiguration>*>(post.lParam)->size();
    };
    // Takes the posts in the MIDI input block, lets look see each one, and returns their message
    // numbers.
    auto numbers = [&] {
        std::vector<UINT> taken;
        for (const GuiWindowSink::Post& post :
             gui.take(MessageBlocks::MIDI_INPUT, MessageBlocks::lastOf(MessageBlocks::MIDI_INPUT), look))
            taken.push_back(post.message);
        return taken;
    };

    // A rule that plays into zone 3 changes the zones; storing it again does not.
    MidiEventConfiguration rule(NOTE_60);
    rule.setTranslation(
        std::make_unique<MidiNoteOn>(
            3, 255, ChannelTranslation(),
            Backend::MidiInput::TranslationManagement::MidiTranslationValue(std::string("D1")),
            Backend::MidiInput::TranslationManagement::MidiTranslationValue()),
        0);
    // Stored without echo: nothing is posted, and the zone-3 rule refreshes the zones once.
    manager.setConfigurations({rule}, false);
    EXPECT_TRUE(numbers().empty());
    EXPECT_EQ(1u, pel.log.count("refreshZones"));
    manager.setConfigurations(
        {rule, MidiEventConfiguration(MidiEvent(0, 1, MidiMessage(MidiMessage::CONTROLLER_CHANGE, 7, 0, 0)))},
        true);
    // With echo on the window gets the stored list of two rules; the zones are unchanged, so no
    // second refresh.
    EXPECT_EQ(std::vector<UINT>{GuiPosts::MSG_UPDATE_EVENT_CONFIGURATIONS}, numbers());
    EXPECT_EQ(2u, echoed);
    EXPECT_EQ(1u, pel.log.count("refreshZones"));

    const FunctionTest::XmlText merged("<MidiInput merge=\"true\"><MidiEvent input=\"1\" midiEvent=\"" +
                                       MidiMessage(MidiMessage::PITCH_BEND, 0, 0, 0).toXmlString() +
                                       "\"/></MidiInput>");
    manager.readXml(merged.root());
    // Reading XML sends the whole map: the two stored rules plus the pitch-bend one make three.
    EXPECT_EQ(std::vector<UINT>{GuiPosts::MSG_SET_EVENT_CONFIGURATION_MAP}, numbers());
    EXPECT_EQ(3u, mapSize);
    EXPECT_EQ(1u, pel.log.count("refreshZones"));

    // A program without rules: the zone of the rule goes, and the screen gets the empty map.
    manager.clear();
    // The cleared map is sent empty, and losing the zone-3 rule refreshes the zones a second time.
    EXPECT_EQ(std::vector<UINT>{GuiPosts::MSG_SET_EVENT_CONFIGURATION_MAP}, numbers());
    EXPECT_EQ(0u, mapSize);
    EXPECT_EQ(2u, pel.log.count("refreshZones"));

    // Without a window nothing is posted.
    pel.guiWindowHandle = nullptr;
    // Echo requested and a section read, yet with no window handle neither posts anything.
    manager.setConfigurations({rule}, true);
    manager.readXml(merged.root());
    EXPECT_TRUE(numbers().empty());
    CoUninitialize();
}
}  // namespace
}  // namespace MidiInputManagerTest
