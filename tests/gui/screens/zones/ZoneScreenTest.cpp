/*
 * Tests the zone screen against a running core. The fixture binds computer keys to note-ons so the
 * core builds three zones, and each test then drives the zone control with mouse messages or posts
 * backend messages straight to the GUI window. Each test checks both the core's zone map and the
 * control's rows. Core-side checks go through coreZone, which waits for the core and then pumps
 * messages so the GUI has seen its replies. transposeInCore resets a zone's transposition through
 * the core and waits for the row, and playedNote advances the core's time slices by hand and reads
 * note-ons back from the fake player.
 */
#include "GuiTestSupport.h"
#include "backend/layers/Layer.h"
#include "backend/layers/LayerMessageManager.h"
#include "backend/protocol/MidiOutputPort.h"
#include "backend/protocol/ZoneGuiMessages.h"
#include "backend/zones/ZoneManager.h"
#include "base/Key.h"
#include "base/PelMidiMessage.h"
#include "base/SelectType.h"
#include "base/XmlDocument.h"
#include "base/XmlElement.h"
#include "gui/root/PelGui.h"
#include "gui/screens/zones/ZonePanel.h"
#include "gui/toolkit/MusicKeyboardCtl.h"
#include "gui/toolkit/WidgetMessages.h"
#include "inputs/keyboard/ComputerInputMessageManager.h"
#include "inputs/keyboard/KeyConfiguration.h"
#include "pel/PelMessageManager.h"
#include "screens/StripScreenFixture.h"
#include "support/WaitUntil.h"

#include <memory>
#include <string>
#include <vector>

namespace ZoneScreenTest
{
namespace
{
using Backend::MidiEngine::MidiMessage;
using Backend::MidiEngine::PelMidiMessage;
using Backend::Zones::Zone;
using Backend::Zones::ZoneMap;
using Gui::Zones::ZoneCtl;
namespace ZoneMessages = Backend::Zones::ZoneGuiMessages;

// The zones screen on the running core, under the output screen's music keyboard: the zones come from
// computer keys that play notes into them.
class ZoneScreenTest : public StripScreenFixture
{
  protected:
    ZoneScreenTest()
        : StripScreenFixture(&Gui::PelGui::showZone, 900)
    {
    }

    void SetUp() override
    {
        StripScreenFixture::SetUp();
        // Zones 1 (60..71), 2 (40..47) and 3 (80..90), numbered from 0 inside.
        setKeys({{'A', 0, 60}, {'S', 0, 71}, {'D', 1, 40}, {'F', 1, 47}, {'G', 2, 80}, {'H', 2, 90}});
        // Rows are built from the core's answers, which arrive later, so this pumps until all
        // three zones exist before any test reads row indices.
        ASSERT_TRUE(TestSupport::pumpUntil([&] { return zones().getRowCount() == 3; }));
    }

    // One computer key bound to a note-on: zone is the core's zone id and note the MIDI note
    // number. Each zone gets two keys in SetUp, and the tests expect its span to run from the
    // lower note to the higher.
    struct NoteKey
    {
        char key;
        int zone;
        int note;
    };

    // Builds one Key element per entry whose Down function plays a note-on at velocity 100 into
    // the given zone. Each element is parsed into a KeyConfiguration bound to the core, and the
    // whole list is sent in a single MSG_SET_KEY_CONFIGURATIONS post.
    void setKeys(const std::vector<NoteKey>& keys)
    {
        std::vector<Backend::ComputerInput::KeyConfiguration> configurations;
        for (const NoteKey& each : keys)
        {
            const std::string text = "<Key id=\"" + Key(KeyCode(each.key)).toString() +
                                     "\"><Function><Down><MidiNoteOn zone=\"" + std::to_string(each.zone) +
                                     "\" note=\"" + std::to_string(each.note) +
                                     "\" velocity=\"100\"/></Down></Function></Key>";
            const XmlDocument document(text, false);
            configurations.emplace_back(document.getRootElement(), core.get());
        }
        core->getMessageManagerMaster().postLParamPayload(
            Backend::ComputerInput::ComputerInputMessageManager::MSG_SET_KEY_CONFIGURATIONS,
            std::make_unique<std::vector<Backend::ComputerInput::KeyConfiguration>>(configurations), 0);
        // Waits until the core has handled the post, so later posts and checks see the new keys.
        barrier();
    }

