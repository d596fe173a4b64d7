/*
 * Drives the oscillator screen through its own windows while the core runs, and checks that each
 * edit reaches the core's oscillator list and comes back to the strips. The fixture opens the
 * screen through StripScreenFixture. Its helpers send clicks and typed text to the strip and
 * settings windows, then pump messages so the GUI handles them. Reads of the core call barrier()
 * first so that earlier posts are handled. The test thread advances the clock itself with
 * playTimeSlice and reads what the fake player received, waiting before that until the engine's
 * own list shows the oscillator playing.
 */
#include "GuiTestSupport.h"
#include "OscZonesResources.h"
#include "backend/layers/Layer.h"
#include "backend/layers/LayerMessageManager.h"
#include "backend/oscillators/OscManager.h"
#include "backend/oscillators/OscMessageManager.h"
#include "backend/protocol/MidiOutputPort.h"
#include "backend/protocol/OscGuiMessages.h"
#include "backend/recorder/RetroRecorder.h"
#include "backend/recorder/RetroRecorderMessageManager.h"
#include "backend/recorder/RetroSaveReport.h"
#include "base/PelMidiMessage.h"
#include "base/RelativeFixedValue.h"
#include "base/ScratchFolder.h"
#include "base/SelectType.h"
#include "base/WindowPost.h"
#include "dialogs/DialogSeams.h"
#include "gui/root/PelGui.h"
#include "gui/screens/oscillators/OscPanel.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/WindowProperties.h"
#include "gui/toolkit/WindowText.h"
#include "pel/PelMessageManager.h"
#include "screens/StripScreenFixture.h"
#include "support/GdiObjectCount.h"
#include "support/WaitUntil.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace OscScreenTest
{
namespace
{
using Backend::MidiEngine::MidiMessage;
using Backend::Oscillators::Oscillator;
using Gui::Oscillators::OscCtl;
using Gui::Oscillators::OscPanel;
namespace OscMessages = Backend::Oscillators::OscGuiMessages;

// Event list keys are this type plus 256 times the controller number: CC + 256 * 74 picks
// controller 74, which the first test confirms as D1 74 in the stored message.
constexpr int CC = MidiMessage::CONTROLLER_CHANGE;

// The oscillator screen on the running core; the test thread plays the clock.
class OscScreenTest : public StripScreenFixture
{
  protected:
    // The fixture is given the GUI's showOsc member, which opens this screen.
    OscScreenTest()
        : StripScreenFixture(&Gui::PelGui::showOsc, 900)
    {
    }

    // The strips and panels are looked up through the screen on every call, so the helpers always
    // reach the panel the GUI holds at that moment.
    OscPanel& screen() { return gui->getOscPanel(); }
    OscCtl& strips() { return screen().getMainPanel().getStrips(); }
    HWND settings() { return screen().getSettingsPanel().getWindow(); }

    // The core's list after every earlier post was handled.
    std::vector<Oscillator> coreOscillators()
    {
        // Without the barrier, a post the GUI sent just before could still be queued, and the list
        // returned would lag behind the screen.
        barrier();
        return pel->getOscManager().getOscList().getOscillators();
    }

    // Oscillators added with "+" and nothing edit-selected: appended.
    void addOscillators(int count)
    {
        // Each press goes to the add button while nothing is edit-selected, so each new oscillator
        // is appended; the assert then checks that the core and the strips hold the same count.
        for (int i = 0; i < count; ++i)
            press(screen().getMainPanel().getButton(IDC_OSC_ADD));
        ASSERT_EQ(coreOscillators().size(), static_cast<size_t>(strips().getStripCount()));
    }

    void click(UINT message, int x, int y)
    {
        // Sent rather than posted, so the strip window handles the click before the pump; x and y
        // are in the strips' client coordinates.
        SendMessageA(strips().getWindow(), message, 0, MAKELPARAM(x, y));
        TestSupport::pumpMessages();
    }
    // x 300 falls on a strip's body and y is 10 pixels into the row; a plain right click
    // edit-selects that strip, and the tests right-click the same strip again to clear the
    // selection.
    void rightClick(int strip) { click(WM_RBUTTONDOWN, 300, OscCtl::ROW_HEIGHT * strip + 10); }
    // x 47 lands in the play box, which starts or stops the strip's oscillator.
    void playClick(int strip) { click(WM_LBUTTONDOWN, 47, OscCtl::ROW_HEIGHT * strip + 10); }

    void type(int id, const std::string& text)
    {
        // Setting an edit control's text makes it send its change notice, and the pump delivers
        // that to the settings panel as typing would.
        SetDlgItemTextA(settings(), id, text.c_str());
        TestSupport::pumpMessages();
    }

    // Chosen as the user chooses: the list's item with that key, with the change notice.
    void choose(int listId, int key)
    {
        // Items are matched by their key string and not by position, because the position of an
        // item depends on what the list holds.
        Gui::ComboBox& list = screen().getSettingsPanel().getList(listId);
        const auto& items = list.getItems();
        const auto found = std::find_if(items.begin(), items.end(), [&](const Gui::ComboBox::Item& item) {
            return item.key == std::to_string(key);
        });
        // A missing key fails the test and prints the key that was looked for.
        ASSERT_NE(found, items.end()) << key;
        // The second argument true asks for the change notice, so the panel acts on the choice.
        list.setSelectedIndex(found->position, true);
        TestSupport::pumpMessages();
    }

    // Returns the rows whose strip is selected in the given kind, OscCtl::EDIT or OscCtl::DATA, in
    // ascending order; the result is empty when no strip is selected.
    std::vector<int> selection(int kind)
    {
        std::vector<int> rows;
        for (int row = 0; row < strips().getStripCount(); ++row)
        {
            if (strips().isSelected(row, kind))
                rows.push_back(row);
        }
        return rows;
    }

    // Plays ticks until the condition holds (or 5000 ticks passed); what the player got meanwhile.
    template <class Condition> std::vector<MidiMessage> playUntil(Condition&& done)
    {
        // The condition is checked before each tick with everything played so far, so a condition
        // that already holds plays nothing at all.
        std::vector<MidiMessage> played;
        for (int i = 0; i < 5000 && !done(played); ++i)
        {
            // Each call plays exactly one tick, and the member tick advances so that later calls
            // go on where this one stopped.
            core->playTimeSlice(tick, tick + 1);
            ++tick;
            for (const FakeMidiPlayer::Played& each : player.takePlayed())
                played.push_back(each.message.getMidiMessage());
            // Pumping every 20 ticks lets the strips handle the updates the core posts while the
            // clock runs; the final pump delivers the last of them.
            if (i % 20 == 0)
                TestSupport::pumpMessages();
        }
        TestSupport::pumpMessages();
        return played;
    }

    // The start of a strip's oscillator reaches the engine on the engine's thread: the clock is played only
    // once it has, so that the sweep starts at the first tick played.
    bool enginePlays(int id)
    {
        Backend::MidiEngine::MidiEngine& engine = pel->getMidiEngine();
        // The engine's list is read under its critical section because the engine thread writes to
        // it.
        const std::lock_guard<CriticalSection> guard(engine.getCriticalSection());
        const std::vector<Oscillator>& oscillators = engine.getOscList().getOscillators();
        // An id past the end of the engine's list counts as not playing, so a wait on it simply
        // keeps polling.
        return id < static_cast<int>(oscillators.size()) && oscillators[static_cast<size_t>(id)].playing;
    }

    // The clock position that every play in one test shares; it starts at 1000 and only grows.
    int tick = 1000;
};

// Collects data byte 2 of each controller change on the given controller, in the order played;
// other message types and other controllers are skipped.
std::vector<int> valuesOf(const std::vector<MidiMessage>& played, int controller)
{
    std::vector<int> values;
    for (const MidiMessage& message : played)
    {
        if (message.getMessageType() == CC && message.getD1() == controller)
            values.push_back(message.getD2());
    }
    return values;
}

TEST_F(OscScreenTest, AnEditedOscillatorSweepsWithinItsRangeAndItsStopValueEndsIt)
{
    openOutput();
    addOscillators(1);
    rightClick(0);
    ASSERT_TRUE(IsWindowVisible(settings()));
    EXPECT_EQ(Gui::WindowText::getDlgItemTextAsString(settings(), IDC_OSC_NUMBER), "1");
    // Chooses controller 74; the stored message then has D1 74 and data byte 2 zero.
    choose(IDC_OSC_EVENT, CC + 256 * 74);
    type(IDC_OSC_MIN, "10");
    type(IDC_OSC_MAX, "20");
    type(IDC_OSC_STOP_VALUE, "0");
    choose(IDC_OSC_DETAIL, 1);  // every value of the sweep
    const std::vector<Oscillator> stored = coreOscillators();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].midiMessage, MidiMessage(MidiMessage::CONTROLLER_CHANGE, 74, 0, 0));
    EXPECT_EQ(stored[0].min, 10);
    EXPECT_EQ(stored[0].max, 20);
    EXPECT_EQ(stored[0].stopValue, 0);
    EXPECT_EQ(strips().getOsc(0)->midiMessage.getD1(), 74);

    // The play box click goes to the core; the strip shows playing only once the core's reply has
    // been pumped.
    playClick(0);
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return strips().getOsc(0)->playing; }));
    EXPECT_TRUE(coreOscillators()[0].playing);
    // A clock played before the engine has the start would step no sweep, and the first ticks
    // would be lost.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return enginePlays(0); }));
    // A whole cycle of the default speed, 480 ticks.
    int ticks = 0;
    // The counter grows on each check, so exactly 600 ticks are played; that is more than one
    // 480-tick cycle, so both ends of the range must appear.
    const std::vector<int> sweep =
        valuesOf(playUntil([&](const std::vector<MidiMessage>&) { return ++ticks > 600; }), 74);
    // The stop value marks the start, then the sweep stays within the range and reaches both ends.
    ASSERT_GE(sweep.size(), 3u);
    // The leading 0 lies outside 10..20, so the range checks run only over the values after it.
    EXPECT_EQ(sweep.front(), 0);
    const std::vector<int> swept(sweep.begin() + 1, sweep.end());
    for (const int value : swept)
    {
        EXPECT_GE(value, 10);
        EXPECT_LE(value, 20);
    }
    EXPECT_EQ(*std::min_element(swept.begin(), swept.end()), 10);
    EXPECT_EQ(*std::max_element(swept.begin(), swept.end()), 20);
    // The strip's shown value catches up with the last value sent once the posted value messages
    // are pumped.
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return strips().getOsc(0)->value == sweep.back(); }));

    // Stopped by a click on the square: the stop value goes out and the strip shows it.
    playClick(0);
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return !strips().getOsc(0)->playing; }));
    // The strip shows the stop at once; the clock runs on only once the engine has it too, or a slice played
    // before the stop reached the engine would still step the sweep.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !enginePlays(0); }));
    // Plays only until a value on controller 74 arrives, and that first value must be the stop
    // value 0.
    const std::vector<int> after = valuesOf(
        playUntil([](const std::vector<MidiMessage>& played) { return !valuesOf(played, 74).empty(); }), 74);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front(), 0);
    EXPECT_TRUE(TestSupport::pumpUntil([&] { return strips().getOsc(0)->value == 0; }));
    EXPECT_FALSE(coreOscillators()[0].playing);

    // The recorder kept what the port played: its export holds the sweep, which midicsv reads in the build.
    const HWND notify =
        CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    core->getRetroRecorderMessageManager().postSaveMidi(scratch / "sweep.mid", notify);
    MSG msg;
    // PM_REMOVE with the same message as lower and upper bound takes only the done message for
    // that window, and leaves msg filled for its payload.
    const bool saved = TestSupport::waitUntil([&] {
        return PeekMessageA(&msg, notify, Backend::Recorder::RetroRecorder::MSG_SAVE_MIDI_DONE,
                            Backend::Recorder::RetroRecorder::MSG_SAVE_MIDI_DONE, PM_REMOVE) != FALSE;
    });
    DestroyWindow(notify);
    ASSERT_TRUE(saved);
    // The report attached to lParam is taken off the message; its contents are not checked.
    WindowsLib::takeWindowPayload<Backend::Recorder::RetroSaveReport>(msg.lParam);
    // The export is read back under the name sweep_Synth.mid, not the sweep.mid that was asked
    // for.
    const std::string file = scratch / "sweep_Synth.mid";
    ASSERT_TRUE(ScratchFolder::isFile(file));
    const char* oscScreenCheckFolder = std::getenv("PEL_OSC_MIDI_CHECK_DIR");
    // The file is copied out only when the build sets this variable; the expect file lists
    // controller 74, the range 10..20 and the stop value 0.
    if (oscScreenCheckFolder != nullptr && *oscScreenCheckFolder != '\0')
    {
        const std::string copy = std::string(oscScreenCheckFolder) + "\\sweep.mid";
        EXPECT_TRUE(CopyFileA(file.c_str(), copy.c_str(), FALSE));
        ScratchFolder::writeFile(copy + ".expect", "74 10 20 0\n");
    }
}

