/*
 * Runs the joystick engine's own polling thread against the fake reader, started with start and
 * ended with stop. ThreadListener stores button events under a mutex and signals an auto-reset
 * event for each one, so each waitForEvent consumes one event. When given an engine, it also
 * blocks inside every callback until that engine reports stopping. The tests check that a press
 * and a release reach the listener, that stop returns while the listener is blocked, that with no
 * device the thread runs one cycle and then only waits, and that an engine never started can still
 * be stopped.
 */
#include "base/UniqueHandle.h"
#include "fakes/FakeJoystickReader.h"
#include "inputs/joystick/JoystickEngine.h"
#include "support/WaitUntil.h"

#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <vector>

namespace JoystickEngineThreadTest
{
using Backend::Joystick::JoystickEngine;

namespace
{
// Upper bound in milliseconds for each wait, so an engine that stalls fails the test instead of
// hanging it.
const DWORD TIMEOUT = 5000;

// Keeps the button events of the polling thread and signals each; optionally blocks in every event until the
// engine stops, as a listener whose post cannot get through.
class ThreadListener final : public JoystickEngine::Listener
{
  public:
    explicit ThreadListener(const JoystickEngine* blockUntilStopped = nullptr)
        : engine(blockUntilStopped)
    {
    }

    // Because the event resets itself, each success consumes exactly one signal; the call returns
    // false after TIMEOUT.
    bool waitForEvent() { return WaitForSingleObject(signal.get(), TIMEOUT) == WAIT_OBJECT_0; }
    std::vector<std::string> events()
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Returns a copy taken under the lock, since the polling thread may still be appending.
        return recorded;
    }

    void axisChanged(const Backend::Joystick::JoyAxisElementId&, unsigned) override {}
    void buttonDown(const Backend::Joystick::JoyButtonElementId& id, bool repeat) override
    {
        record((repeat ? "repeat " : "down ") + std::to_string(int(id.joystick)) + " " +
               std::to_string(id.button));
    }
    void buttonUp(const Backend::Joystick::JoyButtonElementId& id) override
    {
        record("up " + std::to_string(int(id.joystick)) + " " + std::to_string(id.button));
    }

  private:
    void record(const std::string& event)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            recorded.push_back(event);
        }
        SetEvent(signal.get());
        // Runs on the polling thread after signalling, and keeps it inside the callback until stop
        // marks the engine stopping. A null engine skips the wait.
        while (engine != nullptr && !engine->isStopping())
            Sleep(1);
    }

    const JoystickEngine* engine;
    // bManualReset is FALSE, so the event resets itself when a wait succeeds.
    WindowsLib::UniqueKernelHandle signal{CreateEventA(nullptr, FALSE, FALSE, nullptr)};
    std::mutex mutex;
    std::vector<std::string> recorded;
};

TEST(JoystickEngineThreadTest, ThePollingThreadReportsAPressAndStopEndsIt)
{
    FakeJoystickReader reader;
    reader.setDevices(1, true, false);
    ThreadListener listener;
    JoystickEngine engine(reader);
    engine.start(&listener);
    // Once joystick 0 was read twice, the first sample is taken and a change is a change.
    const DWORD deadline = GetTickCount() + TIMEOUT;
    // This loop ends at the deadline without failing the test; a baseline that was never taken
    // shows up as a failed waitForEvent below.
    while (reader.getReads(0) < 2 && GetTickCount() < deadline)
        Sleep(1);
    reader.change(0, [](JOYINFOEX& r) { r.dwButtons = 0x4; });
    ASSERT_TRUE(listener.waitForEvent());
    reader.change(0, [](JOYINFOEX& r) { r.dwButtons = 0; });
    ASSERT_TRUE(listener.waitForEvent());
    engine.stop();
    EXPECT_EQ(listener.events(), (std::vector<std::string>{"down 0 2", "up 0 2"}));
    // With only one device listed, joystick 1 is never read.
    EXPECT_EQ(reader.getReads(1), 0u);
}

TEST(JoystickEngineThreadTest, StopReturnsWhileTheListenerWaitsForTheEngineToStop)
{
    FakeJoystickReader reader;
    JoystickEngine engine(reader);
    ThreadListener listener(&engine);
    // The button is held before start so it is part of the baseline; only its release produces an
    // event.
    reader.change(0, [](JOYINFOEX& r) { r.dwButtons = 0x1; });
    engine.start(&listener);
    const DWORD deadline = GetTickCount() + TIMEOUT;
    while (reader.getReads(0) < 2 && GetTickCount() < deadline)
        Sleep(1);
    reader.change(0, [](JOYINFOEX& r) { r.dwButtons = 0; });
    ASSERT_TRUE(listener.waitForEvent());
    // This returns only if stop marks the engine stopping before it waits for the thread, because
    // the thread stays in record until isStopping is true.
    engine.stop();
    EXPECT_TRUE(engine.isStopping());
}

TEST(JoystickEngineThreadTest, WithNoJoystickTheThreadRunsOneCycleThenOnlyWaitsForTheStop)
{
    FakeJoystickReader reader;
    reader.setDevices(0, false, false);
    ThreadListener listener;
    JoystickEngine engine(reader);
    engine.start(&listener);
    // One clock read to prepare, one for the thread's single cycle.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return reader.getTimeReads() >= 2; }, TIMEOUT));
    // Polling every 10 ms would read the clock about ten times in this window.
    EXPECT_FALSE(TestSupport::waitUntil([&] { return reader.getTimeReads() > 2; }, 100));
    engine.stop();
    // With no devices listed, neither joystick is ever read.
    EXPECT_EQ(reader.getReads(0) + reader.getReads(1), 0u);
}

TEST(JoystickEngineThreadTest, AnEngineNeverStartedStopsAndIsDestroyed)
{
    FakeJoystickReader reader;
    JoystickEngine engine(reader);
    // Stop must return even though there is no thread to end.
    engine.stop();
    EXPECT_TRUE(engine.isStopping());
}
}  // namespace
}  // namespace JoystickEngineThreadTest
