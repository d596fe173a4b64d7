#pragma once

#include "base/UniqueHandle.h"
#include "base/Win32.h"

#include <mutex>

// The internal clock's periodic multimedia timer: every 10 ms it sets the clock thread's tick event. The
// constructor raises the timer resolution, the destructor restores it. Start and stop come from several
// threads; at most one timer runs at a time.
class MidiTimer
{
  public:
    explicit MidiTimer(HANDLE tickEvent);
    ~MidiTimer();
    MidiTimer(const MidiTimer&) = delete;
    MidiTimer& operator=(const MidiTimer&) = delete;

    void start();
    void stop();
    bool isRunning();
    UINT getResolution() const { return resolution; }

  private:
    // Empty while no timer runs.
    WindowsLib::UniqueTimer timerId;
    UINT delay = 10;
    HANDLE event;
    UINT resolution = 1;
    bool resolutionRaised = false;
    std::mutex lock;
};
