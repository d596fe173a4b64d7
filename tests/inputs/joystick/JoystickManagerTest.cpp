/*
 * Drives the joystick component end to end on a running core. A fake reader stands in for the
 * devices and the core's polling thread reads it, while configurations and screen events are
 * posted as backend messages. The test thread plays clock slices and collects what the fake MIDI
 * player received. Each test posts its button or axis configurations and calls barrier() so the
 * backend has taken them before any device changes. After a device change through reader.change(),
 * playUntil() or waitForPolls() waits on the real threads for at most ten seconds, and GUI posts
 * are read from the window sink, filtered to the joystick screen's range.
 */
#include "inputs/joystick/JoystickManager.h"

#include "backend/protocol/MidiOutputPort.h"
#include "base/ScratchFolder.h"
#include "base/WindowsLibFiles.h"
#include "base/XmlDocument.h"
#include "base/XmlElement.h"
#include "fakes/FakeJoystickReader.h"
#include "inputs/joystick/JoystickGuiMessages.h"
#include "inputs/joystick/JoystickMessageManager.h"
#include "pel/PelFilesFixture.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace JoystickManagerTest
{
using Backend::Joystick::AxisConfiguration;
using Backend::Joystick::AxisFunction;
using Backend::Joystick::JoyElementId;
using Backend::Joystick::JoystickButtonConfiguration;
using Backend::Joystick::JoystickManager;
using Backend::Joystick::JoystickMessageManager;
using Backend::Joystick::JoystickReader;
using Backend::MidiEngine::MidiMessage;
namespace JoystickPosts = Backend::Joystick::JoystickGuiMessages;

namespace
{
// Upper bound for every polling or playing wait. The loops give up after it instead of hanging,
// and the assertions that follow then fail on the short result.
const DWORD JOYSTICK_WAIT_MILLISECONDS = 10000;

// A function sending controller 7 on output 0, channel 0, so it goes straight to the output.
AxisFunction controller7(int min = 0, int max = 127, int offset = 0)
{
    AxisFunction function;
    function.midiEvent = MidiMessage("Controller Change,7");
    function.output = 0;
    function.channel = 0;
    function.min = min;
    function.max = max;
    function.offset = offset;
    return function;
}

AxisConfiguration axisOf(int joystick, int axis, std::vector<AxisFunction> functions)
{
    AxisConfiguration configuration;
    // The joystick number is narrowed to char to fit the id's first member; the tests only pass 0
    // and 1.
    configuration.id = {static_cast<char>(joystick), axis};
    configuration.functions = std::move(functions);
    return configuration;
}

// The real core with the fake joysticks polled by its real thread, one output, the GUI a message-only window,
// and the test thread as the clock thread.
class JoystickOnCoreTest : public PelFilesFixture
{
  protected:
    void SetUp() override
    {
        // The fake is installed before the base fixture's setup and removed only after its
        // teardown, so it stays in place for the whole life of the fixture's core.
        JoystickReader::setSystemReader(&reader);
        PelFilesFixture::SetUp();
        Backend::MidiEngine::MidiOutputPort port;
        port.index = 0;
        port.name = "Synth";
        port.enabled = true;
        port.exists = true;
        // Output 0 must exist and be enabled before any test sends to it. barrier() lets the
        // backend take the port list, and gui.take() then drops the posts that setup caused, so
        // each test sees only its own.
        messages().sendSetMidiOutputPorts({port});
        barrier();
        gui.take();
    }

    void TearDown() override
    {
        PelFilesFixture::TearDown();
        JoystickReader::setSystemReader(nullptr);
    }

    JoystickManager& joystick() { return core->getJoystickManager(); }
    MessageManagerMaster& backend() { return core->getMessageManagerMaster(); }

    // Ownership of the vector passes with the message. release() runs only after a successful
    // post; if the post fails, ASSERT_TRUE returns early and the unique_ptr deletes the payload.
    template <class T> void postList(UINT message, std::vector<T> list)
    {
        auto payload = std::make_unique<std::vector<T>>(std::move(list));
        ASSERT_TRUE(backend().postMessage(message, 0, reinterpret_cast<intptr_t>(payload.get())));
        payload.release();
    }

    JoystickButtonConfiguration buttonOf(const std::string& element)
    {
        const XmlDocument document(element, false);
        return JoystickButtonConfiguration(document.getRootElement(), core.get());
    }

    // The joystick screen's messages posted since the last call, with their parameters.
    std::vector<MSG> joystickPosts()
    {
        std::vector<MSG> posts;
        for (const GuiWindowSink::Post& post : gui.take())
        {
            // Only messages WM_APP + 2450 to WM_APP + 2472 are kept. Since take() empties the
            // sink, all other posts in the batch are discarded for good.
            if (post.message >= WM_APP + 2450 && post.message <= WM_APP + 2472)
            {
                MSG msg{};
                msg.message = post.message;
                msg.wParam = post.wParam;
                msg.lParam = post.lParam;
                posts.push_back(msg);
            }
        }
        return posts;
    }

    // Both joysticks were read twice since the call: a change made before it has been seen.
    void waitForPolls()
    {
        // Two more reads are needed, not one: a read already under way at the call may have
        // sampled the device before the change, but the second read starts after it. On timeout it
        // returns without failing.
        const unsigned first = reader.getReads(0) + 2;
        const unsigned second = reader.getReads(1) + 2;
        const DWORD start = GetTickCount();
        while ((reader.getReads(0) < first || reader.getReads(1) < second) &&
               GetTickCount() - start < JOYSTICK_WAIT_MILLISECONDS)
            SwitchToThread();
    }

    // Clock slices until the player got count messages, or the time is up.
    std::vector<FakeMidiPlayer::Played> playUntil(size_t count)
    {
        std::vector<FakeMidiPlayer::Played> played;
        const DWORD start = GetTickCount();
        while (played.size() < count && GetTickCount() - start < JOYSTICK_WAIT_MILLISECONDS)
        {
            // Each slice covers one tick and the next starts where it ended, so the clock only
            // moves forward. The result may hold fewer than count messages, which is why callers
            // assert its size.
            core->playTimeSlice(tick, tick + 1);
            ++tick;
            for (const FakeMidiPlayer::Played& one : player.takePlayed())
                played.push_back(one);
            SwitchToThread();
        }
        return played;
    }

    FakeJoystickReader reader;
    int32_t tick = 1000;
};

TEST_F(JoystickOnCoreTest, ADeviceButtonRunsItsNoteEntryAndLightsTheScreensButton)
{
    postList(JoystickMessageManager::MSG_SET_BUTTON_CONFIGURATIONS,
             std::vector<JoystickButtonConfiguration>{buttonOf(
                 "<Button joystick=\"1\" button=\"3\"><Function><Down>"
                 "<MidiNoteOn output=\"0\" channel=\"2\" note=\"60\" velocity=\"100\"/></Down><Up>"
                 "<MidiNoteOff output=\"0\" channel=\"2\" note=\"60\" velocity=\"0\"/></Up></Function>"
                 "</Button>")});
    barrier();
    // Looking up the entries proves the configuration arrived before the device is touched.
    ASSERT_EQ(joystick().getButtons().find({1, 3})->getEntries().size(), 1u);

    // dwButtons is a bit mask: 0x8 is bit 3, meaning button 3 is held.
    reader.change(1, [](JOYINFOEX& r) { r.dwButtons = 0x8; });
    std::vector<FakeMidiPlayer::Played> played = playUntil(1);
    ASSERT_EQ(played.size(), 1u);
    // 0x92 is the MIDI note-on status 0x90 with channel 2 in its low nibble; 0x82 below is the
    // matching note-off.
    EXPECT_EQ(played[0].message.getStatusWithChannel(), 0x92);
    EXPECT_EQ(played[0].message.getD1(), 60);
    EXPECT_EQ(played[0].message.getD2(), 100);

    reader.change(1, [](JOYINFOEX& r) { r.dwButtons = 0; });
    played = playUntil(1);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].message.getStatusWithChannel(), 0x82);
    // barrier() lets the backend finish posting both screen messages before the sink is read.
    barrier();
    const std::vector<MSG> posts = joystickPosts();
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].message, JoystickPosts::MSG_BUTTON_DOWN);
    // wParam packs the joystick into the low byte and the button into the next one: 1 | 3 << 8 =
    // 0x301.
    EXPECT_EQ(posts[0].wParam, 1u | 3u << 8);
    EXPECT_EQ(posts[1].message, JoystickPosts::MSG_BUTTON_UP);
    EXPECT_EQ(posts[1].wParam, 1u | 3u << 8);
}

