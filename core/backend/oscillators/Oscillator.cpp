#include "backend/oscillators/Oscillator.h"

#include "backend/protocol/MidiEngineIF.h"
#include "base/Cell.h"
#include "base/PelMidiMessage.h"
#include "base/Win32.h"
#include "base/XmlElement.h"
#include "base/XmlWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>

namespace Backend::Oscillators
{
namespace
{
constexpr double PI = 3.14159265358979323846;
constexpr int PITCH_BEND_LIMIT = 16383;
constexpr int DATA_LIMIT = 127;

int limitTo(int64_t value, int limit)
{
    return static_cast<int>(std::max<int64_t>(0, std::min<int64_t>(value, limit)));
}
}  // namespace

Oscillator::Oscillator(const XmlElement& element, int oscId)
    : id(oscId)
    , type(element.getAttribute("type"))
    , speed(element.getIntAttribute("speed", DEFAULT_OSC_SPEED))
    , min(element.getIntAttribute("min", 0))
    , max(element.getIntAttribute("max", 127))
    , speedMode(element.getAttribute("speedMode"))
    , stopValue(element.getIntAttribute("stopValue", -1))
    , detail(element.getIntAttribute("detail", DEFAULT_DETAIL))
    , midiMessage(element.getAttribute("midiMessage"))
    , output(static_cast<char>(element.getIntAttribute("output", -1)))
    , channel(static_cast<char>(element.getIntAttribute("channel", -1)))
    , zone(static_cast<char>(element.getIntAttribute("zone", -1)))
{
    // The step divides by both.
    if (speed < 1)
    {
        speed = DEFAULT_OSC_SPEED;
    }
    if (detail < 1)
    {
        detail = DEFAULT_DETAIL;
    }
    limitValues();
}

void Oscillator::writeXml(std::ostream& out, int indent) const
{
    out << xmlIndent(indent) << xmlTagStart("Oscillator") << xmlItemAttribute("type", type)
        << xmlIntAttribute("speed", speed) << xmlIntAttribute("min", min) << xmlIntAttribute("max", max)
        << xmlItemAttribute("speedMode", speedMode) << xmlIntAttribute("stopValue", stopValue)
        << xmlIntAttribute("detail", detail) << xmlItemAttribute("midiMessage", midiMessage)
        << xmlCharAttribute("output", output) << xmlCharAttribute("channel", channel)
        << xmlCharAttribute("zone", zone) << xmlEmptyTagEnd() << std::endl;
}

int Oscillator::getValueLimit() const
{
    return midiMessage.isPitchBend() ? PITCH_BEND_LIMIT : DATA_LIMIT;
}

void Oscillator::limitValues()
{
    const int limit = getValueLimit();
    min = limitTo(min, limit);
    max = limitTo(max, limit);
    if (stopValue >= 0)
    {
        stopValue = limitTo(stopValue, limit);
    }
}

bool Oscillator::hasDetailRule() const
{
    const int kind = type.getType();
    return kind == OscillatorType::SINE || kind == OscillatorType::TRIANGLE ||
           kind == OscillatorType::SAWTOOTH;
}

void Oscillator::step(MidiEngine::MidiEngineIF& engine, int64_t tick)
{
    // A record that never stepped starts where its phase stands rather than leaping over every tick since
    // 0, and a clock that went back does not run the sweep backwards.
    const int64_t elapsed = lastTick != 0 && tick > lastTick ? tick - lastTick : 0;
    lastTick = tick;
    if (stopValuePending)
    {
        stopValuePending = false;
        if (stopValue >= 0)
        {
            send(engine, stopValue, false);
            lastValue = limitTo(stopValue, getValueLimit());
        }
    }
    if (!playing)
    {
        return;
    }

    const int64_t low = std::min(min, max);
    const int64_t range = std::abs(static_cast<int64_t>(max) - min);
    const int kind = type.getType();
    double advance = 2.0 * PI;
    if (kind == OscillatorType::PULSE)
    {
        advance = 2.0;
    }
    else if (kind == OscillatorType::RANDOM)
    {
        advance = 1.0;
    }
    else if (kind == OscillatorType::SAWTOOTH)
    {
        advance = static_cast<double>(range + 1);
    }
    // The phase is kept within one period, where every waveform repeats: "random" keeps the parity of its
    // whole part, which is what it follows.
    const double period = kind == OscillatorType::RANDOM ? 2.0 : advance;
    if (!std::isfinite(phase))
    {
        phase = 0.0;
    }
    const double previousPhase = phase;
    phase += advance / (speed > 0 ? speed : DEFAULT_OSC_SPEED) * static_cast<double>(elapsed);
    const bool halfCycleChanged = static_cast<int64_t>(phase) % 2 != static_cast<int64_t>(previousPhase) % 2;
    if (phase >= period || phase < 0.0)
    {
        phase = std::fmod(phase, period);
        if (phase < 0.0)
        {
            phase += period;
        }
    }

    int64_t value = 0;
    if (kind == OscillatorType::PULSE)
    {
        value = low + range * (static_cast<int64_t>(phase) % 2);
    }
    else if (kind == OscillatorType::RANDOM)
    {
        if (!halfCycleChanged)
        {
            // The last value stands, mirrored or not.
            return;
        }
        const int g = std::rand() & 0x7FFF;
        value = static_cast<int64_t>(std::floor(static_cast<double>(low) + g * (range / 32767.0) + 0.5));
    }
    else if (kind == OscillatorType::TRIANGLE)
    {
        const double t = (std::asin(std::sin(phase)) + PI / 2.0) / PI;
        value =
            static_cast<int64_t>(std::floor(t * static_cast<double>(range) + static_cast<double>(low) + 0.5));
    }
    else if (kind == OscillatorType::SAWTOOTH)
    {
        value = low + static_cast<int64_t>(std::floor(phase + 0.5)) % (range + 1);
    }
    else
    {
        const double t = (std::sin(phase) + 1.0) * 0.5;
        value =
            static_cast<int64_t>(std::floor(t * static_cast<double>(range) + static_cast<double>(low) + 0.5));
    }

    if (max < min)
    {
        // The sweep starts at min and heads for max.
        value = range + 2 * low - value;
    }
    const int sent = limitTo(value, getValueLimit());
    if (sent == lastValue)
    {
        return;
    }
    // Every distinct value counts, sent or not, so a detail of n sends every n-th of them.
    lastValue = sent;
    ++changeCount;
    const int every = detail > 0 ? detail : 1;
    if (hasDetailRule() && changeCount % every != 0)
    {
        return;
    }
    send(engine, sent, false);
    engine.showOscValue(*this, sent);
}

void Oscillator::send(MidiEngine::MidiEngineIF& engine, int value, bool queued) const
{
    if (!midiMessage.isValid())
    {
        return;
    }
    const int v = limitTo(value, getValueLimit());
    MidiEngine::MidiMessage message = midiMessage;
    // No data byte of 0x80 or more leaves: the value is limited, the other byte masked.
    if (message.isPitchBend())
    {
        message.setD1(static_cast<char>(v & 0x7F));
        message.setD2(static_cast<char>((v >> 7) & 0x7F));
    }
    else if (message.isControllerChange())
    {
        message.setD1(static_cast<char>(message.getD1() & 0x7F));
        message.setD2(static_cast<char>(v));
    }
    else
    {
        message.setD1(static_cast<char>(v));
        message.setD2(static_cast<char>(message.getD2() & 0x7F));
    }
    const MidiEngine::PelMidiMessage routed(message, output, channel, zone, Cell());
    if (queued)
    {
        engine.postPlayMidi(routed);
    }
    else
    {
        engine.playMidi(routed);
    }
}

void Oscillator::setPlaying(MidiEngine::MidiEngineIF& engine, bool on)
{
    if (stopValue >= 0)
    {
        // Sent by the next step rather than queued: a queued message would play a slice after the sweep's
        // first value and overwrite it.
        stopValuePending = true;
        engine.showOscValue(*this, limitTo(stopValue, getValueLimit()));
    }
    playing = on;
}

}  // namespace Backend::Oscillators
