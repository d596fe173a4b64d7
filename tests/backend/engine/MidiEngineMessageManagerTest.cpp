#include "backend/engine/MidiEngineMessageManager.h"

#include "EngineTestSupport.h"
#include "backend/zones/Zone.h"
#include "support/WaitUntil.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace MidiEngineMessageManagerTest
{
using namespace EngineTest;
using Backend::MidiEngine::MidiEngineMessageManager;

namespace
{
// Runs time slices on a thread of its own, as the host's clock does, until it is destroyed.
class ClockThread
{
  public:
    explicit ClockThread(MidiEngine& engine)
        : thread([this, &engine] {
            threadId = GetCurrentThreadId();
            int32_t tick = 1000;
            while (!stopping)
            {
                engine.playTimeSlice(tick, tick + 10);
                tick += 10;
                ++slices;
                Sleep(1);  // the clock's own period
            }
        })
    {
    }
    ~ClockThread()
    {
        stopping = true;
        thread.join();
    }

    // True once the clock has run a slice, within a few seconds.
    bool waitUntilRunning() const
    {
        return TestSupport::waitUntil([this] { return slices.load() > 0; }, 5000);
    }

    std::atomic<DWORD> threadId{0};

  private:
    std::atomic<bool> stopping{false};
    std::atomic<int> slices{0};
    std::thread thread;
};
}  // namespace

TEST_F(EngineFixture, PostsAreAppliedOnTheEngineThreadWithTheLockHeld)
{
    bool onEngineThread = false;
    bool lockWasFree = true;
    player.onSetTempo = [&] {
        onEngineThread = engine.getMessageManager().currentThreadIsManagerThread();
        std::thread other([&] {
            lockWasFree = engine.getCriticalSection().tryEnter();
            if (lockWasFree)
            {
                engine.getCriticalSection().leave();
            }
        });
        other.join();
    };
    engine.initialize(0, false);
    engine.getMessageManager().postSetTempo(140);
    engine.end();  // handles every earlier post first

    EXPECT_EQ(std::vector<int>{140}, player.tempos);
    EXPECT_TRUE(onEngineThread);
    EXPECT_FALSE(lockWasFree);
    EXPECT_FALSE(engine.getMessageManager().currentThreadIsManagerThread());
}

TEST_F(EngineFixture, PostedMessagesArriveWithTheirRouting)
{
    engine.setMidiOutputPorts({});
    engine.initialize(-1, false);
    MidiEngineMessageManager& manager = engine.getMessageManager();
    manager.postSetMidiOutputPorts(enabledPorts(2));
    manager.postSetDefaultMidiOutput(1);
    manager.postSetMidiThru(true);
    Backend::Zones::Zone zone5;
    zone5.id = 5;
    zone5.transpose = 1;
    manager.postSetZoneMap({zone5});
    LayerList layers;
    Layer layer;
    layer.channel = 7;
    layers.addLayer(layer);
    manager.postSetLayerList(layers);
    // Packed: the input, the zone and the default channel travel in the parameters.
    PelMidiMessage packed = makeMessage(MidiMessage::NOTE_ON, 60, 100, -1, -1, 5, 3);
    ASSERT_FALSE(packed.needsHeapCopy());
    manager.postPlayMidi(packed);
    // With a cell: a heap copy.
    PelMidiMessage fromControl(MidiMessage(MidiMessage::CONTROLLER_CHANGE, 7, 99, 0), 1, 4, -1, Cell(2, 5));
    ASSERT_TRUE(fromControl.needsHeapCopy());
    manager.postPlayMidi(fromControl);
    manager.postSetTempoSource(-1);
    manager.postEnableMidiInput(4, true);
    manager.postEnableMidiOutput(0, false);
    engine.end();

    EXPECT_EQ(2u, engine.getMidiOutputPorts().size());
    EXPECT_EQ(1, engine.getDefaultMidiOutput());
    EXPECT_TRUE(engine.getMidiThru());
    ASSERT_EQ(1u, engine.getLayers().size());
    EXPECT_EQ(std::vector<char>{-1}, player.tempoSources);
    ASSERT_EQ(1u, player.inputSwitches.size());
    EXPECT_EQ(4, player.inputSwitches[0].port);
    EXPECT_TRUE(player.inputSwitches[0].on);
    ASSERT_EQ(1u, player.outputSwitches.size());
    EXPECT_FALSE(player.outputSwitches[0].on);

    engine.playTimeSlice(0, 10);
    engine.playTimeSlice(10, 20);
    const std::vector<FakeMidiPlayer::Played> played = player.takePlayed();
    ASSERT_EQ(2u, played.size());
    // Zone 5 transposed it, the default channel sent it through the layer, the input came along.
    EXPECT_EQ("on 61 100 o1 c7 i3", describe(played[0].message));
    EXPECT_EQ("cc 7 99 o1 c4", describe(played[1].message));
    EXPECT_EQ(Cell(2, 5), played[1].message.getFromControl());
}

TEST_F(EngineFixture, NewLayerListTakesEffectAfterTheWholeReset)
{
    Layer first;
    first.output = 1;
    setLayers({first});
    engine.playMidi(noteOn(60, 100));
    takePlayed();

    engine.initialize(0, false);
    LayerList replacement;
    Layer second;
    second.output = 2;
    replacement.addLayer(second);
    engine.getMessageManager().postSetLayerList(replacement);
    engine.end();

    EXPECT_EQ((Texts{"off 60 100 o1 c0"}), takePlayed());
    engine.playMidi(noteOn(62, 100));
    EXPECT_EQ((Texts{"on 62 100 o2 c0"}), takePlayed());
}

TEST_F(EngineFixture, SendResetIsPerformedByTheRunningClock)
{
    engine.playMidiInternal(makeMessage(MidiMessage::NOTE_ON, 60, 100, 1, 0), false);
    player.takePlayed();
    player.setTempoSource(3);
    player.tempoSources.clear();

    ClockThread clock(engine);
    ASSERT_TRUE(clock.waitUntilRunning());
    engine.sendReset();
    const std::vector<FakeMidiPlayer::Played> played = player.takePlayed();
    ASSERT_EQ(1u, played.size());
    EXPECT_EQ("off 60 100 o1 c0", describe(played[0].message));
    EXPECT_EQ(clock.threadId.load(), played[0].threadId);
    // The internal timer drove the clock during the wait; the MIDI clock source is back afterwards.
    EXPECT_EQ((std::vector<char>{-1, 3}), player.tempoSources);
    EXPECT_EQ(0u, engine.getQueuedMessageCount());
}

TEST_F(EngineFixture, ResetsAskedAtOnceAreEachReleasedByTheirOwnMarker)
{
    // The engine's clock stands still: the clock thread always counts as running and never as late, however
    // long the threads below take to be scheduled.
    static std::atomic<uint64_t> milliseconds{1000};
    milliseconds = 1000;
    engine.setClock([] { return milliseconds.load(); });
    const auto internalClockRequests = [this] {
        std::lock_guard<std::mutex> guard(player.lock);
        return std::count(player.tempoSources.begin(), player.tempoSources.end(), -1);
    };
    std::atomic<int> returned{0};
    CriticalSection& lock = engine.getCriticalSection();
    engine.playTimeSlice(0, 10);

    // Both callers find the clock running and wait for the lock; then one slice drains both markers.
    lock.lock();
    std::thread first([&] {
        engine.sendHardReset();
        ++returned;
    });
    std::thread second([&] {
        engine.sendHardReset();
        ++returned;
    });
    const bool bothAsked = TestSupport::waitUntil([&] { return internalClockRequests() == 2; });
    lock.unlock();
    const bool bothQueued = TestSupport::waitUntil([&] { return engine.getQueuedMessageCount() == 2; });
    player.takePlayed();
    engine.playTimeSlice(10, 20);

    // A caller whose marker went without a signal would wait until the clock moves on.
    const bool bothReturned = TestSupport::waitUntil([&] { return returned.load() == 2; });
    milliseconds += 1000;
    first.join();
    second.join();
    engine.setClock(nullptr);
    EXPECT_TRUE(bothAsked);
    EXPECT_TRUE(bothQueued);
    EXPECT_TRUE(bothReturned);
    // One hard reset serves both: its 33 messages end with one System Reset.
    EXPECT_EQ(33u, player.takePlayed().size());
    EXPECT_EQ(0u, engine.getQueuedMessageCount());
}

TEST_F(EngineFixture, SendResetReturnsWhenTheClockStoppedAfterStarting)
{
    engine.playTimeSlice(0, 10);  // the clock started, then stopped
    engine.playMidiInternal(makeMessage(MidiMessage::NOTE_ON, 60, 100, 1, 0), false);
    player.takePlayed();

    engine.sendReset();
    std::vector<FakeMidiPlayer::Played> played = player.takePlayed();
    ASSERT_EQ(1u, played.size());
    EXPECT_EQ("off 60 100 o1 c0", describe(played[0].message));
    EXPECT_EQ(GetCurrentThreadId(), played[0].threadId);
    EXPECT_EQ(0u, engine.getQueuedMessageCount());

    engine.sendHardReset();
    EXPECT_EQ(33u, player.takePlayed().size());
    EXPECT_EQ(0u, engine.getQueuedMessageCount());
    EXPECT_EQ(-1, player.getTempoSource());

    // A marker left by neither reset: the next slice plays nothing of it.
    engine.playTimeSlice(10, 20);
    EXPECT_TRUE(player.takePlayed().empty());
}

TEST_F(EngineFixture, PostsAfterTheThreadEndedGiveUp)
{
    engine.initialize(0, false);
    engine.end();
    engine.getMessageManager().postSetTempo(99);
    engine.getMessageManager().postSetLayerList(LayerList());
    engine.getMessageManager().postPlayMidi(noteOn(60, 100));
    EXPECT_TRUE(player.tempos.empty());
    EXPECT_EQ(0u, engine.getQueuedMessageCount());
}
}  // namespace MidiEngineMessageManagerTest