TEST_F(JoystickOnCoreTest, AReleaseEndsWhatItsPressStartedWhateverHappenedMeanwhile)
{
    const auto note = [](int number) {
        const std::string n = std::to_string(number);
        return "<Function><Down><MidiNoteOn output=\"0\" channel=\"0\" note=\"" + n +
               "\" velocity=\"100\"/></Down><Up><MidiNoteOff output=\"0\" channel=\"0\" note=\"" + n +
               "\" velocity=\"0\"/></Up></Function>";
    };
    const std::string folder = dataFolder() + "\\Joystick Presets";
    WindowsLib::createFolders(folder);
    ScratchFolder::writeFile(folder + "\\Other.pst",
                             "<Joystick merge=\"true\"><Button joystick=\"0\" button=\"0\">" + note(62) +
                                 "</Button></Joystick>");
    // The button's first entry loads the preset and its second plays note 60. One press therefore
    // replaces the button's configuration and also plays the old note.
    postList(JoystickMessageManager::MSG_SET_BUTTON_CONFIGURATIONS,
             std::vector<JoystickButtonConfiguration>{
                 buttonOf("<Button joystick=\"0\" button=\"0\"><Function><Down><LoadJoystickInputPreset "
                          "preset=\"Other\"/></Down></Function>" +
                          note(60) + "</Button>")});
    barrier();
    const auto played = [&](size_t count) {
        std::vector<std::string> texts;
        for (const FakeMidiPlayer::Played& one : playUntil(count))
            texts.push_back((one.message.isNoteOn() ? "on " : "off ") + std::to_string(one.message.getD1()));
        return texts;
    };

    // The press loads the preset, which gives the button another note.
    reader.change(0, [](JOYINFOEX& r) { r.dwButtons = 0x1; });
    EXPECT_EQ(played(1), std::vector<std::string>{"on 60"});
    reader.change(0, [](JOYINFOEX& r) { r.dwButtons = 0; });
    // The release plays off 60, not off 62: it ends what the press started, although the button
    // now means 62.
    EXPECT_EQ(played(1), std::vector<std::string>{"off 60"});
    reader.change(0, [](JOYINFOEX& r) { r.dwButtons = 0x1; });
    EXPECT_EQ(played(1), std::vector<std::string>{"on 62"});

    // Held while the joystick's input is switched off: its release still ends the note.
    backend().postMessage(JoystickMessageManager::MSG_SET_JOYSTICK_DISABLED, 0, 0);
    barrier();
    reader.change(0, [](JOYINFOEX& r) { r.dwButtons = 0; });
    EXPECT_EQ(played(1), std::vector<std::string>{"off 62"});
    // A press while it is off runs nothing, and neither does its release.
    reader.change(0, [](JOYINFOEX& r) { r.dwButtons = 0x1; });
    // Nothing may play here, so waitForPolls() takes the place of playUntil() and proves that the
    // press, and then the release, were read. The five slices after barrier() give anything queued
    // a chance to reach the player before the check.
    waitForPolls();
    reader.change(0, [](JOYINFOEX& r) { r.dwButtons = 0; });
    waitForPolls();
    barrier();
    for (int i = 0; i < 5; ++i, ++tick)
        core->playTimeSlice(tick, tick + 1);
    EXPECT_TRUE(player.takePlayed().empty());
}

