#pragma once

#include "MidiDevices.h"
#include "backend/protocol/MidiInputPort.h"

#include <cstdint>

// One MIDI input port of the sequencer: the port as the core sees it, the device present under its name
// and the open handle.
struct MidiInputPortEntry : Backend::MidiEngine::MidiInputPort
{
    // -1 while no device of the name is present.
    int32_t deviceId = -1;
    HMIDIIN handle = nullptr;

    // An absent device stays closed and is no failure.
    void open(MidiDevices& devices, DWORD_PTR callback, DWORD_PTR instance);
    void close(MidiDevices& devices);
    bool isOpen() const { return handle != nullptr; }
};
