/*
 * Opens and closes one input port's device handle through MidiDevices; openFailed records whether
 * the last real open attempt returned null.
 */
#include "MidiInputPortEntry.h"

void MidiInputPortEntry::open(MidiDevices& devices, DWORD_PTR callback, DWORD_PTR instance)
{
    // A port with no present device, or one already open, is left as it is.
    if (deviceId < 0 || handle != nullptr)
        return;
    handle = devices.openInput(deviceId, callback, instance);
    openFailed = handle == nullptr ? 1 : 0;
}

void MidiInputPortEntry::close(MidiDevices& devices)
{
    if (handle == nullptr)
        return;
    devices.closeInput(handle);
    handle = nullptr;
}
