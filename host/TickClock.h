#pragma once

#include <cstdint>

// The tick position of the host's clock. The internal clock adds the ticks of the time elapsed since the
// previous slice at the tempo of now, carrying the fraction of a tick, so a tempo change never moves the
// position back or forward; a MIDI clock byte is worth 20 ticks. Counter readings come from the caller, so
// the arithmetic runs without real time.
class TickClock
{
  public:
    static const int32_t TICKS_PER_MIDI_CLOCK = 20;

    struct Slice
    {
        int32_t from;
        int32_t to;
    };

    // countsPerSecond: the counter's frequency; originTick: where the internal clock's first slice ends.
    TickClock(int64_t countsPerSecond, int32_t originTick);

    // The counter reading at which the clock starts; the first slice begins at 0.
    void start(int64_t count);
    // The next slice of the internal clock at this tempo (beats per minute).
    Slice internalTick(int64_t count, int tempo);
    // The next slice when MIDI clock drives the position: that many clock bytes have come since the previous
    // slice.
    Slice midiClockTick(int64_t count, uint32_t clocks);

    int32_t getPosition() const { return position; }

  private:
    static int32_t advance(int32_t from, int64_t ticks);
    Slice moveTo(int32_t now, int64_t count);

    int64_t frequency;
    int32_t origin;
    int32_t position = 0;
    int64_t lastCount = 0;
    // Tick fraction, in ticks times the counter frequency.
    int64_t carry = 0;
    // A slice has run.
    bool started = false;
    bool lastWasInternal = false;
};
