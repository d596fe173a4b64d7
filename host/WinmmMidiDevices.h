/*
 * Implements MidiDevices on winmm. Inputs are opened and started with a function callback, outputs
 * are opened without one, and the caller holds raw handles until the matching close call.
 */
#pragma once

#include "MidiDevices.h"

// The machine's MIDI devices through winmm.
class WinmmMidiDevices final : public MidiDevices
{
  public:
    std::vector<std::string> getInputNames() override;
    std::vector<std::string> getOutputNames() override;
    bool virtualPortExists() override;
    HMIDIIN openInput(int32_t deviceId, DWORD_PTR callback, DWORD_PTR instance) override;
    void closeInput(HMIDIIN handle) override;
    HMIDIOUT openOutput(int32_t deviceId) override;
    void sendShortMessage(HMIDIOUT handle, uint32_t message) override;
    void closeOutput(HMIDIOUT handle) override;
};