// The fastest sweep changes its value at nearly every tick: its strip is told once a slice is over, with the
// last value sent in it.
TEST_F(OscScreenTest, AStripIsToldTheLastValueOfEachSliceOnce)
{
    openOutput();
    addOscillators(1);
    rightClick(0);
    choose(IDC_OSC_EVENT, CC + 256 * 74);
    choose(IDC_OSC_DETAIL, 1);
    // The speed is set through the backend manager rather than through the strip's control; the
    // assert confirms that the core stored MIN_SPEED.
    screen().getBackendManager().postChangeSpeed(0, RelativeFixedValue(false, OscCtl::MIN_SPEED));
    ASSERT_EQ(coreOscillators()[0].speed, OscCtl::MIN_SPEED);
    playClick(0);
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return strips().getOsc(0)->playing; }));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return enginePlays(0); }));
    // Pumps the posts from the start, so the loop below counts only the value posts of its own
    // slice.
    TestSupport::pumpMessages();

    for (int slice = 0; slice < 5; ++slice)
    {
        SCOPED_TRACE(slice);
        // 20 ticks, a slice at tempo 250.
        core->playTimeSlice(tick, tick + 20);
        tick += 20;
        std::vector<MidiMessage> played;
        for (const FakeMidiPlayer::Played& each : player.takePlayed())
            played.push_back(each.message.getMidiMessage());
        const std::vector<int> values = valuesOf(played, 74);
        // At least five values in 20 ticks shows that the sweep really changes many times within
        // one slice.
        ASSERT_GE(values.size(), 5u);
        int posts = 0;
        MSG msg;
        // Value posts are taken out and dispatched by hand and counted, because one slice must
        // yield exactly one post however many values it sent.
        while (PeekMessageA(&msg, gui->getWindowHandle(), OscMessages::MSG_SET_OSC_VALUE,
                            OscMessages::MSG_SET_OSC_VALUE, PM_REMOVE))
        {
            ++posts;
            DispatchMessageA(&msg);
        }
        EXPECT_EQ(posts, 1);
        // That single post carries the last value of the slice.
        EXPECT_EQ(strips().getOsc(0)->value, values.back());
    }
}

