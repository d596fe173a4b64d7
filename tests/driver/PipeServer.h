#pragma once

#include "base/UniqueHandle.h"

#include <cstddef>
#include <vector>

// The host's end of the virtual port's pipe, as the host creates it (outbound, byte mode, one first
// instance, local clients only), but overlapped so that a test can wait for the driver with a time-out.
class PipeServer
{
  public:
    static constexpr const char* NAME = "\\\\.\\pipe\\pelmidiportpipe";
    static const DWORD TIMEOUT_MILLISECONDS = 10000;

    PipeServer()
        : ioEvent(CreateEventA(nullptr, TRUE, FALSE, nullptr))
    {
    }

    bool create()
    {
        pipe.reset(CreateNamedPipeA(
            NAME, PIPE_ACCESS_OUTBOUND | FILE_FLAG_FIRST_PIPE_INSTANCE | FILE_FLAG_OVERLAPPED,
            PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
            PIPE_UNLIMITED_INSTANCES, 20, 20, 1, nullptr));
        return static_cast<bool>(pipe);
    }

    // True once the driver has opened its end.
    bool waitForClient(DWORD milliseconds = TIMEOUT_MILLISECONDS)
    {
        OVERLAPPED overlapped = newOverlapped();
        if (ConnectNamedPipe(pipe.get(), &overlapped))
            return true;
        const DWORD error = GetLastError();
        if (error == ERROR_PIPE_CONNECTED)
            return true;
        return error == ERROR_IO_PENDING && finish(overlapped, milliseconds);
    }

    bool write(const std::vector<unsigned char>& bytes)
    {
        OVERLAPPED overlapped = newOverlapped();
        if (!WriteFile(pipe.get(), bytes.data(), static_cast<DWORD>(bytes.size()), nullptr, &overlapped) &&
            GetLastError() != ERROR_IO_PENDING)
            return false;
        DWORD written = 0;
        return finish(overlapped, TIMEOUT_MILLISECONDS, &written) && written == bytes.size();
    }

    // Waits until the driver has read everything written so far.
    bool flush() { return FlushFileBuffers(pipe.get()) != FALSE; }

    // Lets the next client connect to the same instance.
    void disconnect() { DisconnectNamedPipe(pipe.get()); }
    void close() { pipe.reset(); }

  private:
    OVERLAPPED newOverlapped()
    {
        OVERLAPPED overlapped{};
        overlapped.hEvent = ioEvent.get();
        return overlapped;
    }

    bool finish(OVERLAPPED& overlapped, DWORD milliseconds, DWORD* transferred = nullptr)
    {
        DWORD count = 0;
        if (WaitForSingleObject(ioEvent.get(), milliseconds) != WAIT_OBJECT_0)
        {
            CancelIo(pipe.get());
            GetOverlappedResult(pipe.get(), &overlapped, &count, TRUE);
            return false;
        }
        const bool done = GetOverlappedResult(pipe.get(), &overlapped, &count, FALSE) != FALSE;
        if (transferred)
            *transferred = count;
        return done;
    }

    WindowsLib::UniqueFileHandle pipe;
    WindowsLib::UniqueKernelHandle ioEvent;
};
