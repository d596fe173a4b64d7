#pragma once

#include "backend/engine/MidiEngine.h"
#include "backend/protocol/MidiPlayer.h"
#include "base/PelMidiMessage.h"
#include "base/Win32.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

// Records everything the engine asks of the player, in order. When an engine is attached, each played
// message is stored with the tick the engine was processing (-1 outside a tick); every message also keeps
// the thread that played it.
class FakeMidiPlayer final : public Backend::MidiEngine::MidiPlayer
{
  public:
    struct Played
    {
        Backend::MidiEngine::PelMidiMessage message;
        // The engine's tick, which counts on past the clock's 32-bit range.
        int64_t tick;
        uint32_t threadId;
    };

    struct PortSwitch
    {
        int port;
        bool on;
    };

    FakeMidiPlayer() = default;
    virtual ~FakeMidiPlayer() = default;

    void playMidi(const Backend::MidiEngine::PelMidiMessage& message) override
    {
        std::lock_guard<std::mutex> guard(lock);
        played.push_back(
            Played{message, engine != nullptr ? engine->getCurrentTick() : -1, GetCurrentThreadId()});
    }
    void enableMidiInput(int port, bool on) override
    {
        std::lock_guard<std::mutex> guard(lock);
        inputSwitches.push_back(PortSwitch{port, on});
    }
    void enableMidiOutput(int port, bool on) override
    {
        std::lock_guard<std::mutex> guard(lock);
        outputSwitches.push_back(PortSwitch{port, on});
    }
    // The clock thread is whichever thread asks, unless a test names one.
    uint32_t getThreadId() override { return clockThreadId != 0 ? clockThreadId : GetCurrentThreadId(); }
    void pulse() override { ++pulses; }
    void setTempo(int bpm) override
    {
        if (onSetTempo)
        {
            onSetTempo();
        }
        std::lock_guard<std::mutex> guard(lock);
        tempos.push_back(bpm);
    }
    void setTempoSource(char source) override
    {
        std::lock_guard<std::mutex> guard(lock);
        tempoSource = source;
        tempoSources.push_back(source);
    }
    char getTempoSource() override
    {
        std::lock_guard<std::mutex> guard(lock);
        return tempoSource;
    }
    // Notes how many messages had been played (and not taken) when each slice ended.
    void endTimeSlice() override
    {
        {
            std::lock_guard<std::mutex> guard(lock);
            sliceEnds.push_back(played.size());
        }
        if (onEndTimeSlice)
        {
            onEndTimeSlice();
        }
    }
    std::vector<size_t> takeSliceEnds()
    {
        std::lock_guard<std::mutex> guard(lock);
        std::vector<size_t> result;
        result.swap(sliceEnds);
        return result;
    }

    // The messages played so far, and forgets them.
    std::vector<Played> takePlayed()
    {
        std::lock_guard<std::mutex> guard(lock);
        std::vector<Played> result;
        result.swap(played);
        return result;
    }

    const Backend::MidiEngine::MidiEngine* engine = nullptr;
    uint32_t clockThreadId = 0;
    // Runs on the caller's thread before setTempo is recorded.
    std::function<void()> onSetTempo;
    // Runs on the clock thread once a slice's output is complete.
    std::function<void()> onEndTimeSlice;
    std::mutex lock;
    std::vector<Played> played;
    std::vector<PortSwitch> inputSwitches;
    std::vector<PortSwitch> outputSwitches;
    std::vector<int> tempos;
    std::vector<size_t> sliceEnds;
    std::vector<char> tempoSources;
    char tempoSource = -1;
    int pulses = 0;
};