// A hidden screen is told nothing while the oscillators play; shown again, its strip shows the last value
// sent.
TEST_F(OscScreenTest, AHiddenScreenIsToldNoValuesAndShowsTheLastWhenShown)
{
    openOutput();
    addOscillators(1);
    rightClick(0);
    choose(IDC_OSC_EVENT, CC + 256 * 74);
    choose(IDC_OSC_DETAIL, 1);
    // The second right click clears the edit selection, so the settings panel is closed before
    // playing starts.
    rightClick(0);
    playClick(0);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return enginePlays(0); }));
    // Reads, under the engine's lock, whether the engine currently sends values to the screen.
    const auto valuesShown = [&] {
        Backend::MidiEngine::MidiEngine& engine = pel->getMidiEngine();
        const std::lock_guard<CriticalSection> guard(engine.getCriticalSection());
        return engine.areOscValuesShown();
    };

    // Hiding the screen reaches the engine asynchronously, so the test waits on the engine's flag
    // and pumps once before it starts counting.
    gui->showOsc(false);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !valuesShown(); }));
    TestSupport::pumpMessages();
    std::vector<MidiMessage> played;
    int posts = 0;
    for (int slice = 0; slice < 10; ++slice)
    {
        core->playTimeSlice(tick, tick + 20);
        tick += 20;
        for (const FakeMidiPlayer::Played& each : player.takePlayed())
            played.push_back(each.message.getMidiMessage());
        MSG msg;
        // Posts are removed without being dispatched and are only counted; with the screen hidden,
        // none are expected.
        while (PeekMessageA(&msg, gui->getWindowHandle(), OscMessages::MSG_SET_OSC_VALUE,
                            OscMessages::MSG_SET_OSC_VALUE, PM_REMOVE))
            ++posts;
    }
    const std::vector<int> values = valuesOf(played, 74);
    // At least two values show that the oscillator kept sending while no post reached the screen.
    ASSERT_GE(values.size(), 2u);
    EXPECT_EQ(posts, 0);

    // Shown again, the strip gets the last value even though no post carried it while the screen
    // was hidden.
    gui->showOsc(true);
    EXPECT_TRUE(TestSupport::pumpUntil([&] { return strips().getOsc(0)->value == values.back(); }));
}

