#include "backend/oscillators/Oscillator.h"

#include "OscTestSupport.h"
#include "backend/engine/MidiEngine.h"
#include "backend/oscillators/OscList.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace OscillatorTest
{
using namespace EngineTest;
using namespace OscTest;

namespace
{
constexpr int32_t START = 1000;

struct Sent
{
    int64_t tick;
    int value;
    std::string text;
    int output;
};

// The test thread is the engine's clock.
class OscillatorTest : public EngineFixture
{
  protected:
    void install(std::vector<Oscillator> oscillators)
    {
        OscList list;
        for (Oscillator& oscillator : oscillators)
        {
            list.addOscillator(oscillator);
        }
        engine.setOscList(list);
    }

    // Plays the ticks from, from + 1, ... below to, ten to a slice, as the clock does.
    void run(int32_t from, int32_t to)
    {
        for (int32_t tick = from; tick < to; tick += 10)
        {
            engine.playTimeSlice(tick, std::min(tick + 10, to));
        }
    }

    std::vector<Sent> takeSent(int output = -2)
    {
        std::vector<Sent> sent;
        for (const FakeMidiPlayer::Played& played : player.takePlayed())
        {
            if (output == -2 || played.message.getOutput() == output)
            {
                sent.push_back(Sent{played.tick, valueOf(played.message), describe(played.message),
                                    played.message.getOutput()});
            }
        }
        return sent;
    }

    // The value in force at a tick: the last one sent up to it.
    static int valueAt(const std::vector<Sent>& sent, int32_t tick)
    {
        int value = -1;
        for (const Sent& s : sent)
        {
            if (s.tick <= tick)
            {
                value = s.value;
            }
        }
        return value;
    }

    static std::vector<int> valuesOf(const std::vector<Sent>& sent)
    {
        std::vector<int> values;
        for (const Sent& s : sent)
        {
            values.push_back(s.value);
        }
        return values;
    }

    Oscillator engineOscillator(int id) const { return engine.getOscList().getOscillators().at(id); }
};

// Oscillators whose values are known exactly; each change comes within a tick of its ideal time, since the
// phase is summed tick by tick in binary fractions.
struct ExactCase
{
    const char* name;
    int type;
    int min;
    int max;
    int speed;
    int detail;
    std::vector<int> values;
    std::vector<int32_t> offsets;  // from START
};

TEST_F(OscillatorTest, WaveformsWithKnownValuesChangeOnTime)
{
    const ExactCase cases[] = {
        {"pulse: min and max in turn, a change every half cycle",
         OscillatorType::PULSE,
         0,
         127,
         480,
         10,
         {0, 127, 0, 127, 0},
         {0, 240, 480, 720, 960}},
        {"saw: low to high once per cycle, the first change after half a step",
         OscillatorType::SAWTOOTH,
         0,
         3,
         480,
         1,
         {0, 1, 2, 3, 0, 1, 2, 3, 0},
         {0, 60, 180, 300, 420, 540, 660, 780, 900}},
        {"saw with detail 2: every second distinct value",
         OscillatorType::SAWTOOTH,
         0,
         3,
         480,
         2,
         {1, 3, 1, 3},
         {60, 300, 540, 780}},
        {"saw, mirrored: from min down to max",
         OscillatorType::SAWTOOTH,
         100,
         97,
         480,
         1,
         {100, 99, 98, 97, 100, 99, 98, 97, 100},
         {0, 60, 180, 300, 420, 540, 660, 780, 900}},
        {"pulse, mirrored: min first", OscillatorType::PULSE, 90, 10, 800, 1, {90, 10, 90}, {0, 400, 800}},
    };
    for (const ExactCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Oscillator oscillator = makeOscillator(c.type, c.min, c.max, c.speed, c.detail);
        oscillator.playing = true;
        install({oscillator});
        player.takePlayed();
        run(START, START + 1000);
        const std::vector<Sent> sent = takeSent();
        EXPECT_EQ(c.values, valuesOf(sent));
        ASSERT_EQ(c.offsets.size(), sent.size());
        for (size_t i = 0; i < sent.size(); ++i)
        {
            EXPECT_NEAR(c.offsets[i], sent[i].tick - START, 1) << "change " << i;
        }
        EXPECT_EQ("cc 7 " + std::to_string(c.values[0]) + " o1 c2", sent[0].text);
    }
}

TEST_F(OscillatorTest, SineAndTriangleStartInTheMiddleAndHeadForMax)
{
    struct Case
    {
        const char* name;
        int type;
        int min;
        int max;
        int firstValues[3];
        int extreme;          // the value reached a quarter cycle in
        bool longHoldAtPeak;  // the sine lingers at its peak, the triangle turns at once
    };
    const Case cases[] = {
        {"sin", OscillatorType::SINE, 0, 127, {64, 65, 66}, 127, true},
        {"tri", OscillatorType::TRIANGLE, 0, 127, {64, 65, 66}, 127, false},
        {"sin, mirrored", OscillatorType::SINE, 100, 20, {60, 59, 58}, 20, true},
        {"tri, mirrored", OscillatorType::TRIANGLE, 100, 20, {60, 59, 58}, 20, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Oscillator oscillator = makeOscillator(c.type, c.min, c.max, 480, 1);
        oscillator.playing = true;
        install({oscillator});
        player.takePlayed();
        run(START, START + 960);
        const std::vector<Sent> sent = takeSent();
        ASSERT_GT(sent.size(), 3u);
        EXPECT_EQ(START, sent[0].tick);
        EXPECT_EQ(std::vector<int>(c.firstValues, c.firstValues + 3),
                  valuesOf({sent.begin(), sent.begin() + 3}));

        const int low = std::min(c.min, c.max);
        const int high = std::max(c.min, c.max);
        int32_t extremeStart = -1;
        int32_t extremeEnd = -1;
        for (size_t i = 0; i < sent.size(); ++i)
        {
            EXPECT_GE(sent[i].value, low);
            EXPECT_LE(sent[i].value, high);
            // With detail 1 every distinct value is sent: the sweep moves one step at a time.
            if (i > 0)
            {
                EXPECT_EQ(1, std::abs(sent[i].value - sent[i - 1].value)) << "at tick " << sent[i].tick;
            }
            if (sent[i].value == c.extreme && extremeStart < 0)
            {
                extremeStart = sent[i].tick;
                extremeEnd = i + 1 < sent.size() ? sent[i + 1].tick : -1;
            }
        }
        // The extreme is held around the quarter cycle (tick 120).
        ASSERT_GE(extremeStart, 0);
        EXPECT_LE(extremeStart - START, 120);
        EXPECT_GE(extremeEnd - START, 120);
        if (c.longHoldAtPeak)
        {
            EXPECT_GT(extremeEnd - extremeStart, 12);
        }
        else
        {
            EXPECT_LE(extremeEnd - extremeStart, 4);
        }
        // One cycle later the sweep repeats.
        for (int32_t offset : {5, 60, 120, 200, 300, 360, 450})
        {
            EXPECT_EQ(valueAt(sent, START + offset), valueAt(sent, START + 480 + offset))
                << "offset " << offset;
        }
    }
}

TEST_F(OscillatorTest, DetailSendsEveryNthDistinctValueAndTheGuiTheLastOfEachSlice)
{
    GuiWindow gui;
    pel.guiWindowHandle = gui.get();
    // Three sine oscillators with the same sweep on outputs 1 to 3, and one of no known type on output 0.
    std::vector<Oscillator> oscillators;
    for (int detail : {1, 3, 4})
    {
        Oscillator oscillator = makeOscillator(OscillatorType::SINE, 10, 110, 480, detail);
        oscillator.output = static_cast<char>(oscillators.size() + 1);
        oscillator.playing = true;
        oscillators.push_back(oscillator);
    }
    Oscillator unknown = makeOscillator(OscillatorType::NONE, 10, 110, 480, 7);
    unknown.output = 0;
    unknown.playing = true;
    oscillators.push_back(unknown);
    install(oscillators);

    // Slice by slice, ten ticks each: once a slice is over the GUI hears of the last value each oscillator
    // sent in it, once, and of nothing for an oscillator that sent nothing.
    const int outputOf[] = {1, 2, 3, 0};
    std::vector<Sent> all;
    size_t posts = 0;
    size_t slices = 0;
    for (int32_t tick = START; tick < START + 960; tick += 10, ++slices)
    {
        engine.playTimeSlice(tick, tick + 10);
        const std::vector<Sent> sent = takeSent();
        std::vector<std::string> expected;
        for (int id = 0; id < 4; ++id)
        {
            int last = -1;
            for (const Sent& s : sent)
                last = s.output == outputOf[id] ? s.value : last;
            if (last >= 0)
                expected.push_back("value " + std::to_string(id) + " " + std::to_string(last));
        }
        const std::vector<std::string> posted = gui.takeTexts();
        EXPECT_EQ(expected, posted) << "slice from " << tick;
        posts += posted.size();
        all.insert(all.end(), sent.begin(), sent.end());
    }
    // The detail-1 sine changes several times in most slices: far fewer posts than values sent.
    EXPECT_LE(posts, 4 * slices);
    EXPECT_LT(posts, all.size() / 2);

    auto on = [&](int output) {
        std::vector<int> values;
        for (const Sent& s : all)
        {
            if (s.output == output)
            {
                values.push_back(s.value);
            }
        }
        return values;
    };
    const std::vector<int> everyValue = on(1);
    ASSERT_GT(everyValue.size(), 100u);
    auto everyNth = [&](const std::vector<int>& values, size_t n) {
        std::vector<int> result;
        for (size_t i = n - 1; i < values.size(); i += n)
        {
            result.push_back(values[i]);
        }
        return result;
    };
    EXPECT_EQ(everyNth(everyValue, 3), on(2));
    EXPECT_EQ(everyNth(everyValue, 4), on(3));
    // No detail rule for a type the program does not know: it sends like detail 1, with the sine's sweep.
    EXPECT_EQ(everyValue, on(0));
}

// The screen always comes to show the value an oscillator sent last: one its window did not take (a full
// queue, here a window that is gone) is posted again after the next slice, even one in which nothing changed;
// a stop value takes the place of a swept value not yet told.
TEST_F(OscillatorTest, AValueTheWindowDidNotTakeIsPostedAfterTheNextSlice)
{
    GuiWindow gui;
    const HWND gone =
        CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    DestroyWindow(gone);
    Oscillator oscillator = makeOscillator(OscillatorType::PULSE, 0, 127, 480);
    oscillator.stopValue = 64;
    oscillator.playing = true;
    install({oscillator});

    pel.guiWindowHandle = gone;
    run(START, START + 10);
    EXPECT_EQ((std::vector<int>{0}), valuesOf(takeSent()));
    pel.guiWindowHandle = gui.get();
    run(START + 10, START + 20);
    EXPECT_TRUE(takeSent().empty());
    EXPECT_EQ((std::vector<std::string>{"value 0 0"}), gui.takeTexts());
    run(START + 20, START + 30);
    EXPECT_TRUE(gui.takeTexts().empty());

    pel.guiWindowHandle = gone;
    run(START + 30, START + 250);
    EXPECT_EQ((std::vector<int>{127}), valuesOf(takeSent()));
    engine.setOscPlaying(0, false);
    pel.guiWindowHandle = gui.get();
    run(START + 250, START + 260);
    EXPECT_EQ((std::vector<int>{64}), valuesOf(takeSent()));
    EXPECT_EQ((std::vector<std::string>{"value 0 64"}), gui.takeTexts());
}

// While the oscillator screen is hidden nothing is posted; showing it posts each oscillator's last value.
TEST_F(OscillatorTest, WhileTheScreenIsHiddenValuesWaitAndShowingPostsTheLast)
{
    GuiWindow gui;
    pel.guiWindowHandle = gui.get();
    Oscillator sweeping = makeOscillator(OscillatorType::SAWTOOTH, 0, 3, 480);
    sweeping.playing = true;
    Oscillator stopping = makeOscillator(OscillatorType::PULSE, 0, 127, 480);
    stopping.output = 2;
    stopping.stopValue = 64;
    stopping.playing = true;
    install({sweeping, stopping});

    engine.setOscValuesShown(false);
    run(START, START + 300);
    engine.setOscPlaying(1, false);
    run(START + 300, START + 310);
    const std::vector<Sent> sent = takeSent(1);
    ASSERT_GE(sent.size(), 3u);
    EXPECT_TRUE(gui.takeTexts().empty());

    engine.setOscValuesShown(true);
    EXPECT_EQ((std::vector<std::string>{"value 0 " + std::to_string(sent.back().value), "value 1 64"}),
              gui.takeTexts());
    run(START + 310, START + 320);
    EXPECT_TRUE(gui.takeTexts().empty());
}

TEST_F(OscillatorTest, RandomTakesOneNewValuePerCycleWithinItsRange)
{
    GuiWindow gui;
    pel.guiWindowHandle = gui.get();
    for (bool mirrored : {false, true})
    {
        SCOPED_TRACE(mirrored ? "mirrored" : "rising");
        Oscillator oscillator =
            makeOscillator(OscillatorType::RANDOM, mirrored ? 16000 : 100, mirrored ? 100 : 16000, 240, 10);
        oscillator.midiMessage = MidiMessage(MidiMessage::PITCH_BEND, 0, 0, 0);
        oscillator.playing = true;
        install({oscillator});
        run(START, START + 2400);
        const std::vector<Sent> sent = takeSent();
        // No value before the first cycle ends, then at most one per cycle.
        ASSERT_GE(sent.size(), 8u);
        ASSERT_LE(sent.size(), 10u);
        for (const Sent& s : sent)
        {
            EXPECT_GE(s.value, 100);
            EXPECT_LE(s.value, 16000);
            const int32_t offset = s.tick - START;
            EXPECT_NEAR(offset, (offset + 120) / 240 * 240, 1);
            EXPECT_GE(offset, 239);
        }
        // Every value sent reaches the GUI.
        EXPECT_EQ(sent.size(), gui.take().size());
    }
}

TEST_F(OscillatorTest, StopValueIsSentFirstOnStartAndAgainOnStop)
{
    GuiWindow gui;
    pel.guiWindowHandle = gui.get();
    Oscillator oscillator = makeOscillator(OscillatorType::PULSE, 0, 127, 480);
    oscillator.stopValue = 64;
    install({oscillator, makeOscillator(OscillatorType::PULSE, 0, 127, 480)});
    run(START, START + 100);
    EXPECT_TRUE(takeSent().empty());

    engine.setOscPlaying(0, true);
    EXPECT_EQ((std::vector<std::string>{"value 0 64"}), gui.takeTexts());
    run(START + 100, START + 400);
    std::vector<Sent> sent = takeSent();
    EXPECT_EQ((std::vector<int>{64, 0, 127}), valuesOf(sent));
    EXPECT_EQ(START + 100, sent[0].tick);
    EXPECT_EQ(START + 100, sent[1].tick);
    EXPECT_NEAR(START + 340, sent[2].tick, 1);
    gui.take();

    // Stopped in the upper half: the stop value once, then nothing; the phase stays where it was.
    engine.setOscPlaying(0, false);
    EXPECT_EQ((std::vector<std::string>{"value 0 64"}), gui.takeTexts());
    run(START + 400, START + 1000);
    sent = takeSent();
    EXPECT_EQ((std::vector<int>{64}), valuesOf(sent));
    EXPECT_EQ(START + 400, sent[0].tick);

    // Started again: the stop value, then the sweep goes on from its phase (still in the upper half).
    engine.setOscPlaying(0, true);
    run(START + 1000, START + 1200);
    sent = takeSent();
    EXPECT_EQ((std::vector<int>{64, 127, 0}), valuesOf(sent));
    // 300 of the 480 ticks had passed: 180 more to the lower half.
    EXPECT_NEAR(START + 1179, sent[2].tick, 1);

    // Without a stop value nothing is sent or posted for the change itself; ids outside the list do nothing.
    gui.take();
    engine.setOscPlaying(1, true);
    engine.setOscPlaying(7, true);
    engine.setOscPlaying(-1, true);
    EXPECT_TRUE(gui.takeTexts().empty());
    EXPECT_TRUE(engineOscillator(1).playing);
    EXPECT_EQ(2, engine.getOscList().size());
}

TEST_F(OscillatorTest, SpeedChangeKeepsTheSweepGoing)
{
    Oscillator oscillator = makeOscillator(OscillatorType::PULSE, 0, 127, 480);
    oscillator.playing = true;
    install({oscillator});
    run(START, START + 100);
    EXPECT_EQ((std::vector<int>{0}), valuesOf(takeSent()));

    // Half the period from here: the phase so far (100 of 240 ticks) stands, the rest goes twice as fast.
    engine.setOscSpeed(0, 240);
    engine.setOscSpeed(5, 960);
    engine.setOscSpeed(-1, 960);
    run(START + 100, START + 500);
    const std::vector<Sent> sent = takeSent();
    EXPECT_EQ((std::vector<int>{127, 0, 127}), valuesOf(sent));
    EXPECT_NEAR(START + 170, sent[0].tick, 1);
    EXPECT_NEAR(START + 290, sent[1].tick, 1);
    EXPECT_NEAR(START + 410, sent[2].tick, 1);
    EXPECT_EQ(240, engineOscillator(0).speed);
    EXPECT_EQ(1, engine.getOscList().size());
}

TEST_F(OscillatorTest, ClockGoingBackOrAFirstStepFarFromZeroDoesNotMoveTheSweep)
{
    // A record that never stepped, installed while the clock stands far from 0, starts at its own phase.
    const int32_t clock = MidiEngine::milliseconds2Ppq(0.0, 120);
    Oscillator saw = makeOscillator(OscillatorType::SAWTOOTH, 0, 3, 480);
    saw.playing = true;
    install({saw});
    run(clock, clock + 100);
    std::vector<Sent> sent = takeSent();
    EXPECT_EQ((std::vector<int>{0, 1}), valuesOf(sent));
    EXPECT_NEAR(clock + 60, sent[1].tick, 1);

    // The clock goes back 90 ticks: the jump does not run the sweep backwards, and every tick processed
    // after it moves the sweep on by one tick. So far 99 ticks; the slice adds 10 after the old position and
    // 9 before the new one; the values 2 and 3 need 180 and 300.
    engine.playTimeSlice(clock + 100, clock + 10);
    run(clock + 10, clock + 200);
    sent = takeSent();
    EXPECT_EQ((std::vector<int>{2, 3}), valuesOf(sent));
    EXPECT_NEAR(clock + 9 + 62, sent[0].tick, 1);
    EXPECT_NEAR(clock + 9 + 182, sent[1].tick, 1);
}

TEST_F(OscillatorTest, HugePhaseAndBadRecordsStayWithinTheMessageRange)
{
    Oscillator bend = makeOscillator(OscillatorType::SAWTOOTH, 0, 16383, 40);
    bend.midiMessage = MidiMessage(MidiMessage::PITCH_BEND, 0, 0, 0);
    bend.phase = 1e12;
    bend.playing = true;
    // A controller oscillator whose limits fit only pitch bend, with a speed and detail no file can give.
    Oscillator wide = makeOscillator(OscillatorType::PULSE, -50, 300, 0, 0);
    wide.output = 2;
    wide.playing = true;
    Oscillator wideSine = makeOscillator(OscillatorType::SINE, -50, 300, 100, 0);
    wideSine.output = 3;
    wideSine.playing = true;
    install({bend, wide, wideSine});
    run(START, START + 1000);
    const std::vector<Sent> sent = takeSent();
    ASSERT_FALSE(sent.empty());
    std::vector<int> wideValues;
    for (const Sent& s : sent)
    {
        EXPECT_GE(s.value, 0);
        EXPECT_LE(s.value, s.text.find("o1") != std::string::npos ? 16383 : 127);
        if (s.text.find(" o2 ") != std::string::npos)
        {
            wideValues.push_back(s.value);
        }
    }
    EXPECT_EQ((std::vector<int>{0, 127, 0, 127, 0}), wideValues);
    EXPECT_LT(engineOscillator(0).phase, 16384.0);
    EXPECT_GE(engineOscillator(0).phase, 0.0);
}

TEST_F(OscillatorTest, SendPutsTheValueIntoTheMessageKind)
{
    struct Case
    {
        const char* name;
        MidiMessage message;
        char output;
        char channel;
        int value;
        const char* expected;  // empty: nothing leaves
    };
    const Case cases[] = {
        {"controller: data byte 2", MidiMessage(MidiMessage::CONTROLLER_CHANGE, 10, 0, 0), 1, 2, 100,
         "cc 10 100 o1 c2"},
        {"controller above 127 is limited", MidiMessage(MidiMessage::CONTROLLER_CHANGE, 10, 0, 0), 1, 2, 200,
         "cc 10 127 o1 c2"},
        {"controller below 0 is limited", MidiMessage(MidiMessage::CONTROLLER_CHANGE, 10, 0, 0), 1, 2, -5,
         "cc 10 0 o1 c2"},
        {"controller number of 128 or more is masked", MidiMessage(MidiMessage::CONTROLLER_CHANGE, -56, 0, 0),
         1, 2, 5, "cc 72 5 o1 c2"},
        {"pitch bend: 7 bits each", MidiMessage(MidiMessage::PITCH_BEND, 0, 0, 0), 1, 2, 8192,
         "type224 0 64 o1 c2"},
        {"pitch bend top", MidiMessage(MidiMessage::PITCH_BEND, 0, 0, 0), 1, 2, 16383,
         "type224 127 127 o1 c2"},
        {"pitch bend beyond the top", MidiMessage(MidiMessage::PITCH_BEND, 0, 0, 0), 1, 2, 20000,
         "type224 127 127 o1 c2"},
        {"note on: data byte 1, velocity kept", MidiMessage(MidiMessage::NOTE_ON, 0, 100, 0), 1, 2, 60,
         "on 60 100 o1 c2"},
        {"program change: data byte 1", MidiMessage(MidiMessage::PROGRAM_CHANGE, 0, 0, 0), 1, 2, 5,
         "type192 5 0 o1 c2"},
        {"default channel leaves on channel 0", MidiMessage(MidiMessage::CONTROLLER_CHANGE, 7, 0, 9), 1, -1,
         3, "cc 7 3 o1 c0"},
        {"default output with a channel of its own", MidiMessage(MidiMessage::CONTROLLER_CHANGE, 7, 0, 0), -1,
         5, 3, "cc 7 3 o0 c5"},
        {"no message kind: nothing", MidiMessage(), 1, 2, 3, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Oscillator oscillator;
        oscillator.midiMessage = c.message;
        oscillator.output = c.output;
        oscillator.channel = c.channel;
        oscillator.zone = 3;
        oscillator.send(engine, c.value, false);
        const Texts expected = *c.expected ? Texts{c.expected} : Texts{};
        EXPECT_EQ(expected, takePlayed());
    }

    // Queued: it waits for the next time slice like any other queued message.
    Oscillator queued = makeOscillator(OscillatorType::SINE, 0, 127, 480);
    queued.send(engine, 9, true);
    EXPECT_TRUE(takePlayed().empty());
    EXPECT_EQ(1u, engine.getQueuedMessageCount());
    engine.playTimeSlice(START, START + 10);
    engine.playTimeSlice(START + 10, START + 20);
    EXPECT_EQ((Texts{"cc 7 9 o1 c2"}), takePlayed());
}

TEST_F(OscillatorTest, DefaultRoutingGoesThroughTheLayersAndZone)
{
    Layer layer;
    layer.output = 2;
    layer.channel = 4;
    setLayers({layer});
    Oscillator oscillator = makeOscillator(OscillatorType::PULSE, 0, 127, 480);
    oscillator.output = -1;
    oscillator.channel = -1;
    oscillator.playing = true;
    install({oscillator});
    run(START, START + 10);
    EXPECT_EQ((Texts{"cc 7 0 o2 c4"}), takePlayed());
}

TEST(OscillatorRecord, DefaultsAndValueLimits)
{
    const Oscillator record;
    EXPECT_EQ(-1, record.id);
    EXPECT_FALSE(record.selected);
    EXPECT_EQ(OscillatorType::SINE, record.type.getType());
    EXPECT_EQ(480, record.speed);
    EXPECT_EQ(0, record.min);
    EXPECT_EQ(127, record.max);
    EXPECT_EQ(TimeIntervalType::NOTE_INTERVAL, record.speedMode.getType());
    EXPECT_EQ(-1, record.stopValue);
    EXPECT_EQ(10, record.detail);
    EXPECT_EQ(MidiMessage::EMPTY, record.midiMessage.getMessageType());
    EXPECT_EQ(-1, record.output);
    EXPECT_EQ(-1, record.channel);
    EXPECT_EQ(-1, record.zone);
    EXPECT_FALSE(record.playing);
    EXPECT_EQ(-1, record.lastValue);
    EXPECT_EQ(0.0, record.phase);
    EXPECT_EQ(0, record.changeCount);
    EXPECT_EQ(0, record.lastTick);

    struct Case
    {
        const char* name;
        MidiMessage::MessageType kind;
        int min, max, stopValue;
        int expectedMin, expectedMax, expectedStop;
    };
    const Case cases[] = {
        {"controller", MidiMessage::CONTROLLER_CHANGE, -5, 300, 200, 0, 127, 127},
        {"no stop value stays none", MidiMessage::NOTE_ON, 10, 20, -7, 10, 20, -7},
        {"pitch bend", MidiMessage::PITCH_BEND, -1, 20000, 16384, 0, 16383, 16383},
        {"pitch bend within range", MidiMessage::PITCH_BEND, 8192, 300, 0, 8192, 300, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Oscillator oscillator;
        oscillator.midiMessage = MidiMessage(c.kind, 0, 0, 0);
        oscillator.min = c.min;
        oscillator.max = c.max;
        oscillator.stopValue = c.stopValue;
        oscillator.limitValues();
        EXPECT_EQ(c.expectedMin, oscillator.min);
        EXPECT_EQ(c.expectedMax, oscillator.max);
        EXPECT_EQ(c.expectedStop, oscillator.stopValue);
    }
}

TEST(OscListTest, FindWriteUpdateAndSelect)
{
    OscList list;
    for (int type : {OscillatorType::SINE, OscillatorType::SAWTOOTH, OscillatorType::PULSE})
    {
        list.addOscillator(makeOscillator(type, 0, 127, 480));
    }
    EXPECT_EQ(2, list.find(2)->id);
    EXPECT_EQ(nullptr, list.find(3));
    EXPECT_EQ(nullptr, list.find(-1));
    std::unique_ptr<IteratorIF<Oscillator>> it(list.createIterator());
    int count = 0;
    while (Oscillator* oscillator = it->next())
    {
        EXPECT_EQ(count++, oscillator->id);
    }
    EXPECT_EQ(3, count);

    // Listed ids in list order, each once; none listed: all.
    std::ostringstream someStream;
    list.writeXml(someStream, 1, {2, 0, 2, 9});
    const std::string some = someStream.str();
    EXPECT_EQ(2, std::count(some.begin(), some.end(), '\n'));
    EXPECT_LT(some.find("\"sin\""), some.find("\"pulse\""));
    EXPECT_EQ(0u, some.find("\t\t<Oscillator type=\"sin\""));
    std::ostringstream allStream;
    list.writeXml(allStream, 0, {});
    const std::string all = allStream.str();
    EXPECT_EQ(3, std::count(all.begin(), all.end(), '\n'));

    // An update past the end fills the gap with default records numbered by their places.
    Oscillator update = makeOscillator(OscillatorType::RANDOM, 5, 6, 960);
    update.id = 5;
    update.playing = true;
    update.phase = 1.5;
    Oscillator skipped = update;
    skipped.id = -1;
    list.updateOscillators({update, skipped});
    ASSERT_EQ(6, list.size());
    for (int id = 0; id < 6; ++id)
    {
        EXPECT_EQ(id, list.find(id)->id);
    }
    EXPECT_EQ(480, list.find(3)->speed);
    EXPECT_EQ(OscillatorType::RANDOM, list.find(5)->type.getType());
    EXPECT_TRUE(list.find(5)->playing);
    EXPECT_EQ(1.5, list.find(5)->phase);

    list.find(0)->selected = true;
    list.setSelected({1, 4, 17, -2});
    std::vector<int> selected;
    for (const Oscillator& oscillator : list.getOscillators())
    {
        if (oscillator.selected)
        {
            selected.push_back(oscillator.id);
        }
    }
    EXPECT_EQ((std::vector<int>{1, 4}), selected);
}

}  // namespace
}  // namespace OscillatorTest