TEST_F(JoystickOnCoreTest, AxisValuesAreMappedByRangeOffsetAndScale)
{
    // DEVICE moves the fake's X position, PAD posts the screen's XY value, and WHEEL posts an X
    // value message; each case expects one message on CC 7.
    enum Source
    {
        DEVICE,
        PAD,
        WHEEL
    };
    struct Case
    {
        const char* name;
        AxisFunction function;
        Source source;
        int value;
        int sent;
    } cases[] = {
        {"device centre", controller7(), DEVICE, 32768, 64},
        {"device end with offset 10", controller7(0, 127, 10), DEVICE, 65535, 127},
        {"offset 10 reaches the end early", controller7(0, 127, 10), DEVICE, 65535 - 5160, 127},
        {"offset 10 below that", controller7(0, 127, 10), DEVICE, 30000, 63},
        {"negative offset keeps the near end", controller7(0, 127, -10), DEVICE, 5000, 0},
        {"reversed range, start", controller7(127, 0), DEVICE, 0, 127},
        {"reversed range, end", controller7(127, 0), DEVICE, 65535, 0},
        {"offset 127 gives the far end", controller7(0, 127, 127), DEVICE, 100, 127},
        {"offset -127 below its end gives the near end", controller7(0, 127, -127), DEVICE, 65534, 0},
        {"offset -127 at its end gives the far end", controller7(0, 127, -127), DEVICE, 65535, 127},
        {"pad value", controller7(), PAD, 64, 64},
        {"pad value on a narrow range", controller7(10, 20), PAD, 127, 20},
        {"wheel value kept inside max", controller7(), WHEEL, 130, 127},
        {"wheel value kept inside min", controller7(5, 100), WHEEL, 2, 5},
    };
    // Device positions run from 0 to 65535, while pad and wheel values are clamped into the
    // function's range: 130 becomes 127, and 2 becomes 5 on the range 5 to 100.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case posts a fresh configuration for axis 0. joystickPosts() then drops the screen
        // messages that earlier cases or the new configuration caused, so only this case's post is
        // counted.
        postList(JoystickMessageManager::MSG_SET_AXIS_CONFIGURATIONS,
                 std::vector<AxisConfiguration>{axisOf(0, 0, {c.function})});
        barrier();
        joystickPosts();
        switch (c.source)
        {
        case DEVICE:
            reader.change(0, [&](JOYINFOEX& r) { r.dwXpos = static_cast<DWORD>(c.value); });
            break;
        case PAD:
            backend().postMessage(JoystickMessageManager::MSG_XY_VALUES, 0, c.value);
            break;
        case WHEEL:
            backend().postMessage(JoystickMessageManager::MSG_AXIS_X_VALUE, 2 << 16, c.value);
            break;
        }
        const std::vector<FakeMidiPlayer::Played> played = playUntil(1);
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].message.getD2(), c.sent);
        barrier();
        // The pad also sends Y (no functions there): one window message, for X.
        const std::vector<MSG> posts = joystickPosts();
        ASSERT_EQ(posts.size(), 1u);
        EXPECT_EQ(posts[0].message, JoystickPosts::MSG_AXIS_VALUE);
        // wParam packs joystick 0 and axis 0 into the low two bytes and puts the sent value from
        // bit 16 up. lParam holds max in the high half and min in the low half, so the range 10 to
        // 20 gives 20 << 16 | 10 = 1310730.
        EXPECT_EQ(posts[0].wParam, static_cast<WPARAM>(0 | 0 << 8 | c.sent << 16));
        EXPECT_EQ(posts[0].lParam, static_cast<LPARAM>(c.function.max << 16 | c.function.min));
    }
}