    Gui::Zones::ZonePanel& screen() { return gui->getOutputPanel().getZonePanel(); }
    ZoneCtl& zones() { return screen().getMainPanel().getZones(); }

    // The core's zone after every earlier post was handled, and the screen after its answers.
    Zone coreZone(Backend::Zones::ZoneId id)
    {
        barrier();
        TestSupport::pumpMessages();
        // A missing id yields a default Zone, so checks on a zone that was removed read default
        // fields instead of dereferencing null.
        const Zone* zone = pel->getZoneManager().getZoneMap().find(id);
        return zone != nullptr ? *zone : Zone();
    }

    void mouse(UINT message, int x, int y)
    {
        // SendMessageA runs the control's window procedure at once with the point in its client
        // coordinates. The pump afterwards delivers whatever the control posted in turn.
        SendMessageA(zones().getWindow(), message, 0, MAKELPARAM(x, y));
        TestSupport::pumpMessages();
    }

    POINT centreOf(int row) const
    {
        // zones() is non-const, hence the cast. The centre of a rect from x 100..200 and y 0..18
        // is (150, 9).
        const RECT rect = const_cast<ZoneScreenTest*>(this)->zones().getZoneRect(row);
        return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }

    void transposeInCore(Backend::Zones::ZoneId id, int transpose)
    {
        // The value is narrowed to char on the way to the core. The callers pass only values
        // within -128..127.
        pel->getZoneMessageManager().postSetZoneTranspose(id, static_cast<char>(transpose));
        // Waits on the row, not the core, because the row changes only once the GUI has received
        // the core's reply.
        ASSERT_TRUE(TestSupport::pumpUntil(
            [&] { return zones().getRow(zones().findZone(id))->transpose == transpose; }));
    }

    // The note a note-on into the zone comes out as.
    int playedNote(int note, Backend::Zones::ZoneId zone)
    {
        PelMidiMessage message(MidiMessage::NOTE_ON, static_cast<char>(note), 100, 0,
                               PelMidiMessage::DEFAULT_OUTPUT, zone, PelMidiMessage::DEFAULT_INPUT, -1);
        message.setDefaultChannel(true);
        // Posts a note-on at velocity 100 into the given zone on the default output.
        messages().postPlayMidi(message);
        int result = -1;
        // The core plays only when its time slices are advanced, so each poll plays the single
        // tick [tick, tick + 1). The last note-on the fake player received gives the result, which
        // stays -1 until one comes out.
        TestSupport::waitUntil([&] {
            core->playTimeSlice(tick, tick + 1);
            ++tick;
            for (const FakeMidiPlayer::Played& each : player.takePlayed())
            {
                if (each.message.getMidiMessage().getMessageType() == MidiMessage::NOTE_ON)
                    result = each.message.getMidiMessage().getD1();
            }
            return result >= 0;
        });
        return result;
    }

