#include "PipeReader.h"

#include <process.h>

namespace PelMidiPort
{
PipeReader::PipeReader(Listener& receiver, const wchar_t* pipeName)
    : listener(receiver)
    , name(pipeName)
{
}

PipeReader::~PipeReader()
{
    stop();
}

bool PipeReader::start()
{
    if (thread)
        return true;
    stopEvent.reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    readEvent.reset(CreateEventW(nullptr, TRUE, TRUE, nullptr));
    if (!stopEvent || !readEvent)
        return false;
    stopping = false;
    const uintptr_t handle = _beginthreadex(nullptr, 0, &threadProc, this, CREATE_SUSPENDED, nullptr);
    if (handle == 0)
        return false;
    thread.reset(reinterpret_cast<HANDLE>(handle));
    // A message is handed on as soon as it arrives.
    SetThreadPriority(thread.get(), THREAD_PRIORITY_HIGHEST);
    ResumeThread(thread.get());
    return true;
}

void PipeReader::stop()
{
    if (!thread)
        return;
    stopping = true;
    SetEvent(stopEvent.get());
    WaitForSingleObject(thread.get(), INFINITE);
    thread.reset();
    stopEvent.reset();
    readEvent.reset();
}

unsigned __stdcall PipeReader::threadProc(void* self)
{
    static_cast<PipeReader*>(self)->run();
    return 0;
}

void PipeReader::run()
{
    while (!waitForStop(0))
    {
        // Identification only: the pipe's server may learn who reads, but cannot act as this program.
        WindowsLib::UniqueFileHandle pipe(
            CreateFileW(name, GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                        FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr));
        if (pipe)
            readUntilBroken(pipe.get());
        else
            waitForStop(RETRY_MILLISECONDS);
    }
}

void PipeReader::readUntilBroken(HANDLE pipe)
{
    // A read may end inside a message: its first bytes wait at the front for the rest, and a message cut off
    // by a broken pipe is dropped with this frame.
    unsigned char bytes[READ_SIZE] = {};
    DWORD filled = 0;
    while (!stopping.load())
    {
        OVERLAPPED overlapped{};
        overlapped.hEvent = readEvent.get();
        // Data already in the pipe is read at once; only an empty pipe is waited for.
        if (!ReadFile(pipe, bytes + filled, READ_SIZE - filled, nullptr, &overlapped))
        {
            if (GetLastError() != ERROR_IO_PENDING)
                return;
            const HANDLE waits[] = {readEvent.get(), stopEvent.get()};
            if (WaitForMultipleObjects(2, waits, FALSE, INFINITE) != WAIT_OBJECT_0)
            {
                // The system writes into the buffer and the record until the cancelled read has ended.
                CancelIo(pipe);
                DWORD ignored = 0;
                GetOverlappedResult(pipe, &overlapped, &ignored, TRUE);
                return;
            }
        }

        DWORD received = 0;
        if (!GetOverlappedResult(pipe, &overlapped, &received, FALSE))
            return;
        filled += received;
        DWORD at = 0;
        for (; filled - at >= MESSAGE_SIZE; at += MESSAGE_SIZE)
        {
            const unsigned char* m = bytes + at;
            listener.receive(static_cast<DWORD>(m[0]) | static_cast<DWORD>(m[1]) << 8 |
                             static_cast<DWORD>(m[2]) << 16 | static_cast<DWORD>(m[3]) << 24);
        }
        filled -= at;
        for (DWORD i = 0; i < filled; ++i)
            bytes[i] = bytes[at + i];
    }
}

bool PipeReader::waitForStop(DWORD milliseconds) const
{
    return WaitForSingleObject(stopEvent.get(), milliseconds) != WAIT_TIMEOUT;
}
}  // namespace PelMidiPort
