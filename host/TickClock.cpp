#include "TickClock.h"

#include <algorithm>

namespace
{
// 480 ticks per quarter note: ticks per second = beats per minute x 480 / 60.
const int64_t TICKS_PER_BEAT_SECOND = 8;
// Longer gaps are clipped: the engine takes any jump of this size as a jump, and the product stays small.
const int64_t MAX_GAP_SECONDS = 3600;
const int MAX_TEMPO = 100000;
}  // namespace

TickClock::TickClock(int64_t countsPerSecond, int32_t originTick)
    : frequency(std::max<int64_t>(countsPerSecond, 1))
    , origin(originTick)
{
}

void TickClock::start(int64_t count)
{
    lastCount = count;
}

TickClock::Slice TickClock::internalTick(int64_t count, int tempo)
{
    if (started && !lastWasInternal)
    {
        // Back from MIDI clock: the time spent waiting for clock bytes is not played again.
        lastWasInternal = true;
        carry = 0;
        return moveTo(position, count);
    }
    const int64_t elapsed = std::clamp<int64_t>(count - lastCount, 0, frequency * MAX_GAP_SECONDS);
    carry += elapsed * std::clamp(tempo, 0, MAX_TEMPO) * TICKS_PER_BEAT_SECOND;
    const int64_t ticks = carry / frequency;
    carry %= frequency;
    // The very first slice runs from 0 to the origin plus the time since the start.
    const int32_t base = started ? position : origin;
    lastWasInternal = true;
    return moveTo(advance(base, ticks), count);
}

TickClock::Slice TickClock::midiClockTick(int64_t count, uint32_t clocks)
{
    lastWasInternal = false;
    return moveTo(advance(position, static_cast<int64_t>(clocks) * TICKS_PER_MIDI_CLOCK), count);
}

int32_t TickClock::advance(int32_t from, int64_t ticks)
{
    // The 32-bit position wraps instead of overflowing.
    return static_cast<int32_t>(static_cast<uint32_t>(from) + static_cast<uint32_t>(ticks));
}

TickClock::Slice TickClock::moveTo(int32_t now, int64_t count)
{
    const Slice slice{position, now};
    position = now;
    lastCount = count;
    started = true;
    return slice;
}
