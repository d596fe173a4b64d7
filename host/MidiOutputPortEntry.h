#pragma once

#include "MidiDevices.h"
#include "VirtualPortPipe.h"
#include "backend/protocol/MidiOutputPort.h"

#include <cstdint>

// One MIDI output port of the sequencer. Port 0 is the virtual port, which writes the pipe instead of a
// device.
struct MidiOutputPortEntry : Backend::MidiEngine::MidiOutputPort
{
    // -1 while no device of the name is present; always -1 for the virtual port.
    int32_t deviceId = -1;
    HMIDIOUT handle = nullptr;
    bool isVirtual = false;
    // The sequencer's pipe while the virtual port is open.
    VirtualPortPipe* pipe = nullptr;

    // An absent device stays closed and is no failure; the virtual port opens the given pipe.
    void open(MidiDevices& devices, VirtualPortPipe& virtualPipe);
    void close(MidiDevices& devices);
    // holdForSlice: a message of the virtual port may wait in the pipe for the end of the time slice.
    void send(MidiDevices& devices, uint32_t shortMessage, bool holdForSlice);
};
