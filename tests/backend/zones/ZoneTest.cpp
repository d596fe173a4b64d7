/*
 * Tests the zone map and the zones component against a running MidiEngine, a fake MIDI player and
 * a window sink that stands in for the GUI. The ZoneMap tests work on the collection alone: id
 * order, lookup, pruning, selection and XML writing. The fixture wires ZonePel to the engine, the
 * backend thread's MessageManagerMaster and the sink, so each ZoneManager call can be checked both
 * by the texts posted to the GUI and by what playThrough plays. Engine updates are applied on the
 * engine's own thread, so tests call settleEngine, which uses a tempo change as a barrier, before
 * playing. The last test runs ZoneMessageManager on the backend thread and waits on it through
 * BackendCall.
 */
#include "backend/zones/Zone.h"

#include "EngineTestSupport.h"
#include "backend/engine/MidiEngine.h"
#include "backend/protocol/ZoneGuiMessages.h"
#include "backend/zones/ZoneManager.h"
#include "backend/zones/ZoneMap.h"
#include "backend/zones/ZoneMessageManager.h"
#include "base/ComUtil.h"
#include "base/CriticalSection.h"
#include "base/MessageManager.h"
#include "base/MessageManagerMaster.h"
#include "base/RelativeFixedValue.h"
#include "base/SelectType.h"
#include "base/UniqueHandle.h"
#include "base/XmlDocument.h"
#include "base/XmlWriter.h"
#include "fakes/GuiWindowSink.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace ZoneTest
{
using namespace EngineTest;
using Backend::MidiEngine::MidiEngineMessageManager;
using Backend::Zones::Zone;
using Backend::Zones::ZoneId;
namespace ZoneGuiMessages = Backend::Zones::ZoneGuiMessages;
using Backend::Zones::ZoneManager;
using Backend::Zones::ZoneMap;
using Backend::Zones::ZoneMessageManager;

namespace
{
// Notes above 127 leave a zone without that note: 255 at both ends shows as "none", and
// removeEmptyZones drops zones with 255 or 128 at either end. transpose passes through char, so it
// keeps its low 8 bits.
Zone makeZone(int id, int lowest, int highest, int transpose = 0, bool selected = false)
{
    Zone zone;
    zone.id = static_cast<ZoneId>(id);
    zone.transpose = static_cast<char>(transpose);
    zone.lowestNote = Note(static_cast<unsigned char>(lowest));
    zone.highestNote = Note(static_cast<unsigned char>(highest));
    zone.selected = selected;
    return zone;
}

// "[3 +12 40..52 selected; 5 0 none]": the zones in the map's order.
std::string describeZones(const ZoneMap& map)
{
    std::string text;
    // next returns the zones in the map's id order and nullptr after the last, which ends the
    // loop.
    ZoneMap::ConstIterator it(map);
    while (const Zone* zone = it.next())
    {
        text += (text.empty() ? "" : "; ") + zone->toString();
    }
    return "[" + text + "]";
}

class ComScope
{
  public:
    // The destructor calls CoUninitialize whatever CoInitialize returned; copying is deleted so
    // the pair runs only once per scope.
    ComScope() { CoInitialize(nullptr); }
    ~ComScope() { CoUninitialize(); }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;
};

// Runs a function on the backend thread; the caller waits until it has run.
class BackendCall final : public MessageManager
{
  public:
    // WM_APP + 260 lies outside the WM_APP + 2200..2204 range that ZoneMessageManager claims, so
    // the two handlers never compete for one message.
    static const UINT MSG_CALL = WM_APP + 260;

    explicit BackendCall(MessageManagerMaster& owner)
        : MessageManager(owner)
    {
    }

    bool wantMessage(UINT message) override { return message == MSG_CALL; }
    void handleMessage(const MSG&) override
    {
        call();
        // The stored call has finished before the master's wait event is set.
        SetEvent(master->getWaitEvent());
    }

    bool run(std::function<void()> function)
    {
        // The function is stored before the send; run waits for the call, so the member is not
        // replaced while a call is pending.
        call = std::move(function);
        return master->sendMessage(MSG_CALL, 0, 0);
    }

  private:
    std::function<void()> call;
};
}  // namespace

// The GUI's main window: the shared sink, with what the zones component posts to it in text form.
class ZoneGuiWindow
{
  public:
    HWND get() const { return sink.get(); }

    // The posts received so far, oldest first: "update <zone>", "map [...]", "select <id> <flag>".
    std::vector<std::string> take()
    {
        std::vector<std::string> texts;
        // The sink is read over 250 message numbers from the start of the ZONES block; any post
        // there other than the three known kinds shows as "unexpected" plus its number.
        const UINT first = MessageBlocks::ZONES;
        sink.take(first, first + 249, [&texts](const GuiWindowSink::Post& post) {
            switch (post.message)
            {
            case ZoneGuiMessages::MSG_UPDATE_ZONE:
                // lParam points at the Zone or ZoneMap that the post carries; the sink was given
                // ZoneGuiMessages::freePayload for these payloads.
                texts.push_back("update " + reinterpret_cast<const Zone*>(post.lParam)->toString());
                break;
            case ZoneGuiMessages::MSG_SET_ZONE_MAP:
                texts.push_back("map " + describeZones(*reinterpret_cast<const ZoneMap*>(post.lParam)));
                break;
            // wParam carries the zone id and lParam 1 when the zone is set or 0 when it is
            // cleared, giving texts such as "select 5 1".
            case ZoneGuiMessages::MSG_DATA_SELECT_ZONE:
                texts.push_back("select " + std::to_string(static_cast<INT_PTR>(post.wParam)) + " " +
                                std::to_string(post.lParam));
                break;
            default:
                texts.push_back("unexpected " + std::to_string(post.message));
                break;
            }
        });
        return texts;
    }

  private:
    GuiWindowSink sink{&Backend::Zones::ZoneGuiMessages::freePayload};
};

// The core object as the zones component sees it: the input components' zone records, a real engine and a
// real backend thread.
class ZonePel : public FakePel
{
  public:
    // Both overrides dereference pointers that the fixture sets before any zone call.
    MidiEngineMessageManager& getMidiEngineMessageManager() override { return engine->getMessageManager(); }
    MessageManagerMaster& getMessageManagerMaster() override { return *master; }

    MidiEngine* engine = nullptr;
    MessageManagerMaster* master = nullptr;
};

// The zones component with a running engine; the GUI window is set, so every post to the GUI can be read.
class ZoneFixture : public ::testing::Test
{
  protected:
    // pel is filled in before engine.initialize, since the engine has held pel since construction
    // and the zones component reads it on every call.
    ZoneFixture()
    {
        pel.engine = &engine;
        pel.master = &master;
        pel.guiWindowHandle = gui.get();
        // Each tempo the engine applies reaches the fake player, whose hook signals tempoSet;
        // settleEngine waits on that signal.
        player.onSetTempo = [this] { SetEvent(tempoSet.get()); };
        engine.setMidiOutputPorts(enabledPorts(1));
        engine.initialize(0, false);
    }
    // end stops the engine before the members it works with, such as zones, master and pel, are
    // destroyed.
    ~ZoneFixture() override { engine.end(); }

    // Waits until the engine thread has applied everything this thread posted to it so far.
    void settleEngine()
    {
        // Once this tempo has arrived, everything posted before it has been applied; incrementing
        // gives each barrier its own value.
        engine.getMessageManager().postSetTempo(++tempo);
        waitForTempo();
    }
    // tempoSet is an auto-reset event, so each wait consumes exactly one signal; ten seconds
    // bounds a hang.
    void waitForTempo() { ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(tempoSet.get(), 10000)); }

    // What the engine plays for a Note On (or a Note Off) of the note in the zone.
    std::string playThrough(int note, int zone, bool on = true)
    {
        {
            // playMidi is called with the engine's critical section held, so it does not run at
            // the same time as the engine thread's own work on the zones.
            std::lock_guard<CriticalSection> lock(engine.getCriticalSection());
            // Output 0, channel 0: past the layers, straight to the player.
            engine.playMidi(makeMessage(on ? MidiMessage::NOTE_ON : MidiMessage::NOTE_OFF, note, on ? 100 : 0,
                                        0, 0, static_cast<char>(zone)));
        }
        std::string text;
        for (const FakeMidiPlayer::Played& played : player.takePlayed())
        {
            text += (text.empty() ? "" : ", ") + describe(played.message);
        }
        return text;
    }

    void setInputs(std::vector<Zone> computer, std::vector<Zone> midi = {}, std::vector<Zone> joystick = {})
    {
        // refreshZones gathers its zones from these three lists on pel.
        pel.computerInputZones = std::move(computer);
        pel.midiInputZones = std::move(midi);
        pel.joystickZones = std::move(joystick);
    }

    ZoneGuiWindow gui;
    ZonePel pel;
    FakeMidiPlayer player;
    MidiEngine engine{pel, player};
    MessageManagerMaster master;
    ZoneManager zones{pel};
    WindowsLib::UniqueKernelHandle tempoSet{CreateEventA(nullptr, FALSE, FALSE, nullptr)};
    int tempo = 100;
};

