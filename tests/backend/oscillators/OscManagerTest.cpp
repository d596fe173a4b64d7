/*
 * Drives OscManager through a fixture that gives it a GUI window, an engine with a running thread,
 * and a scratch data folder. Each test then checks three effects of every call: the manager's own
 * OscList, the texts posted to the GUI window, and the copy the engine holds once its queue is
 * flushed. setFive puts a known list of five oscillators in place and empties the GUI queue, so
 * each case starts from the same state. The table tests pin down the note-length and position
 * conversions that the speed operations build on. Later tests cover addressing by SelectType,
 * moving the selection, XML sections, presets and list updates.
 */
#include "backend/oscillators/OscManager.h"

#include "OscTestSupport.h"
#include "base/ComUtil.h"
#include "base/OnOffToggle.h"
#include "base/PelUtils.h"
#include "base/RelativeFixedValue.h"
#include "base/ScratchFolder.h"
#include "base/SelectType.h"
#include "base/TimeIntervalType.h"
#include "base/WindowsLibFiles.h"
#include "base/XmlDocument.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace OscManagerTest
{
using namespace OscTest;
using Texts = std::vector<std::string>;

namespace
{
// The fields that the files carry; the engine's copies carry them too, except the speed mode, which only the
// backend changes.
void expectSameSettings(const Oscillator& expected, const Oscillator& actual, bool withSpeedMode = true)
{
    EXPECT_EQ(expected.type.getType(), actual.type.getType());
    EXPECT_EQ(expected.speed, actual.speed);
    EXPECT_EQ(expected.min, actual.min);
    EXPECT_EQ(expected.max, actual.max);
    // The engine's copy keeps the speed mode it was first given, so expectEngineHasTheList passes
    // false here.
    if (withSpeedMode)
    {
        EXPECT_EQ(expected.speedMode.getType(), actual.speedMode.getType());
    }
    EXPECT_EQ(expected.stopValue, actual.stopValue);
    EXPECT_EQ(expected.detail, actual.detail);
    EXPECT_EQ(expected.midiMessage.getWparam(), actual.midiMessage.getWparam());
    EXPECT_EQ(expected.output, actual.output);
    EXPECT_EQ(expected.channel, actual.channel);
    EXPECT_EQ(expected.zone, actual.zone);
}

// Set by the build's xmllint check: where the written preset files stay for that check.
std::string oscCheckFolder()
{
    // An unset variable gives an empty path, which the preset test takes as the sign to skip
    // writing the check files.
    const char* folder = std::getenv("PEL_OSC_XML_CHECK_DIR");
    return folder ? folder : "";
}

// The oscillators component with a GUI window, an engine whose thread runs, and a data folder of its own.
class OscManagerTest : public ::testing::Test
{
  protected:
    // COM is initialized before any XmlDocument is used, and the app-data path is pointed into the
    // scratch folder before the preset folder is looked up. Presets therefore land under the
    // scratch folder.
    void SetUp() override
    {
        ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
        Backend::PelUtils::setLocalAppDataPath(scratch / "AppData");
        // The manager posts to the GUI only while this handle is set. The last test clears it to
        // check that nothing is posted.
        pel.guiWindowHandle = gui.get();
        pel.engine.initialize(0, false);
    }

    void TearDown() override
    {
        // The engine is stopped before the data path and COM are released, the reverse of SetUp.
        pel.engine.end();
        Backend::PelUtils::setLocalAppDataPath("");
        CoUninitialize();
    }

    // Five oscillators of every type, the second and fourth selected; the engine has them too.
    void setFive(int speed = 480, int speedMode = TimeIntervalType::TICKS)
    {
        OscList list;
        const int types[] = {OscillatorType::SINE, OscillatorType::TRIANGLE, OscillatorType::SAWTOOTH,
                             OscillatorType::PULSE, OscillatorType::RANDOM};
        for (int i = 0; i < 5; ++i)
        {
            Oscillator oscillator = makeOscillator(types[i], i, 100 + i, speed);
            oscillator.speedMode = TimeIntervalType(speedMode);
            oscillator.selected = i == 1 || i == 3;
            list.addOscillator(oscillator);
        }
        // Oscillator i gets min i and max 100 + i, so cases can tell them apart. The list is
        // handed over without a GUI post and the engine is flushed, then gui.take discards
        // anything already queued. Later takeTexts calls therefore see only the operation under
        // test.
        manager.handleSetOscillators(list, false);
        pel.flushEngine();
        gui.take();
    }

    std::vector<int> speeds() const
    {
        std::vector<int> result;
        for (const Oscillator& oscillator : manager.getOscList().getOscillators())
        {
            result.push_back(oscillator.speed);
        }
        return result;
    }

    void expectEngineHasTheList()
    {
        // Flushes first so that the updates the manager queued for the engine are applied. The
        // lists are then compared position by position, with speed mode left out and the playing
        // flag included.
        pel.flushEngine();
        const OscList engineList = pel.engineOscillators();
        ASSERT_EQ(manager.getOscList().size(), engineList.size());
        for (int id = 0; id < engineList.size(); ++id)
        {
            SCOPED_TRACE("oscillator " + std::to_string(id));
            const Oscillator& mine = manager.getOscList().getOscillators()[id];
            const Oscillator& engines = engineList.getOscillators()[id];
            expectSameSettings(mine, engines, false);
            EXPECT_EQ(mine.playing, engines.playing);
        }
    }

    void readText(const std::string& text)
    {
        const XmlDocument document(text, false);
        // The root element is read as the section whatever its tag, as the Layers preset later
        // shows.
        manager.readXml(document.getRootElement());
    }

    std::string presetFolder() { return manager.getPresetFolder().getFolderPath(); }

    ScratchFolder scratch;
    GuiWindow gui;
    OscPel pel;
    OscManager manager{pel};
};

TEST(OscManagerTables, NoteLengthsAndTheLogScale)
{
    // Index 1 is the longest length and 21 the shortest, and ticksToNoteLengthIndex inverts the
    // mapping on these exact values.
    const int table[] = {30720, 15360, 7680, 3840, 2880, 1920, 1440, 1280, 960, 720, 640,
                         480,   360,   320,  240,  180,  160,  120,  80,   60,  40};
    for (int index = 1; index <= 21; ++index)
    {
        EXPECT_EQ(table[index - 1], OscManager::noteLengthIndexToTicks(index));
        EXPECT_EQ(index, OscManager::ticksToNoteLengthIndex(table[index - 1]));
        // Just above a length: the next longer one.
        if (index > 1)
        {
            EXPECT_EQ(index - 1, OscManager::ticksToNoteLengthIndex(table[index - 1] + 1));
        }
    }
    for (int index : {0, -1, 22, 1000})
    {
        // Indices outside 1..21 fall back to 1920, table entry 6.
        EXPECT_EQ(1920, OscManager::noteLengthIndexToTicks(index));
    }
    for (int ticks : {0, -5, 1, 39})
    {
        // Anything below the shortest length, including zero and negatives, maps to index 21.
        // Anything above 15360 maps to index 1, so a value between two lengths goes to the longer
        // one.
        EXPECT_EQ(21, OscManager::ticksToNoteLengthIndex(ticks));
    }
    for (int ticks : {15361, 30720, 100000})
    {
        EXPECT_EQ(1, OscManager::ticksToNoteLengthIndex(ticks));
    }

    // Position 127 is the fastest; positions beyond the ends give the end speeds.
    EXPECT_EQ(30720, OscManager::positionToSpeed(0));
    EXPECT_EQ(42, OscManager::positionToSpeed(126));
    EXPECT_EQ(40, OscManager::positionToSpeed(127));
    EXPECT_EQ(30720, OscManager::positionToSpeed(-100000));
    EXPECT_EQ(40, OscManager::positionToSpeed(100000));
    // 480 sits at position 79 and 1920 at position 53. The relative and MIDI cases below build on
    // these positions.
    EXPECT_EQ(79, OscManager::speedToPosition(480));
    EXPECT_EQ(53, OscManager::speedToPosition(1920));
    EXPECT_EQ(127, OscManager::speedToPosition(40));
    EXPECT_EQ(0, OscManager::speedToPosition(30720));
    // Every position maps to a speed that maps back to it.
    for (int position = 0; position <= 127; ++position)
    {
        EXPECT_EQ(position, OscManager::speedToPosition(OscManager::positionToSpeed(position))) << position;
    }
}

TEST_F(OscManagerTest, ChangeSpeedByModeAndValue)
{
    struct Case
    {
        const char* name;
        int mode;
        int speed;
        RelativeFixedValue value;
        int expected;  // -1: unchanged and nothing posted
    };
    // Fixed values clamp to 40..30720, so 10 gives 40 and 40000 gives 30720. In TICKS mode a
    // relative value moves the log-scale position: 480 is position 79, so +1 gives
    // positionToSpeed(80), and ±500 clamp to the ends. In NOTE_INTERVAL mode only the sign counts.
    // 480 is index 12, so +1 gives 360 (index 13) and -1 gives 640 (index 11). 500 with 0 maps to
    // index 11, the next longer length, giving 640. At either end of the table nothing moves and
    // nothing is posted.
    const Case cases[] = {
        {"fixed", TimeIntervalType::TICKS, 480, RelativeFixedValue(false, 1000), 1000},
        {"fixed below the range", TimeIntervalType::NOTE_INTERVAL, 480, RelativeFixedValue(false, 10), 40},
        {"fixed above the range", TimeIntervalType::TICKS, 480, RelativeFixedValue(false, 40000), 30720},
        {"log scale, one step faster", TimeIntervalType::TICKS, 480, RelativeFixedValue(true, 1),
         OscManager::positionToSpeed(80)},
        {"log scale, one step slower", TimeIntervalType::TICKS, 480, RelativeFixedValue(true, -1),
         OscManager::positionToSpeed(78)},
        {"log scale, far beyond the fast end", TimeIntervalType::TICKS, 480, RelativeFixedValue(true, 500),
         40},
        {"log scale, far beyond the slow end", TimeIntervalType::TICKS, 480, RelativeFixedValue(true, -500),
         30720},
        {"note lengths, one shorter", TimeIntervalType::NOTE_INTERVAL, 480, RelativeFixedValue(true, 1), 360},
        {"note lengths, the size does not count", TimeIntervalType::NOTE_INTERVAL, 480,
         RelativeFixedValue(true, 9), 360},
        {"note lengths, one longer", TimeIntervalType::NOTE_INTERVAL, 480, RelativeFixedValue(true, -1), 640},
        {"note lengths, 0 snaps to a length", TimeIntervalType::NOTE_INTERVAL, 500,
         RelativeFixedValue(true, 0), 640},
        {"note lengths, nothing shorter than 40", TimeIntervalType::NOTE_INTERVAL, 40,
         RelativeFixedValue(true, 1), -1},
        {"note lengths, nothing longer than 30720", TimeIntervalType::NOTE_INTERVAL, 30720,
         RelativeFixedValue(true, -1), -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        setFive(c.speed, c.mode);
        // Oscillator 2 is not selected, so it alone is addressed and at most one text is posted.
        manager.changeSpeed(SelectType(SelectType::BY_INDEX, 2), c.value);
        if (c.expected < 0)
        {
            EXPECT_EQ(c.speed, manager.getOscList().find(2)->speed);
            EXPECT_TRUE(gui.takeTexts().empty());
        }
        else
        {
            EXPECT_EQ(c.expected, manager.getOscList().find(2)->speed);
            // The posted text carries the oscillator's id and its new speed.
            EXPECT_EQ((Texts{"speed 2 " + std::to_string(c.expected)}), gui.takeTexts());
        }
        expectEngineHasTheList();
    }
}

TEST_F(OscManagerTest, SetSpeedFromMidiValueInBothModes)
{
    struct Case
    {
        int mode;
        int value;
        int expected;
    };
    // In TICKS mode the MIDI value is a log-scale position clamped to 0..127, so 500 gives 40 and
    // -3 gives 30720. In NOTE_INTERVAL mode it picks one of the 21 note lengths. 0 gives the
    // longest and 127 the shortest, while 64 gives 640 (index 11) and 7 gives 15360 (index 2).
    const Case cases[] = {
        {TimeIntervalType::TICKS, 0, 30720},
        {TimeIntervalType::TICKS, 126, 42},
        {TimeIntervalType::TICKS, 127, 40},
        {TimeIntervalType::TICKS, 64, OscManager::positionToSpeed(64)},
        {TimeIntervalType::TICKS, 500, 40},
        {TimeIntervalType::TICKS, -3, 30720},
        {TimeIntervalType::NOTE_INTERVAL, 0, 30720},
        {TimeIntervalType::NOTE_INTERVAL, 127, 40},
        {TimeIntervalType::NOTE_INTERVAL, 64, 640},
        {TimeIntervalType::NOTE_INTERVAL, 7, 15360},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.value));
        setFive(480, c.mode);
        manager.setSpeedFromMidiValue(SelectType(SelectType::BY_INDEX, 0), c.value);
        EXPECT_EQ(c.expected, manager.getOscList().find(0)->speed);
        EXPECT_EQ((Texts{"speed 0 " + std::to_string(c.expected)}), gui.takeTexts());
        expectEngineHasTheList();
    }
}

// Oscillators 1 and 3 are selected.
TEST_F(OscManagerTest, AddressingOfEveryOperation)
{
    // Operation indexes the names array below, so the two must stay in the same order.
    enum Operation
    {
        PLAYING,
        SPEED,
        SPEED_FROM_MIDI,
        SPEED_MODE
    };
    struct Case
    {
        Operation operation;
        SelectType which;
        std::vector<int> ids;
    };
    const std::vector<int> all{0, 1, 2, 3, 4};
    const std::vector<int> selection{1, 3};
    std::vector<Case> cases;
    for (Operation operation : {PLAYING, SPEED, SPEED_FROM_MIDI, SPEED_MODE})
    {
        const bool upAndDownAll = operation == SPEED || operation == SPEED_FROM_MIDI;
        // An index naming an unselected oscillator addresses that one alone. Index 3 names a
        // selected one, so the whole selection {1, 3} is addressed. Indices outside the list
        // address nothing. UP and DOWN address every oscillator for the two speed operations but
        // nothing for playing or speed mode.
        cases.push_back({operation, SelectType(SelectType::BY_INDEX, 0), {0}});
        cases.push_back({operation, SelectType(SelectType::BY_INDEX, 3), selection});
        cases.push_back({operation, SelectType(SelectType::BY_INDEX, 5), {}});
        cases.push_back({operation, SelectType(SelectType::BY_INDEX, -1), {}});
        cases.push_back({operation, SelectType(SelectType::SELECTED), selection});
        cases.push_back({operation, SelectType(SelectType::ALL), all});
        cases.push_back({operation, SelectType(SelectType::UP), upAndDownAll ? all : std::vector<int>{}});
        cases.push_back({operation, SelectType(SelectType::DOWN), upAndDownAll ? all : std::vector<int>{}});
    }
    const char* const names[] = {"playing", "speed", "speed from MIDI", "speed mode"};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(names[c.operation]) + " " + c.which.toXmlString() + " " +
                     std::to_string(c.which.getIndex()));
        setFive();
        Texts expected;
        switch (c.operation)
        {
        case PLAYING:
            // As the expected texts show, setFive leaves each oscillator stopped, so ON posts one
            // playing text for each addressed id.
            manager.changePlaying(c.which, OnOffToggle(OnOffToggle::ON));
            for (int id : c.ids)
            {
                expected.push_back("playing " + std::to_string(id) + " 1");
            }
            break;
        case SPEED:
            // 960 differs from setFive's 480, so each addressed oscillator changes and posts.
            manager.changeSpeed(c.which, RelativeFixedValue(false, 960));
            for (int id : c.ids)
            {
                expected.push_back("speed " + std::to_string(id) + " 960");
            }
            break;
        case SPEED_FROM_MIDI:
            // In TICKS mode, MIDI value 0 is position 0, which gives the speed 30720.
            manager.setSpeedFromMidiValue(c.which, 0);
            for (int id : c.ids)
            {
                expected.push_back("speed " + std::to_string(id) + " 30720");
            }
            break;
        case SPEED_MODE:
            // The mode text carries the mode's type number. NOTE_INTERVAL posts 0, and TICKS posts
            // 1 in the next test.
            manager.setSpeedMode(c.which, TimeIntervalType(TimeIntervalType::NOTE_INTERVAL));
            for (int id : c.ids)
            {
                expected.push_back("mode " + std::to_string(id) + " 0");
            }
            break;
        }
        EXPECT_EQ(expected, gui.takeTexts());
        expectEngineHasTheList();
    }
}

