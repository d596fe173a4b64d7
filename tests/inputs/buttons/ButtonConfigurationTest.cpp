/*
 * Tests ButtonConfiguration through TestConfiguration. The tests read entries from Button XML and
 * from version-two text lines, write XML back, and grow the entry list through the setters. They
 * also cover copying, equality, zone merging and the press, repeat and release runs. The fixture
 * holds COM for each test and owns the FakePel that every read and every function lookup uses.
 * CountingFunction objects share a counter with the test, so the counter's use count shows whether
 * a function the configuration took over is still alive.
 */
#include "FunctionTestSupport.h"
#include "base/ComUtil.h"
#include "fakes/FakePel.h"

#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace ButtonConfigurationTest
{
using namespace FunctionTest;
using Backend::ButtonConfiguration;

class ButtonConfigurationTest : public ::testing::Test
{
  protected:
    void SetUp() override { CoInitialize(nullptr); }
    void TearDown() override { CoUninitialize(); }

    // Wraps entries in a Button root and reads them with the fixture's pel.
    TestConfiguration read(const std::string& entries)
    {
        const XmlText xml("<Button>" + entries + "</Button>");
        TestConfiguration configuration;
        configuration.readXml(xml.root(), &pel);
        return configuration;
    }

    // Writes from indent depth 0, so the Button element has no leading tab and each level below it
    // adds one.
    std::string written(const ButtonConfiguration& configuration)
    {
        std::ostringstream out;
        configuration.writeXml(out, 0);
        return out.str();
    }

    std::unique_ptr<Function> make(const char* element) { return fromXml(element, &pel); }

    // A function counting its runs in counter; it is alive while the counter has more than one owner.
    std::unique_ptr<Function> counting(const std::shared_ptr<int>& counter, std::function<void()> onRun = {})
    {
        // The CountingFunction holds a copy of counter, so counter.use_count() is 2 while the
        // function lives and drops to 1 once it is deleted.
        return std::make_unique<CountingFunction>(counter, std::move(onRun));
    }

    FakePel pel;
};

TEST_F(ButtonConfigurationTest, EntriesReadTheFirstDownAndUpThatYieldAFunction)
{
    // Up before down, keep-sending as "yes", indentation between the elements, a stray child.
    TestConfiguration configuration =
        read("\n\t<Function keepSending=\"yes\">\n\t\t<Up>\n\t\t\t<MidiNoteOff note=\"60\"/>\n"
             "\t\t</Up>\n\t\t<Other/>\n\t\t<Down>\n\t\t\t<MidiNoteOn note=\"60\"/>\n\t\t</Down>\n"
             "\t</Function>\n\t<NotAFunction/>\n");
    // Up before Down, the indentation text and the Other child still give one entry, and
    // keepSending="yes" reads as true.
    ASSERT_EQ(1u, configuration.getEntries().size());
    EXPECT_TRUE(configuration.getEntries()[0].keepSending);
    EXPECT_EQ("MidiNoteOn", configuration.getDownFunctionName(0));
    EXPECT_EQ("MidiNoteOff", configuration.getUpFunctionName(0));

    // The first Function has three Downs. NoFunction yields no function, so ShowHelp, the first
    // Down that does yield one, is taken and ShowZone is ignored.
    configuration =
        read("<Function><Down><NoFunction/></Down><Down><ShowHelp/></Down><Down><ShowZone/></Down></Function>"
             "<Function keepSending=\"maybe\"><Down><!-- none --><ShowHelp/></Down><Up/></Function>"
             "<Function><Down><Unknown/></Down></Function>");
    ASSERT_EQ(3u, configuration.getEntries().size());
    EXPECT_EQ("ShowHelp", configuration.getDownFunctionName(0));
    // keepSending="maybe" leaves keepSending false.
    EXPECT_FALSE(configuration.getEntries()[1].keepSending);
    // A comment before the function gives none; an entry without functions still counts.
    EXPECT_EQ(nullptr, configuration.getEntries()[1].down);
    EXPECT_EQ(nullptr, configuration.getEntries()[1].up);
    // An Unknown element gives an entry that exists but has no function assigned.
    EXPECT_FALSE(configuration.getEntries()[2].isAssigned());
}

TEST_F(ButtonConfigurationTest, EntriesAreWrittenAndReadBackWhole)
{
    TestConfiguration configuration;
    // A setter whose index equals the entry count appends. Indexes 0, 1 and 2 here build three
    // entries, the last of them with no function at all.
    configuration.setDownFunction(make("<MidiNoteOn channel=\"2\" note=\"60\" velocity=\"100\"/>"), 0);
    configuration.setUpFunction(make("<MidiNoteOff channel=\"2\" note=\"60\" velocity=\"0\"/>"), 0);
    configuration.getEntries()[0].keepSending = true;
    configuration.setDownFunction(std::make_unique<NoFunction>(), 1);
    configuration.setUpFunction(nullptr, 2);
    // Note 60 is written as C4 and keepSending as true or false. An entry's NoFunction Down is
    // kept, a missing Up is left out, and an entry without functions writes an empty Function
    // element.
    EXPECT_EQ("<Button>\n"
              "\t<Function keepSending=\"true\">\n"
              "\t\t<Down>\n"
              "\t\t\t<MidiNoteOn channel=\"2\" note=\"C4\" velocity=\"100\"/>\n"
              "\t\t</Down>\n"
              "\t\t<Up>\n"
              "\t\t\t<MidiNoteOff channel=\"2\" note=\"C4\" velocity=\"0\"/>\n"
              "\t\t</Up>\n"
              "\t</Function>\n"
              "\t<Function keepSending=\"false\">\n"
              "\t\t<Down>\n"
              "\t\t\t<NoFunction/>\n"
              "\t\t</Down>\n"
              "\t</Function>\n"
              "\t<Function keepSending=\"false\">\n"
              "\t</Function>\n"
              "</Button>\n",
              written(configuration));

    // The written text reads back as three entries equal to the original, although entry 1's
    // NoFunction turns into a null down; equality treats the two alike.
    const XmlText xml(written(configuration));
    TestConfiguration back;
    back.readXml(xml.root(), &pel);
    ASSERT_EQ(3u, back.getEntries().size());
    EXPECT_TRUE(back == configuration);
    // The NoFunction reads back as no function.
    EXPECT_EQ(nullptr, back.getEntries()[1].down);
}

TEST_F(ButtonConfigurationTest, VersionTwoLinesGiveEntries)
{
    // Zone 3 is not in the line; both functions take it from the last argument.
    const ButtonConfiguration::ButtonFunction entry(&pel, "k 1 60 100 2 1 1 2 60 0 2 1", 3);
    EXPECT_TRUE(entry.keepSending);
    ASSERT_TRUE(entry.down);
    EXPECT_EQ("<MidiNoteOn zone=\"3\" output=\"1\" channel=\"2\" note=\"C4\" velocity=\"100\"/>",
              xmlOf(*entry.down));
    ASSERT_TRUE(entry.up);
    EXPECT_EQ("<MidiNoteOff zone=\"3\" output=\"1\" channel=\"2\" note=\"C4\" velocity=\"0\"/>",
              xmlOf(*entry.up));

    // Keep-sending is a byte; missing numbers are code 0, no function.
    const ButtonConfiguration::ButtonFunction cut(&pel, "k 53 0 0 0 0 256", 0);
    EXPECT_FALSE(cut.keepSending);
    EXPECT_EQ("ShowSystem", cut.down->getTypeName());
    EXPECT_EQ(nullptr, cut.up);
}

TEST_F(ButtonConfigurationTest, SettersAppendReplaceAndOwnWhatTheyAreGiven)
{
    TestConfiguration configuration;
    const auto counter = std::make_shared<int>(0);
    configuration.setDownFunction(make("<ShowHelp/>"), 0);
    configuration.setUpFunction(make("<ShowZone/>"), 0);
    // Setting index 0 on an empty configuration appends one entry, whose keepSending starts false.
    ASSERT_EQ(1u, configuration.getEntries().size());
    EXPECT_FALSE(configuration.getEntries()[0].keepSending);
    EXPECT_EQ("ShowHelp", configuration.getDownFunctionName(0));
    EXPECT_EQ("ShowZone", configuration.getUpFunctionName(0));

    // Index 1 now equals the entry count, so this call appends; the new entry's unset down is
    // named NoFunction.
    configuration.setUpFunction(make("<ShowCC/>"), 1);
    EXPECT_EQ("NoFunction", configuration.getDownFunctionName(1));
    EXPECT_EQ("ShowCC", configuration.getUpFunctionName(1));

    configuration.setDownFunction(counting(counter), 0);
    EXPECT_EQ(2, counter.use_count());
    // Replacing the down function deletes the one it held, as the use count falling back to 1
    // shows; a null down is reported as NoFunction.
    configuration.setDownFunction(nullptr, 0);
    EXPECT_EQ(1, counter.use_count());
    EXPECT_EQ("NoFunction", configuration.getDownFunctionName(0));

    // Outside 0 to the entry count: nothing changes and the function is deleted.
    for (int index : {-1, 3, 100})
    {
        // With two entries, index 3 lies past the append position and -1 lies below zero. The
        // setter deletes the function it was handed, so the use count stays 1.
        configuration.setDownFunction(counting(counter), index);
        configuration.setUpFunction(counting(counter), index);
        EXPECT_EQ(1, counter.use_count()) << index;
    }
    EXPECT_EQ(2u, configuration.getEntries().size());
    // Getters out of range, including index 2, which equals the count, name NoFunction.
    for (int index : {-1, 2, 100})
    {
        EXPECT_EQ("NoFunction", configuration.getDownFunctionName(index));
        EXPECT_EQ("NoFunction", configuration.getUpFunctionName(index));
    }
}

TEST_F(ButtonConfigurationTest, CopiesCloneEveryFunction)
{
    TestConfiguration original;
    original.setDownFunction(make("<MidiNoteOn note=\"60\"/>"), 0);
    original.setUpFunction(make("<MidiNoteOff note=\"60\"/>"), 0);

    // Copying clones each function: the copy compares equal but holds its own objects.
    TestConfiguration copy(original);
    EXPECT_TRUE(copy == original);
    EXPECT_NE(copy.getEntries()[0].down.get(), original.getEntries()[0].down.get());
    EXPECT_NE(copy.getEntries()[0].up.get(), original.getEntries()[0].up.get());

    TestConfiguration assigned;
    assigned.setDownFunction(make("<ShowHelp/>"), 0);
    // Assignment drops the ShowHelp entry and takes clones of the original's functions.
    assigned = original;
    EXPECT_TRUE(assigned == original);
    EXPECT_NE(assigned.getEntries()[0].down.get(), original.getEntries()[0].down.get());

    // An entry assigned to itself keeps its functions.
    ButtonConfiguration::ButtonFunction& entry = assigned.getEntries()[0];
    const ButtonConfiguration::ButtonFunction& same = entry;
    // The assignment goes through a const alias of the same entry, and its down function must
    // survive it.
    entry = same;
    EXPECT_EQ("MidiNoteOn", assigned.getDownFunctionName(0));
}

TEST_F(ButtonConfigurationTest, EqualityIgnoresUnassignedEntriesOnly)
{
    TestConfiguration empty;
    TestConfiguration unassigned;
    unassigned.setDownFunction(std::make_unique<NoFunction>(), 0);
    unassigned.setUpFunction(nullptr, 1);
    unassigned.setUpFunction(std::make_unique<NoFunction>(), 2);
    // Entries holding only NoFunction or nothing compare equal to no entries at all, in both
    // directions.
    EXPECT_TRUE(empty == unassigned);
    EXPECT_TRUE(unassigned == empty);

    TestConfiguration noteOn;
    noteOn.setDownFunction(make("<MidiNoteOn note=\"60\"/>"), 0);
    TestConfiguration keepSending(noteOn);
    keepSending.getEntries()[0].keepSending = true;
    // A difference in keepSending alone makes the configurations unequal.
    EXPECT_FALSE(noteOn == keepSending);
    EXPECT_FALSE(noteOn == empty);

    // A NoFunction and a missing function are the same; another note is not.
    TestConfiguration withNoUp(noteOn);
    withNoUp.setUpFunction(std::make_unique<NoFunction>(), 0);
    EXPECT_TRUE(noteOn == withNoUp);
    TestConfiguration otherNote;
    otherNote.setDownFunction(make("<MidiNoteOn note=\"61\"/>"), 0);
    EXPECT_FALSE(noteOn == otherNote);
    // With an assigned entry the count matters.
    TestConfiguration longer(noteOn);
    longer.setDownFunction(nullptr, 1);
    EXPECT_FALSE(noteOn == longer);
}

TEST_F(ButtonConfigurationTest, ZonesMergeTheNotesOfEachZone)
{
    TestConfiguration first;
    first.setDownFunction(make("<MidiNoteOn zone=\"2\" note=\"60\"/>"), 0);
    first.setUpFunction(make("<MidiNoteOff zone=\"2\" note=\"80\"/>"), 0);
    first.setDownFunction(make("<MidiNoteOn note=\"50\"/>"), 1);
    first.setDownFunction(make("<MidiNoteOn zone=\"5\"/>"), 2);
    TestConfiguration second;
    second.setDownFunction(make("<MidiNoteOn zone=\"2\" note=\"72\"/>"), 0);
    second.setDownFunction(make("<MidiNoteOn zone=\"2\" note=\"48\"/>"), 1);
    second.setDownFunction(make("<MidiNoteOn zone=\"4\" note=\"30\"/>"), 2);

    std::vector<Backend::Zones::Zone> zones;
    first.addZones(zones);
    // From first, only zone 2 comes out, running from 60 to 60. The zone-2 note-off at 80 does not
    // widen it, the note-on without a zone adds no zone, and neither does the zone-5 note-on
    // without a note.
    ASSERT_EQ(1u, zones.size());
    EXPECT_EQ(2, zones[0].id);
    EXPECT_EQ(60, zones[0].lowestNote.getNumber());
    EXPECT_EQ(60, zones[0].highestNote.getNumber());
    // second widens zone 2 in place to 48 through 72 and appends zone 4 after it.
    second.addZones(zones);
    ASSERT_EQ(2u, zones.size());
    EXPECT_EQ(2, zones[0].id);
    EXPECT_EQ(48, zones[0].lowestNote.getNumber());
    EXPECT_EQ(72, zones[0].highestNote.getNumber());
    EXPECT_EQ(4, zones[1].id);
    EXPECT_EQ(30, zones[1].lowestNote.getNumber());
}

TEST_F(ButtonConfigurationTest, PressRepeatAndReleaseRunTheirFunctions)
{
    const auto downs = std::make_shared<int>(0);
    const auto ups = std::make_shared<int>(0);
    const auto held = std::make_shared<int>(0);
    TestConfiguration configuration;
    configuration.setDownFunction(counting(downs), 0);
    configuration.setUpFunction(counting(ups), 0);
    configuration.setDownFunction(counting(held), 1);
    configuration.getEntries()[1].keepSending = true;
    configuration.setUpFunction(counting(ups), 2);

    // A press runs the down function of every entry that has one: entries 0 and 1.
    configuration.run(ButtonConfiguration::Run::PRESS);
    EXPECT_EQ(1, *downs);
    EXPECT_EQ(1, *held);
    EXPECT_EQ(0, *ups);
    // Repeats run only the keepSending entry's down function, so held reaches 3 while downs stays
    // 1.
    configuration.run(ButtonConfiguration::Run::REPEAT);
    configuration.run(ButtonConfiguration::Run::REPEAT);
    EXPECT_EQ(1, *downs);
    EXPECT_EQ(3, *held);
    // A release runs the up functions of entries 0 and 2 and no down function.
    configuration.run(ButtonConfiguration::Run::RELEASE);
    EXPECT_EQ(1, *downs);
    EXPECT_EQ(3, *held);
    EXPECT_EQ(2, *ups);

    // Only a down function: a release runs nothing.
    TestConfiguration downOnly;
    downOnly.setDownFunction(counting(downs), 0);
    downOnly.run(ButtonConfiguration::Run::RELEASE);
    EXPECT_EQ(1, *downs);
}

TEST_F(ButtonConfigurationTest, AFunctionThatReplacesItsConfigurationDoesNotDisturbTheRun)
{
    const auto runs = std::make_shared<int>(0);
    auto configuration = std::make_unique<TestConfiguration>();
    // owner keeps the address of the configuration that starts the run, because configuration
    // itself is replaced during that run.
    TestConfiguration* owner = configuration.get();
    // The first entry replaces the whole configuration, as a preset load does; its functions are deleted.
    configuration->setDownFunction(counting(runs,
                                            [&configuration, runs]() {
                                                // The lambda captures configuration by reference and
                                                // runs by value; the assignment below deletes the
                                                // configuration whose run called it.
                                                auto replacement = std::make_unique<TestConfiguration>();
                                                replacement->setDownFunction(
                                                    std::make_unique<CountingFunction>(runs), 0);
                                                configuration = std::move(replacement);
                                            }),
                                   0);
    configuration->setDownFunction(counting(runs), 1);
    configuration->setDownFunction(counting(runs), 2);

    // The press goes through owner, on the configuration that is deleted while the press goes on,
    // and it counts three runs.
    owner->run(ButtonConfiguration::Run::PRESS);
    EXPECT_EQ(3, *runs);
    // Afterwards only the replacement remains, with its one entry, and a press on it adds exactly
    // one run.
    ASSERT_EQ(1u, configuration->getEntries().size());
    configuration->run(ButtonConfiguration::Run::PRESS);
    EXPECT_EQ(4, *runs);
}
}  // namespace ButtonConfigurationTest
