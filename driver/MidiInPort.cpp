#include "MidiInPort.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

// winmm exports it, but the headers do not declare it.
extern "C" BOOL WINAPI DriverCallback(DWORD_PTR callback, DWORD flags, HDRVR device, DWORD message,
                                      DWORD_PTR instance, DWORD_PTR param1, DWORD_PTR param2);

namespace PelMidiPort
{
const wchar_t* const MidiInPort::PIPE_NAME = L"\\\\.\\pipe\\pelmidiportpipe";
const wchar_t* const MidiInPort::DEVICE_NAME = L"Pelkora";

MidiInPort::MidiInPort()
    : reader(*this, PIPE_NAME)
{
}

DWORD MidiInPort::getDevCaps(MIDIINCAPSW* caps, DWORD_PTR size) const
{
    if (!caps)
        return MMSYSERR_INVALPARAM;
    MIDIINCAPSW filled{};
    wcsncpy(filled.szPname, DEVICE_NAME, MAXPNAMELEN - 1);
    std::memcpy(caps, &filled, std::min<DWORD_PTR>(size, sizeof filled));
    return MMSYSERR_NOERROR;
}

DWORD MidiInPort::open(DWORD_PTR* instanceWord, const MIDIOPENDESC* description, DWORD flags)
{
    if (reader.isRunning())
        return MMSYSERR_ALLOCATED;
    if (!description)
        return MMSYSERR_INVALPARAM;

    // Set before the reader thread exists, so it never sees a half-written client.
    callback = description->dwCallback;
    callbackType = flags >> 16;
    device = reinterpret_cast<HDRVR>(description->hMidi);
    instance = description->dwInstance;
    queued = 0;
    started.store(false);
    if (!reader.start())
        return MMSYSERR_NOMEM;

    if (instanceWord)
        *instanceWord = 0;
    notify(MIM_OPEN, 0, 0);
    return MMSYSERR_NOERROR;
}

DWORD MidiInPort::close()
{
    if (!reader.isRunning())
        return MMSYSERR_NOERROR;
    // The client must have its buffers back (by a reset) before the device lets go of them.
    if (queued > 0)
        return MIDIERR_STILLPLAYING;

    reader.stop();
    started.store(false);
    // Sent once the reader thread has ended, so no data can follow it.
    notify(MIM_CLOSE, 0, 0);
    return MMSYSERR_NOERROR;
}

DWORD MidiInPort::addBuffer(MIDIHDR* header)
{
    if (!header)
        return MMSYSERR_INVALPARAM;
    if (!(header->dwFlags & MHDR_PREPARED))
        return MIDIERR_UNPREPARED;
    // A buffer that cannot be kept would never come back to the client: refuse it.
    if (queued == QUEUE_CAPACITY)
        return MMSYSERR_NOMEM;

    header->dwFlags = (header->dwFlags & ~MHDR_DONE) | MHDR_INQUEUE;
    queue[queued++] = header;
    return MMSYSERR_NOERROR;
}

DWORD MidiInPort::start()
{
    if (!started.load())
    {
        startTime.store(timeGetTime());
        started.store(true);
    }
    return MMSYSERR_NOERROR;
}

DWORD MidiInPort::stop()
{
    started.store(false);
    return MMSYSERR_NOERROR;
}

DWORD MidiInPort::reset()
{
    started.store(false);
    // Taken out first: a client may add a buffer again from its callback, and that one stays queued.
    const std::array<MIDIHDR*, QUEUE_CAPACITY> returned = queue;
    const DWORD count = queued;
    queued = 0;
    for (DWORD i = 0; i < count; ++i)
    {
        MIDIHDR* header = returned[i];
        header->dwFlags = (header->dwFlags | MHDR_DONE) & ~MHDR_INQUEUE;
        header->dwBytesRecorded = 0;
        notify(MIM_LONGDATA, reinterpret_cast<DWORD_PTR>(header), 1);
    }
    return MMSYSERR_NOERROR;
}

void MidiInPort::receive(DWORD message)
{
    if (started.load())
        notify(MIM_DATA, message, timeGetTime() - startTime.load());
}

void MidiInPort::notify(UINT message, DWORD_PTR param1, DWORD_PTR param2) const
{
    DriverCallback(callback, callbackType, device, message, instance, param1, param2);
}
}  // namespace PelMidiPort