// A program of thousands of oscillators: the strips are one window, and only the strips on the screen have a
// speed control (a window, a menu and a brush each); a strip that comes on the screen gets its control once
// it is painted.
TEST_F(OscScreenTest, ThousandsOfStripsMakeControlsOnlyForTheStripsOnTheScreen)
{
    constexpr int COUNT = 3000;
    // GDI objects are counted before any strip exists, so the later rise is what the controls add.
    const int gdiBefore = Support::countGdiObjects();
    std::vector<Oscillator> list(COUNT);
    for (int i = 0; i < COUNT; ++i)
    {
        list[static_cast<size_t>(i)].id = i;
        // Each oscillator gets its own speed, 480 + i, so a strip's control can be checked against
        // that strip's speed.
        list[static_cast<size_t>(i)].speed = 480 + i;
    }
    // Replaces the whole list with one post to the backend manager.
    screen().getBackendManager().postUpdateOscillators(list, true);
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return strips().getStripCount() == COUNT; }));
    TestSupport::pumpMessages();

    const auto withControls = [&] {
        std::vector<int> rows;
        for (int i = 0; i < strips().getStripCount(); ++i)
        {
            const OscCtl::Osc* strip = strips().getOsc(i);
            if (strip->speedCtl && strip->speedCtl->getWindow() != nullptr)
                rows.push_back(i);
        }
        return rows;
    };
    const std::vector<int> shown = withControls();
    // The number of rows that fit the virtual screen's height, plus two for partial rows at the
    // edges. For example, a 1080-pixel screen with 30-pixel rows would give 36 + 2 = 38.
    const int screenRows = GetSystemMetrics(SM_CYVIRTUALSCREEN) / OscCtl::ROW_HEIGHT + 2;
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 0);
    EXPECT_LE(static_cast<int>(shown.size()), screenRows);
    // The bound allows fewer than four GDI objects per row that can be on the screen, so thousands
    // of strips must not each own a control.
    EXPECT_LT(Support::countGdiObjects() - gdiBefore, 4 * screenRows);
    // Strip 0 is on the screen, and its control shows the first speed, 480 + 0.
    EXPECT_EQ(strips().getOsc(0)->speedCtl->getValue(), 480);

    // Speeds reach strips with and without a control; a control made later shows the strip's speed.
    const int later = shown.back() + 40;
    ASSERT_LT(later, COUNT);
    // The message carries the strip index in wParam and the speed in lParam, as the backend posts
    // it.
    PostMessageA(gui->getWindowHandle(), OscMessages::MSG_SET_OSC_SPEED, static_cast<WPARAM>(later), 960);
    TestSupport::pumpMessages();
    EXPECT_EQ(strips().getOsc(later)->speed, 960);
    // The strip stores the speed without gaining a control.
    EXPECT_FALSE(strips().getOsc(later)->speedCtl);

    // The frame grown and moved up, as a frame grows with its screens: the strips now on the screen are
    // painted and get their controls.
    RECT strip = {0, OscCtl::ROW_HEIGHT * later, OscCtl::WIDTH, OscCtl::ROW_HEIGHT * (later + 1)};
    MapWindowPoints(strips().getWindow(), nullptr, reinterpret_cast<POINT*>(&strip), 2);
    RECT frame = {};
    GetWindowRect(host->get(), &frame);
    // Moves the host so that the row's top lands 100 pixels from the top of the screen, and sizes
    // the host to end 100 pixels below the row.
    SetWindowPos(host->get(), nullptr, frame.left, frame.top - strip.top + 100, frame.right - frame.left,
                 strip.bottom - frame.top + 100, SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(TestSupport::pumpUntil([&] {
        const OscCtl::Osc* moved = strips().getOsc(later);
        return moved->speedCtl && moved->speedCtl->getWindow() != nullptr;
    }));
    EXPECT_EQ(strips().getOsc(later)->speedCtl->getValue(), 960);
    // Rows that were visible before and rows visible now may both hold controls, so up to twice
    // the screen's rows are allowed.
    EXPECT_LE(static_cast<int>(withControls().size()), 2 * screenRows);
}

TEST_F(OscScreenTest, ClicksOnTheStripsHitTheirBoxesOnly)
{
    addOscillators(2);
    // Each case is one click followed by the edit and data selections expected after it; the cases
    // run in order on the same two strips, so each one starts from the result of the one before.
    struct Case
    {
        const char* name;
        UINT message;
        int x;
        int y;
        std::vector<int> edit;
        std::vector<int> data;
    };
    // Misses leave both selections unchanged. A left click on strip 0's number box data-selects
    // it, a right click on strip 1's body edit-selects it, and a middle click on strip 1's number
    // box moves the data selection to strip 1 alone.
    const Case cases[] = {
        {"right click between strips", WM_RBUTTONDOWN, 300, 29, {}, {}},
        {"right click left of the body", WM_RBUTTONDOWN, 1, 10, {}, {}},
        {"left click between number and play box", WM_LBUTTONDOWN, 35, 10, {}, {}},
        {"left click on the number box", WM_LBUTTONDOWN, 15, 10, {}, {0}},
        {"right click on the body", WM_RBUTTONDOWN, 539, 31 + 27, {1}, {0}},
        {"middle click on the number box", WM_MBUTTONDOWN, 2, 31 + 2, {1}, {1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        click(c.message, c.x, c.y);
        EXPECT_EQ(selection(OscCtl::EDIT), c.edit);
        EXPECT_EQ(selection(OscCtl::DATA), c.data);
    }
    // The core's selected flag follows the data selection, which here is strip 1 only.
    std::vector<Oscillator> oscillators = coreOscillators();
    EXPECT_FALSE(oscillators[0].selected);
    EXPECT_TRUE(oscillators[1].selected);
}

TEST_F(OscScreenTest, PlusMinusAndTheMenuKeepIdsAsPositionsOnScreenAndInTheCore)
{
    addOscillators(4);
    Gui::Oscillators::MainPanel& main = screen().getMainPanel();
    // A distinct event per oscillator, to follow them through the moves.
    for (int i = 0; i < 4; ++i)
    {
        rightClick(i);
        choose(IDC_OSC_EVENT, CC + 256 * (20 + i));
        rightClick(i);
    }
    rightClick(1);
    // With setModifiers(true, false), the right click on strip 3 adds it to strip 1 in the edit
    // selection.
    setModifiers(true, false);
    rightClick(3);
    setModifiers(false, false);
    // With strips 1 and 3 edit-selected, add inserts a new oscillator at the first one's place,
    // which gives the controllers 20, 0, 21, 22, 23 and leaves the new strip edit-selected.
    press(main.getButton(IDC_OSC_ADD));
    std::vector<Oscillator> list = coreOscillators();
    ASSERT_EQ(list.size(), 5u);
    const int expected[] = {20, 0, 21, 22, 23};
    for (size_t i = 0; i < list.size(); ++i)
    {
        SCOPED_TRACE(i);
        // Ids are renumbered to match positions in the core, and each strip's index follows its
        // place on the screen.
        EXPECT_EQ(list[i].id, static_cast<int>(i));
        EXPECT_EQ(list[i].midiMessage.getD1(), expected[i]);
        EXPECT_EQ(strips().getOsc(static_cast<int>(i))->index, static_cast<int>(i));
    }
    EXPECT_EQ(selection(OscCtl::EDIT), std::vector<int>{1});
    // The speed controls moved with their strips.
    RECT speed = {};
    // Strip 4's control sits 5 pixels below the top of its row after the insert moved it down.
    GetWindowRect(strips().getOsc(4)->speedCtl->getWindow(), &speed);
    MapWindowPoints(nullptr, strips().getWindow(), reinterpret_cast<POINT*>(&speed), 2);
    EXPECT_EQ(speed.top, OscCtl::ROW_HEIGHT * 4 + 5);

    // Two edit-selected go; the strip then at the first one's place is edit-selected.
    setModifiers(true, false);
    rightClick(3);
    setModifiers(false, false);
    press(main.getButton(IDC_OSC_DELETE));
    list = coreOscillators();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].midiMessage.getD1(), 21);
    EXPECT_EQ(list[2].midiMessage.getD1(), 23);
    EXPECT_EQ(list[2].id, 2);
    EXPECT_EQ(selection(OscCtl::EDIT), std::vector<int>{1});

    // Select all marks every oscillator in the core as selected.
    main.runFunction(IDM_OSC_SELECT_ALL);
    list = coreOscillators();
    EXPECT_TRUE(std::all_of(list.begin(), list.end(), [](const Oscillator& o) { return o.selected; }));
    // A left click on strip 0's number box data-selects it alone, so the invert leaves strips 1
    // and 2.
    click(WM_LBUTTONDOWN, 10, 10);  // strip 0 alone
    main.runFunction(IDM_OSC_INVERT);
    list = coreOscillators();
    EXPECT_EQ(selection(OscCtl::DATA), (std::vector<int>{1, 2}));
    EXPECT_FALSE(list[0].selected);
    EXPECT_TRUE(list[1].selected && list[2].selected);
    // Inverting an edit selection of {1} gives {0, 2}; with more than one strip edit-selected, the
    // number field shows dashes.
    main.runFunction(IDM_OSC_INVERT_EDIT);
    EXPECT_EQ(selection(OscCtl::EDIT), (std::vector<int>{0, 2}));
    EXPECT_EQ(Gui::WindowText::getDlgItemTextAsString(settings(), IDC_OSC_NUMBER), "-----");

    // Nothing edit-selected: "-" takes the last one, down to none.
    main.runFunction(IDM_OSC_INVERT_EDIT);
    main.runFunction(IDM_OSC_INVERT_EDIT);
    rightClick(1);
    rightClick(1);
    EXPECT_FALSE(IsWindowVisible(settings()));
    // Each press with nothing edit-selected removes the last oscillator, down to an empty list.
    for (int left = 2; left >= 0; --left)
    {
        press(main.getButton(IDC_OSC_DELETE));
        EXPECT_EQ(coreOscillators().size(), static_cast<size_t>(left));
    }
    EXPECT_EQ(strips().getStripCount(), 0);
    EXPECT_EQ(main.getHeight(), 28);
}

