/*
 * Wraps a periodic multimedia timer that sets an event, raising the system timer resolution for
 * the object's lifetime and guarding the timer id with a mutex.
 */
#include "MidiTimer.h"

#include <algorithm>

MidiTimer::MidiTimer(HANDLE tickEvent)
    : event(tickEvent)
{
    TIMECAPS caps{};
    if (timeGetDevCaps(&caps, sizeof caps) == TIMERR_NOERROR)
    {
        // The device's smallest period, at least 1 ms and at most its maximum; e.g. wPeriodMin 0
        // and wPeriodMax 1000000 give 1.
        resolution = std::min(std::max<UINT>(caps.wPeriodMin, 1), caps.wPeriodMax);
        resolutionRaised = timeBeginPeriod(resolution) == TIMERR_NOERROR;
    }
}

MidiTimer::~MidiTimer()
{
    stop();
    // timeEndPeriod is called only when timeBeginPeriod succeeded.
    if (resolutionRaised)
        timeEndPeriod(resolution);
}

void MidiTimer::start()
{
    std::lock_guard<std::mutex> guard(lock);
    if (timerId)
        return;
    // The callback argument is the event handle to set; TIME_KILL_SYNCHRONOUS keeps ticks from
    // firing once the timer is killed.
    timerId.reset(timeSetEvent(delay, 0, reinterpret_cast<LPTIMECALLBACK>(event), 0,
                               TIME_PERIODIC | TIME_CALLBACK_EVENT_SET | TIME_KILL_SYNCHRONOUS));
}

void MidiTimer::stop()
{
    std::lock_guard<std::mutex> guard(lock);
    timerId.reset();
}

bool MidiTimer::isRunning()
{
    std::lock_guard<std::mutex> guard(lock);
    return static_cast<bool>(timerId);
}
