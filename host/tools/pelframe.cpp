#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <windows.h>

// Lets a script reach the running program through its frame window: "wait SECONDS" returns once the frame
// exists; "close SECONDS" then closes the frame as its Close command does, so the program runs its own
// shut-down and writes its settings. Exit code 0 when done, 1 when no frame appeared in time, 2 on misuse.

namespace
{
// The host's frame window class; one program per Wine server, so the first window of it is the one.
const char* const FRAME_CLASS = "Pelkora2008";
const DWORD POLL_MS = 50;

HWND waitForFrame(ULONGLONG timeoutMs)
{
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    for (;;)
    {
        if (HWND frame = FindWindowA(FRAME_CLASS, nullptr))
            return frame;
        if (GetTickCount64() >= end)
            return nullptr;
        Sleep(POLL_MS);
    }
}

int usage()
{
    std::fputs("usage: pelframe wait|close SECONDS\n", stderr);
    return 2;
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return usage();
    const bool close = std::strcmp(argv[1], "close") == 0;
    if (!close && std::strcmp(argv[1], "wait") != 0)
        return usage();
    char* end = nullptr;
    const unsigned long seconds = std::strtoul(argv[2], &end, 10);
    if (end == argv[2] || *end != '\0' || seconds > 3600)
        return usage();

    const HWND frame = waitForFrame(seconds * 1000ull);
    if (frame == nullptr)
        return 1;
    if (close && !PostMessageA(frame, WM_CLOSE, 0, 0))
        return 1;
    return 0;
}