TEST_F(OscScreenTest, TheEventsRangeBoundsMinMaxAndStopValue)
{
    addOscillators(1);
    rightClick(0);
    // Each step changes one thing, either the event (field 0) or one typed field. It then gives
    // the expected min, max and stop value (-1 for none), and the MAX property all three fields
    // must carry.
    struct Step
    {
        const char* name;
        int field;  // 0: the event list
        std::string text;
        int event;
        int min;
        int max;
        int stop;
        int fieldMax;
    };
    // The steps run in order on one oscillator, so each starts from the one before. Pitch bend
    // widens 0..127 to 0..16383. A controller clamps 0..16000 to 0..127 and a stop value of 16383
    // to 127. A typed range such as 10..100 survives a switch of event.
    const Step steps[] = {
        {"pitch bend widens a full range", 0, "", MidiMessage::PITCH_BEND, 0, 16383, -1, 16383},
        {"a typed maximum within pitch bend", IDC_OSC_MAX, "16000", 0, 0, 16000, -1, 16383},
        {"a stop value above the range", IDC_OSC_STOP_VALUE, "20000", 0, 0, 16000, 16383, 16383},
        {"a controller limits a kept range", 0, "", CC + 256 * 7, 0, 127, 127, 127},
        {"Max 500 stores 127", IDC_OSC_MAX, "500", 0, 0, 127, 127, 127},
        {"a cleared stop value is none", IDC_OSC_STOP_VALUE, "", 0, 0, 127, -1, 127},
        {"stop value 0 is a value", IDC_OSC_STOP_VALUE, "0", 0, 0, 127, 0, 127},
        {"pitch bend widens 0..127", 0, "", MidiMessage::PITCH_BEND, 0, 16383, 0, 16383},
        {"back to a controller", 0, "", CC + 256 * 1, 0, 127, 0, 127},
        {"a typed range", IDC_OSC_MIN, "10", 0, 10, 127, 0, 127},
        {"a typed range's top", IDC_OSC_MAX, "100", 0, 10, 100, 0, 127},
        {"pitch bend keeps 10..100", 0, "", MidiMessage::PITCH_BEND, 10, 100, 0, 16383},
        {"a typed stop value", IDC_OSC_STOP_VALUE, "12", 0, 10, 100, 12, 16383},
        // Text that holds no number keeps the stop value; only an empty field is none.
        {"a minus sign on its own", IDC_OSC_STOP_VALUE, "-", 0, 10, 100, 12, 16383},
        {"a letter", IDC_OSC_STOP_VALUE, "x", 0, 10, 100, 12, 16383},
        {"blanks", IDC_OSC_STOP_VALUE, "  ", 0, 10, 100, -1, 16383},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        if (step.field == 0)
            choose(IDC_OSC_EVENT, step.event);
        else
            type(step.field, step.text);
        // The core's copy is checked first, then the min and max fields must show the same
        // numbers.
        const Oscillator stored = coreOscillators()[0];
        EXPECT_EQ(stored.min, step.min);
        EXPECT_EQ(stored.max, step.max);
        EXPECT_EQ(stored.stopValue, step.stop);
        EXPECT_EQ(Gui::WindowText::getDlgItemTextAsString(settings(), IDC_OSC_MIN), std::to_string(step.min));
        EXPECT_EQ(Gui::WindowText::getDlgItemTextAsString(settings(), IDC_OSC_MAX), std::to_string(step.max));
        // MAX is a window property on each field, and it must equal the top value of the current
        // event.
        for (const int id : {IDC_OSC_MIN, IDC_OSC_MAX, IDC_OSC_STOP_VALUE})
            EXPECT_EQ(Gui::WindowProperties::getInt(GetDlgItem(settings(), id), "MAX"), step.fieldMax);
    }
}