    // Starts at 1000 and only grows, so every call to playedNote plays time slices not played
    // before.
    int tick = 1000;
};

TEST_F(ZoneScreenTest, AZoneSpansTheKeysOfItsNotesMovedByItsTransposition)
{
    Gui::MusicKeyboardCtl& keyboard = gui->getMainMusicKeyboardCtl();
    const int row = zones().findZone(0);
    ASSERT_GE(row, 0);
    // The key under each end of the rectangle, as the keyboard itself finds it.
    const auto keyUnder = [&](int x) {
        POINT point = {x, 0};
        MapWindowPoints(zones().getWindow(), keyboard.getWindow(), &point, 1);
        // The y from the mapping is replaced by a fixed height near the keyboard's bottom edge, so
        // only x decides the key.
        point.y = Gui::MusicKeyboardCtl::HEIGHT - 3;
        return keyboard.hitTest(point);
    };
    struct Case
    {
        int transpose;
        int low;
        int high;
    };
    // Zone 0 spans 60..71. A transposition of 12 moves it to 72..83 and -60 to 0..11. At -72 it
    // would be -12..-1, so both ends are held at 0, and at 70 it would be 130..141, so both are
    // held at 127.
    const Case cases[] = {{0, 60, 71}, {12, 72, 83}, {-60, 0, 11}, {-72, 0, 0}, {70, 127, 127}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.transpose);
        transposeInCore(0, c.transpose);
        const RECT rect = zones().getZoneRect(zones().findZone(0));
        // left + 1 and right - 2 sample just inside the rectangle, whose right edge is exclusive.
        EXPECT_EQ(keyUnder(rect.left + 1), c.low);
        EXPECT_EQ(keyUnder(rect.right - 2), c.high);
        // A transposition moves the rectangle sideways only: its top stays at the row index times
        // ROW_HEIGHT.
        EXPECT_EQ(rect.top, ZoneCtl::ROW_HEIGHT * zones().findZone(0));
    }
    // Rows in id order, 18 pixels apart; the panel grows with them.
    EXPECT_EQ(zones().getRow(0)->id, 0);
    EXPECT_EQ(zones().getRow(2)->id, 2);
    // Three rows of ROW_HEIGHT plus a 4-pixel margin.
    EXPECT_EQ(screen().getMainPanel().getHeight(), 3 * ZoneCtl::ROW_HEIGHT + 4);
}

TEST_F(ZoneScreenTest, DragsTransposeTheZoneInTheCoreAndItsNotesFollow)
{
    openOutput();
    struct Case
    {
        const char* name;
        UINT down;
        UINT up;
        std::vector<int> moves;  // x offsets from the press, one mouse message each
        int transpose;
    };
    // A left drag steps by octaves and a right drag by half steps. 39 px left does nothing while
    // 41 px moves an octave; 3 px right does nothing while 4 px moves a half step. Moves of 41
    // then 82 give two octaves, 24. Thirteen octave steps would reach -156, but the result stops
    // at -127.
    const Case cases[] = {
        {"left 39 px: nothing", WM_LBUTTONDOWN, WM_LBUTTONUP, {-39}, 0},
        {"left 41 px: an octave down", WM_LBUTTONDOWN, WM_LBUTTONUP, {-41}, -12},
        {"right 4 px: a half step up", WM_RBUTTONDOWN, WM_RBUTTONUP, {4}, 1},
        {"right 3 px: nothing", WM_RBUTTONDOWN, WM_RBUTTONUP, {3}, 0},
        {"two steps in one drag", WM_LBUTTONDOWN, WM_LBUTTONUP, {41, 82}, 24},
        {"a long drag stops at -127",
         WM_LBUTTONDOWN,
         WM_LBUTTONUP,
         {-41, -82, -123, -164, -205, -246, -287, -328, -369, -410, -451, -492, -533},
         -127},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        transposeInCore(0, 0);
        const POINT press = centreOf(zones().findZone(0));
        mouse(c.down, press.x, press.y);
        EXPECT_TRUE(zones().isDragging());
        for (const int dx : c.moves)
            mouse(WM_MOUSEMOVE, press.x + dx, press.y);
        // The button is released back at the press point, yet the transposition stays, so it is
        // set during the moves and not by where the drag ends.
        mouse(c.up, press.x, press.y);
        EXPECT_FALSE(zones().isDragging());
        EXPECT_EQ(coreZone(0).transpose, c.transpose);
        EXPECT_EQ(zones().getRow(zones().findZone(0))->transpose, c.transpose);
    }
    transposeInCore(0, 0);
    const POINT press = centreOf(zones().findZone(0));
    mouse(WM_LBUTTONDOWN, press.x, press.y);
    mouse(WM_MOUSEMOVE, press.x - 41, press.y);
    mouse(WM_LBUTTONUP, press.x - 41, press.y);
    ASSERT_EQ(coreZone(0).transpose, -12);
    // After the octave-down drag, note 60 into zone 0 comes out as 48, while zone 1 is untouched
    // and still plays 60.
    EXPECT_EQ(playedNote(60, 0), 48);
    EXPECT_EQ(playedNote(60, 1), 60);
}

TEST_F(ZoneScreenTest, AClickSelectsTheZoneInTheCoreAndTheRowsFollow)
{
    // A click in the middle of zone 1's row selects zone 1 in the core and deselects zone 0. The
    // control's selected zone and the screen's current data follow.
    const POINT middle = centreOf(zones().findZone(1));
    mouse(WM_LBUTTONDOWN, middle.x, middle.y);
    mouse(WM_LBUTTONUP, middle.x, middle.y);
    EXPECT_TRUE(coreZone(1).selected);
    EXPECT_FALSE(coreZone(0).selected);
    EXPECT_EQ(zones().getSelectedZone(), 1);
    EXPECT_FALSE(zones().isSelected(0, ZoneCtl::DATA));
    EXPECT_EQ(screen().getDataCurrent(), 1);

    // The bottom edge of a rectangle is outside it, whatever the setting.
    gui->getRegistrySettings().setClickZoneChannelTranspose(true);
    const RECT rect = zones().getZoneRect(zones().findZone(2));
    mouse(WM_LBUTTONDOWN, (rect.left + rect.right) / 2, rect.bottom);
    EXPECT_FALSE(coreZone(2).selected);
    EXPECT_FALSE(zones().isDragging());
}

TEST_F(ZoneScreenTest, AClickBesideAZoneMovesItByOctavesOnlyWhenTheSettingIsOn)
{
    const int row = zones().findZone(0);
    const RECT keyboard = zones().getKeyboardRect();
    const int y = centreOf(row).y;
    // Three pixels inside the keyboard's right edge, on zone 0's row but to the right of the zone.
    const int right = keyboard.right - 3;
    const Backend::Zones::ZoneId before = zones().getSelectedZone();
    // With the setting off, the click neither transposes nor changes the selection.
    gui->getRegistrySettings().setClickZoneChannelTranspose(false);
    mouse(WM_LBUTTONDOWN, right, y);
    mouse(WM_LBUTTONUP, right, y);
    EXPECT_EQ(coreZone(0).transpose, 0);
    EXPECT_EQ(zones().getSelectedZone(), before);

    gui->getRegistrySettings().setClickZoneChannelTranspose(true);
    mouse(WM_LBUTTONDOWN, right, y);
    mouse(WM_LBUTTONUP, right, y);
    // Octaves up until the right edge reaches the click: 71 + 60 is past 127, so 48 ends it.
    const Zone moved = coreZone(0);
    EXPECT_EQ(moved.transpose % 12, 0);
    EXPECT_GT(moved.transpose, 0);
    EXPECT_GE(zones().getZoneRect(zones().findZone(0)).right, right);
    // One octave less leaves the right edge short of the click, so the fewest octaves that reach
    // it were chosen.
    transposeInCore(0, moved.transpose - 12);
    EXPECT_LT(zones().getZoneRect(zones().findZone(0)).right, right);
    EXPECT_TRUE(moved.selected);

    const int left = keyboard.left + 2;
    transposeInCore(0, 0);
    mouse(WM_LBUTTONDOWN, left, y);
    mouse(WM_LBUTTONUP, left, y);
    // A click at the far left moves the zone down by octaves: 60 - 60 puts its low note at 0, so
    // -60.
    EXPECT_EQ(coreZone(0).transpose, -60);
}

TEST_F(ZoneScreenTest, TheBackendsMessagesRebuildTheRows)
{
    // Messages are posted to the main window, as the core's replies would be.
    const HWND window = gui->getWindowHandle();
    // The map's own selected flags mark the rows.
    ZoneMap map = pel->getZoneManager().getZoneMap();
    for (Backend::Zones::ZoneId id : {0, 1, 2})
        map.find(id)->selected = id == 2;
    ZoneMessages::postZoneMap(window, map);
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return zones().getSelectedZone() == 2; }));
    EXPECT_FALSE(zones().isSelected(0, ZoneCtl::DATA));

    // The data selection moving, then a lone clear.
    ZoneMessages::postDataSelectZone(window, 2, false);
    ZoneMessages::postDataSelectZone(window, 0, true);
    TestSupport::pumpMessages();
    EXPECT_EQ(zones().getSelectedZone(), 0);
    EXPECT_FALSE(zones().isSelected(2, ZoneCtl::DATA));
    EXPECT_EQ(screen().getDataCurrent(), 0);
    // Clearing zone 0 and then setting id 9, which has no row, leaves no row selected (-1), while
    // the screen's current data stays at 0.
    ZoneMessages::postDataSelectZone(window, 0, false);
    ZoneMessages::postDataSelectZone(window, 9, true);
    TestSupport::pumpMessages();
    EXPECT_EQ(zones().getSelectedZone(), -1);
    EXPECT_EQ(screen().getDataCurrent(), 0);

    // An update of a zone the map lacks adds it.
    Zone added;
    added.id = 5;
    added.lowestNote = Note(10);
    added.highestNote = Note(20);
    added.transpose = -12;
    ZoneMessages::postUpdateZone(window, added);
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return zones().getRowCount() == 4; }));
    EXPECT_EQ(zones().getRow(3)->transpose, -12);

    // A drag follows its zone through a rebuild, and ends when the zone is gone.
    const POINT press = centreOf(zones().findZone(2));
    mouse(WM_LBUTTONDOWN, press.x, press.y);
    ASSERT_TRUE(zones().isDragging());
    // Rebuilding from a map that still holds zone 2 keeps the drag on it.
    ZoneMessages::postZoneMap(window, map);
    TestSupport::pumpMessages();
    EXPECT_TRUE(zones().isDragging());
    // A map with zone 0 only drops zone 2, so the drag ends and the control gives up mouse
    // capture.
    ZoneMap without;
    without[0] = *map.find(0);
    ZoneMessages::postZoneMap(window, without);
    TestSupport::pumpMessages();
    EXPECT_FALSE(zones().isDragging());
    EXPECT_NE(GetCapture(), zones().getWindow());
    // A move after the drag ended must reach the control without a drag to act on.
    mouse(WM_MOUSEMOVE, press.x - 100, press.y);

    // An empty map leaves no rows, and the panel's height drops to 0 rather than keeping the
    // 4-pixel margin.
    ZoneMessages::postZoneMap(window, ZoneMap());
    TestSupport::pumpMessages();
    EXPECT_EQ(zones().getRowCount(), 0);
    EXPECT_EQ(screen().getMainPanel().getHeight(), 0);
}

TEST_F(ZoneScreenTest, ATranspositionBeyondASignedByteIsKeptWithinIt)
{
    struct Case
    {
        int sent;
        int stored;
    };
    // 130 is held at 127 and -130 at -127, not -128; -5 passes unchanged.
    const Case cases[] = {{130, 127}, {-130, -127}, {-5, -5}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.sent);
        // ZCTRANSPOSE carries the transposition in lParam; the checks read zone 0 in the core.
        SendMessageA(screen().getMainPanel().getWindow(), Gui::WidgetMessages::ZCTRANSPOSE, 0, c.sent);
        EXPECT_EQ(coreZone(0).transpose, c.stored);
    }
}
}  // namespace
}  // namespace ZoneScreenTest
