// The clock thread runs the oscillators inside the engine lock: once running, a time slice allocates
// nothing. Counts the heap allocations of this executable's operator new on one chosen thread.

#include "EngineTestSupport.h"
#include "OscTestSupport.h"
#include "backend/engine/MidiEngine.h"
#include "backend/oscillators/OscList.h"
#include "backend/protocol/MidiPlayer.h"
#include "fakes/AllocationCounter.h"
#include "fakes/CountingMidiPlayer.h"

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>
#include <vector>

namespace OscillatorAllocationTest
{
namespace
{
using namespace OscTest;

TEST(OscillatorAllocation, RunningOscillatorsAllocateNothingPerTick)
{
    FakePel pel;
    CountingMidiPlayer player;
    MidiEngine engine(pel, player);
    engine.setMidiOutputPorts(EngineTest::enabledPorts(4));
    engine.setDefaultMidiOutput(0);

    // Every waveform, fast and slow, with and without stop values, some straight to an output and some
    // through a layer; one of them starts and stops over and over.
    EngineTest::LayerList layers;
    EngineTest::Layer layer;
    layer.output = 3;
    layers.addLayer(layer);
    engine.setLayerList(layers);
    OscList list;
    const int types[] = {OscillatorType::SINE,  OscillatorType::TRIANGLE, OscillatorType::SAWTOOTH,
                         OscillatorType::PULSE, OscillatorType::RANDOM,   OscillatorType::NONE};
    for (int i = 0; i < 24; ++i)
    {
        Oscillator oscillator = makeOscillator(types[i % 6], i, 127 - i, i % 2 == 0 ? 40 : 960, 1 + i % 3);
        if (i % 4 == 0)
        {
            oscillator.midiMessage = MidiMessage(MidiMessage::PITCH_BEND, 0, 0, 0);
            oscillator.max = 16383;
        }
        if (i % 5 == 0)
        {
            oscillator.output = -1;
            oscillator.channel = -1;
        }
        oscillator.stopValue = i % 3 == 0 ? 64 : -1;
        oscillator.playing = true;
        list.addOscillator(oscillator);
    }
    engine.setOscList(list);

    const int32_t ticksPerSlice = 20;
    int32_t tick = MidiEngine::milliseconds2Ppq(0.0, 120);
    auto slice = [&](int i) {
        if (i % 50 == 0)
        {
            engine.setOscPlaying(0, i % 100 != 0);
        }
        engine.playTimeSlice(tick, tick + ticksPerSlice);
        tick += ticksPerSlice;
    };
    for (int i = 0; i < 500; ++i)
    {
        slice(i);
    }

    const uint64_t playedBefore = player.played;
    AllocationCounter::countedThread = GetCurrentThreadId();
    const uint64_t before = AllocationCounter::allocations.load();
    for (int i = 0; i < 5000; ++i)
    {
        slice(i);
    }
    const uint64_t allocated = AllocationCounter::allocations.load() - before;
    // The counter does see this thread's allocations.
    static std::vector<int>* volatile probe = nullptr;
    probe = new std::vector<int>(100);
    delete probe;
    const uint64_t withProbe = AllocationCounter::allocations.load() - before;
    AllocationCounter::countedThread = AllocationCounter::NO_THREAD;

    EXPECT_EQ(0u, allocated);
    EXPECT_EQ(2u, withProbe);
    EXPECT_GT(player.played - playedBefore, 100000u);
}
}  // namespace
}  // namespace OscillatorAllocationTest