TEST_F(OscManagerTest, PlayingChangesOnlyWhenItDiffers)
{
    setFive();
    const SelectType first(SelectType::BY_INDEX, 0);
    // TOGGLE starts oscillator 0. ON on it again and OFF on the stopped oscillator 2 change
    // nothing and post nothing, so only one text is queued.
    manager.changePlaying(first, OnOffToggle(OnOffToggle::TOGGLE));
    EXPECT_TRUE(manager.getOscList().find(0)->playing);
    manager.changePlaying(first, OnOffToggle(OnOffToggle::ON));
    manager.changePlaying(SelectType(SelectType::BY_INDEX, 2), OnOffToggle(OnOffToggle::OFF));
    EXPECT_EQ((Texts{"playing 0 1"}), gui.takeTexts());
    expectEngineHasTheList();

    // The selection toggles each oscillator by itself.
    manager.changePlaying(SelectType(SelectType::ALL), OnOffToggle(OnOffToggle::TOGGLE));
    EXPECT_EQ((Texts{"playing 0 0", "playing 1 1", "playing 2 1", "playing 3 1", "playing 4 1"}),
              gui.takeTexts());
    // After the toggle both 1 and 3 are playing, so OFF on the selection posts two texts.
    manager.changePlaying(SelectType(SelectType::SELECTED), OnOffToggle(OnOffToggle::OFF));
    EXPECT_EQ((Texts{"playing 1 0", "playing 3 0"}), gui.takeTexts());
    expectEngineHasTheList();

    // The speed mode is the backend's alone: stored and reported even when unchanged, never sent to the
    // engine.
    manager.setSpeedMode(SelectType(SelectType::BY_INDEX, 4), TimeIntervalType(TimeIntervalType::TICKS));
    manager.setSpeedMode(SelectType(SelectType::BY_INDEX, 4),
                         TimeIntervalType(TimeIntervalType::NOTE_INTERVAL));
    EXPECT_EQ((Texts{"mode 4 1", "mode 4 0"}), gui.takeTexts());
    // The engine's copy still has setFive's TICKS, although the manager's oscillator 4 now holds
    // NOTE_INTERVAL.
    pel.flushEngine();
    EXPECT_EQ(TimeIntervalType::TICKS, pel.engineOscillators().getOscillators()[4].speedMode.getType());
}

