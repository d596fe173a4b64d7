/*
 * Opens, closes and writes one output port: the virtual port goes through the sequencer's shared
 * pipe, every other port through its own device handle, and openFailed tracks only device opens.
 */
#include "MidiOutputPortEntry.h"

void MidiOutputPortEntry::open(MidiDevices& devices, VirtualPortPipe& virtualPipe)
{
    if (isVirtual)
    {
        // A pipe that cannot be made is not reported: the port simply reaches nobody.
        if (pipe == nullptr && virtualPipe.open())
            pipe = &virtualPipe;
        return;
    }
    if (deviceId < 0 || handle != nullptr)
        return;
    handle = devices.openOutput(deviceId);
    openFailed = handle == nullptr ? 1 : 0;
}

void MidiOutputPortEntry::close(MidiDevices& devices)
{
    // Pipe and handle are checked separately, so closing a closed port does nothing.
    if (pipe != nullptr)
    {
        pipe->close();
        pipe = nullptr;
    }
    if (handle != nullptr)
    {
        devices.closeOutput(handle);
        handle = nullptr;
    }
}

void MidiOutputPortEntry::send(MidiDevices& devices, uint32_t shortMessage, bool holdForSlice)
{
    // The pipe takes precedence over the handle; a port with neither drops the message silently.
    if (pipe != nullptr && holdForSlice)
        pipe->hold(shortMessage);
    else if (pipe != nullptr)
        pipe->write(shortMessage);
    else if (handle != nullptr)
        devices.sendShortMessage(handle, shortMessage);
}
