/*
 * Drives the joystick engine through a fake reader and a listener that turns each callback into
 * one text line. The table test gives each case a device count, whether joysticks 0 and 1 answer,
 * and keyboard repeat settings. For each step it edits the fake's record, polls at the given tick,
 * and compares the lines that poll produced. Separate tests check the repeat timers derived from
 * the keyboard settings, the repeat rhythm of a held button polled every 10 ms, and repeats across
 * a wrap of the 32-bit clock. Every test calls prepare with the listener before it polls.
 */
#include "inputs/joystick/JoystickEngine.h"

#include "fakes/FakeJoystickReader.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace JoystickEngineTest
{
using Backend::Joystick::JoystickEngine;

namespace
{
// Every event as a line: "axis <joystick> <axis> <value>", "down", "repeat" or "up" with joystick and button.
class RecordingListener final : public JoystickEngine::Listener
{
  public:
    // Hands back the lines recorded since the last call and leaves the list empty, so each step
    // compares only the events of its own poll.
    std::vector<std::string> take()
    {
        std::vector<std::string> taken;
        taken.swap(events);
        return taken;
    }

    void axisChanged(const Backend::Joystick::JoyAxisElementId& id, unsigned value) override
    {
        events.push_back("axis " + std::to_string(int(id.joystick)) + " " + std::to_string(id.axis) + " " +
                         std::to_string(value));
    }
    void buttonDown(const Backend::Joystick::JoyButtonElementId& id, bool repeat) override
    {
        events.push_back(std::string(repeat ? "repeat " : "down ") + std::to_string(int(id.joystick)) + " " +
                         std::to_string(id.button));
    }
    void buttonUp(const Backend::Joystick::JoyButtonElementId& id) override
    {
        events.push_back("up " + std::to_string(int(id.joystick)) + " " + std::to_string(id.button));
    }

  private:
    std::vector<std::string> events;
};

using Change = std::function<void(FakeJoystickReader&)>;

// One poll of a case: change is applied to the fake first, then the engine polls at time. The
// lines that poll records must equal events in both count and order.
struct JoystickStep
{
    DWORD time;
    Change change;
    std::vector<std::string> events;
};

// devices is how many joysticks the fake lists, and answers0 and answers1 say whether reads of
// joysticks 0 and 1 succeed. The keyboard defaults 1 and 31 give a 500 ms delay and a 33 ms
// interval, as the timer test below shows.
struct JoystickCase
{
    const char* name;
    UINT devices;
    bool answers0;
    bool answers1;
    std::vector<JoystickStep> steps;
    int keyboardDelay = 1;
    int keyboardSpeed = 31;
};

// Builds a step that edits one joystick's record in place. Fields the lambda does not set keep
// their earlier values, so a later step that sets only dwButtons leaves the axes and POV as they
// were.
Change on(UINT joystick, std::function<void(JOYINFOEX&)> what)
{
    return [=](FakeJoystickReader& reader) { reader.change(joystick, what); };
}

// With fail true, reads of that joystick fail on every poll until a later step passes false.
Change failing(UINT joystick, bool fail)
{
    return [=](FakeJoystickReader& reader) { reader.setFailing(joystick, fail); };
}

const Change NOTHING = [](FakeJoystickReader&) {};

// Sets only the point-of-view field of joystick 0, in hundredths of a degree as winmm reports it.
Change pov(DWORD value)
{
    return on(0, [=](JOYINFOEX& r) { r.dwPOV = value; });
}

// Point of view maps to extra buttons: 0 is 32, 18000 is 33, 27000 is 34 and 9000 is 35, while the
// diagonal 4500 holds none of them. In the last case the first repeat comes exactly 250 ms after
// the press, at 1250, but the next comes at 1651 rather than 1650. So the first repeat needs the
// full delay, and each later one needs strictly more than the 400 ms interval.
const std::vector<JoystickCase> CASES = {
    {"the first poll reports nothing, whatever is held",
     2,
     true,
     true,
     {{1000,
       on(0,
          [](JOYINFOEX& r) {
              r.dwXpos = 5;
              // Bits 0 and 7 are held while the first poll takes its baseline, so no down is
              // reported; dropping bit 0 later reports only its release.
              r.dwButtons = 0x81;
              r.dwPOV = 0;
          }),
       {}},
      {1010, NOTHING, {}},
      {1020, on(0, [](JOYINFOEX& r) { r.dwButtons = 0x80; }), {"up 0 0"}}}},
    {"axes by their winmm fields, Y and the fifth turned round",
     2,
     true,
     true,
     {{1000, NOTHING, {}},
      {1010,
       on(0,
          [](JOYINFOEX& r) {
              r.dwXpos = 100;
              // Y and the fifth axis (U) are reported as 65535 minus the raw value, so 0 becomes
              // 65535 and 1 becomes 65534; X, Z, R and V pass through unchanged.
              r.dwYpos = 0;
              r.dwZpos = 400;
              r.dwRpos = 200;
              r.dwUpos = 1;
              r.dwVpos = 300;
          }),
       {"axis 0 0 100", "axis 0 1 65535", "axis 0 2 400", "axis 0 3 200", "axis 0 4 65534", "axis 0 5 300"}},
      {1020, NOTHING, {}}}},
    {"point of view: forward, then right in one poll, then a diagonal gives only the release",
     2,
     true,
     true,
     {{1000, NOTHING, {}},
      {1010, pov(0), {"down 0 32"}},
      {1020, pov(9000), {"up 0 32", "down 0 35"}},
      {1030, pov(4500), {"up 0 35"}},
      {1040, pov(18000), {"down 0 33"}},
      {1050, pov(27000), {"up 0 33", "down 0 34"}},
      {1060, pov(JOY_POVCENTERED), {"up 0 34"}}}},
    {"buttons 0 and 31 go down and up together",
     2,
     true,
     true,
     {{1000, NOTHING, {}},
      {1010, on(0, [](JOYINFOEX& r) { r.dwButtons = 0x80000001; }), {"down 0 0", "down 0 31"}},
      {1020, on(0, [](JOYINFOEX& r) { r.dwButtons = 0; }), {"up 0 0", "up 0 31"}}}},
    {"a failed read is the blank record: held buttons released once, then the real state again",
     2,
     true,
     true,
     {{1000,
       on(0,
          [](JOYINFOEX& r) {
              // Button 3 and POV right (27000, button 34) are held when the failure starts. The
              // blank record is reported once, a second failed poll adds nothing, and recovery
              // brings back the fake's resting axes at 32767, with Y showing 32768 after
              // inversion.
              r.dwButtons = 0x8;
              r.dwPOV = 27000;
          }),
       {}},
      {1010, failing(0, true), {"axis 0 0 0", "axis 0 1 65535", "axis 0 2 0", "up 0 3", "up 0 34"}},
      {1020, NOTHING, {}},
      {1030,
       failing(0, false),
       {"axis 0 0 32767", "axis 0 1 32768", "axis 0 2 32767", "down 0 3", "down 0 34"}}}},
    {"only joystick 1 answers: its events carry number 1",
     2,
     false,
     true,
     {{1000, NOTHING, {}},
      {1010, on(1, [](JOYINFOEX& r) { r.dwButtons = 0x4; }), {"down 1 2"}},
      {1020, on(0, [](JOYINFOEX& r) { r.dwButtons = 0x4; }), {}}}},
    {"joystick 1 is not polled when winmm lists one device",
     1,
     true,
     true,
     {{1000, NOTHING, {}}, {1010, on(1, [](JOYINFOEX& r) { r.dwButtons = 0x1; }), {}}}},
    {"no devices: nothing is polled",
     0,
     true,
     true,
     {{1000, NOTHING, {}}, {1010, on(0, [](JOYINFOEX& r) { r.dwButtons = 0x1; }), {}}}},
    {"repeats at delay 0 and speed 0: 250 ms to the first, then more than 400 ms apart",
     2,
     true,
     true,
     {{1000, NOTHING, {}},
      {1000, on(1, [](JOYINFOEX& r) { r.dwButtons = 0x2; }), {"down 1 1"}},
      {1249, NOTHING, {}},
      {1250, NOTHING, {"repeat 1 1"}},
      {1650, NOTHING, {}},
      {1651, NOTHING, {"repeat 1 1"}},
      {1700, on(1, [](JOYINFOEX& r) { r.dwButtons = 0; }), {"up 1 1"}},
      {3000, NOTHING, {}}},
     0,
     0},
};

// TEST_P needs a fixture type; this one adds nothing to TestWithParam.
class JoystickEngineTable : public ::testing::TestWithParam<JoystickCase>
{
};

TEST_P(JoystickEngineTable, PollsReportChanges)
{
    const JoystickCase& c = GetParam();
    SCOPED_TRACE(c.name);
    FakeJoystickReader reader;
    reader.setDevices(c.devices, c.answers0, c.answers1);
    reader.setKeyboard(c.keyboardDelay, c.keyboardSpeed);
    RecordingListener listener;
    JoystickEngine engine(reader);
    engine.prepare(&listener);
    for (size_t i = 0; i < c.steps.size(); ++i)
    {
        SCOPED_TRACE("step " + std::to_string(i));
        // The change comes before the poll so that poll sees the new record.
        c.steps[i].change(reader);
        engine.poll(c.steps[i].time);
        EXPECT_EQ(listener.take(), c.steps[i].events);
    }
}

// Parameter names in gtest may hold only letters, digits and underscores, so the descriptive case
// names go into SCOPED_TRACE and the suite names cases by their index.
INSTANTIATE_TEST_SUITE_P(Engine, JoystickEngineTable, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<JoystickCase>& param) {
                             return "case" + std::to_string(param.index);
                         });

TEST(JoystickEngineTest, TimersFollowTheKeyboardSettings)
{
    struct Row
    {
        int delay;
        int speed;
        int32_t expectedDelay;
        int32_t expectedInterval;
    } rows[] = {{0, 0, 250, 400}, {1, 31, 500, 33}, {3, 15, 1000, 63}, {-4, 99, 250, 33}, {9, -5, 1000, 400}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.delay) + "/" + std::to_string(row.speed));
        FakeJoystickReader reader;
        reader.setKeyboard(row.delay, row.speed);
        // The clock is set before prepare because every timer's pressTime is taken from the clock
        // read at prepare, here 777.
        reader.setTime(777);
        RecordingListener listener;
        JoystickEngine engine(reader);
        engine.prepare(&listener);
        // Spot-checks timers across the index range up to 71; all of them carry the same settings.
        for (int index : {0, 63, 64, 71})
        {
            EXPECT_EQ(engine.getTimer(index).delay, row.expectedDelay);
            EXPECT_EQ(engine.getTimer(index).interval, row.expectedInterval);
            EXPECT_EQ(engine.getTimer(index).pressTime, 777);
        }
    }
}

