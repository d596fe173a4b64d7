#pragma once

#include "backend/protocol/MidiPlayer.h"
#include "base/PelMidiMessage.h"
#include "base/Win32.h"

#include <cstdint>

// Stands in for the host without allocating: counts what leaves, so the output costs next to nothing.
class CountingMidiPlayer final : public Backend::MidiEngine::MidiPlayer
{
  public:
    virtual ~CountingMidiPlayer() = default;
    void playMidi(const Backend::MidiEngine::PelMidiMessage&) override { ++played; }
    void enableMidiInput(int, bool) override {}
    void enableMidiOutput(int, bool) override {}
    uint32_t getThreadId() override { return GetCurrentThreadId(); }
    void pulse() override {}
    void setTempo(int) override {}
    void setTempoSource(char) override {}
    char getTempoSource() override { return -1; }

    uint64_t played = 0;
};
