#pragma once

#include "base/UniqueHandle.h"

#include <atomic>

namespace PelMidiPort
{
// Reads the host's pipe on a thread of its own: connects (retrying while no pipe is there), hands on every
// four bytes as one message and reconnects when the host closes its end, until stopped. One read takes
// whatever the pipe holds, up to READ_SIZE bytes: messages written together cost one round trip.
class PipeReader
{
  public:
    class Listener
    {
      public:
        virtual ~Listener() = default;
        // On the reader thread, once per complete message (the four bytes as a little-endian word).
        virtual void receive(DWORD message) = 0;
    };

    static const DWORD RETRY_MILLISECONDS = 200;
    static const DWORD MESSAGE_SIZE = 4;
    static const DWORD READ_SIZE = 64 * MESSAGE_SIZE;

    PipeReader(Listener& receiver, const wchar_t* pipeName);
    ~PipeReader();

    PipeReader(const PipeReader&) = delete;
    PipeReader& operator=(const PipeReader&) = delete;

    // False when the thread or its events cannot be created.
    bool start();
    // Ends the thread and waits for it; a pending read is cancelled, so this returns promptly.
    void stop();
    bool isRunning() const { return static_cast<bool>(thread); }

  private:
    static unsigned __stdcall threadProc(void* self);
    void run();
    void readUntilBroken(HANDLE pipe);
    bool waitForStop(DWORD milliseconds) const;

    Listener& listener;
    const wchar_t* name;
    WindowsLib::UniqueKernelHandle stopEvent;
    WindowsLib::UniqueKernelHandle readEvent;
    WindowsLib::UniqueKernelHandle thread;
    // Set with the stop event; read between reads without asking the system.
    std::atomic<bool> stopping{false};
};
}  // namespace PelMidiPort