TEST(ZoneMapTest, CollectionWalksByIdAndFinds)
{
    ZoneMap map;
    // An empty map's iterator has nothing and its next returns nullptr; find on a missing id
    // returns nullptr too.
    std::unique_ptr<IteratorIF<Zone>> empty(map.createIterator());
    EXPECT_FALSE(empty->hasNext());
    EXPECT_EQ(nullptr, empty->next());
    EXPECT_EQ(nullptr, map.find(0));

    // Index access adds a zone with its id and nothing else.
    Zone& added = map[9];
    // toString gives the id, the signed transpose, then the note range or "none", and "selected"
    // when the zone is marked.
    EXPECT_EQ("9 0 none", added.toString());
    map[2] = makeZone(2, 40, 50, -3, true);
    map[120] = makeZone(120, 0, 127, 12);
    map[9].transpose = 1;
    EXPECT_EQ(3, map.size());
    ASSERT_NE(nullptr, map.find(2));
    EXPECT_EQ(40, map.find(2)->lowestNote.getNumber());
    EXPECT_EQ(nullptr, map.find(-1));

    std::unique_ptr<IteratorIF<Zone>> it(map.createIterator());
    std::vector<int> ids;
    while (it->hasNext())
    {
        ids.push_back(it->next()->id);
    }
    // Iteration follows id order, not insertion order: 9, 2, 120 come out as 2, 9, 120.
    EXPECT_EQ((std::vector<int>{2, 9, 120}), ids);
    EXPECT_EQ(nullptr, it->next());
    EXPECT_FALSE(it->hasNext());

    // Copies are independent; the last of two zones with one id wins in a list.
    ZoneMap copy = map;
    copy[2].transpose = 5;
    EXPECT_EQ(-3, map.find(2)->transpose);
    // Built from a list, zones are kept in id order and a later zone with a taken id replaces the
    // earlier one, so id 7 ends with no notes and id 4 with 1..1.
    EXPECT_EQ("[4 0 1..1; 7 0 none]", describeZones(ZoneMap{makeZone(7, 0, 0), makeZone(4, 0, 0),
                                                            makeZone(4, 1, 1), makeZone(7, 255, 255)}));
}

