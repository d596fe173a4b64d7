/*
 * Tests KeyConfiguration, which binds one Key (a key code plus Shift, Control, Alt and Win flags)
 * to a global flag and a list of entries, each with a down and an up function. It also tests
 * KeyConfigurationMap, which holds one configuration per key. Configurations come from a version-2
 * text block (a "K" key line followed by "k" entry lines read from a stream), from a Key element
 * of XML, or are built directly with setDownFunction. The tests check what the import keeps, how
 * XML round-trips, how maps compare and what a write limited to a selection emits.
 */
#include "inputs/keyboard/KeyConfiguration.h"

#include "FunctionTestSupport.h"
#include "base/ComUtil.h"
#include "fakes/FakePel.h"
#include "inputs/keyboard/KeyConfigurationMap.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace KeyConfigurationTest
{
using namespace FunctionTest;
using Backend::ComputerInput::KeyConfiguration;
using Backend::ComputerInput::KeyConfigurationMap;

namespace
{
// Every configuration the helpers build resolves its functions through the one FakePel member,
// which lives as long as the test.
class KeyConfigurationTest : public ::testing::Test
{
  protected:
    // SetUp and TearDown give each TEST_F exactly one matching CoInitialize/CoUninitialize pair,
    // so COM is initialized for the whole test body.
    void SetUp() override { CoInitialize(nullptr); }
    void TearDown() override { CoUninitialize(); }

    // The configuration of one version-2 key block; next is the line that ended it.
    KeyConfiguration fromVersion2(const std::string& text, std::string& next)
    {
        // The first line of text is the key line handed to the constructor, and only what follows
        // it goes into the stream. A text with no line end, such as "K 65 0", leaves the stream
        // empty.
        std::istringstream in(
            text.substr(text.find('\n') == std::string::npos ? text.size() : text.find('\n') + 1));
        // When there is no newline, substr with an npos length takes the rest of the string, so
        // the whole text becomes the key line.
        return KeyConfiguration(&pel, in, text.substr(0, text.find('\n')), next);
    }

    // Parses one Key element and reads the configuration from its root.
    KeyConfiguration fromXml(const std::string& element)
    {
        const XmlText xml(element);
        return KeyConfiguration(xml.root(), &pel);
    }

    // A key with one entry, down only.
    KeyConfiguration playing(const Key& key, const char* down)
    {
        KeyConfiguration configuration(key, true);
        // Index 0 on a configuration with no entries yields the single entry that downOf later
        // reads at index 0.
        configuration.setDownFunction(FunctionTest::fromXml(down, &pel), 0);
        return configuration;
    }

    // The entry's down function is rendered as XML, or as "none" when the entry has none, so
    // expectations compare plain strings. at() checks the entry index.
    static std::string downOf(const KeyConfiguration& configuration, size_t entry = 0)
    {
        const auto& function = configuration.getEntries().at(entry).down;
        return function ? xmlOf(*function) : "none";
    }
    static std::string upOf(const KeyConfiguration& configuration, size_t entry = 0)
    {
        const auto& function = configuration.getEntries().at(entry).up;
        return function ? xmlOf(*function) : "none";
    }

    FakePel pel;
};

const Key KEY_A{KeyCode('A')};
const Key KEY_SHIFT_A{KeyCode('A'), true};

TEST_F(KeyConfigurationTest, Version2KeyLinesGiveTheKeyItsModifiersTheGlobalFlagAndTheEntriesZone)
{
    struct Case
    {
        const char* name;
        const char* text;
        Key key;
        bool global;
        const char* firstDown;
    };
    // The key number carries the modifiers. 915 is 900 plus code 15 with Shift and Control, 450 is
    // 300 plus code 150 with Shift, 665 is 600 plus code 65 with Control, and 65 is the plain
    // code. A missing number gives KeyCode::NONE. The third number is the global flag read as one
    // byte, so 256 reads as 0 and the key is not global, while a missing flag leaves the key
    // global.
    const Case cases[] = {
        {"900 and up: Shift and Control", "K 915 2 1\nk 1 60 100 -1 -1 0 0 0 0 0 0",
         Key(KeyCode(15), true, true), true, "<MidiNoteOn zone=\"2\" note=\"C4\" velocity=\"100\"/>"},
        {"300 to 599: Shift", "K 450 -1 0\nk 4 7 99 -1 -1 0 0 0 0 0 0", Key(KeyCode(150), true), false,
         "<MidiControllerChange controller=\"7\" value=\"99\"/>"},
        {"600 to 899: Control", "K 665", Key(KeyCode(65), false, true), true, nullptr},
        {"below 300: the plain key", "K 65 0", KEY_A, true, nullptr},
        {"global is one byte", "K 65 0 256", KEY_A, false, nullptr},
        {"no key number", "K", Key(KeyCode(KeyCode::NONE)), true, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string next = "unset";
        const KeyConfiguration configuration = fromVersion2(c.text, next);
        EXPECT_EQ(configuration.key, c.key);
        // The version-2 key number encodes only Shift and Control, so Alt and Win stay off in
        // every case.
        EXPECT_EQ(configuration.key.alt || configuration.key.win, false);
        EXPECT_EQ(configuration.global, c.global);
        // next starts as "unset" so the check proves the constructor wrote it. With no line after
        // the entries it becomes empty.
        EXPECT_EQ(next, "") << "the end of the input ends the key";
        if (c.firstDown == nullptr)
        {
            // A key line with no k lines after it yields a configuration with no entries at all.
            EXPECT_TRUE(configuration.getEntries().empty());
            continue;
        }
        ASSERT_EQ(configuration.getEntries().size(), 1u);
        EXPECT_EQ(downOf(configuration), c.firstDown);
    }
}

TEST_F(KeyConfigurationTest, ALonePresetLoadOnTheDownSideMovesUpSoThatItLoadsOnRelease)
{
    struct Case
    {
        const char* name;
        const char* text;
        std::vector<std::string> downs;
        std::vector<std::string> ups;
    };
    const std::string load = "<LoadComputerInputPreset preset=\"001 - Zone 2 Position I\"/>";
    // A LoadComputerInputPreset that is the only down function of the only entry, with no up
    // function, moves to the up side. An up function or a second entry leaves it on the down side.
    const Case cases[] = {
        {"alone: moved", "K 65 0 1\nk 48 1 0 0 0 0 0 0 0 0 0", {"none"}, {load}},
        {"with an up function: stays",
         "K 65 0 1\nk 48 1 0 0 0 0 19 0 0 0 0",
         {load},
         {"<ShowHelp type=\"toggle\"/>"}},
        {"with a second entry: stays",
         "K 65 0 1\nk 48 1 0 0 0 0 0 0 0 0 0\nk 19 0 0 0 0 0 0 0 0 0 0",
         {load, "<ShowHelp type=\"toggle\"/>"},
         {"none", "none"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string next;
        const KeyConfiguration configuration = fromVersion2(c.text, next);
        std::vector<std::string> downs;
        std::vector<std::string> ups;
        // Down and up of every entry are collected so the whole layout, including the "none"
        // sides, is compared at once.
        for (size_t i = 0; i < configuration.getEntries().size(); ++i)
        {
            downs.push_back(downOf(configuration, i));
            ups.push_back(upOf(configuration, i));
        }
        EXPECT_EQ(downs, c.downs);
        EXPECT_EQ(ups, c.ups);
    }
}

TEST_F(KeyConfigurationTest, Version2BlocksReplaceTheirKeysKeepTheOthersAndAnswerTheLineAfterThem)
{
    struct Case
    {
        const char* name;
        const char* text;
        const char* endedBy;
        std::vector<std::string> downsOfA;
    };
    // importV2 is given the first key line already read ("K 65 0" for A). It skips blank lines,
    // reads k lines into that key and goes on through further K blocks. It returns the first line
    // that belongs to neither, or "" at the end of the stream. In the first case "K 465 0" starts
    // another key and "L 90" ends the import. In the last case A stays in the map with no entries.
    const Case cases[] = {
        {"a block before another component's",
         "\n  \nk 1 62 90 -1 -1 0 0 0 0 0 0\n\nk 19 0 0 0 0 0 0 0 0 0 0\nK 465 0\nL 90\n",
         "L 90",
         {"<MidiNoteOn zone=\"0\" note=\"D4\" velocity=\"90\"/>", "<ShowHelp type=\"toggle\"/>"}},
        {"the last block without a line end",
         "k 1 62 90 -1 -1 0 0 0 0 0 0",
         "",
         {"<MidiNoteOn zone=\"0\" note=\"D4\" velocity=\"90\"/>"}},
        {"a key line of no entries", "P 2 Next", "P 2 Next", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        KeyConfigurationMap keys;
        // A and Z are set beforehand, so the test shows that the imported entries replace A's old
        // entry while Z is left as it was.
        keys.set(playing(KEY_A, "<ShowDisplay/>"));
        keys.set(playing(Key(KeyCode('Z')), "<ShowZone/>"));
        std::istringstream in(c.text);
        EXPECT_EQ(keys.importV2(&pel, in, "K 65 0"), c.endedBy);
        ASSERT_NE(keys.find(KEY_A), nullptr);
        std::vector<std::string> downs;
        for (size_t i = 0; i < keys.find(KEY_A)->getEntries().size(); ++i)
            downs.push_back(downOf(*keys.find(KEY_A), i));
        EXPECT_EQ(downs, c.downsOfA);
        ASSERT_NE(keys.find(Key(KeyCode('Z'))), nullptr) << "other keys stay";
        // xmlOf writes the <ShowZone/> that was set as type="toggle".
        EXPECT_EQ(downOf(*keys.find(Key(KeyCode('Z')))), "<ShowZone type=\"toggle\"/>");
    }
    // A first line of another component reads nothing; a key line with Shift is a key of its own.
    KeyConfigurationMap keys;
    std::istringstream in("K 465 0\nK 65 0\n");
    // With an empty first line, the following call starts by reading the stream, and both K lines
    // become keys of the map.
    EXPECT_EQ(keys.importV2(&pel, in, "X 1"), "X 1");
    EXPECT_TRUE(keys.empty());
    EXPECT_EQ(keys.importV2(&pel, in, ""), "");
    EXPECT_EQ(keys.size(), 2u);
}

TEST_F(KeyConfigurationTest, KeysRoundTripThroughXmlWithTheirModifiersAndGlobalFlag)
{
    // global="no" reads as false, and the id lists the modifiers before the key name.
    const KeyConfiguration read = fromXml("<Key id=\"Shift Control Alt Win F5\" global=\"no\"><Function "
                                          "keepSending=\"true\"><Down><ShowHelp/></Down></Function></Key>");
    EXPECT_EQ(read.key, Key(KeyCode(KeyCode::F1 + 4), true, true, true, true));
    EXPECT_FALSE(read.global);
    ASSERT_EQ(read.getEntries().size(), 1u);
    EXPECT_TRUE(read.getEntries()[0].keepSending);

    std::ostringstream out;
    read.writeXml(out, 1);
    const std::string text = out.str();
    // At depth 1 the Key element is indented by one tab, and the flag is written as "false" rather
    // than the "no" that was read.
    EXPECT_EQ(text.find("\t<Key id=\"Shift Control Alt Win F5\" global=\"false\">"), 0u);
    EXPECT_NE(text.find("\n\t\t\t<Function keepSending=\"true\">"), std::string::npos)
        << "entries two deeper";
    // Reading the written text back gives an equal configuration.
    EXPECT_EQ(fromXml(text), read);

    // An unknown name keeps its modifiers and has no code; an unreadable flag counts as global.
    const KeyConfiguration unknown = fromXml("<Key id=\"Shift Nothing\" global=\"maybe\"/>");
    EXPECT_EQ(unknown.key.code.getValue(), KeyCode::NONE);
    EXPECT_TRUE(unknown.key.shift);
    EXPECT_TRUE(unknown.global);
    EXPECT_EQ(fromXml("<Key id=\"A\"/>").global, true);

    const KeyConfiguration& none = KeyConfiguration::empty();
    EXPECT_EQ(none.key.code.getValue(), KeyCode::NONE);
    EXPECT_TRUE(none.global);
    EXPECT_TRUE(none.getEntries().empty());
    // Each call returns the same object, so callers may compare against it by address.
    EXPECT_EQ(&none, &KeyConfiguration::empty());
}

TEST_F(KeyConfigurationTest, MapsCompareOnlyTheConfigurationsThatMatter)
{
    // Appends one entry per down function, using the current entry count as the index.
    const auto withEntries = [this](const Key& key, const std::vector<const char*>& downs) {
        KeyConfiguration configuration(key, true);
        for (const char* down : downs)
            configuration.setDownFunction(FunctionTest::fromXml(down, &pel),
                                          static_cast<int>(configuration.getEntries().size()));
        return configuration;
    };
    struct Case
    {
        const char* name;
        std::vector<KeyConfiguration> first;
        std::vector<KeyConfiguration> second;
        bool equal;
    };
    // A key with no entries, or with one lone NoFunction entry, counts as absent, so such keys are
    // equal even with different modifiers. Two NoFunction entries, another function or another key
    // make the maps differ.
    const Case cases[] = {
        {"a key without entries on one side", {withEntries(KEY_A, {})}, {}, true},
        {"one NoFunction entry on both sides",
         {withEntries(KEY_A, {"<NoFunction/>"})},
         {withEntries(KEY_SHIFT_A, {"<NoFunction/>"})},
         true},
        {"two unassigned entries count", {withEntries(KEY_A, {"<NoFunction/>", "<NoFunction/>"})}, {}, false},
        {"the same function",
         {withEntries(KEY_A, {"<ShowHelp/>"})},
         {withEntries(KEY_A, {"<ShowHelp/>"})},
         true},
        {"another function",
         {withEntries(KEY_A, {"<ShowHelp/>"})},
         {withEntries(KEY_A, {"<ShowZone/>"})},
         false},
        {"another key",
         {withEntries(KEY_A, {"<ShowHelp/>"})},
         {withEntries(KEY_SHIFT_A, {"<ShowHelp/>"})},
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        KeyConfigurationMap first;
        KeyConfigurationMap second;
        for (const KeyConfiguration& configuration : c.first)
            first.set(configuration);
        for (const KeyConfiguration& configuration : c.second)
            second.set(configuration);
        // Both directions are checked, since a key present on only one side must be judged the
        // same way from either side.
        EXPECT_EQ(first == second, c.equal);
        EXPECT_EQ(second == first, c.equal);
    }
    KeyConfigurationMap global;
    global.set(withEntries(KEY_A, {"<ShowHelp/>"}));
    KeyConfigurationMap local = global;
    // Only the flag differs between the two maps, and that alone makes them unequal.
    local.getOrCreate(KEY_A).global = false;
    EXPECT_NE(global, local) << "the global flag counts";
}

TEST_F(KeyConfigurationTest, ASelectionWritesTheSelectedKeysAndEmptyOnesForKeysWithoutConfiguration)
{
    KeyConfigurationMap keys;
    keys.set(playing(KEY_A, "<ShowHelp/>"));
    keys.set(playing(KEY_SHIFT_A, "<ShowZone/>"));
    keys.set(playing(Key(KeyCode('Z')), "<ShowLayer/>"));

    std::ostringstream selected;
    // The selection names Shift A twice and Q, which has no configuration. Z is not selected.
    keys.writeXml(selected, 0, {KEY_SHIFT_A, Key(KeyCode('Q')), KEY_A, KEY_SHIFT_A});
    const XmlText xml("<ComputerInput>" + selected.str() + "</ComputerInput>");
    std::vector<std::string> written;
    for (XmlElement child = xml.root().begin(); child != xml.root().end(); child.next())
    {
        int entries = 0;
        for (XmlElement entry = child.begin(); entry != child.end(); entry.next())
            ++entries;
        written.push_back(child.getAttribute("id") + ":" + child.getAttribute("global") + ":" +
                          std::to_string(entries));
    }
    // The duplicate is written once, the configured keys come in the order they were first
    // selected, and Q comes last as an element with no entries and global true.
    EXPECT_EQ(written, (std::vector<std::string>{"Shift A:true:1", "A:true:1", "Q:true:0"}));
    EXPECT_EQ(selected.str().find("\t<Key "), 0u) << "one level deeper";

    // Without a selection every key, in key order.
    std::ostringstream all;
    // At depth 1 each Key sits two tabs deep. With no selection, keys are written in key order,
    // where plain A and Z come before Shift A.
    keys.writeXml(all, 1, {});
    const std::string text = all.str();
    EXPECT_LT(text.find("\"A\""), text.find("\"Z\""));
    EXPECT_LT(text.find("\"Z\""), text.find("\"Shift A\""));
    EXPECT_EQ(text.find("\t\t<Key id=\"A\""), 0u);
}
}  // namespace
}  // namespace KeyConfigurationTest