// Delay setting 1 and speed 31, polled every 10 ms: a button held for one second.
TEST(JoystickEngineTest, AHeldButtonRepeatsAfterTheDelayThenFasterThanEveryThirtyThreeMilliseconds)
{
    FakeJoystickReader reader;
    RecordingListener listener;
    JoystickEngine engine(reader);
    engine.prepare(&listener);
    // Baseline poll with nothing held, so the press at 5010 is reported as a down.
    engine.poll(5000);
    reader.change(0, [](JOYINFOEX& r) { r.dwButtons = 0x10; });
    std::vector<DWORD> repeats;
    // The press is seen at 5010 and the first repeat comes 500 ms later, at 5510. Polls come 10 ms
    // apart, so the first poll past the 33 ms interval is 40 ms on, and 5510 + 12 × 40 = 5990 is
    // the last repeat before the release at 6010.
    for (DWORD t = 5010; t <= 6010; t += 10)
    {
        if (t == 6010)
            reader.change(0, [](JOYINFOEX& r) { r.dwButtons = 0; });
        engine.poll(t);
        for (const std::string& event : listener.take())
        {
            // Besides repeats, the only lines allowed are the down at 5010 and the up at 6010.
            if (event == "repeat 0 4")
                repeats.push_back(t);
            else if (t == 5010)
                EXPECT_EQ(event, "down 0 4");
            else
                EXPECT_EQ(event, "up 0 4") << t;
        }
    }
    ASSERT_FALSE(repeats.empty());
    EXPECT_EQ(repeats.front(), 5510u);
    for (size_t i = 1; i < repeats.size(); ++i)
        EXPECT_EQ(repeats[i] - repeats[i - 1], 40u);
    EXPECT_EQ(repeats.back(), 5990u);
}

