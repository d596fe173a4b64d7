// Measures the clock thread's work: one 10 ms time slice under heavy load, and one message through a zone,
// four layers and the output stage. Also counts heap allocations in the measured steady state.

#include "backend/arpeggios/ArpeggioFactory.h"
#include "backend/engine/MidiEngine.h"
#include "backend/layers/LayerList.h"
#include "backend/protocol/MidiPlayer.h"
#include "backend/zones/Zone.h"
#include "base/PelMidiMessage.h"
#include "base/Win32.h"
#include "fakes/AllocationCounter.h"
#include "fakes/CountingMidiPlayer.h"
#include "fakes/FakePel.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <new>
#include <vector>

namespace
{
using Backend::Layers::Layer;
using Backend::Layers::LayerList;
using Backend::MidiEngine::MidiEngine;
using Backend::MidiEngine::MidiMessage;
using Backend::MidiEngine::PelMidiMessage;

// Converts performance-counter counts to microseconds: each count lasts 1e6 / frequency µs, so at
// 10 MHz one count is 0.1 µs.
double microsecondsPerCount()
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1e6 / static_cast<double>(frequency.QuadPart);
}

int64_t counter()
{
    LARGE_INTEGER value;
    QueryPerformanceCounter(&value);
    return value.QuadPart;
}

// Takes the vector by value so the caller's order is kept. The vector must not be empty. With an
// even count it returns the upper middle value, for example index 10000 of 20000.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Four enabled outputs with indexes 0 to 3, over which the layers are spread.
std::vector<Backend::MidiEngine::MidiOutputPort> fourPorts()
{
    std::vector<Backend::MidiEngine::MidiOutputPort> ports(4);
    for (size_t i = 0; i < ports.size(); ++i)
    {
        ports[i].index = static_cast<char>(i);
        ports[i].enabled = true;
    }
    return ports;
}

// d1 and d2 are narrowed to char, so values must stay below 128; the notes and velocities used
// here do. The zone is -1 in the slice benchmark and 1 in the message benchmark.
PelMidiMessage layerMessage(MidiMessage::MessageType type, int d1, int d2, char zone)
{
    PelMidiMessage message(type, static_cast<char>(d1), static_cast<char>(d2), 0, -1, zone, -1, -1);
    message.setChannel(PelMidiMessage::DEFAULT_CHANNEL);
    return message;
}

// Builds eight layers on channels 0 to 7, cycling over the four outputs, each transposed by its
// own index. When requested, the layers alternate between two arpeggio types sharing one sequence.
// Ten notes are held, then 2000 slices warm up before 20000 are timed.
void benchSlices(bool withArpeggios)
{
    FakePel pel;
    CountingMidiPlayer player;
    MidiEngine engine(pel, player);
    engine.setMidiOutputPorts(fourPorts());
    engine.setDefaultMidiOutput(0);

    LayerList layers;
    for (int i = 0; i < 8; ++i)
    {
        Layer layer;
        layer.output = static_cast<char>(i % 4);
        layer.channel = static_cast<char>(i);
        layer.transpose = RelativeFixedValue(true, i);
        if (withArpeggios)
        {
            layer.setArpeggio(Backend::ArpeggioManagement::createArpeggioByType(
                i % 2 == 0 ? "UpArpeggio" : "ChordArpeggio"));
            layer.getArpeggio()->setBeat(60);
            layer.getArpeggio()->setLength(30);
            layer.sequenceSetting.setSequence(Backend::SequenceManagement::Sequence("0|7,12,-,5 V-10|-12"));
        }
        layers.addLayer(layer);
    }
    engine.setLayerList(layers);

    // Ten held notes, queued as the producers queue them.
    for (int i = 0; i < 10; ++i)
    {
        // The held notes are 48, 51 and so on up to 75, in steps of three.
        engine.postPlayMidi(layerMessage(MidiMessage::NOTE_ON, 48 + 3 * i, 100, -1));
    }

    // A slice's length in ticks is the difference between two conversions, so any offset the
    // conversion gives at 0 ms cancels out.
    const int32_t ticksPerSlice =
        MidiEngine::milliseconds2Ppq(10.0, 250) - MidiEngine::milliseconds2Ppq(0.0, 250);
    int32_t tick = MidiEngine::milliseconds2Ppq(0.0, 250);
    // The 2000 warm-up slices cover 20 s of engine time and are not measured.
    for (int i = 0; i < 2000; ++i)
    {
        engine.playTimeSlice(tick, tick + ticksPerSlice);
        tick += ticksPerSlice;
    }

    const double scale = microsecondsPerCount();
    const int slices = 20000;
    std::vector<double> costs;
    costs.reserve(slices);
    // Allocations and played messages are measured as differences around the timed loop, which
    // leaves setup and warm-up out.
    const uint64_t allocationsBefore = AllocationCounter::allocations.load();
    const uint64_t playedBefore = player.played;
    for (int i = 0; i < slices; ++i)
    {
        const int64_t start = counter();
        engine.playTimeSlice(tick, tick + ticksPerSlice);
        costs.push_back(static_cast<double>(counter() - start) * scale);
        tick += ticksPerSlice;
    }
    const uint64_t allocated = AllocationCounter::allocations.load() - allocationsBefore;
    const double cost = median(costs);
    // The median divided by 10000 µs, times 100, is the share of a 10 ms slice: 25 µs prints as
    // 0.250 %.
    std::printf(
        "%-44s median %8.2f us  (%.3f %% of 10 ms)  %7.1f messages/slice  %llu allocations in %d slices\n",
        withArpeggios ? "10 ms slice, 8 arpeggio layers, 10 notes:"
                      : "10 ms slice, 8 plain layers, 10 notes:",
        cost, cost / 10000.0 * 100.0, static_cast<double>(player.played - playedBefore) / slices,
        static_cast<unsigned long long>(allocated), slices);
}

