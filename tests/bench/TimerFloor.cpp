// The floor of the program's idle CPU: a process that does nothing but wait on the clock's periodic 10 ms
// multimedia timer, as the program's clock thread does. Runs for the seconds given (default 20).

#include "MidiTimer.h"
#include "base/UniqueHandle.h"
#include "base/Win32.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;
    WindowsLib::UniqueKernelHandle tick(CreateEventA(nullptr, FALSE, FALSE, nullptr));
    MidiTimer timer(tick.get());
    timer.start();
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(seconds) * 1000;
    while (GetTickCount64() < end)
        WaitForSingleObject(tick.get(), INFINITE);
    timer.stop();
    return 0;
}