TEST(ZoneMapTest, RemovesZonesWithoutBothNotesAndMarksSelections)
{
    ZoneMap map{makeZone(1, 40, 50),         makeZone(2, 255, 50),         makeZone(3, 40, 255),
                makeZone(4, 255, 255),       makeZone(5, 0, 127, 7, true), makeZone(6, 128, 60),
                makeZone(7, 60, 60, 0, true)};
    // Zones 2, 3, 4 and 6 each lack a usable note at one end (255 or 128) and go; 1, 5 and 7 stay,
    // with their marks.
    map.removeEmptyZones();
    EXPECT_EQ("[1 0 40..50; 5 +7 0..127 selected; 7 0 60..60 selected]", describeZones(map));

    // setSelected marks exactly the listed ids that exist and clears the rest, so 9 is ignored and
    // 7 loses its mark; getSelected returns the lowest marked id.
    map.setSelected({1, 9, 5});
    EXPECT_EQ("[1 0 40..50 selected; 5 +7 0..127 selected; 7 0 60..60]", describeZones(map));
    EXPECT_EQ(1, map.getSelected()->id);
    map.setSelected({});
    EXPECT_EQ(nullptr, map.getSelected());
}

TEST(ZoneMapTest, WritesTheZonesSectionInIdOrder)
{
    std::ostringstream out;
    // Zones are written in id order with only their id and signed transpose; zone 0, which has no
    // notes, is written like the rest, and indent 1 puts one tab before the element.
    ZoneMap{makeZone(12, 40, 50, -12, true), makeZone(0, 255, 255, 0), makeZone(3, 60, 61, 127)}.writeXml(out,
                                                                                                          1);
    EXPECT_EQ("\t<Zones merge=\"false\">\n"
              "\t\t<Zone id=\"0\" transpose=\"0\"/>\n"
              "\t\t<Zone id=\"3\" transpose=\"127\"/>\n"
              "\t\t<Zone id=\"12\" transpose=\"-12\"/>\n"
              "\t</Zones>\n",
              out.str());

    std::ostringstream none;
    ZoneMap().writeXml(none, 1);
    EXPECT_EQ("\t<Zones merge=\"false\">\n\t</Zones>\n", none.str());
}