// Four layers with a velocity change and a 3/4 compression, and one zone with id 1 transposing by
// 2. Controller pairs and note on/off pairs are played straight through playMidi and timed in
// batches.
void benchMessages()
{
    FakePel pel;
    CountingMidiPlayer player;
    MidiEngine engine(pel, player);
    engine.setMidiOutputPorts(fourPorts());
    engine.setDefaultMidiOutput(0);
    LayerList layers;
    for (int i = 0; i < 4; ++i)
    {
        Layer layer;
        layer.output = static_cast<char>(i);
        layer.channel = static_cast<char>(i);
        layer.velocity = RelativeFixedValue(true, 5);
        layer.compress = Backend::Layers::Fraction(3, 4);
        layers.addLayer(layer);
    }
    engine.setLayerList(layers);
    Backend::Zones::Zone zone;
    zone.id = 1;
    zone.transpose = 2;
    engine.setZoneMap({zone});
    engine.playTimeSlice(0, 0);

    struct Stream
    {
        const char* name;
        bool notes;
    };
    const Stream streams[] = {{"controller through zone, 4 layers, output:", false},
                              {"note on/off through zone, 4 layers, output:", true}};
    const double scale = microsecondsPerCount();
    for (const Stream& stream : streams)
    {
        // Each round plays 1000 messages as 500 pairs, and the round's time is divided by 1000 to
        // give a cost per message.
        const int batch = 1000;
        std::vector<double> costs;
        costs.reserve(1000);
        uint64_t allocated = 0;
        for (int round = 0; round < 1100; ++round)
        {
            const uint64_t allocationsBefore = AllocationCounter::allocations.load();
            const int64_t start = counter();
            for (int i = 0; i < batch; i += 2)
            {
                if (stream.notes)
                {
                    // Cycles through 40 notes, 40 to 79, each note on followed at once by its note
                    // off.
                    const int note = 40 + (i / 2) % 40;
                    engine.playMidi(layerMessage(MidiMessage::NOTE_ON, note, 100, 1));
                    engine.playMidi(layerMessage(MidiMessage::NOTE_OFF, note, 0, 1));
                }
                else
                {
                    engine.playMidi(layerMessage(MidiMessage::CONTROLLER_CHANGE, 7, i % 128, 1));
                    engine.playMidi(layerMessage(MidiMessage::CONTROLLER_CHANGE, 10, i % 128, 1));
                }
            }
            const double cost = static_cast<double>(counter() - start) * scale / batch;
            // The first 100 of the 1100 rounds are discarded, leaving the 1000 samples reserved
            // above.
            if (round >= 100)  // warmed up
            {
                costs.push_back(cost);
                allocated += AllocationCounter::allocations.load() - allocationsBefore;
            }
        }
        // The total of 1000 * batch, one million messages, matches the 1000 kept rounds.
        std::printf("%-44s median %8.3f us per message  %llu allocations in %d messages\n", stream.name,
                    median(costs), static_cast<unsigned long long>(allocated), 1000 * batch);
    }
}
}  // namespace

int main()
{
    // Runs at a raised priority so fewer interruptions from other threads fall inside the timed
    // regions.
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_HIGHEST);
    benchSlices(false);
    benchSlices(true);
    benchMessages();
    // Unlike the per-benchmark counts, this total includes setup and warm-up.
    std::printf("allocations in the whole run (setup included): %llu\n",
                static_cast<unsigned long long>(AllocationCounter::allocations.load()));
    return 0;
}