TEST_F(OscScreenTest, ZoneTypeAndMixedFieldsWriteEveryEditSelectedOscillator)
{
    addOscillators(3);
    rightClick(0);
    // With no event, output, zone and channel are disabled for a single oscillator.
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(settings(), IDC_OSC_ZONE)));
    EXPECT_TRUE(Gui::WindowProperties::hasFlag(GetDlgItem(settings(), IDC_OSC_ZONE_LABEL), "DISABLED"));
    // Type key 3 is written to oscillator 0 alone, before strip 2 joins the edit selection.
    choose(IDC_OSC_TYPE, 3);
    setModifiers(true, false);
    rightClick(2);
    setModifiers(false, false);
    // With two strips edit-selected the zone is enabled and the number shows dashes. Type shows
    // gray text because the two stored types differ, while detail does not.
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(settings(), IDC_OSC_ZONE)));
    EXPECT_EQ(Gui::WindowText::getDlgItemTextAsString(settings(), IDC_OSC_NUMBER), "-----");
    EXPECT_TRUE(Gui::WindowProperties::hasFlag(GetDlgItem(settings(), IDC_OSC_TYPE), "GRAYTEXT"));
    EXPECT_FALSE(Gui::WindowProperties::hasFlag(GetDlgItem(settings(), IDC_OSC_DETAIL), "GRAYTEXT"));
    // Choosing type 4 writes it to both edit-selected oscillators, so the field no longer shows
    // gray text.
    choose(IDC_OSC_TYPE, 4);
    EXPECT_FALSE(Gui::WindowProperties::hasFlag(GetDlgItem(settings(), IDC_OSC_TYPE), "GRAYTEXT"));
    struct Case
    {
        const char* text;
        int zone;
        std::string shown;
    };
    // Each case gives the typed zone text, the zone stored (one less than the text, or -1 for
    // none) and the text shown after reselecting. So "5" stores 4, "0" and "" are none, and "200"
    // is held to 127 and stores 126.
    const Case zones[] = {
        {"5", 4, "5"}, {"0", -1, ""}, {"200", 126, "127"}, {"", -1, ""}, {"127", 126, "127"}};
    for (const Case& c : zones)
    {
        SCOPED_TRACE(c.text);
        type(IDC_OSC_ZONE, c.text);
        std::vector<Oscillator> list = coreOscillators();
        EXPECT_EQ(list[0].zone, c.zone);
        EXPECT_EQ(list[2].zone, c.zone);
        EXPECT_EQ(list[1].zone, -1);
        // Strip 1 is selected alone and then cleared, and strip 0 is selected alone, so the field
        // reloads from the core; the loop then restores 0 and 2 as edit-selected.
        rightClick(1);  // another oscillator, then back: the field shows what is stored
        rightClick(1);
        rightClick(0);
        EXPECT_EQ(Gui::WindowText::getDlgItemTextAsString(settings(), IDC_OSC_ZONE), c.shown);
        setModifiers(true, false);
        rightClick(2);
        setModifiers(false, false);
    }
    const std::vector<Oscillator> list = coreOscillators();
    EXPECT_EQ(list[0].type.getType(), 4);
    EXPECT_EQ(list[2].type.getType(), 4);
    // Strip 1 was never edit-selected while the fields changed, so it keeps type 0.
    EXPECT_EQ(list[1].type.getType(), 0);
}

TEST_F(OscScreenTest, SpeedAndSpeedModeEditsReachTheCoreAndComeBack)
{
    addOscillators(2);
    // Strip 1's speed control is driven directly with mouse messages aimed at its unit and value
    // areas.
    Gui::TimeIntervalCtl& speed = *strips().getOsc(1)->speedCtl;
    const RECT unit = speed.unitRect();
    // A press on the unit area switches strip 1's speed mode to ticks; the core has the new mode
    // at once, and the strip has it after the core's reply is pumped.
    SendMessageA(speed.getWindow(), WM_LBUTTONDOWN, MK_LBUTTON,
                 MAKELPARAM((unit.left + unit.right) / 2, (unit.top + unit.bottom) / 2));
    SendMessageA(speed.getWindow(), WM_LBUTTONUP, 0, MAKELPARAM((unit.left + unit.right) / 2, 5));
    TestSupport::pumpMessages();
    EXPECT_EQ(coreOscillators()[1].speedMode.getType(), TimeIntervalType::TICKS);
    ASSERT_TRUE(TestSupport::pumpUntil(
        [&] { return strips().getOsc(1)->speedMode.getType() == TimeIntervalType::TICKS; }));
    EXPECT_EQ(coreOscillators()[0].speedMode.getType(), TimeIntervalType::NOTE_INTERVAL);

    const RECT value = speed.valueRect();
    // WM_MOUSEWHEEL takes screen coordinates, hence ClientToScreen; three notches raise the speed
    // from 480 to 483.
    POINT point = {(value.left + value.right) / 2, (value.top + value.bottom) / 2};
    ClientToScreen(speed.getWindow(), &point);
    SendMessageA(speed.getWindow(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA * 3),
                 MAKELPARAM(point.x, point.y));
    TestSupport::pumpMessages();
    EXPECT_EQ(coreOscillators()[1].speed, 483);
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return strips().getOsc(1)->speed == 483; }));
    // The screen's own list, the strip and the core all end at 483, while strip 0 keeps 480.
    EXPECT_EQ(screen().getOscillators().getOscillators()[1].speed, 483);
    EXPECT_EQ(coreOscillators()[0].speed, 480);
}