TEST_F(ZoneFixture, RefreshGathersTheRangesOfAllInputs)
{
    // Ranges for one id are merged across all three inputs: zone 3 spans 30 (MIDI) to 52
    // (computer) and zone 8 spans 60 (joystick) to 72 (MIDI). Id -1, zone 5 without notes and zone
    // 6 with a high note of 255 add nothing.
    setInputs({makeZone(3, 40, 40), makeZone(3, 52, 52), makeZone(3, 47, 47)},
              {makeZone(3, 30, 35), makeZone(8, 70, 72), makeZone(-1, 60, 60)},
              {makeZone(8, 60, 60), makeZone(5, 255, 255), makeZone(6, 61, 255)});
    zones.refreshZones();
    // No zone was selected: the lowest one is. Records for no zone or without notes make no zone.
    EXPECT_EQ("[3 0 30..52 selected; 8 0 60..72]", describeZones(zones.getZoneMap()));
    EXPECT_EQ((Texts{"map [3 0 30..52 selected; 8 0 60..72]"}), gui.take());

    // With no input playing into any zone the map empties, in the engine too.
    zones.setZoneTranspose(3, 12);
    // Discards the update post from setZoneTranspose so the next take sees only the refresh.
    gui.take();
    settleEngine();
    // Zone 3 transposed by 12 plays 60 as 72 once the engine has the change.
    EXPECT_EQ("on 72 100 o0 c0", playThrough(60, 3));
    setInputs({});
    zones.refreshZones();
    EXPECT_TRUE(zones.getZoneMap().empty());
    EXPECT_EQ((Texts{"map []"}), gui.take());
    settleEngine();
    // With the map emptied in the engine too, zone 3 no longer transposes and 61 plays as 61.
    EXPECT_EQ("on 61 100 o0 c0", playThrough(61, 3));
}

TEST_F(ZoneFixture, RefreshKeepsTranspositionsAndSelection)
{
    struct Step
    {
        const char* name;
        std::vector<Zone> computer;
        std::function<void()> before;
        const char* expected;
    };
    // Each step may run before on the previous map, then swaps the inputs and refreshes, so what
    // before changes has to survive the refresh.
    const Step steps[] = {
        {"first refresh selects the lowest",
         {makeZone(2, 40, 40), makeZone(5, 50, 50), makeZone(9, 60, 60)},
         nullptr,
         "[2 0 40..40 selected; 5 0 50..50; 9 0 60..60]"},
        {"a zone in use keeps its transposition and selection",
         {makeZone(2, 41, 41), makeZone(5, 50, 50), makeZone(9, 60, 60)},
         [this] {
             zones.selectZone(SelectType(SelectType::BY_INDEX, 5));
             zones.setZoneTranspose(5, -7);
             zones.setZoneTranspose(9, 3);
         },
         "[2 0 41..41; 5 -7 50..50 selected; 9 +3 60..60]"},
        {"several marked: the first one counts, the others stay marked",
         {makeZone(2, 41, 41), makeZone(5, 50, 50), makeZone(9, 60, 60)},
         [this] {
             // Marks 9 as well as 5; the refresh keeps both marks.
             zones.setSelectedZones({9, 5});
         },
         "[2 0 41..41; 5 -7 50..50 selected; 9 +3 60..60 selected]"},
        {"the selected zone goes: the lowest remaining one is selected alone",
         {makeZone(9, 60, 60), makeZone(7, 10, 20)},
         nullptr,
         "[7 0 10..20 selected; 9 +3 60..60]"},
        {"a zone that comes back starts at transposition 0",
         {makeZone(7, 10, 20), makeZone(5, 50, 50)},
         nullptr,
         "[5 0 50..50; 7 0 10..20 selected]"},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        if (step.before)
        {
            step.before();
        }
        // In the fourth step zone 5 leaves the inputs and loses its transposition, so it returns
        // at 0 in the fifth, while 9 keeps +3 until it leaves.
        setInputs(step.computer);
        zones.refreshZones();
        EXPECT_EQ(step.expected, describeZones(zones.getZoneMap()));
    }
}