TEST_F(OscManagerTest, DataSelectMovesTheSelectionWithoutWrapping)
{
    struct Case
    {
        const char* name;
        std::vector<int> selectedBefore;
        SelectType which;
        std::vector<int> selectedAfter;
        Texts posted;
    };
    // UP moves the selection one step towards higher ids and DOWN one step towards lower ids,
    // stopping at the ends without wrapping. From no selection, UP selects oscillator 0 and DOWN
    // does nothing. With {1, 3} selected, DOWN moves 1 to 0 and keeps 3. BY_INDEX leaves only the
    // named oscillator selected and posts the deselection first. SELECTED posts the current
    // selection again, and ALL does nothing.
    const Case cases[] = {
        {"up from none selects the first", {}, SelectType(SelectType::UP), {0}, {"select 0 1"}},
        {"down from none: nothing", {}, SelectType(SelectType::DOWN), {}, {}},
        {"up", {2}, SelectType(SelectType::UP), {3}, {"select 2 0", "select 3 1"}},
        {"up from the last: nothing", {4}, SelectType(SelectType::UP), {4}, {}},
        {"down from the first: nothing", {0}, SelectType(SelectType::DOWN), {0}, {}},
        {"down from the first of two",
         {1, 3},
         SelectType(SelectType::DOWN),
         {0, 3},
         {"select 1 0", "select 0 1"}},
        {"by index", {2}, SelectType(SelectType::BY_INDEX, 4), {4}, {"select 2 0", "select 4 1"}},
        {"by index, the one selected", {2}, SelectType(SelectType::BY_INDEX, 2), {2}, {"select 2 1"}},
        {"by index outside the list", {2}, SelectType(SelectType::BY_INDEX, 5), {2}, {}},
        {"selected", {2}, SelectType(SelectType::SELECTED), {2}, {"select 2 1"}},
        {"all", {}, SelectType(SelectType::ALL), {}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        setFive();
        // Replaces setFive's selection of 1 and 3 without posting, as the expected texts show.
        manager.handleSetSelectedOscillators(c.selectedBefore);
        manager.dataSelect(c.which);
        std::vector<int> selected;
        for (const Oscillator& oscillator : manager.getOscList().getOscillators())
        {
            if (oscillator.selected)
            {
                selected.push_back(oscillator.id);
            }
        }
        EXPECT_EQ(c.selectedAfter, selected);
        EXPECT_EQ(c.posted, gui.takeTexts());
    }
}

TEST_F(OscManagerTest, SectionIsWrittenAndReadBack)
{
    OscList list;
    Oscillator sine = makeOscillator(OscillatorType::SINE, 0, 127, 480, 10);
    sine.stopValue = 64;
    Oscillator bend = makeOscillator(OscillatorType::SAWTOOTH, 16383, 0, 30720, 1);
    bend.midiMessage = MidiMessage(MidiMessage::PITCH_BEND, 0, 0, 5);
    bend.speedMode = TimeIntervalType(TimeIntervalType::TICKS);
    bend.output = -1;
    bend.channel = 15;
    bend.zone = 7;
    // Type NONE is written as "?" and reads back as NONE.
    Oscillator unknown = makeOscillator(OscillatorType::NONE, 5, 6, 40, 30);
    unknown.midiMessage = MidiMessage(MidiMessage::NOTE_ON, 60, 0, 0);
    unknown.channel = -1;
    for (const Oscillator& oscillator : {sine, bend, unknown})
    {
        list.addOscillator(oscillator);
    }
    // Run-time state and the selection are not written.
    list.find(0)->playing = true;
    list.find(0)->selected = true;
    list.find(0)->phase = 2.5;
    manager.handleSetOscillators(list, false);

    std::ostringstream out;
    // An empty selection writes every oscillator with merge false. Indent 1 puts one tab before
    // the section and two before each oscillator. Fields the test leaves alone show
    // makeOscillator's values.
    manager.writeXml(out, 1, {});
    const std::string text = out.str();
    EXPECT_EQ("\t<Oscillators merge=\"false\">\n"
              "\t\t<Oscillator type=\"sin\" speed=\"480\" min=\"0\" max=\"127\" speedMode=\"noteInterval\""
              " stopValue=\"64\" detail=\"10\" midiMessage=\"Controller Change,7\" output=\"1\" channel=\"2\""
              " zone=\"-1\"/>\n"
              "\t\t<Oscillator type=\"saw\" speed=\"30720\" min=\"16383\" max=\"0\" speedMode=\"ppq\""
              " stopValue=\"-1\" detail=\"1\" midiMessage=\"Pitch Bend\" output=\"-1\" channel=\"15\" "
              "zone=\"7\"/>\n"
              "\t\t<Oscillator type=\"?\" speed=\"40\" min=\"5\" max=\"6\" speedMode=\"noteInterval\""
              " stopValue=\"-1\" detail=\"30\" midiMessage=\"Note On,60\" output=\"1\" channel=\"-1\" "
              "zone=\"-1\"/>\n"
              "\t</Oscillators>\n",
              text);

    // Discards what handleSetOscillators queued, so the single post from readXml can be counted.
    gui.take();
    readText(text);
    ASSERT_EQ(3, manager.getOscList().size());
    for (int id = 0; id < 3; ++id)
    {
        SCOPED_TRACE(id);
        const Oscillator& read = manager.getOscList().getOscillators()[id];
        Oscillator expected = list.getOscillators()[id];
        // The message's channel is not stored: the oscillator's own stands for it.
        expected.midiMessage.setChannel(0);
        expectSameSettings(expected, read);
        EXPECT_EQ(id, read.id);
        EXPECT_FALSE(read.selected);
        EXPECT_FALSE(read.playing);
        EXPECT_EQ(0.0, read.phase);
        // Reading resets run state: phase comes back 0 and lastValue -1, whatever the list had.
        EXPECT_EQ(-1, read.lastValue);
    }
    // The engine and the GUI got the list that was read.
    EXPECT_EQ((Texts{"list"}), gui.takeTexts());
    ASSERT_EQ(1u, gui.lists.size());
    EXPECT_EQ(3, gui.lists[0].size());
    expectEngineHasTheList();

    // The selection alone: merge true, the listed ones in list order.
    std::ostringstream some;
    // With ids {2, 0} the section is written at indent 0 with merge true, and its two oscillators
    // appear in list order, the sine before the NONE one.
    manager.writeXml(some, 0, {2, 0});
    EXPECT_EQ(0u, some.str().find("<Oscillators merge=\"true\">\n\t<Oscillator type=\"sin\""));
    EXPECT_NE(std::string::npos, some.str().find("/>\n\t<Oscillator type=\"?\""));
    EXPECT_NE(std::string::npos, some.str().find("/>\n</Oscillators>\n"));
}

TEST_F(OscManagerTest, ReadingTakesDefaultsAndKeepsValuesInRange)
{
    // The Layer child is skipped, so four oscillators are read from five children. Missing,
    // unreadable or out-of-range attributes fall back to defaults or are clamped, as the table
    // below records.
    readText(
        "<Oscillators>"
        "<Oscillator/>"
        "<Layer type=\"pulse\"/>"
        "<Oscillator type=\"bogus\" speed=\"0\" detail=\"-3\" min=\"-9\" max=\"300\" stopValue=\"500\""
        " midiMessage=\"Controller Change,7\" speedMode=\"PPQ\" output=\"2\" channel=\"15\" zone=\"5\"/>"
        "<Oscillator type=\"saw\" speed=\"-40\" detail=\"0\" min=\"20000\" max=\"x\" stopValue=\"-20\""
        " midiMessage=\"Pitch Bend\" speedMode=\"ppq\"/>"
        "<Oscillator type=\"pulse\" speed=\"12abc\" detail=\"31\" min=\"10\" max=\"9999\" stopValue=\"9999\""
        " midiMessage=\"Pitch Bend\" output=\"-1\"/>"
        "</Oscillators>");
    struct Expected
    {
        int type, speed, detail, min, max, stopValue, speedMode;
        MidiMessage::MessageType kind;
        int output, channel, zone;
    };
    // The second record's bogus type gives NONE, its speed 0 and detail -3 fall back to 480 and
    // 10, and its min -9 and max 300 clamp to 0 and 127. Its stopValue 500 clamps to 127 under a
    // controller message, and PPQ does not match ppq, so it gets NOTE_INTERVAL. Under pitch bend
    // the third record's min 20000 clamps to 16383, its max x falls back to 127, and its stopValue
    // -20 stays. The fourth record's speed 12abc reads as 12, and its max and stopValue 9999 stay.
    const Expected expected[] = {
        {OscillatorType::NONE, 480, 10, 0, 127, -1, TimeIntervalType::NOTE_INTERVAL, MidiMessage::EMPTY, -1,
         -1, -1},
        {OscillatorType::NONE, 480, 10, 0, 127, 127, TimeIntervalType::NOTE_INTERVAL,
         MidiMessage::CONTROLLER_CHANGE, 2, 15, 5},
        {OscillatorType::SAWTOOTH, 480, 10, 16383, 127, -20, TimeIntervalType::TICKS, MidiMessage::PITCH_BEND,
         -1, -1, -1},
        {OscillatorType::PULSE, 12, 31, 10, 9999, 9999, TimeIntervalType::NOTE_INTERVAL,
         MidiMessage::PITCH_BEND, -1, -1, -1},
    };
    ASSERT_EQ(4, manager.getOscList().size());
    for (int id = 0; id < 4; ++id)
    {
        SCOPED_TRACE(id);
        const Oscillator& read = manager.getOscList().getOscillators()[id];
        const Expected& e = expected[id];
        EXPECT_EQ(id, read.id);
        EXPECT_EQ(e.type, read.type.getType());
        EXPECT_EQ(e.speed, read.speed);
        EXPECT_EQ(e.detail, read.detail);
        EXPECT_EQ(e.min, read.min);
        EXPECT_EQ(e.max, read.max);
        EXPECT_EQ(e.stopValue, read.stopValue);
        EXPECT_EQ(e.speedMode, read.speedMode.getType());
        EXPECT_EQ(e.kind, read.midiMessage.getMessageType());
        EXPECT_EQ(e.output, read.output);
        EXPECT_EQ(e.channel, read.channel);
        EXPECT_EQ(e.zone, read.zone);
    }
}

TEST_F(OscManagerTest, MergeAppendsAndEverythingElseReplaces)
{
    struct Case
    {
        const char* merge;  // null: no attribute
        std::vector<int> types;
    };
    // Only merge "true" or "yes" appends the read oscillators to the two already present. Any
    // other value, or no attribute, replaces the list. Either way the ids are renumbered by
    // position, as the loop checks.
    const Case cases[] = {
        {"true",
         {OscillatorType::SINE, OscillatorType::TRIANGLE, OscillatorType::RANDOM, OscillatorType::PULSE}},
        {"yes",
         {OscillatorType::SINE, OscillatorType::TRIANGLE, OscillatorType::RANDOM, OscillatorType::PULSE}},
        {"false", {OscillatorType::RANDOM, OscillatorType::PULSE}},
        {"maybe", {OscillatorType::RANDOM, OscillatorType::PULSE}},
        {nullptr, {OscillatorType::RANDOM, OscillatorType::PULSE}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.merge ? c.merge : "none");
        OscList two;
        two.addOscillator(makeOscillator(OscillatorType::SINE, 0, 1, 480));
        two.addOscillator(makeOscillator(OscillatorType::TRIANGLE, 0, 1, 480));
        manager.handleSetOscillators(two, false);
        readText(std::string("<Oscillators") + (c.merge ? std::string(" merge=\"") + c.merge + "\"" : "") +
                 "><Oscillator type=\"random\"/><Oscillator type=\"pulse\"/></Oscillators>");
        std::vector<int> types;
        for (const Oscillator& oscillator : manager.getOscList().getOscillators())
        {
            EXPECT_EQ(static_cast<int>(types.size()), oscillator.id);
            types.push_back(oscillator.type.getType());
        }
        EXPECT_EQ(c.types, types);
        expectEngineHasTheList();
    }
}

TEST_F(OscManagerTest, PresetsAreSavedLoadedRenamedAndDeleted)
{
    OscList three;
    for (int type : {OscillatorType::SINE, OscillatorType::SAWTOOTH, OscillatorType::PULSE})
    {
        three.addOscillator(makeOscillator(type, 1, 2, 960));
    }
    manager.handleSetOscillators(three, false);

    // Without installed defaults the folder is missing: the first save makes it.
    ASSERT_FALSE(ScratchFolder::isFolder(presetFolder()));
    manager.savePreset("All", {});
    manager.savePreset("Pick", {2, 0});
    manager.savePreset("..\\Outside", {});
    const PresetList& presets = manager.getPresetFolder().getList();
    ASSERT_EQ(2u, presets.size());
    // A whole-list save is stored with merge false and a selection save with merge true.
    EXPECT_EQ("All", presets[0].name);
    EXPECT_FALSE(presets[0].merge);
    EXPECT_EQ("Pick", presets[1].name);
    EXPECT_TRUE(presets[1].merge);
    const std::string all = ScratchFolder::readFile(presetFolder() + "\\All.pst");
    // Files begin with an XML declaration, use CRLF line ends and have a blank line before the
    // section.
    EXPECT_EQ(0u,
              all.find("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n\r\n<Oscillators merge=\"false\">\r\n"
                       "\t<Oscillator type=\"sin\""));
    const std::string pick = ScratchFolder::readFile(presetFolder() + "\\Pick.pst");
    EXPECT_NE(std::string::npos, pick.find("<Oscillators merge=\"true\">"));
    EXPECT_EQ(std::string::npos, pick.find("\"saw\""));
    // Each .expect file pairs an XPath expression with its expected result for the build's xmllint
    // check.
    if (!oscCheckFolder().empty())
    {
        ScratchFolder::writeFile(oscCheckFolder() + "\\oscillators-all.xml", all);
        ScratchFolder::writeFile(oscCheckFolder() + "\\oscillators-all.xml.expect",
                                 "string(/Oscillators/Oscillator[2]/@type)\nsaw\n");
        ScratchFolder::writeFile(oscCheckFolder() + "\\oscillators-pick.xml", pick);
        ScratchFolder::writeFile(oscCheckFolder() + "\\oscillators-pick.xml.expect",
                                 "count(/Oscillators[@merge='true']/Oscillator)\n2\n");
    }

    // A selection preset is appended with the next ids.
    gui.take();
    // Pick holds oscillators 0 and 2, the sine and the pulse. They follow the three already
    // present and get ids 3 and 4.
    manager.loadPreset("Pick");
    std::vector<int> types;
    for (const Oscillator& oscillator : manager.getOscList().getOscillators())
    {
        types.push_back(oscillator.type.getType());
    }
    EXPECT_EQ((std::vector<int>{OscillatorType::SINE, OscillatorType::SAWTOOTH, OscillatorType::PULSE,
                                OscillatorType::SINE, OscillatorType::PULSE}),
              types);
    EXPECT_EQ(4, manager.getOscList().find(4)->id);
    EXPECT_EQ((Texts{"list"}), gui.takeTexts());
    expectEngineHasTheList();

    // A whole preset replaces the list.
    manager.loadPreset("All");
    ASSERT_EQ(3, manager.getOscList().size());
    EXPECT_EQ(OscillatorType::SAWTOOTH, manager.getOscList().find(1)->type.getType());
    EXPECT_EQ((Texts{"list"}), gui.takeTexts());
    expectEngineHasTheList();

    // Missing, broken and unnamable presets leave the list alone and tell the GUI nothing: the engine keeps
    // the copy it has been stepping. The display says which preset and why.
    ScratchFolder::writeFile(presetFolder() + "\\Broken.pst",
                             "<?xml version=\"1.0\"?>\n<Oscillators merge=\"true\"");
    // Broken stops in the middle of a tag, Layers has a foreign root, and Huge is 20 MiB, over the
    // 16 MB limit named in the expected message.
    ScratchFolder::writeFile(presetFolder() + "\\Layers.pst", "<Layers><Oscillator type=\"saw\"/></Layers>");
    ASSERT_TRUE(
        ScratchFolder::writeFileOfSize(presetFolder() + "\\Huge.pst", "<Oscillators>", 20ull * 1024 * 1024));
    // The engine's oscillator 0 still showing lastTick 5000 after the refused loads shows that the
    // engine kept the copy it was stepping.
    pel.engine.playTimeSlice(5000, 5001);
    struct Case
    {
        const char* name;
        const char* reason;
    };
    // A name reaching outside the folder and an empty name are both reported as having no such
    // preset file.
    const Case refused[] = {
        {"Missing", "there is no such preset file"}, {"Broken", "the file is not well-formed XML"},
        {"Huge", "the file is larger than 16 MB"},   {"..\\All", "there is no such preset file"},
        {"", "there is no such preset file"},
    };
    for (const Case& c : refused)
    {
        SCOPED_TRACE(c.name);
        pel.log.clear();
        manager.loadPreset(c.name);
        EXPECT_EQ(3, manager.getOscList().size());
        EXPECT_TRUE(gui.takeTexts().empty());
        // Each refusal logs one display text that names the preset and the reason and ends in
        // CRLF.
        EXPECT_EQ(std::vector<std::string>{"appendDisplayText(\"Oscillator preset \"" + std::string(c.name) +
                                           "\" not loaded: " + c.reason + ".\r\n\")"},
                  pel.log.getCalls());
    }
    pel.flushEngine();
    EXPECT_EQ(5000, pel.engineOscillators().getOscillators()[0].lastTick);

    // The root element's name plays no part: any root is read as the section.
    manager.loadPreset("Layers");
    ASSERT_EQ(1, manager.getOscList().size());
    EXPECT_EQ(OscillatorType::SAWTOOTH, manager.getOscList().find(0)->type.getType());
    EXPECT_EQ((Texts{"list"}), gui.takeTexts());

    // Rename and delete move the file and the entry together.
    manager.renamePreset("All", "Everything");
    // Renaming a missing preset changes nothing. presets refers to the folder's own list, so it
    // reflects the rename and the delete.
    manager.renamePreset("Missing", "Other");
    manager.deletePreset("Pick");
    ASSERT_EQ(1u, presets.size());
    EXPECT_EQ("Everything", presets[0].name);
    EXPECT_TRUE(ScratchFolder::isFile(presetFolder() + "\\Everything.pst"));
    EXPECT_FALSE(ScratchFolder::isFile(presetFolder() + "\\All.pst"));
    EXPECT_FALSE(ScratchFolder::isFile(presetFolder() + "\\Pick.pst"));
}

TEST_F(OscManagerTest, UpdatesAndReplacementsReachTheEngineAndOnRequestTheGui)
{
    setFive();
    // Id 1 replaces the existing oscillator 1, and id 6 extends the list to seven. The gap at
    // position 5 is filled with an oscillator numbered 5. Passing false keeps the GUI from being
    // told.
    Oscillator changed = makeOscillator(OscillatorType::PULSE, 5, 50, 240);
    changed.id = 1;
    changed.playing = true;
    Oscillator added = makeOscillator(OscillatorType::SAWTOOTH, 7, 8, 120);
    added.id = 6;
    manager.handleUpdateOscillators({changed, added}, false);
    EXPECT_TRUE(gui.takeTexts().empty());
    ASSERT_EQ(7, manager.getOscList().size());
    EXPECT_EQ(5, manager.getOscList().find(5)->id);
    EXPECT_EQ(240, manager.getOscList().find(1)->speed);
    EXPECT_TRUE(manager.getOscList().find(1)->playing);
    expectEngineHasTheList();

    // With true the whole list of seven is posted, not only the updated record.
    manager.handleUpdateOscillators({changed}, true);
    EXPECT_EQ((Texts{"list"}), gui.takeTexts());
    EXPECT_EQ(7, gui.lists.back().size());

    // Replacing with an empty list also posts when asked.
    manager.handleSetOscillators(OscList(), true);
    EXPECT_EQ((Texts{"list"}), gui.takeTexts());
    EXPECT_EQ(0, gui.lists.back().size());
    expectEngineHasTheList();

    // A replacement is numbered by places, whatever ids its records carry.
    std::vector<Oscillator> stale(2, makeOscillator(OscillatorType::PULSE, 0, 1, 480));
    stale[0].id = 5;
    stale[1].id = -1;
    manager.handleSetOscillators(OscList(stale), false);
    EXPECT_EQ(0, manager.getOscList().find(0)->id);
    EXPECT_EQ(1, manager.getOscList().find(1)->id);

    // Without a GUI window nothing is posted at all.
    pel.guiWindowHandle = nullptr;
    manager.handleSetOscillators(OscList(), true);
    manager.handleSetOscillators(OscList(), true);
    // changePlaying and dataSelect would post texts with a window set, yet nothing is queued once
    // the handle is restored.
    setFive();
    manager.changePlaying(SelectType(SelectType::ALL), OnOffToggle(OnOffToggle::ON));
    manager.dataSelect(SelectType(SelectType::UP));
    pel.guiWindowHandle = gui.get();
    EXPECT_TRUE(gui.takeTexts().empty());
    expectEngineHasTheList();
}

}  // namespace
}  // namespace OscManagerTest