TEST_F(OscScreenTest, TheBackendsMessagesUpdateOnlyValidStrips)
{
    addOscillators(3);
    const HWND window = gui->getWindowHandle();
    const auto post = [&](UINT message, int index, int value) {
        PostMessageA(window, message, static_cast<WPARAM>(index), static_cast<LPARAM>(value));
        TestSupport::pumpMessages();
    };
    // A speed of 20 is stored as is in the list and the strip, but the control shows 40; a speed
    // of 40000 shows as 30720.
    post(OscMessages::MSG_SET_OSC_SPEED, 1, 20);
    EXPECT_EQ(screen().getOscillators().getOscillators()[1].speed, 20);
    EXPECT_EQ(strips().getOsc(1)->speed, 20);
    EXPECT_EQ(strips().getOsc(1)->speedCtl->getValue(), 40);
    post(OscMessages::MSG_SET_OSC_SPEED, 2, 40000);
    EXPECT_EQ(strips().getOsc(2)->speedCtl->getValue(), 30720);
    post(OscMessages::MSG_SET_OSC_SPEED_MODE, 0, TimeIntervalType::TICKS);
    EXPECT_EQ(strips().getOsc(0)->speedCtl->getType().getType(), TimeIntervalType::TICKS);
    // Index 3 and index -1 lie outside the three strips, and so does 7 below, so no strip changes
    // its value or its playing state.
    post(OscMessages::MSG_SET_OSC_VALUE, 3, 99);
    post(OscMessages::MSG_SET_OSC_VALUE, -1, 99);
    post(OscMessages::MSG_SET_OSC_PLAYING, 7, 1);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(strips().getOsc(i)->value, 0);
        EXPECT_FALSE(strips().getOsc(i)->playing);
    }

    // The data selection moving from 0 to 2, as the backend posts it.
    post(OscMessages::MSG_DATA_SELECT_OSC, 0, 1);
    post(OscMessages::MSG_DATA_SELECT_OSC, 1, 1);
    post(OscMessages::MSG_DATA_SELECT_OSC, 0, 0);
    post(OscMessages::MSG_DATA_SELECT_OSC, 2, 1);
    EXPECT_EQ(selection(OscCtl::DATA), (std::vector<int>{1, 2}));
    EXPECT_EQ(screen().getDataCurrent(), 2);
    post(OscMessages::MSG_DATA_SELECT_OSC, 2, 0);
    EXPECT_EQ(screen().getDataCurrent(), 2);

    // A new list rebuilds the strips with what the oscillators do now.
    post(OscMessages::MSG_SET_OSC_PLAYING, 1, 1);
    rightClick(0);
    std::vector<Oscillator> list = screen().getOscillators().getOscillators();
    list.resize(2);
    list[0].selected = true;
    list[1].selected = false;
    // In the new list strip 1 plays and only strip 0 is selected; the rebuild takes these values,
    // drops the edit selection and hides the settings.
    list[1].playing = true;
    OscMessages::postOscList(window, Backend::Oscillators::OscList(list));
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return strips().getStripCount() == 2; }));
    EXPECT_EQ(selection(OscCtl::DATA), std::vector<int>{0});
    EXPECT_TRUE(selection(OscCtl::EDIT).empty());
    EXPECT_TRUE(strips().getOsc(1)->playing);
    EXPECT_FALSE(IsWindowVisible(settings()));
    // The main panel's height with two rows is ROW_HEIGHT * 2 plus 30.
    EXPECT_EQ(screen().getMainPanel().getHeight(), OscCtl::ROW_HEIGHT * 2 + 30);
}

TEST_F(OscScreenTest, TheStartBoxSendsWhatTheListSaysNotWhatTheStripShows)
{
    addOscillators(1);
    playClick(0);
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return strips().getOsc(0)->playing; }));
    // The strip shows stopped, the list says playing: the click stops it.
    strips().getOsc(0)->playing = false;
    playClick(0);
    // The click acts on the list's state, so it stops the oscillator.
    EXPECT_FALSE(coreOscillators()[0].playing);
}

TEST_F(OscScreenTest, ValuesRepaintAtMostOncePerPeriodAndLeaveNoGdiObjectBehind)
{
    addOscillators(3);
    const HWND window = gui->getWindowHandle();
    // The GDI count and the repaint counter are read before the flood, so only the flood's own
    // effects are measured.
    const int baseline = Support::countGdiObjects();
    const int repaintsBefore = strips().getValueRepaintCount();
    const ULONGLONG started = GetTickCount64();
    constexpr int VALUES = 100000;
    for (int i = 0; i < VALUES; ++i)
    {
        // The posts cycle over strips 0..2 and values 0..127. The last post for strip 1 is i =
        // 99997, since 99997 % 3 == 1, so strip 1 ends at (VALUES - 3) % 128.
        PostMessageA(window, OscMessages::MSG_SET_OSC_VALUE, static_cast<WPARAM>(i % 3),
                     static_cast<LPARAM>(i % 128));
        // Pumping every 500 posts keeps the thread's message queue from filling up.
        if (i % 500 == 499)
            TestSupport::pumpMessages();
        // Every 20000 posts the strips and the panel are also forced to repaint, so full repaints
        // mix with value updates.
        if (i % 20000 == 0)
        {
            strips().repaintOsc(-1);
            screen().getMainPanel().refresh();
        }
    }
    // The value timer stops once no value is waiting to be drawn; elapsed is measured after that,
    // so the bound covers the whole run.
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return !strips().isValueTimerRunning(); }));
    const ULONGLONG elapsed = GetTickCount64() - started;
    const int repaints = strips().getValueRepaintCount() - repaintsBefore;
    EXPECT_GE(repaints, 1);
    // One repaint per 30 ms at most, with room for a timer that fires early.
    EXPECT_LE(repaints, static_cast<int>(elapsed / 25) + 2);
    EXPECT_EQ(strips().getOsc(1)->value, (VALUES - 3) % 128);
    EXPECT_EQ(Support::countGdiObjects(), baseline);
}

// Set by the build's xmllint check: where the saved preset is left for it.
std::string oscScreenCheckFolder()
{
    const char* folder = std::getenv("PEL_OSC_SCREEN_XML_CHECK_DIR");
    // Returns an empty string when the variable is not set.
    return folder ? folder : "";
}

