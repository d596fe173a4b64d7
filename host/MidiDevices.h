#pragma once

#include "base/Win32.h"

#include <cstdint>
#include <string>
#include <vector>

// The MIDI devices of the machine as the sequencer uses them: names by device id, opening, sending and
// closing. The program uses winmm's; tests supply their own.
class MidiDevices
{
  public:
    MidiDevices() = default;
    MidiDevices(const MidiDevices&) = delete;
    MidiDevices& operator=(const MidiDevices&) = delete;
    virtual ~MidiDevices() = default;

    virtual std::vector<std::string> getInputNames() = 0;
    virtual std::vector<std::string> getOutputNames() = 0;
    // The virtual port's driver is installed.
    virtual bool virtualPortExists() = 0;

    // Opens and starts an input whose events go to the callback with the instance; null on failure. The
    // handles given out are closed through closeInput and closeOutput, by the port entries that keep them.
    virtual HMIDIIN openInput(int32_t deviceId, DWORD_PTR callback, DWORD_PTR instance) = 0;
    virtual void closeInput(HMIDIIN handle) = 0;
    virtual HMIDIOUT openOutput(int32_t deviceId) = 0;
    virtual void sendShortMessage(HMIDIOUT handle, uint32_t message) = 0;
    virtual void closeOutput(HMIDIOUT handle) = 0;
};