TEST_F(JoystickOnCoreTest, AxisMessagesPlayAtOnceAfterTheClockPositionWrapped)
{
    postList(JoystickMessageManager::MSG_SET_AXIS_CONFIGURATIONS,
             std::vector<AxisConfiguration>{axisOf(0, 0, {controller7()})});
    barrier();
    // The host's clock counts its position in 32 bits: at tempo 250 it passes 2^31 after about 12 days.
    const auto clock = [](int64_t position) { return static_cast<int32_t>(static_cast<uint32_t>(position)); };
    // Starting 50 ticks below INT32_MAX and playing 100 slices carries the position across the
    // wrap: clock(INT32_MAX + 1) casts to INT32_MIN, so the later slices run from negative
    // positions.
    int64_t position = int64_t{INT32_MAX} - 50;
    for (; position < int64_t{INT32_MAX} + 50; ++position)
        core->playTimeSlice(clock(position), clock(position + 1));
    // No axis has moved yet, so the wrap alone must play nothing.
    ASSERT_TRUE(player.takePlayed().empty());

    reader.change(0, [](JOYINFOEX& r) { r.dwXpos = 65535; });
    std::vector<FakeMidiPlayer::Played> played;
    const DWORD start = GetTickCount();
    // The axis message must still play within the time limit, although the clock now reads far
    // below where it started.
    while (played.empty() && GetTickCount() - start < JOYSTICK_WAIT_MILLISECONDS)
    {
        core->playTimeSlice(clock(position), clock(position + 1));
        ++position;
        played = player.takePlayed();
        SwitchToThread();
    }
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].message.getD1(), 7);
    EXPECT_EQ(played[0].message.getD2(), 127);
}

