#pragma once

#include "base/UniqueHandle.h"
#include "base/Win32.h"
#include "inputs/joystick/JoyAxisElementId.h"
#include "inputs/joystick/JoyButtonElementId.h"

#include <atomic>
#include <cstdint>

namespace Backend::Joystick
{
class JoystickReader;

// Reads up to two joysticks every 10 ms on a thread of its own and reports each change: an axis moved, a
// button or point-of-view direction went down, repeated while held (timed from the keyboard repeat
// settings), or came up. The first sample of a joystick only sets what later ones are compared with.
class JoystickEngine
{
  public:
    static const int JOYSTICKS = 2;
    static const int AXES = 6;
    static const int BUTTONS = 32;
    static const int DIRECTIONS = 4;
    static const DWORD POLL_MILLISECONDS = 10;

    // Called on the polling thread.
    class Listener
    {
      public:
        virtual void axisChanged(const JoyAxisElementId& id, unsigned value) = 0;
        virtual void buttonDown(const JoyButtonElementId& id, bool repeat) = 0;
        virtual void buttonUp(const JoyButtonElementId& id) = 0;

      protected:
        ~Listener() = default;
    };

    // Milliseconds of the reader's clock.
    struct RepeatTimer
    {
        int32_t pressTime = 0;
        int32_t delay = 0;
        int32_t interval = 0;
        int32_t lastRepeat = 0;
        // Set by the first repeat after a press: until then only the delay counts.
        bool repeating = false;
    };

    explicit JoystickEngine(JoystickReader& reader);
    ~JoystickEngine();

    JoystickEngine(const JoystickEngine&) = delete;
    JoystickEngine& operator=(const JoystickEngine&) = delete;

    // Prepares polling for listener and starts the thread. An engine runs once.
    void start(Listener* listener);
    // Ends the thread and waits for it; a listener blocked in a post must give up once isStopping is true.
    void stop();
    bool isStopping() const { return stopping.load(); }

    // What start does before the thread runs: the repeat timers from the keyboard settings, which joysticks
    // answer, blank samples. Tests then drive poll by hand.
    void prepare(Listener* listener);
    // One polling cycle at the given time of the reader's clock.
    void poll(DWORD now);

    bool isPresent(int joystick) const { return present[joystick]; }
    const RepeatTimer& getTimer(int index) const { return timers[index]; }

  private:
    static const int TIMERS = JOYSTICKS * BUTTONS + JOYSTICKS * DIRECTIONS;

    static unsigned __stdcall threadMain(void* engine);
    void run();
    static JOYINFOEX blankRecord();
    void compare(int joystick, const JOYINFOEX& now, const JOYINFOEX& before, int32_t time);
    void compareButton(const JoyButtonElementId& id, RepeatTimer& timer, bool was, bool is, int32_t time);

    JoystickReader& reader;
    WindowsLib::UniqueKernelHandle thread;
    WindowsLib::UniqueKernelHandle stopEvent;
    std::atomic<bool> stopping{false};
    RepeatTimer timers[TIMERS];
    Listener* listener = nullptr;
    // Touched by the polling thread only, once it runs.
    bool present[JOYSTICKS] = {false, false};
    bool sampled[JOYSTICKS] = {false, false};
    JOYINFOEX previous[JOYSTICKS];
};
}  // namespace Backend::Joystick
