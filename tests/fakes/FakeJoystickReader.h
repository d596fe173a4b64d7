#pragma once

#include "base/Win32.h"
#include "inputs/joystick/JoystickReader.h"

#include <mutex>

// Joysticks that tests move by hand: the polling thread reads them while the test thread changes them.
// Every joystick starts present and centred, nothing pressed.
class FakeJoystickReader final : public Backend::Joystick::JoystickReader
{
  public:
    FakeJoystickReader()
    {
        for (JOYINFOEX& record : states)
        {
            record = JOYINFOEX{};
            record.dwSize = sizeof(JOYINFOEX);
            record.dwFlags = JOY_RETURNALL;
            record.dwXpos = record.dwYpos = record.dwZpos = 32767;
            record.dwPOV = JOY_POVCENTERED;
        }
    }

    // How many devices winmm lists, and which of them answer joyGetPos.
    void setDevices(UINT count, bool joystick0Answers, bool joystick1Answers)
    {
        std::lock_guard<std::mutex> lock(mutex);
        devices = count;
        answers[0] = joystick0Answers;
        answers[1] = joystick1Answers;
    }
    // The next reads of joystick fail (leaving the record as given) until cleared.
    void setFailing(UINT joystick, bool fail)
    {
        std::lock_guard<std::mutex> lock(mutex);
        failing[joystick] = fail;
    }
    // Changes the state of one joystick under the lock.
    template <class Change> void change(UINT joystick, Change what)
    {
        std::lock_guard<std::mutex> lock(mutex);
        what(states[joystick]);
    }
    void setKeyboard(int delaySetting, int speedSetting)
    {
        std::lock_guard<std::mutex> lock(mutex);
        delay = delaySetting;
        speed = speedSetting;
    }
    void setTime(DWORD now)
    {
        std::lock_guard<std::mutex> lock(mutex);
        time = now;
    }
    // How many reads of joystick were made so far.
    unsigned getReads(UINT joystick)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return reads[joystick];
    }

    UINT getNumDevs() override
    {
        std::lock_guard<std::mutex> lock(mutex);
        return devices;
    }
    MMRESULT getPos(UINT joystick, JOYINFO& info) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (joystick >= 2 || !answers[joystick])
            return JOYERR_UNPLUGGED;
        info.wXpos = static_cast<UINT>(states[joystick].dwXpos);
        return JOYERR_NOERROR;
    }
    MMRESULT getPosEx(UINT joystick, JOYINFOEX& info) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (joystick >= 2)
            return JOYERR_PARMS;
        ++reads[joystick];
        if (failing[joystick])
            return JOYERR_UNPLUGGED;
        info = states[joystick];
        return JOYERR_NOERROR;
    }
    // How often the clock was read: the polling thread reads it once per cycle.
    unsigned getTimeReads()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return timeReads;
    }

    DWORD getTime() override
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++timeReads;
        return time;
    }
    int getKeyboardDelay() override
    {
        std::lock_guard<std::mutex> lock(mutex);
        return delay;
    }
    int getKeyboardSpeed() override
    {
        std::lock_guard<std::mutex> lock(mutex);
        return speed;
    }

  private:
    std::mutex mutex;
    UINT devices = 2;
    bool answers[2] = {true, true};
    bool failing[2] = {false, false};
    JOYINFOEX states[2];
    unsigned reads[2] = {0, 0};
    DWORD time = 1000;
    unsigned timeReads = 0;
    int delay = 1;
    int speed = 31;
};
