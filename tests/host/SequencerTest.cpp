/*
 * Tests the Sequencer against fake MIDI devices and a recording core whose message manager runs a
 * real backend thread, so posted input events are handled in order and can be awaited with a
 * barrier. The fixture points the local app data path at a scratch folder, so the port list files
 * live in dataFolder. Each run() destroys the previous sequencer and opens a new one, as a fresh
 * program start would. The tests cover port numbers across runs, enable vectors and open failures,
 * loopback inputs, output routing, input posting and clock bytes, drops when the backend queue is
 * full, later enabling and the internal timer.
 */
#include "Sequencer.h"

#include "FakeMidiDevices.h"
#include "base/MessageManagerMaster.h"
#include "base/PelUtils.h"
#include "base/ScratchFolder.h"
#include "base/UniqueHandle.h"
#include "base/WorkerThread.h"
#include "fakes/FakePel.h"
#include "pel/PelMessageManager.h"
#include "support/WaitUntil.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace SequencerTest
{
namespace
{
using Backend::MidiEngine::MidiInputPort;
using Backend::MidiEngine::MidiMessage;
using Backend::MidiEngine::MidiOutputPort;
using Backend::MidiEngine::PelMidiMessage;
using Sent = FakeMidiDevices::Sent;

// A recording core with a working backend thread, so that what the sequencer posts is handled in order.
class PostingPel final : public FakePel
{
  public:
    // Registering the manager with master is what makes its posts run on master's thread once
    // start is called.
    PostingPel() { master.addMessageManager(&manager); }

    Backend::PelMessageManager& getPelMessageManager() override { return manager; }
    void processMidiInputEvent(const PelMidiMessage& event) override
    {
        FakePel::processMidiInputEvent(event);
        {
            std::lock_guard<std::mutex> lock(eventMutex);
            inputEvents.push_back(event);
        }
        // exchange clears the flag as it reads it, so only one event stalls. release is a
        // manual-reset event, so once set it lets every later wait through, which lets TearDown
        // release even when nothing stalled.
        if (stall.exchange(false))
        {
            SetEvent(stalled.get());
            WaitForSingleObject(release.get(), INFINITE);
        }
    }

    // The backend thread stops in the next input event until released, as if busy for a long time.
    void stallNextEvent() { stall = true; }
    bool waitUntilStalled() { return WaitForSingleObject(stalled.get(), 10000) == WAIT_OBJECT_0; }
    void releaseStall() { SetEvent(release.get()); }
    uint64_t getDroppedCount() const { return master.getDroppedCount(); }

    void start() { master.start(); }
    void stop() { master.stop(); }
    // Every earlier post has been handled when this returns.
    void barrier() { manager.sendEndInitialize(); }

    std::vector<PelMidiMessage> takeInputEvents()
    {
        // The barrier comes first so every event posted before this call is recorded before the
        // vector is taken.
        barrier();
        std::lock_guard<std::mutex> lock(eventMutex);
        std::vector<PelMidiMessage> events;
        events.swap(inputEvents);
        return events;
    }

  private:
    std::mutex eventMutex;
    std::vector<PelMidiMessage> inputEvents;
    std::atomic<bool> stall{false};
    WindowsLib::UniqueKernelHandle stalled{CreateEventA(nullptr, FALSE, FALSE, nullptr)};
    WindowsLib::UniqueKernelHandle release{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
    MessageManagerMaster master;
    // master is declared before manager, so it is already built when manager takes a reference to
    // it.
    Backend::PelMessageManager manager{*this, master};
};

// Each port as "number:name" with the flags that are set.
template <typename Port> std::string describe(const std::vector<Port>& ports)
{
    std::string text;
    for (const Port& port : ports)
    {
        text += (text.empty() ? "" : " ") + std::to_string(port.index) + ":" + port.name;
        text += port.enabled ? "" : "/off";
        text += port.exists ? "" : "/absent";
        text += port.openFailed != 0 ? "/failed" : "";
    }
    return text;
}

using TestSupport::waitUntil;

PelMidiMessage noteOn(int output, int note)
{
    // With velocity 100 and the 2, the status byte becomes 0x92, so noteOn(1, 60) is sent as the
    // short message 0x643C92.
    return PelMidiMessage(MidiMessage::NOTE_ON, static_cast<char>(note), 100, 2, static_cast<char>(output),
                          -1, -1, -1);
}

class SequencerTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Both folder levels must exist before the port list files can be written there.
        Backend::PelUtils::setLocalAppDataPath(scratch.getPath());
        CreateDirectoryA((scratch / "Quenby Software").c_str(), nullptr);
        CreateDirectoryA(dataFolder().c_str(), nullptr);
        devices.virtualPort = false;
        core.start();
    }

    void TearDown() override
    {
        // Releasing first keeps the backend thread from sitting inside an input event while the
        // sequencer closes, and the sequencer goes before the core's thread stops.
        core.releaseStall();
        sequencer.reset();
        core.stop();
        Backend::PelUtils::setLocalAppDataPath("");
    }

    std::string dataFolder() const { return scratch / "Quenby Software\\Pelkora 3"; }

    // A new run of the program: a new sequencer opened on the devices as they are now.
    Sequencer& run(const std::vector<bool>& inputsOn = {}, const std::vector<bool>& outputsOn = {},
                   signed char source = -1)
    {
        // The old sequencer is destroyed before the new one is made, so the two never hold the
        // devices at once.
        sequencer.reset();
        sequencer = std::make_unique<Sequencer>(devices);
        if (source >= 0)
            sequencer->setTempoSource(source);
        sequencer->open(core, inputsOn, outputsOn, 120, source);
        return *sequencer;
    }

    ScratchFolder scratch;
    FakeMidiDevices devices;
    PostingPel core;
    std::unique_ptr<Sequencer> sequencer;
};

TEST_F(SequencerTest, PortNumbersStayFromRunToRunAndUnpluggedPortsKeepTheirs)
{
    devices.inputNames = {"A", "Pelkora", "B"};
    devices.outputNames = {"X", "Y"};
    devices.virtualPort = true;
    // The input named like the virtual port is left out, so B is input 1 on device 2. The virtual
    // port takes output 0 and stays closed by its false, while X and Y open on devices 0 and 1.
    run({}, {false});
    EXPECT_EQ(describe(sequencer->getMidiInputPorts()), "0:A 1:B");
    EXPECT_EQ(describe(sequencer->getMidiOutputPorts()), "0:Pelkora/off 1:X 2:Y");
    EXPECT_EQ(devices.getOpenInputs(), (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(devices.getOpenOutputs(), (std::vector<int32_t>{0, 1}));

    // A unplugged, the outputs in another order, a new output, no virtual port driver.
    devices.inputNames = {"B"};
    devices.outputNames = {"Z", "Y", "X"};
    devices.virtualPort = false;
    run({}, {false});
    EXPECT_EQ(describe(sequencer->getMidiInputPorts()), "0:A/absent 1:B");
    EXPECT_EQ(describe(sequencer->getMidiOutputPorts()), "0:Pelkora/off/absent 1:X 2:Y 3:Z");
    EXPECT_EQ(devices.getOpenInputs(), (std::vector<int32_t>{0}));
    // Ports open in port order: X, Y and Z keep ports 1 to 3 but now sit on devices 2, 1 and 0.
    EXPECT_EQ(devices.getOpenOutputs(), (std::vector<int32_t>{2, 1, 0}));

    // The same devices once more: the files do not grow.
    run({}, {false});
    // Destroying the sequencer closes every device.
    sequencer.reset();
    EXPECT_EQ(ScratchFolder::readFile(dataFolder() + "\\Midi Inputs.txt"), "A\r\nB\r\n");
    EXPECT_EQ(ScratchFolder::readFile(dataFolder() + "\\Midi Outputs.txt"), "X\r\nY\r\nZ\r\n");
    EXPECT_TRUE(devices.getOpenInputs().empty());
    EXPECT_TRUE(devices.getOpenOutputs().empty());
}

TEST_F(SequencerTest, TheEnableVectorsChooseWhatOpensAndFailuresAreReported)
{
    devices.inputNames = {"A", "B", "C", "D"};
    devices.outputNames = {"X", "Y", "Z"};
    devices.failingInputs = {3};
    devices.failingOutputs = {2};
    ScratchFolder::writeFile(dataFolder() + "\\Midi Inputs.txt", "Gone\r\n");
    // Ports past the end of a vector are enabled; an absent port stays closed without an error.
    run({true, true, false}, {true, false});
    // Gone, kept from the file, takes input 0, so A to D become 1 to 4. A and C open on devices 0
    // and 2, and B is off by its false. On outputs only Y opens, on device 1.
    EXPECT_EQ(describe(sequencer->getMidiInputPorts()), "0:Gone/absent 1:A 2:B/off 3:C 4:D/failed");
    EXPECT_EQ(describe(sequencer->getMidiOutputPorts()), "0:Pelkora/absent 1:X/off 2:Y 3:Z/failed");
    EXPECT_EQ(devices.getOpenInputs(), (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(devices.getOpenOutputs(), (std::vector<int32_t>{1}));
    // Only the two open failures write display text; absent ports write none.
    std::vector<std::string> texts;
    for (const std::string& call : core.log.getCalls())
        if (call.rfind("appendDisplayText", 0) == 0)
            texts.push_back(call);
    EXPECT_EQ(texts, (std::vector<std::string>{"appendDisplayText(\"Couldn't open input D.\r\n\")",
                                               "appendDisplayText(\"Couldn't open output Z.\r\n\")"}));
}

TEST_F(SequencerTest, AnEnabledLoopbackOutputDisablesTheInputOfTheSameName)
{
    struct Case
    {
        const char* name;
        std::string output;
        std::vector<bool> outputsOn;
        std::string inputs;
    };
    // The two spaces are part of the name, and names are matched exactly.
    const char* const yoke = "Out to MIDI Yoke:  1";
    const Case cases[] = {
        {"MIDI Yoke", yoke, {}, "0:A 1:Internal MIDI 2:Out to MIDI Yoke:  1/off"},
        {"Internal MIDI", "Internal MIDI", {}, "0:A 1:Internal MIDI/off 2:Out to MIDI Yoke:  1"},
        {"the output disabled", "Internal MIDI", {true, false}, "0:A 1:Internal MIDI 2:Out to MIDI Yoke:  1"},
        {"case counts", "Internal Midi", {}, "0:A 1:Internal MIDI 2:Out to MIDI Yoke:  1"},
        {"no input of exactly that name",
         "My Internal MIDI",
         {},
         "0:A 1:Internal MIDI 2:Out to MIDI Yoke:  1"},
        {"an ordinary output", "A", {}, "0:A 1:Internal MIDI 2:Out to MIDI Yoke:  1"},
    };
    // An input is turned off only when an enabled output carries one of the loopback names used
    // here and an input has exactly that name. An output named A, a differently cased name or a
    // longer name leaves every input on.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Deleting both files makes each case number its ports afresh.
        DeleteFileA((dataFolder() + "\\Midi Inputs.txt").c_str());
        DeleteFileA((dataFolder() + "\\Midi Outputs.txt").c_str());
        devices.inputNames = {"A", "Internal MIDI", yoke};
        devices.outputNames = {c.output};
        run({}, c.outputsOn);
        EXPECT_EQ(describe(sequencer->getMidiInputPorts()), c.inputs);
        const std::vector<int32_t> open = devices.getOpenInputs();
        // Port index equals device index for these inputs, so an enabled port must be among the
        // opened devices.
        for (const MidiInputPort& port : sequencer->getMidiInputPorts())
        {
            const bool isOpen = std::count(open.begin(), open.end(), static_cast<int32_t>(port.index)) != 0;
            EXPECT_EQ(isOpen, port.enabled) << port.name;
        }
    }
}

TEST_F(SequencerTest, PlayMidiSendsToTheMessagesOutputOnly)
{
    devices.outputNames = {"X", "Y", "Z"};
    run({}, {true, true, true, false});
    const PelMidiMessage messages[] = {
        noteOn(1, 60), noteOn(2, 61),
        // Closed, past the end, the default output (255) and a negative number: dropped.
        noteOn(3, 62), noteOn(4, 63), noteOn(-1, 64), noteOn(-128, 65),
        // The virtual port without its driver has no pipe.
        noteOn(0, 66)};
    for (const PelMidiMessage& message : messages)
        sequencer->playMidi(message);
    // Only outputs 1 and 2 send, to devices 0 and 1: status 0x92, note 0x3C and velocity 0x64 pack
    // into 0x643C92.
    EXPECT_EQ(devices.getSent(), (std::vector<Sent>{{0, 0x643C92}, {1, 0x643D92}}));
}

TEST_F(SequencerTest, InputEventsArePostedAndClockBytesOfTheTempoSourceDriveTheClock)
{
    devices.inputNames = {"A", "B", "C"};
    // Input 1 is the tempo source, so the internal timer is off.
    run({true, true, false}, {}, 1);
    ASSERT_FALSE(sequencer->isTimerRunning());

    devices.deliver(0, 0x00403C93);
    devices.deliver(0, 0xFE);  // active sensing
    devices.deliver(0, 0x00403C93, MIM_OPEN);
    devices.deliver(2, 0x00403C93);  // never opened: not one of the sequencer's handles
    devices.deliver(0, 0xF8);        // clock, but not from the tempo source
    devices.deliver(1, 0x00002AB5);
    const std::vector<PelMidiMessage> events = core.takeInputEvents();
    // Three events come through: input 0's note, input 0's clock byte as a timing tick, and input
    // 1's message. Active sensing, the open notice and input 2's message are dropped.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].getMidiOutShortMsg(), 0x00403C93u);
    // An input event carries only its input; output, zone and ppq are left at their defaults.
    EXPECT_EQ(events[0].getInput(), 0);
    EXPECT_EQ(events[0].getOutput(), PelMidiMessage::DEFAULT_OUTPUT);
    EXPECT_EQ(events[0].getZone(), PelMidiMessage::DEFAULT_ZONE);
    EXPECT_EQ(events[0].getPpq(), -1);
    EXPECT_EQ(events[1].getStatus(), MidiMessage::TIMING_TICK);
    EXPECT_EQ(events[2].getMidiOutShortMsg(), 0x00002AB5u);
    EXPECT_EQ(events[2].getInput(), 1);

    // Clock bytes of input 1 only move the clock, 20 ticks each, however fast they come.
    for (int i = 0; i < 5; ++i)
        devices.deliver(1, 0xF8);
    // Five clock bytes at 20 ticks each reach position 100. After pulse, one more adds 20 to reach
    // 120.
    ASSERT_TRUE(waitUntil([&] { return sequencer->getPosition() == 100; }));
    sequencer->pulse();
    devices.deliver(1, 0xF8);
    ASSERT_TRUE(waitUntil([&] { return sequencer->getPosition() == 120; }));
    // Clock bytes from the tempo source post no events, yet the clock plays time slices.
    EXPECT_TRUE(core.takeInputEvents().empty());
    EXPECT_GE(core.log.count("playTimeSlice"), 2u);
}

TEST_F(SequencerTest, AnInputEventThatFindsTheBackendQueueFullIsDroppedAtOnce)
{
    devices.inputNames = {"A"};
    run({true});
    // The first event stalls the backend thread, so the next TRY_POST_LIMIT events fit in the
    // queue without a drop, and each later one is counted as dropped.
    core.stallNextEvent();
    devices.deliver(0, 0x00403C90);
    ASSERT_TRUE(core.waitUntilStalled());
    for (long i = 0; i < WorkerThread::TRY_POST_LIMIT; ++i)
        devices.deliver(0, 0x00403C90);
    EXPECT_EQ(0u, core.getDroppedCount());

    // winmm's callback thread must not wait: a post that waited for room would take 10 ms for each.
    const ULONGLONG start = GetTickCount64();
    const int dropped = 50;
    for (int i = 0; i < dropped; ++i)
        devices.deliver(0, 0x00403C90);
    EXPECT_LT(GetTickCount64() - start, 500u);
    EXPECT_EQ(static_cast<uint64_t>(dropped), core.getDroppedCount());

    core.releaseStall();
    // Once released, the stalled event and the TRY_POST_LIMIT queued ones are handled; the dropped
    // ones never arrive.
    EXPECT_EQ(static_cast<size_t>(WorkerThread::TRY_POST_LIMIT + 1), core.takeInputEvents().size());
}

TEST_F(SequencerTest, EnablingAPortOpensOrClosesItAndAlwaysReportsTheList)
{
    devices.inputNames = {"A", "B"};
    devices.outputNames = {"X"};
    ScratchFolder::writeFile(dataFolder() + "\\Midi Inputs.txt", "A\r\nB\r\nGone\r\n");
    // Only input A and the outputs' first entries matter here: B and Gone start off, as do the
    // virtual port and X.
    run({true, false, false}, {false, false}, 1);

    // Input 1 delivers once it is enabled.
    devices.deliver(1, 0x00403C90);
    sequencer->enableMidiInput(1, true);
    devices.deliver(1, 0x00403D90);
    // Already on, absent, out of range.
    sequencer->enableMidiInput(0, true);
    // Gone turns on without an open or an error, since it is absent. Input indexes 3 and -1 and
    // output 2 are out of range and report nothing.
    sequencer->enableMidiInput(2, true);
    sequencer->enableMidiInput(3, true);
    sequencer->enableMidiInput(-1, true);
    sequencer->enableMidiOutput(1, true);
    sequencer->enableMidiOutput(1, false);
    sequencer->enableMidiOutput(2, true);

    const std::vector<PelMidiMessage> events = core.takeInputEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].getD1(), 0x3D);
    EXPECT_EQ(core.log.count("appendDisplayText"), 0u);
    std::vector<std::string> reports;
    for (const std::string& call : core.log.getCalls())
        if (call.rfind("setMidi", 0) == 0)
            reports.push_back(call);
    // There is one report per in-range call, including the repeat for input 0, which was already
    // on.
    EXPECT_EQ(reports, (std::vector<std::string>{
                           "setMidiInputPorts([0:A:on, 1:B:on, 2:Gone:off])",
                           "setMidiInputPorts([0:A:on, 1:B:on, 2:Gone:off])",
                           "setMidiInputPorts([0:A:on, 1:B:on, 2:Gone:on])",
                           "setMidiOutputPorts([0:Pelkora:off, 1:X:on])",
                           "setMidiOutputPorts([0:Pelkora:off, 1:X:off])",
                       }));
    EXPECT_EQ(devices.getOpenInputs(), (std::vector<int32_t>{0, 1}));
    EXPECT_TRUE(devices.getOpenOutputs().empty());
}

TEST_F(SequencerTest, TheInternalClockRunsExactlyWhileTheTempoSourceIsInternal)
{
    // With no tempo source given, the source is -1 and the internal timer runs on a thread of its
    // own.
    run();
    EXPECT_TRUE(sequencer->isTimerRunning());
    EXPECT_EQ(sequencer->getTempoSource(), -1);
    EXPECT_NE(sequencer->getThreadId(), 0u);
    EXPECT_NE(sequencer->getThreadId(), GetCurrentThreadId());
    // The timer's slices follow each other from the origin on.
    ASSERT_TRUE(waitUntil([&] { return core.log.count("playTimeSlice") >= 3; }));
    const std::vector<std::string> calls = core.log.getCalls();
    EXPECT_EQ(calls[0].rfind("playTimeSlice(0, 500", 0), 0u) << calls[0];

    // Choosing an input as tempo source stops the timer, and -1 starts it again.
    sequencer->setTempoSource(3);
    EXPECT_FALSE(sequencer->isTimerRunning());
    EXPECT_EQ(sequencer->getTempoSource(), 3);
    sequencer->setTempoSource(-1);
    EXPECT_TRUE(sequencer->isTimerRunning());

    // close stops the timer, and a second close is allowed.
    sequencer->close();
    EXPECT_FALSE(sequencer->isTimerRunning());
    sequencer->close();
}
}  // namespace
}  // namespace SequencerTest