TEST_F(OscScreenTest, ASelectedOnlyPresetHoldsTheEditSelectedOscillatorsAndPAppendsThem)
{
    addOscillators(3);
    for (int i = 0; i < 3; ++i)
    {
        // The same pattern as before: each strip gets its own controller, 30 + i, and ends with no
        // edit selection.
        rightClick(i);
        choose(IDC_OSC_EVENT, CC + 256 * (30 + i));
        rightClick(i);
    }
    // Strips 0 and 2 are edit-selected, so the preset saved with true holds only those two and is
    // marked merge.
    rightClick(0);
    setModifiers(true, false);
    rightClick(2);
    setModifiers(false, false);
    screen().savePreset("Two Sweeps", true);
    // The barrier lets the core write the preset file before the test waits for the list.
    barrier();
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return screen().getPresetList().size() == 1u; }));
    EXPECT_TRUE(screen().getPresetList()[0].merge);
    const std::string file = dataFolder() + "\\Oscillator Presets\\Two Sweeps.pst";
    ASSERT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(file.c_str()));
    const std::string text = ScratchFolder::readFile(file);
    // The merge flag is stored as an attribute in the file; the optional copy lets the build's
    // xmllint check count two Oscillator elements.
    EXPECT_NE(text.find("merge=\"true\""), std::string::npos);
    if (!oscScreenCheckFolder().empty())
    {
        CopyFileA(file.c_str(), (oscScreenCheckFolder() + "\\selected-oscillators.xml").c_str(), FALSE);
        ScratchFolder::writeFile(oscScreenCheckFolder() + "\\selected-oscillators.xml.expect",
                                 "concat(count(//Oscillator), ' ', /*/@merge)\n2 true");
    }

    // Loading it appends the two it holds.
    pel->getOscManager().getMessageManager().postLoadPreset("Two Sweeps");
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return strips().getStripCount() == 5; }));
    const std::vector<Oscillator> list = coreOscillators();
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[3].midiMessage.getD1(), 30);
    EXPECT_EQ(list[4].midiMessage.getD1(), 32);
    EXPECT_EQ(strips().getOsc(4)->midiMessage.getD1(), 32);

    // A rename that sorts earlier moves at once; a name another preset has in other case is refused.
    screen().savePreset("Zeta", false);
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return screen().getPresetList().size() == 2u; }));
    EXPECT_FALSE(screen().getPresetList()[1].merge);
    // Renamed to Alpha, the preset sorts before Two Sweeps and takes index 0 at once.
    screen().renamePreset("Zeta", "Alpha");
    EXPECT_EQ(screen().getPresetList()[0].name, "Alpha");
    // While DialogSeams is in scope, the message box texts are collected in boxes().
    DialogSeams seams;
    // "two sweeps" differs from "Two Sweeps" only in case, so the rename is refused and Alpha
    // keeps its name.
    screen().renamePreset("Alpha", "two sweeps");
    EXPECT_EQ(screen().getPresetList()[0].name, "Alpha");
    EXPECT_EQ(
        DialogSeams::boxes(),
        std::vector<std::string>{"Not Renamed: The preset \"Alpha\" was not renamed.\nThe preset folder "
                                 "already holds a preset or file named \"two sweeps\"."});
    // Deleting the preset removes its file as well, as the file attribute check shows.
    screen().deletePreset("Alpha");
    barrier();
    ASSERT_EQ(screen().getPresetList().size(), 1u);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES,
              GetFileAttributesA((dataFolder() + "\\Oscillator Presets\\Alpha.pst").c_str()));
}
}  // namespace

namespace
{
TEST_F(OscScreenTest, TheStripsKnobPointerRangesAndInsertions)
{
    struct Pointer
    {
        const char* name;
        int value;
        MidiMessage message;
        POINT end;
    };
    const Pointer pointers[] = {
        {"pitch bend centre points up", 8192, MidiMessage(MidiMessage::PITCH_BEND, 0, 0, 0), {0, -10}},
        {"controller 127 points down right",
         127,
         MidiMessage(MidiMessage::CONTROLLER_CHANGE, 1, 0, 0),
         {3, 8}},
        {"controller 0 points down left", 0, MidiMessage(MidiMessage::CONTROLLER_CHANGE, 1, 0, 0), {-3, 8}},
        {"song position end", 16383, MidiMessage(MidiMessage::SONG_POSITION, 0, 0, 0), {3, 8}},
    };
    for (const Pointer& p : pointers)
    {
        SCOPED_TRACE(p.name);
        // pointerOffset gives the end of the pointer relative to the knob's centre, scaled to the
        // message's range. Pitch bend at 8192 points straight up, a controller's 0 and 127 point
        // down left and down right, and song position at 16383 ends where controller 127 does.
        const POINT end = OscCtl::pointerOffset(p.value, p.message);
        EXPECT_EQ(end.x, p.end.x);
        EXPECT_EQ(end.y, p.end.y);
    }

    OscCtl& control = strips();
    // Strips are added to the control directly, -1 appending each one, without going through the
    // core.
    for (int i = 0; i < 3; ++i)
        control.addOsc(-1, 480, TimeIntervalType(), MidiMessage());
    // The range from 5 down to 1, reversed and reaching past the last strip, still selects strips
    // 1 and 2 and returns true.
    EXPECT_TRUE(control.selectRange(5, 1, OscCtl::EDIT));
    EXPECT_EQ(selection(OscCtl::EDIT), (std::vector<int>{1, 2}));
    control.setOthersSelected(-2, false, OscCtl::EDIT);
    EXPECT_EQ(selection(OscCtl::EDIT), std::vector<int>{0});
    RECT client = {};
    GetClientRect(control.getWindow(), &client);
    // Three rows give a client height of ROW_HEIGHT * 3 - 1.
    EXPECT_EQ(client.bottom, OscCtl::ROW_HEIGHT * 3 - 1);

    // Inserting at 0 moves every other strip down one row: indexes, control positions and the edit
    // selection all shift, and the new strip 0 has speed 960.
    control.addOsc(0, 960, TimeIntervalType(TimeIntervalType::TICKS), MidiMessage());
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(control.getOsc(i)->index, i);
        RECT speed = {};
        GetWindowRect(control.getOsc(i)->speedCtl->getWindow(), &speed);
        MapWindowPoints(nullptr, control.getWindow(), reinterpret_cast<POINT*>(&speed), 2);
        EXPECT_EQ(speed.top, OscCtl::ROW_HEIGHT * i + 5);
        EXPECT_EQ(speed.left, 80);
    }
    EXPECT_EQ(control.getOsc(0)->speedCtl->getValue(), 960);
    EXPECT_EQ(selection(OscCtl::EDIT), std::vector<int>{1});
    // After clear the window's client area has zero height.
    control.clear();
    GetClientRect(control.getWindow(), &client);
    EXPECT_EQ(client.bottom, 0);
}

// The preset menu opens at the P button's top-right corner, as on every screen.
TEST_F(OscScreenTest, ThePresetMenuOpensAtThePButtonsTopRightCorner)
{
    // One preset in the list gives the menu an item to show.
    screen().getPresetList().emplace_back("Slow", false);
    Gui::Button& presetButton = screen().getMainPanel().getButton(IDC_OSC_P);
    RECT button = {};
    GetWindowRect(presetButton.getWindow(), &button);
    RECT menu = {};
    {
        // The menu runs a modal loop; the callback runs inside that loop, measures the menu window
        // and posts Escape so that press returns.
        GuiTest::DuringModalLoop look([&] {
            const HWND window = GuiTest::findMenuWindow();
            GetWindowRect(window, &menu);
            PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
        });
        press(presetButton);
    }
    EXPECT_EQ(menu.left, button.right);
    EXPECT_EQ(menu.top, button.top);
    // Escaping the menu loads nothing, so the core's list stays empty.
    EXPECT_TRUE(coreOscillators().empty());
}
}  // namespace
}  // namespace OscScreenTest
