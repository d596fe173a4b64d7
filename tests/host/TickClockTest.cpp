#include "TickClock.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace TickClockTest
{
namespace
{
// A counter of 10 MHz, as the performance counter often runs; 1 ms = 10000 counts.
const int64_t FREQUENCY = 10000000;
const int64_t MS = FREQUENCY / 1000;
const int32_t ORIGIN = 50000000;

TEST(TickClockTest, TheFirstInternalSliceRunsFromZeroToTheOriginPlusTheTimeSinceTheStart)
{
    TickClock clock(FREQUENCY, ORIGIN);
    clock.start(777 * MS);
    // 120 bpm: 960 ticks a second.
    const TickClock::Slice slice = clock.internalTick(777 * MS + 500 * MS, 120);
    EXPECT_EQ(slice.from, 0);
    EXPECT_EQ(slice.to, ORIGIN + 480);
    EXPECT_EQ(clock.getPosition(), ORIGIN + 480);
}

TEST(TickClockTest, SlicesFollowEachOtherAndCarryTheFractionOfATick)
{
    struct Case
    {
        const char* name;
        int tempo;
        int64_t step;
        int slices;
        int32_t ticks;
    };
    const Case cases[] = {
        {"120 bpm, 10 ms steps: 9.6 ticks each", 120, 10 * MS, 100, 960},
        {"100 bpm, 10 ms steps: 8 ticks each", 100, 10 * MS, 50, 400},
        {"37 bpm, 1 ms steps: 0.296 ticks each", 37, MS, 1000, 296},
        {"300 bpm, 7 counts at a time", 300, 7, 1000000, 1680},
        {"tempo 0 stands still", 0, 10 * MS, 10, 0},
        {"a negative tempo stands still", -50, 10 * MS, 10, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TickClock clock(FREQUENCY, ORIGIN);
        clock.start(0);
        int64_t count = 0;
        int32_t previous = clock.internalTick(count, c.tempo).to;
        ASSERT_EQ(previous, ORIGIN);
        for (int i = 0; i < c.slices; ++i)
        {
            count += c.step;
            const TickClock::Slice slice = clock.internalTick(count, c.tempo);
            ASSERT_EQ(slice.from, previous) << "slice " << i;
            ASSERT_GE(slice.to, slice.from);
            previous = slice.to;
        }
        EXPECT_EQ(previous - ORIGIN, c.ticks);
    }
}

TEST(TickClockTest, ATempoChangeKeepsThePositionAndChangesOnlyTheSpeed)
{
    TickClock clock(FREQUENCY, ORIGIN);
    clock.start(0);
    clock.internalTick(0, 120);
    int64_t count = 0;
    for (int i = 0; i < 100; ++i)
        clock.internalTick(count += 10 * MS, 120);
    ASSERT_EQ(clock.getPosition(), ORIGIN + 960);

    // Twice the tempo: the next slice goes on from where the last one ended, at twice the pace.
    const TickClock::Slice faster = clock.internalTick(count += 10 * MS, 240);
    EXPECT_EQ(faster.from, ORIGIN + 960);
    EXPECT_EQ(faster.to, ORIGIN + 960 + 19);
    for (int i = 1; i < 100; ++i)
        clock.internalTick(count += 10 * MS, 240);
    EXPECT_EQ(clock.getPosition(), ORIGIN + 960 + 1920);

    // A slower tempo never moves the position back.
    const TickClock::Slice slower = clock.internalTick(count += 10 * MS, 30);
    EXPECT_EQ(slower.from, ORIGIN + 2880);
    EXPECT_GE(slower.to, slower.from);
}

TEST(TickClockTest, MidiClockAdvancesTwentyTicksPerClockByte)
{
    TickClock clock(FREQUENCY, ORIGIN);
    clock.start(0);
    struct Step
    {
        uint32_t clocks;
        int32_t from;
        int32_t to;
    };
    // The first slice of an external clock starts at 0; a wake-up without clock bytes does not move.
    const Step steps[] = {{1, 0, 20}, {3, 20, 80}, {0, 80, 80}, {1, 80, 100}};
    int64_t count = 0;
    for (const Step& s : steps)
    {
        const TickClock::Slice slice = clock.midiClockTick(count += 5 * MS, s.clocks);
        EXPECT_EQ(slice.from, s.from);
        EXPECT_EQ(slice.to, s.to);
    }
}

TEST(TickClockTest, SwitchingSourcesNeverJumps)
{
    TickClock clock(FREQUENCY, ORIGIN);
    clock.start(0);
    int64_t count = 0;
    clock.internalTick(count, 120);
    clock.internalTick(count += 100 * MS, 120);
    ASSERT_EQ(clock.getPosition(), ORIGIN + 96);

    // MIDI clock goes on from the internal position.
    EXPECT_EQ(clock.midiClockTick(count += 10 * MS, 2).to, ORIGIN + 136);
    // Back to the internal clock after a long wait for clock bytes: that wait is not played.
    const TickClock::Slice back = clock.internalTick(count += 60000 * MS, 120);
    EXPECT_EQ(back.from, ORIGIN + 136);
    EXPECT_EQ(back.to, ORIGIN + 136);
    EXPECT_EQ(clock.internalTick(count += 1000 * MS, 120).to, ORIGIN + 136 + 960);
}

TEST(TickClockTest, LongUptimeAndTheEndOfThe32BitRangeDoNotOverflow)
{
    // A counter that has run for 49 days, at a fast 1 GHz.
    const int64_t frequency = 1000000000;
    const int64_t start = 49LL * 24 * 3600 * frequency;
    TickClock clock(frequency, INT32_MAX - 100);
    clock.start(start);
    clock.internalTick(start, 120);
    // 1 s at 240 bpm is 1920 ticks: past the end of the range, the position wraps.
    const TickClock::Slice slice = clock.internalTick(start + frequency, 240);
    EXPECT_EQ(slice.from, INT32_MAX - 100);
    EXPECT_EQ(static_cast<uint32_t>(slice.to) - static_cast<uint32_t>(slice.from), 1920u);

    // A counter reading from before the last one counts as no time; a gap of days is clipped to an hour.
    const int32_t at = clock.getPosition();
    EXPECT_EQ(clock.internalTick(start, 240).to, at);
    const TickClock::Slice gap = clock.internalTick(start + 5LL * 24 * 3600 * frequency, 240);
    EXPECT_EQ(static_cast<uint32_t>(gap.to) - static_cast<uint32_t>(gap.from), 3600u * 1920u);
}
}  // namespace
}  // namespace TickClockTest