// After 24.8 days of uptime the clock reads as negative in 32 bits; a held button still repeats.
TEST(JoystickEngineTest, RepeatsStillComeWhenTheClockIsPastTwoToTheThirtyFirst)
{
    FakeJoystickReader reader;
    RecordingListener listener;
    JoystickEngine engine(reader);
    // Above 2^31, so this tick is negative when read as a signed 32-bit value.
    const DWORD start = 0x80000100u;
    // Set before prepare so the timers start from this tick rather than from 0.
    reader.setTime(start);
    engine.prepare(&listener);
    engine.poll(start);
    reader.change(0, [](JOYINFOEX& r) { r.dwButtons = 0x1; });
    engine.poll(start + 10);
    // 500 ms after the press: the first repeat.
    engine.poll(start + 510);
    EXPECT_EQ(listener.take(), (std::vector<std::string>{"down 0 0", "repeat 0 0"}));
    // The clock wraps to zero between two polls.
    engine.poll(0xFFFFFFF0u);
    // Drops the repeat from the poll at 0xFFFFFFF0, so only the poll after the wrap is checked.
    listener.take();
    // Unsigned subtraction gives 0x20 - 0xFFFFFFF0 = 0x30, which is 48 ms counted from the poll
    // before. That is above the 33 ms interval, so a repeat is due even though the clock went back
    // to a small number.
    engine.poll(0x20u);
    EXPECT_EQ(listener.take(), (std::vector<std::string>{"repeat 0 0"}));
}
}  // namespace
}  // namespace JoystickEngineTest
