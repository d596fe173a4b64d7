/*
 * Tests MidiEventConfiguration, a rule that pairs one MidiEvent (input, channel and message, where
 * -1 stands for any input or channel) with a numbered list of translations. It also tests
 * MidiEventConfigurationMap, which keys rules by their event and finds the rule for an incoming
 * PelMidiMessage. The tests cover how lookup ranks rules, how setTranslation takes ownership and
 * treats indices out of range, which rules count as default, and deep copies. They also cover the
 * note range each zone gets, XML writing with and without a selection, reading XML back and
 * importing version-2 text blocks.
 */
#include "base/ComUtil.h"
#include "fakes/FakePel.h"
#include "functions/FunctionTestSupport.h"
#include "midiinput/events/MidiEventConfigurationMap.h"
#include "midiinput/factory/TranslationFactory.h"
#include "midiinput/midi/MidiTranslations.h"
#include "midiinput/model/DoNothing.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace MidiEventConfigurationTest
{
using Backend::MidiEngine::MidiMessage;
using Backend::MidiEngine::PelMidiMessage;
using Backend::MidiInput::ChannelTranslation;
using Backend::MidiInput::MidiEvent;
using Backend::MidiInput::MidiEventConfiguration;
using Backend::MidiInput::MidiEventConfigurationMap;
using namespace Backend::MidiInput::TranslationManagement;
using namespace Backend::MidiInput::TranslationManagement::Translations;

namespace
{
// Builds a rule's event whose message carries only its first data byte. An input or channel of -1
// is cast to char and stands for any.
MidiEvent event(int input, int channel, MidiMessage::MessageType type, int d1)
{
    return MidiEvent(static_cast<char>(input), static_cast<char>(channel),
                     MidiMessage(type, static_cast<char>(d1), 0, 0));
}

// Builds an incoming message as the map sees it, with the input and channel it arrived on and the
// default output and zone. The second data byte is set so lookups can show that it takes no part.
PelMidiMessage configuredIncoming(int input, int channel, MidiMessage::MessageType type, int d1, int d2)
{
    return PelMidiMessage(type, static_cast<char>(d1), static_cast<char>(d2), static_cast<char>(channel),
                          PelMidiMessage::DEFAULT_OUTPUT, PelMidiMessage::DEFAULT_ZONE,
                          static_cast<char>(input), -1);
}

// Builds a note-on translation into the given zone whose first data byte comes from the expression
// d1, e.g. "D1 +12". The channel translation and the second data byte keep their defaults.
std::unique_ptr<Translation> noteOnInto(int zone, const char* d1)
{
    return std::make_unique<MidiNoteOn>(
        static_cast<unsigned char>(zone), 255, ChannelTranslation(),
        Backend::MidiInput::TranslationManagement::MidiTranslationValue(std::string(d1)),
        Backend::MidiInput::TranslationManagement::MidiTranslationValue());
}

TEST(MidiEventConfigurationTest, LookupPrefersTheMostSpecificRule)
{
    struct Case
    {
        const char* name;
        std::vector<MidiEvent> rules;
        int input;
        int channel;
        // Index into rules; -1: no rule.
        int found;
        MidiMessage::MessageType type = MidiMessage::CONTROLLER_CHANGE;
    };
    // A rule with the exact input beats one of any input whatever its channel. For example, with
    // rules (-1,2) and (1,-1), a message on input 1 channel 2 finds (1,-1). Among rules of the
    // same input, the exact channel beats any. A rule's controller number must match.
    const MidiMessage::MessageType cc = MidiMessage::CONTROLLER_CHANGE;
    // For system messages the rule's channel is ignored. Rules (0,0) and (-1,5) both match Stop
    // arriving on channel 12, and only the input and the message type decide.
    const MidiMessage::MessageType stop = MidiMessage::STOP_SONG;
    // A system message has no channel; the host leaves the low nibble of its status there (12 for Stop).
    const Case cases[] = {
        {"input and channel over both any", {event(1, 2, cc, 7), event(-1, -1, cc, 7)}, 1, 2, 0},
        {"other input falls to both any", {event(1, 2, cc, 7), event(-1, -1, cc, 7)}, 0, 2, 1},
        {"input any channel over any input", {event(-1, 2, cc, 7), event(1, -1, cc, 7)}, 1, 2, 1},
        {"any input with the channel", {event(-1, 2, cc, 7), event(-1, -1, cc, 7)}, 3, 2, 0},
        {"other controller", {event(-1, -1, cc, 8)}, 1, 2, -1},
        {"other channel", {event(1, 3, cc, 7)}, 1, 2, -1},
        {"a system rule on a channel", {event(0, 0, stop, 0)}, 0, 12, 0, stop},
        {"a system rule on a channel, any input", {event(-1, 5, stop, 0)}, 3, 12, 0, stop},
        {"a system rule of the input over one of any input",
         {event(-1, 0, stop, 0), event(2, 9, stop, 0)},
         2,
         12,
         1,
         stop},
        {"a system rule of another input", {event(1, 0, stop, 0)}, 2, 12, -1, stop},
        {"a rule for another system message", {event(-1, -1, MidiMessage::START_SONG, 0)}, 2, 12, -1, stop},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MidiEventConfigurationMap map;
        // getOrCreate alone adds the rule. The lookup needs only its event, not its translations.
        for (const MidiEvent& rule : c.rules)
            map.getOrCreate(rule);
        // The controller's value never counts.
        const MidiEventConfiguration* found =
            map.findForMessage(configuredIncoming(c.input, c.channel, c.type, c.type == cc ? 7 : 0, 99));
        if (c.found < 0)
        {
            EXPECT_EQ(nullptr, found);
            continue;
        }
        ASSERT_NE(nullptr, found);
        // Rules are identified by their event key, so the match is checked against the key of the
        // expected rule.
        EXPECT_EQ(c.rules[static_cast<size_t>(c.found)].getKey(), found->getEvent().getKey());
    }

    MidiEventConfigurationMap programs;
    // A program-change rule for program 0 still matches program 57, so the program number takes no
    // part in the match.
    programs.getOrCreate(event(0, 0, MidiMessage::PROGRAM_CHANGE, 0));
    EXPECT_NE(nullptr, programs.findForMessage(configuredIncoming(0, 0, MidiMessage::PROGRAM_CHANGE, 57, 0)));
}

TEST(MidiEventConfigurationTest, SetTranslationOwnsWhatItIsGiven)
{
    // A new rule reports Unchanged at slot 0 and DoNothing at slot 1.
    MidiEventConfiguration rule(event(0, 0, MidiMessage::NOTE_ON, 60));
    EXPECT_EQ("Unchanged", rule.getTranslationTypeName(0));
    EXPECT_EQ("DoNothing", rule.getTranslationTypeName(1));
    // Each call at an existing index replaces and frees what was there, so slot 0 ends with the
    // last Unchanged.
    rule.setTranslation(std::make_unique<MidiNoteOn>(), 0);
    rule.setTranslation(std::make_unique<DoNothing>(), 1);
    rule.setTranslation(std::make_unique<Unchanged>(), 0);
    // Past the end: dropped (and freed).
    rule.setTranslation(std::make_unique<MidiNoteOn>(), 5);
    rule.setTranslation(std::make_unique<MidiNoteOn>(), -1);
    ASSERT_EQ(2u, rule.getTranslationCount());
    EXPECT_EQ("Unchanged", rule.getTranslationTypeName(0));
    EXPECT_EQ("DoNothing", rule.getTranslationTypeName(1));
    // Names of slots past either end read as DoNothing.
    EXPECT_EQ("DoNothing", rule.getTranslationTypeName(2));
    EXPECT_EQ("DoNothing", rule.getTranslationTypeName(-1));
}

TEST(MidiEventConfigurationTest, DefaultRules)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> kinds;  // "" for an empty entry
        bool isDefault;
        // Of the first translation.
        const char* condition = "Off";
    };
    // A rule is default when its translations add nothing: no translation at all, or an Unchanged
    // whose condition is Off, optionally followed by one DoNothing or one empty entry. A third
    // entry, DoNothing alone, an empty entry alone, another kind, or any condition on the
    // Unchanged makes it not default.
    const Case cases[] = {
        {"no translation", {}, true},
        {"default Unchanged", {"Unchanged"}, true},
        {"default Unchanged then DoNothing", {"Unchanged", "DoNothing"}, true},
        {"default Unchanged then an empty entry", {"Unchanged", ""}, true},
        {"three", {"Unchanged", "DoNothing", "DoNothing"}, false},
        {"DoNothing alone", {"DoNothing"}, false},
        {"note on", {"MidiNoteOn"}, false},
        {"empty entry alone", {""}, false},
        {"Unchanged under a condition filters", {"Unchanged"}, false, "D2 lt 64"},
        {"Unchanged under a condition then DoNothing", {"Unchanged", "DoNothing"}, false, "D1 eq 0"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MidiEventConfiguration rule(event(0, 0, MidiMessage::NOTE_ON, 60));
        for (size_t i = 0; i < c.kinds.size(); ++i)
            rule.setTranslation(TranslationFactory::createByTypeName(c.kinds[i]), static_cast<int>(i));
        // The condition goes only on a first entry that exists and is not empty, so the
        // empty-entry cases carry no condition.
        if (rule.getTranslationCount() > 0 && rule.getTranslation(0) != nullptr)
            rule.getTranslation(0)->condition =
                Backend::MidiInput::TranslationManagement::MidiTranslationCondition(std::string(c.condition));
        EXPECT_EQ(c.isDefault, rule.isDefault());
    }
}

TEST(MidiEventConfigurationTest, CopiesAreDeepAndKeepEmptyEntries)
{
    MidiEventConfiguration rule(event(1, 2, MidiMessage::NOTE_ON, 60));
    rule.setTranslation(noteOnInto(3, "D1 +12"), 0);
    // A null translation makes an empty entry, and index 2 right after it appends a third entry.
    rule.setTranslation(nullptr, 1);
    rule.setTranslation(std::make_unique<DoNothing>(), 2);
    MidiEventConfiguration copy(rule);
    ASSERT_EQ(3u, copy.getTranslationCount());
    // The copy owns its own translation objects instead of sharing pointers, and the empty entry
    // stays empty.
    EXPECT_NE(rule.getTranslation(0), copy.getTranslation(0));
    EXPECT_EQ(nullptr, copy.getTranslation(1));
    std::ostringstream a;
    std::ostringstream b;
    rule.writeXml(a, 0);
    copy.writeXml(b, 0);
    EXPECT_EQ(a.str(), b.str());
    // The copy must stay intact through self-assignment before it is overwritten.
    copy = copy;
    copy = MidiEventConfiguration::emptyConfiguration();
    EXPECT_EQ(0u, copy.getTranslationCount());
    // Assigning the empty configuration drops every translation and takes that configuration's
    // event key.
    EXPECT_EQ(static_cast<int>(0xFFFF0000), copy.getEvent().getKey());
}

TEST(MidiEventConfigurationTest, ZonesWidenByIdAndSkipTranslationsWithoutNotes)
{
    MidiEventConfigurationMap map;
    // Zone 2 gets note 60 through "D1" from this rule and 64 + 12 = 76 through "D1 +12" from the
    // second rule, so it spans 60 to 76. Zone 5 covers 64 only.
    map.getOrCreate(event(0, 0, MidiMessage::NOTE_ON, 60)).setTranslation(noteOnInto(2, "D1"), 0);
    MidiEventConfiguration& second = map.getOrCreate(event(0, 0, MidiMessage::NOTE_ON, 64));
    second.setTranslation(noteOnInto(2, "D1 +12"), 0);
    second.setTranslation(noteOnInto(5, "D1"), 1);
    second.setTranslation(noteOnInto(255, "D1"), 2);
    second.setTranslation(std::make_unique<DoNothing>(), 3);
    // The translation into zone 255 and the DoNothing add no zone, which leaves two. Their order
    // is not fixed, so the test sorts by id.
    std::vector<Backend::Zones::Zone> zones = map.getZones();
    ASSERT_EQ(2u, zones.size());
    std::sort(zones.begin(), zones.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    EXPECT_EQ(2, zones[0].id);
    EXPECT_EQ(60, zones[0].lowestNote.getNumber());
    EXPECT_EQ(76, zones[0].highestNote.getNumber());
    EXPECT_EQ(5, zones[1].id);
    EXPECT_EQ(64, zones[1].lowestNote.getNumber());
}

// Writes the map at depth 0, limited to the selection when the selection is not empty.
std::string mapXml(const MidiEventConfigurationMap& map, const std::vector<MidiEvent>& selection)
{
    std::ostringstream out;
    map.writeXml(out, 0, selection);
    return out.str();
}

TEST(MidiEventConfigurationTest, WritingLeavesDefaultRulesOutUnlessSelected)
{
    CoInitialize(nullptr);
    MidiEventConfigurationMap map;
    // plain holds only an Unchanged without a condition, which makes it a default rule, so a full
    // write leaves it out. played and filtered carry conditions and are written.
    const MidiEvent plain = event(-1, -1, MidiMessage::NOTE_ON, 60);
    const MidiEvent played = event(0, 3, MidiMessage::CONTROLLER_CHANGE, 7);
    map.getOrCreate(plain).setTranslation(std::make_unique<Unchanged>(), 0);
    MidiEventConfiguration& rule = map.getOrCreate(played);
    rule.setTranslation(noteOnInto(2, "D1"), 0);
    rule.getTranslation(0)->condition =
        Backend::MidiInput::TranslationManagement::MidiTranslationCondition(std::string("D2 ge 64"));
    // A filter: controller 7 passes on only below 64.
    const MidiEvent filtered = event(1, 0, MidiMessage::CONTROLLER_CHANGE, 7);
    map.getOrCreate(filtered).setTranslation(std::make_unique<Unchanged>(), 0);
    map.find(filtered)->getTranslation(0)->condition =
        Backend::MidiInput::TranslationManagement::MidiTranslationCondition(std::string("D2 lt 64"));

    const std::string whole = mapXml(map, {});
    const std::string playedText =
        "\t<MidiEvent input=\"0\" channel=\"3\" midiEvent=\"" + played.toXmlString() +
        "\">\n\t\t<Translation condition=\"D2 ge 64\">\n\t\t\t<MidiNoteOn zone=\"2\" "
        "d1=\"D1\" d2=\"D2\"/>\n\t\t</Translation>\n\t</MidiEvent>\n";
    const std::string filteredText = "\t<MidiEvent input=\"1\" channel=\"0\" midiEvent=\"" +
                                     filtered.toXmlString() +
                                     "\">\n\t\t<Translation condition=\"D2 lt 64\">\n\t\t\t<Unchanged "
                                     "d1=\"D1\" d2=\"D2\"/>\n\t\t</Translation>\n\t</MidiEvent>\n";
    // Each rule is one tab deep. Its Translation element carries the condition, and the
    // translation itself sits one level deeper.
    EXPECT_EQ(playedText + filteredText, whole);

    // The selected default rule is written; a selected event without a rule becomes an empty element.
    const MidiEvent unruled = event(2, -1, MidiMessage::PROGRAM_CHANGE, 0);
    const std::string selected = mapXml(map, {unruled, plain});
    // played is not selected, so nothing on channel 3 appears.
    EXPECT_EQ(std::string::npos, selected.find("channel=\"3\""));
    EXPECT_NE(std::string::npos, selected.find("<Unchanged d1=\"D1\" d2=\"D2\"/>"));
    EXPECT_NE(std::string::npos, selected.find("\t<MidiEvent input=\"2\" channel=\"-1\" midiEvent=\"" +
                                               unruled.toXmlString() + "\">\n\t</MidiEvent>\n"));

    // Read back: same translations at the same positions.
    FakePel pel;
    const FunctionTest::XmlText xml("<MidiInput>\n" + whole + "</MidiInput>");
    MidiEventConfigurationMap again;
    for (XmlElement child = xml.root().begin(); child != xml.root().end(); child.next())
    {
        // Blank text children between the elements are skipped, so only MidiEvent elements become
        // rules.
        if (!child.isBlankText())
            again.store(MidiEventConfiguration(child, &pel));
    }
    // Writing the reread map reproduces the first write exactly.
    EXPECT_EQ(whole, mapXml(again, {}));
    CoUninitialize();
}

TEST(MidiEventConfigurationTest, ReadingKeepsPositionsOfUnknownKinds)
{
    CoInitialize(nullptr);
    FakePel pel;
    const FunctionTest::XmlText xml(
        "<MidiEvent input=\"1\" midiEvent=\"" + MidiMessage(MidiMessage::NOTE_ON, 60, 0, 0).toXmlString() +
        "\">\n\t<Translation><Unknown/></Translation>\n\t<Translation><MidiNoteOn "
        "d1=\"D1\" d2=\"D2\"/></Translation>\n</MidiEvent>");
    // The missing channel attribute reads as -1, any channel.
    const MidiEventConfiguration rule(xml.root(), &pel);
    EXPECT_EQ(1, rule.getEvent().getInput());
    EXPECT_EQ(-1, rule.getEvent().getChannel());
    ASSERT_EQ(2u, rule.getTranslationCount());
    // The unknown kind still takes slot 0 as an empty entry, so the MidiNoteOn stays at index 1.
    // An empty slot names itself DoNothing.
    EXPECT_EQ(nullptr, rule.getTranslation(0));
    EXPECT_EQ("DoNothing", rule.getTranslationTypeName(0));
    EXPECT_EQ("MidiNoteOn", rule.getTranslationTypeName(1));
    CoUninitialize();
}

TEST(MidiEventConfigurationTest, Version2BlocksFillTheMap)
{
    // Input 2 channel 1 (version 2 counts from 1, 0 = any), then input 0 channel 0: any and any.
    std::istringstream in("\n"
                          "E 138 3\n"
                          "\n"
                          "E 200 -1\n"
                          "e 1 0 5 12 0 90 1\n"
                          "E 17 -1\n"
                          "I 0 0\n"
                          "E 2 -1\n"
                          "e 2 2 -2 0 0 0 0\n"
                          "X rest\n");
    MidiEventConfigurationMap map;
    // "I 2 1" sets input 1 and channel 0 for the E blocks that follow, and "I 0 0" switches to any
    // input and any channel. Blank lines are skipped, the four E lines give four rules, and the
    // import stops at "X rest", which it returns.
    EXPECT_EQ("X rest", map.importV2(in, "I 2 1"));
    ASSERT_EQ(4u, map.size());

    const MidiEventConfiguration* zoned = map.find(event(1, 0, MidiMessage::NOTE_ON, 0));
    ASSERT_NE(nullptr, zoned);
    ASSERT_EQ(1u, zoned->getTranslationCount());
    std::ostringstream zonedXml;
    zoned->getTranslation(0)->writeXml(zonedXml, 0);
    EXPECT_EQ("<Unchanged zone=\"3\" d1=\"D1\" d2=\"D2\"/>\n", zonedXml.str());

    const MidiEventConfiguration* translated = map.find(event(1, 0, MidiMessage::NOTE_ON, 62));
    ASSERT_NE(nullptr, translated);
    ASSERT_EQ(1u, translated->getTranslationCount());
    std::ostringstream translatedXml;
    translated->getTranslation(0)->writeXml(translatedXml, 0);
    EXPECT_EQ("<MidiNoteOn output=\"0\" channel=\"5\" d1=\"D1 +12\" d2=\"90\"/>\n", translatedXml.str());

    const MidiEventConfiguration* controller = map.find(event(1, 0, MidiMessage::CONTROLLER_CHANGE, 7));
    ASSERT_NE(nullptr, controller);
    // An E line with no e line under it gives a rule with no translations.
    EXPECT_EQ(0u, controller->getTranslationCount());

    const MidiEventConfiguration* program = map.find(event(-1, -1, MidiMessage::PROGRAM_CHANGE, 0));
    ASSERT_NE(nullptr, program);
    ASSERT_EQ(1u, program->getTranslationCount());
    EXPECT_EQ("MidiNoteOff", program->getTranslationTypeName(0));
}

TEST(MidiEventConfigurationTest, Version2BlockAtTheEndOfTheFile)
{
    // The last e line has no line end, so the stream runs out and the import returns "".
    std::istringstream in("E 266 -1\ne -1 0 -1 0 0 0 0");
    MidiEventConfigurationMap map;
    // "I 1 1" maps to input 0 channel 0.
    EXPECT_EQ("", map.importV2(in, "I 1 1"));
    const MidiEventConfiguration* noteOff = map.find(event(0, 0, MidiMessage::NOTE_OFF, 0));
    ASSERT_NE(nullptr, noteOff);
    EXPECT_EQ("Unchanged", noteOff->getTranslationTypeName(0));
    EXPECT_EQ(1u, noteOff->getTranslationCount());

    std::istringstream empty("");
    EXPECT_EQ("", map.importV2(empty, ""));
    std::istringstream other("I 1 1\n");
    EXPECT_EQ("K 5", map.importV2(other, "K 5"));
}
}  // namespace
}  // namespace MidiEventConfigurationTest