TEST_F(JoystickOnCoreTest, AnInvalidFunctionEndsTheAxisFunctions)
{
    AxisFunction invalid = controller7();
    invalid.midiEvent = MidiMessage("No Such Event");
    AxisFunction third = controller7();
    third.midiEvent = MidiMessage("Controller Change,9");
    postList(JoystickMessageManager::MSG_SET_AXIS_CONFIGURATIONS,
             std::vector<AxisConfiguration>{axisOf(0, 2, {controller7(), invalid, third}),
                                            axisOf(0, 5, {controller7(0, 127)})});
    // Axis 2's list holds CC 7, an invalid event, then CC 9. If CC 9 had played, it would come
    // second, ahead of the marker, and the check on 99 would fail.
    backend().postMessage(JoystickMessageManager::MSG_AXIS_Z_VALUE, 0, 50);
    // A marker after it: once it plays, everything the first post sent has played.
    backend().postMessage(JoystickMessageManager::MSG_AXIS_R_VALUE, 0, 99);
    const std::vector<FakeMidiPlayer::Played> played = playUntil(2);
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].message.getD1(), 7);
    EXPECT_EQ(played[0].message.getD2(), 50);
    EXPECT_EQ(played[1].message.getD2(), 99);
}

TEST_F(JoystickOnCoreTest, ADisabledJoystickDropsDeviceEventsButNotTheScreens)
{
    // Both joysticks' X axes send CC 7. Joystick 1's move to 65535 gives 127, which tells its
    // message apart from the 1000 on joystick 0.
    postList(
        JoystickMessageManager::MSG_SET_AXIS_CONFIGURATIONS,
        std::vector<AxisConfiguration>{axisOf(0, 0, {controller7()}), axisOf(1, 0, {controller7(0, 127)})});
    postList(JoystickMessageManager::MSG_SET_BUTTON_CONFIGURATIONS,
             std::vector<JoystickButtonConfiguration>{buttonOf(
                 "<Button joystick=\"0\" button=\"0\"><Function><Down>"
                 "<MidiNoteOn output=\"0\" channel=\"0\" note=\"61\" velocity=\"1\"/></Down></Function>"
                 "</Button>")});
    backend().postMessage(JoystickMessageManager::MSG_SET_JOYSTICK_DISABLED, 0, 0);
    barrier();
    EXPECT_EQ(joystick().getDisabled(), std::set<int>{0});

    reader.change(0, [](JOYINFOEX& r) {
        r.dwButtons = 0x1;
        r.dwXpos = 1000;
    });
    // Joystick 0's press and move are read here but dropped. They were read before joystick 1's
    // move, so 127 being the first thing to play shows none of them played.
    waitForPolls();
    // Joystick 1 is still on: its move is the marker behind joystick 0's events.
    reader.change(1, [](JOYINFOEX& r) { r.dwXpos = 65535; });
    std::vector<FakeMidiPlayer::Played> played = playUntil(1);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].message.getD2(), 127);

    // The screen's pad and button act on joystick 0 all the same, posted from another thread.
    std::thread screen([this] {
        backend().postMessage(JoystickMessageManager::MSG_XY_VALUES, 0, 127);
        backend().postMessage(JoystickMessageManager::MSG_GUI_BUTTON_DOWN, 0, 0);
    });
    screen.join();
    played = playUntil(2);
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].message.getD2(), 127);
    EXPECT_EQ(played[1].message.getD1(), 61);

    // lParam 1 switches joystick 0 back on, leaving the disabled set empty.
    backend().postMessage(JoystickMessageManager::MSG_SET_JOYSTICK_DISABLED, 0, 1);
    barrier();
    EXPECT_TRUE(joystick().getDisabled().empty());
}

TEST_F(JoystickOnCoreTest, DeletingTheCoreWhileEventsWaitForAStoppedBackendReturnsAtOnce)
{
    postList(JoystickMessageManager::MSG_SET_AXIS_CONFIGURATIONS,
             std::vector<AxisConfiguration>{axisOf(0, 0, {controller7()})});
    barrier();
    // end() stops the backend thread, while the core object and its polling of the fake remain.
    end();
    // An event for a backend thread that has gone: the listener holds it until the engine stops.
    const unsigned reads = reader.getReads(0);
    reader.change(0, [](JOYINFOEX& r) { r.dwXpos = 1; });
    const DWORD polled = GetTickCount();
    // Waits until joystick 0 has been read after the change, so an event is waiting when the core
    // is deleted.
    while (reader.getReads(0) == reads && GetTickCount() - polled < JOYSTICK_WAIT_MILLISECONDS)
        SwitchToThread();
    const DWORD start = GetTickCount();
    core.reset();
    // Deleting the core must finish within a second rather than wait for a backend that will never
    // take the event.
    EXPECT_LT(GetTickCount() - start, 1000u);
}
}  // namespace
}  // namespace JoystickManagerTest