TEST_F(ZoneFixture, SelectStepsWithoutWrapping)
{
    struct Case
    {
        const char* name;
        int selected;  // -1: none
        SelectType which;
        Texts posts;
        int selectedAfter;
    };
    // UP and DOWN move to the next existing id in that direction and stop at the ends; each change
    // posts the old zone cleared, then the new one set. BY_INDEX takes the low 8 bits of the index
    // (256 + 5 selects 5), and SELECTED and ALL reselect the current zone, posting both.
    const Case cases[] = {
        {"up without a selection takes the lowest", -1, SelectType(SelectType::UP), {"select 2 1"}, 2},
        {"down without a selection does nothing", -1, SelectType(SelectType::DOWN), {}, -1},
        {"up skips missing ids", 5, SelectType(SelectType::UP), {"select 5 0", "select 127 1"}, 127},
        {"up from the highest does nothing", 127, SelectType(SelectType::UP), {}, 127},
        {"down", 127, SelectType(SelectType::DOWN), {"select 127 0", "select 5 1"}, 5},
        {"down from the lowest does nothing", 2, SelectType(SelectType::DOWN), {}, 2},
        {"by index", 2, SelectType(SelectType::BY_INDEX, 127), {"select 2 0", "select 127 1"}, 127},
        {"by index, low 8 bits",
         2,
         SelectType(SelectType::BY_INDEX, 256 + 5),
         {"select 2 0", "select 5 1"},
         5},
        {"by index of a missing zone only deselects",
         5,
         SelectType(SelectType::BY_INDEX, 4),
         {"select 5 0"},
         -1},
        {"selected again", 5, SelectType(SelectType::SELECTED), {"select 5 0", "select 5 1"}, 5},
        {"all acts as selected", 5, SelectType(SelectType::ALL), {"select 5 0", "select 5 1"}, 5},
        {"selected without a selection does nothing", -1, SelectType(SelectType::SELECTED), {}, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // getZoneMap returns the manager's own map, so each case starts again from zones 2, 5 and
        // 127.
        zones.getZoneMap() = ZoneMap{makeZone(2, 40, 40), makeZone(5, 50, 50), makeZone(127, 60, 60)};
        // -1 as a ZoneId matches none of the three zones, so the case starts with nothing marked.
        zones.getZoneMap().setSelected({static_cast<ZoneId>(c.selected)});
        zones.selectZone(c.which);
        EXPECT_EQ(c.posts, gui.take());
        const Zone* selected = zones.getZoneMap().getSelected();
        EXPECT_EQ(c.selectedAfter, selected != nullptr ? selected->id : -1);
    }
}

TEST_F(ZoneFixture, ChangeTransposeAddressesZonesAndTellsEngineAndGui)
{
    struct Case
    {
        const char* name;
        SelectType which;
        RelativeFixedValue value;
        Texts posts;
    };
    // ALL relative +2 adds to every zone: 2 becomes 4, -10 becomes -8, 0 becomes 2. Unlike
    // selectZone, BY_INDEX here reaches no zone with 256 + 9. UP and SELECTED act on the selected
    // zone 5: -10 - 1 is -11, and -10 + 250 is 240, which reads -16 in 8 bits.
    const Case cases[] = {
        {"all, relative",
         SelectType(SelectType::ALL),
         RelativeFixedValue(true, 2),
         {"update 2 +4 40..40", "update 5 -8 50..50 selected", "update 9 +2 60..60"}},
        {"by index, fixed",
         SelectType(SelectType::BY_INDEX, 9),
         RelativeFixedValue(false, -12),
         {"update 9 -12 60..60"}},
        {"by index of a missing zone", SelectType(SelectType::BY_INDEX, 4), RelativeFixedValue(false, 1), {}},
        {"by index beyond a byte",
         SelectType(SelectType::BY_INDEX, 256 + 9),
         RelativeFixedValue(false, 1),
         {}},
        {"up addresses the selected zone",
         SelectType(SelectType::UP),
         RelativeFixedValue(true, -1),
         {"update 5 -11 50..50 selected"}},
        {"kept in 8 bits without a range check",
         SelectType(SelectType::SELECTED),
         RelativeFixedValue(true, 250),
         {"update 5 -16 50..50 selected"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        zones.getZoneMap() =
            ZoneMap{makeZone(2, 40, 40, 2), makeZone(5, 50, 50, -10, true), makeZone(9, 60, 60)};
        zones.changeZoneTranspose(c.which, c.value);
        EXPECT_EQ(c.posts, gui.take());
    }

    // Nothing is selected: the selected kinds change nothing. An unknown id is ignored.
    zones.getZoneMap() = ZoneMap{makeZone(2, 40, 40, 2), makeZone(5, 50, 50, -10), makeZone(9, 60, 60)};
    zones.changeZoneTranspose(SelectType(SelectType::SELECTED), RelativeFixedValue(true, 1));
    zones.setZoneTranspose(4, 3);
    EXPECT_TRUE(gui.take().empty());
    EXPECT_EQ("[2 +2 40..40; 5 -10 50..50; 9 0 60..60]", describeZones(zones.getZoneMap()));

    // The engine gets the kept transposition with the map, then each change as one zone, which keeps the
    // zone's note memory.
    setInputs({makeZone(5, 50, 50)});
    zones.refreshZones();
    settleEngine();
    // Zone 5 kept its -10 through the refresh, so 60 plays as 50.
    EXPECT_EQ("on 50 100 o0 c0", playThrough(60, 5));
    zones.changeZoneTranspose(SelectType(SelectType::ALL), RelativeFixedValue(false, 7));
    settleEngine();
    // The Note Off for 60 comes out as 50, the note that was turned on, although the zone now
    // transposes by 7; a new Note On plays 67.
    EXPECT_EQ("off 50 0 o0 c0", playThrough(60, 5, false));
    EXPECT_EQ("on 67 100 o0 c0", playThrough(60, 5));
}

TEST_F(ZoneFixture, ReadsTheZonesSection)
{
    ComScope com;
    setInputs({makeZone(2, 40, 40), makeZone(5, 50, 50)});
    zones.refreshZones();
    zones.setZoneTranspose(2, 4);
    zones.setZoneTranspose(5, 6);
    zones.selectZone(SelectType(SelectType::BY_INDEX, 5));
    gui.take();

    const XmlDocument document("<Zones merge=\"true\">"
                               "<Zone id=\"5\" transpose=\"-12\"/>"
                               "<Zone id=\"9\" transpose=\"3\"/>"
                               "<Zone transpose=\"2\"/>"
                               "<Zone id=\"x\" transpose=\"y\"/>"
                               "<Zone id=\"-1\" transpose=\"9\"/>"
                               "<Zone id=\"200\" transpose=\"9\"/>"
                               "<Zone id=\"300\" transpose=\"-300\"/>"
                               "<Other id=\"7\" transpose=\"1\"/>"
                               "text"
                               "</Zones>",
                               false);
    zones.readXml(document.getRootElement());
    // Unnamed zones go back to 0; new ones come without notes; the lowest zone is selected. Zones outside
    // 0..127 are skipped; numbers keep their low 8 bits (300 is 44).
    const char* expected = "[0 0 none selected; 2 0 40..40; 5 -12 50..50; 9 +3 none; 44 -44 none]";
    EXPECT_EQ(expected, describeZones(zones.getZoneMap()));
    // One map post reports the whole result of readXml.
    EXPECT_EQ((Texts{std::string("map ") + expected}), gui.take());
    settleEngine();
    // Zone 5 plays with the -12 that was read, so 60 becomes 48; zone -1 is none of the map's
    // zones and plays 60 unchanged.
    EXPECT_EQ("on 48 100 o0 c0", playThrough(60, 5));
    EXPECT_EQ("on 60 100 o0 c0", playThrough(60, -1));

    // Zones without notes are written back, and leave at the next refresh.
    std::ostringstream out;
    // writeXml writes merge="false" with one tab of indent, whatever merge the section was read
    // with.
    zones.writeXml(out);
    EXPECT_EQ("\t<Zones merge=\"false\">\n"
              "\t\t<Zone id=\"0\" transpose=\"0\"/>\n"
              "\t\t<Zone id=\"2\" transpose=\"0\"/>\n"
              "\t\t<Zone id=\"5\" transpose=\"-12\"/>\n"
              "\t\t<Zone id=\"9\" transpose=\"3\"/>\n"
              "\t\t<Zone id=\"44\" transpose=\"-44\"/>\n"
              "\t</Zones>\n",
              out.str());
    zones.refreshZones();
    // The refresh drops 0, 9 and 44, which no input plays into, and selects the lowest remaining
    // zone, 2; zone 5 keeps -12.
    EXPECT_EQ("[2 0 40..40 selected; 5 -12 50..50]", describeZones(zones.getZoneMap()));

    zones.clear();
    EXPECT_TRUE(zones.getZoneMap().empty());
    // The take holds the refresh's map post and then clear's empty one.
    EXPECT_EQ((Texts{"map [2 0 40..40 selected; 5 -12 50..50]", "map []"}), gui.take());
}

TEST_F(ZoneFixture, WithoutGuiNothingIsPosted)
{
    // A null window handle stops the posts but not the engine updates: 40 transposed by 5 plays
    // 45.
    pel.guiWindowHandle = nullptr;
    setInputs({makeZone(2, 40, 40)});
    zones.refreshZones();
    zones.setZoneTranspose(2, 5);
    zones.selectZone(SelectType(SelectType::UP));
    EXPECT_TRUE(gui.take().empty());
    settleEngine();
    EXPECT_EQ("on 45 100 o0 c0", playThrough(40, 2));
}

// The zones of a program file round trip; the build checks the file with xmllint when it names a folder.
TEST_F(ZoneFixture, ZoneXmlFileRoundTrip)
{
    ComScope com;
    setInputs({makeZone(1, 40, 44), makeZone(17, 60, 60), makeZone(127, 0, 127)});
    zones.refreshZones();
    zones.setZoneTranspose(1, -24);
    zones.setZoneTranspose(127, 11);

    // When PEL_ZONE_XML_CHECK_DIR is set, the file is kept in that folder for the build's check;
    // otherwise a temp file named with the process id keeps parallel runs apart and is deleted at
    // the end.
    const char* folder = std::getenv("PEL_ZONE_XML_CHECK_DIR");
    char temp[MAX_PATH + 1] = {};
    GetTempPathA(MAX_PATH, temp);
    const std::string path =
        folder != nullptr ? std::string(folder) + "\\zones.xml"
                          : std::string(temp) + "pel_zones_" + std::to_string(GetCurrentProcessId()) + ".xml";
    {
        std::ofstream out(path);
        ASSERT_TRUE(out.good());
        // The section sits inside a Program element after the XML declaration, the shape that the
        // reread below walks.
        out << xmlDeclaration() << std::endl << std::endl << xmlStartTag("Program") << std::endl;
        zones.writeXml(out);
        out << xmlEndTag("Program") << std::endl;
    }
    if (folder != nullptr)
    {
        // The .expect file holds an XPath expression and the value it must yield, -24 for zone 1's
        // transpose.
        std::ofstream(path + ".expect", std::ios::binary)
            << "string(/Program/Zones/Zone[@id='1']/@transpose)\n-24";
    }

    // otherPel shares the engine but has no input zones, so the reread zones keep their
    // transpositions without notes, and the lowest, 1, is selected.
    ZonePel otherPel;
    otherPel.engine = &engine;
    ZoneManager reread(otherPel);
    const XmlDocument document(path, true);
    bool found = false;
    const XmlElement root = document.getRootElement();
    // Every child of Program named Zones is read; found shows that at least one was there.
    for (XmlElement child = root.begin(); child != root.end(); child.next())
    {
        if (child.getTagName() == "Zones")
        {
            reread.readXml(child);
            found = true;
        }
    }
    EXPECT_TRUE(found);
    EXPECT_EQ("[1 -24 none selected; 17 0 none; 127 +11 none]", describeZones(reread.getZoneMap()));
    if (folder == nullptr)
    {
        DeleteFileA(path.c_str());
    }
}

// The zones screen's requests travel through the backend thread; each change that the engine must know
// reaches its zone runtimes.
TEST_F(ZoneFixture, ThreadMessagesAreHandledOnTheBackendThread)
{
    // Both managers are registered before start, so the backend thread dispatches to them from its
    // first message.
    ZoneMessageManager zoneMessages(master, zones);
    BackendCall backend(master);
    master.addMessageManager(&zoneMessages);
    master.addMessageManager(&backend);
    master.start();
    // StopFirst is declared after zoneMessages and backend, so it is destroyed first and stops the
    // thread before they go, even when an ASSERT returns early.
    struct StopFirst
    {
        MessageManagerMaster& thread;
        ~StopFirst() { thread.stop(); }
    } stopFirst{master};
    // Waits until the backend thread has handled every earlier post and the engine has applied what the
    // backend thread posted to it.
    auto settle = [&] {
        ASSERT_TRUE(backend.run([&] { engine.getMessageManager().postSetTempo(++tempo); }));
        waitForTempo();
    };

    // ZoneMessageManager claims exactly WM_APP + 2200..2204.
    EXPECT_TRUE(zoneMessages.wantMessage(WM_APP + 2200));
    EXPECT_TRUE(zoneMessages.wantMessage(WM_APP + 2204));
    EXPECT_FALSE(zoneMessages.wantMessage(WM_APP + 2199));
    EXPECT_FALSE(zoneMessages.wantMessage(WM_APP + 2205));

    setInputs({makeZone(3, 60, 64), makeZone(5, 40, 40)});
    bool onBackend = false;
    ASSERT_TRUE(backend.run([&] {
        zones.refreshZones();
        // Checks that refreshZones ran on the backend thread rather than on the test thread.
        onBackend = master.currentThreadIsManagerThread();
    }));
    EXPECT_TRUE(onBackend);
    settle();
    EXPECT_EQ((Texts{"map [3 0 60..64 selected; 5 0 40..40]"}), gui.take());
    // Zone 3 at transposition 0 plays 60 unchanged.
    EXPECT_EQ("on 60 100 o0 c0", playThrough(60, 3));

    // A dragged transposition: the GUI gets the zone, the engine its copy, whose note memory stays.
    zoneMessages.postSetZoneTranspose(3, 12);
    settle();
    EXPECT_EQ((Texts{"update 3 +12 60..64 selected"}), gui.take());
    // The Note Off for 60 leaves as 60, the note the zone had turned on, while the next Note On is
    // raised by 12: 61 plays 73.
    EXPECT_EQ("off 60 0 o0 c0", playThrough(60, 3, false));
    EXPECT_EQ("on 73 100 o0 c0", playThrough(61, 3));

    // Only the low 8 bits of both parameters count.
    master.postMessage(ZoneMessageManager::MSG_SET_ZONE_TRANSPOSE, 0x305, -3);
    master.postMessage(ZoneMessageManager::MSG_SET_ZONE_TRANSPOSE, 5, 0x1FE);
    // The first and last numbers of the range carry nothing.
    master.postMessage(WM_APP + 2200, 3, 1);
    master.postMessage(WM_APP + 2204, 3, 1);
    settle();
    EXPECT_EQ((Texts{"update 5 -3 40..40", "update 5 -2 40..40"}), gui.take());
    // Zone 5 at -2 plays 40 as 38.
    EXPECT_EQ("on 38 100 o0 c0", playThrough(40, 5));

    // A click: old zone cleared, new one set; the engine does not care about the selection.
    zoneMessages.postSelectZone(SelectType(SelectType::BY_INDEX, 5));
    settle();
    EXPECT_EQ((Texts{"select 3 0", "select 5 1"}), gui.take());

    // The screen's marking: nothing is posted.
    zoneMessages.postSetSelectedZones({3, 5, 99});
    settle();
    EXPECT_TRUE(gui.take().empty());

    // With the thread stopped, no backend call touches the map while it is read.
    master.stop();
    // Both 3 and 5 are marked: the click selected 5 and the marking added 3.
    EXPECT_EQ("[3 +12 60..64 selected; 5 -2 40..40 selected]", describeZones(zones.getZoneMap()));
}
}  // namespace ZoneTest
