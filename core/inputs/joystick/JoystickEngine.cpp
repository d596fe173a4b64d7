#include "inputs/joystick/JoystickEngine.h"

#include "inputs/joystick/JoystickReader.h"

#include <algorithm>
#include <process.h>

namespace Backend::Joystick
{
namespace
{
// dwPOV in hundredths of a degree for the directions forward, back, left, right (buttons 32 to 35).
const DWORD DIRECTION_POV[JoystickEngine::DIRECTIONS] = {0, 18000, 27000, 9000};

// The reported value of each axis: the fourth axis comes from winmm's R field, the fifth from U, the sixth
// from V; stored configurations rely on this. Y and the fifth axis are turned round.
struct AxisSource
{
    DWORD JOYINFOEX::*field;
    bool inverted;
};
const AxisSource AXIS_SOURCES[JoystickEngine::AXES] = {
    {&JOYINFOEX::dwXpos, false}, {&JOYINFOEX::dwYpos, true}, {&JOYINFOEX::dwZpos, false},
    {&JOYINFOEX::dwRpos, false}, {&JOYINFOEX::dwUpos, true}, {&JOYINFOEX::dwVpos, false},
};

int32_t since(int32_t now, int32_t then)
{
    return static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(then));
}
}  // namespace

JoystickEngine::JoystickEngine(JoystickReader& joystickReader)
    : reader(joystickReader)
{
    previous[0] = previous[1] = blankRecord();
}

JoystickEngine::~JoystickEngine()
{
    stop();
}

JOYINFOEX JoystickEngine::blankRecord()
{
    JOYINFOEX record{};
    record.dwSize = sizeof(JOYINFOEX);
    record.dwFlags = JOY_RETURNALL;
    record.dwPOV = 0xFFFFFFFF;
    return record;
}

void JoystickEngine::prepare(Listener* engineListener)
{
    listener = engineListener;
    // Windows' keyboard repeat: delay 250 to 1000 ms, interval 400 ms (speed 0) down to 33 ms (speed 31).
    const int delaySetting = std::clamp(reader.getKeyboardDelay(), 0, 3);
    const int speedSetting = std::clamp(reader.getKeyboardSpeed(), 0, 31);
    const int32_t now = static_cast<int32_t>(reader.getTime());
    for (RepeatTimer& timer : timers)
    {
        timer.pressTime = now;
        timer.lastRepeat = 0;
        timer.repeating = false;
        timer.delay = (delaySetting + 1) * 250;
        timer.interval = static_cast<int32_t>(1000 / (speedSetting * 0.887 + 2.5));
    }
    // Decided once: a joystick plugged in later is not polled.
    const UINT devices = reader.getNumDevs();
    for (int joystick = 0; joystick < JOYSTICKS; ++joystick)
    {
        JOYINFO info{};
        present[joystick] = devices > static_cast<UINT>(joystick) &&
                            reader.getPos(static_cast<UINT>(joystick), info) == JOYERR_NOERROR;
        sampled[joystick] = false;
        previous[joystick] = blankRecord();
    }
}

void JoystickEngine::start(Listener* engineListener)
{
    if (thread || stopping.load())
        return;
    prepare(engineListener);
    stopEvent.reset(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    if (!stopEvent)
        return;
    const uintptr_t handle = _beginthreadex(nullptr, 0, &threadMain, this, CREATE_SUSPENDED, nullptr);
    if (handle == 0)
        return;
    thread.reset(reinterpret_cast<HANDLE>(handle));
    ResumeThread(thread.get());
}

void JoystickEngine::stop()
{
    stopping.store(true);
    if (!thread)
        return;
    SetEvent(stopEvent.get());
    WaitForSingleObject(thread.get(), INFINITE);
    thread.reset();
}

unsigned __stdcall JoystickEngine::threadMain(void* engine)
{
    static_cast<JoystickEngine*>(engine)->run();
    return 0;
}

void JoystickEngine::run()
{
    // With no joystick there is nothing to poll (presence is decided once): the thread only waits for the
    // stop, instead of waking every 10 ms for nothing while the program idles.
    const DWORD wait = present[0] || present[1] ? POLL_MILLISECONDS : INFINITE;
    // The stop event ends the wait at once.
    do
    {
        if (stopping.load())
            break;
        poll(reader.getTime());
    } while (WaitForSingleObject(stopEvent.get(), wait) == WAIT_TIMEOUT);
}

void JoystickEngine::poll(DWORD now)
{
    if (listener == nullptr)
        return;
    for (int joystick = 0; joystick < JOYSTICKS; ++joystick)
    {
        if (!present[joystick])
            continue;
        // A failed read leaves the blank record: the joystick reads as centred with nothing pressed.
        JOYINFOEX sample = blankRecord();
        reader.getPosEx(static_cast<UINT>(joystick), sample);
        if (sampled[joystick])
            compare(joystick, sample, previous[joystick], static_cast<int32_t>(now));
        sampled[joystick] = true;
        previous[joystick] = sample;
    }
}

void JoystickEngine::compare(int joystick, const JOYINFOEX& now, const JOYINFOEX& before, int32_t time)
{
    const char number = static_cast<char>(joystick);
    for (int axis = 0; axis < AXES; ++axis)
    {
        const AxisSource& source = AXIS_SOURCES[axis];
        const DWORD value = now.*source.field;
        if (value == before.*source.field)
            continue;
        listener->axisChanged(JoyAxisElementId{number, axis}, source.inverted
                                                                  ? 65535u - static_cast<unsigned>(value)
                                                                  : static_cast<unsigned>(value));
    }
    for (int button = 0; button < BUTTONS; ++button)
    {
        const DWORD bit = DWORD(1) << button;
        compareButton(JoyButtonElementId{number, button}, timers[joystick * BUTTONS + button],
                      (before.dwButtons & bit) != 0, (now.dwButtons & bit) != 0, time);
    }
    for (int direction = 0; direction < DIRECTIONS; ++direction)
    {
        const DWORD pov = DIRECTION_POV[direction];
        compareButton(JoyButtonElementId{number, BUTTONS + direction},
                      timers[JOYSTICKS * BUTTONS + joystick * DIRECTIONS + direction], before.dwPOV == pov,
                      now.dwPOV == pov, time);
    }
}

void JoystickEngine::compareButton(const JoyButtonElementId& id, RepeatTimer& timer, bool was, bool is,
                                   int32_t time)
{
    if (is && !was)
    {
        timer.lastRepeat = 0;
        timer.repeating = false;
        timer.pressTime = time;
        listener->buttonDown(id, false);
    }
    else if (was && !is)
    {
        listener->buttonUp(id);
    }
    else if (is && since(time, timer.pressTime) >= timer.delay &&
             (!timer.repeating || since(time, timer.lastRepeat) > timer.interval))
    {
        timer.lastRepeat = time;
        timer.repeating = true;
        listener->buttonDown(id, true);
    }
}
}  // namespace Backend::Joystick
