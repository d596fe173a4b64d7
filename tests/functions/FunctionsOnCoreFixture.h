#pragma once

#include "FunctionTestSupport.h"
#include "pel/PelFilesFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The started core with one output, functions run as the backend thread runs them, the GUI a message-only
// window, and the test thread as the host's clock thread.
class FunctionsOnCoreFixture : public PelFilesFixture
{
  public:
    static constexpr DWORD WAIT_MILLISECONDS = 10000;

  protected:
    void SetUp() override
    {
        PelFilesFixture::SetUp();
        Backend::MidiEngine::MidiOutputPort port;
        port.index = 0;
        port.name = "Synth";
        port.enabled = true;
        port.exists = true;
        messages().sendSetMidiOutputPorts({port});
        core->setGuiWindowHandle(sink.get());
        barrier();
        sink.take();
    }

    std::unique_ptr<Backend::FunctionManagement::Function> make(const std::string& element)
    {
        return FunctionTest::fromXml(element, core.get());
    }

    // Runs clock slices until the player got count messages, or the time is up.
    std::vector<FakeMidiPlayer::Played> playUntil(size_t count)
    {
        std::vector<FakeMidiPlayer::Played> played;
        const DWORD start = GetTickCount();
        while (played.size() < count && GetTickCount() - start < WAIT_MILLISECONDS)
        {
            core->playTimeSlice(tick, tick + 1);
            ++tick;
            for (const FakeMidiPlayer::Played& one : player.takePlayed())
                played.push_back(one);
            SwitchToThread();
        }
        return played;
    }

    // What a number of slices play once the backend thread is idle: for what must not play, without waiting
    // out the time.
    std::vector<FakeMidiPlayer::Played> playSlices(int count)
    {
        barrier();
        std::vector<FakeMidiPlayer::Played> played;
        for (int i = 0; i < count; ++i)
        {
            core->playTimeSlice(tick, tick + 1);
            ++tick;
            for (const FakeMidiPlayer::Played& one : player.takePlayed())
                played.push_back(one);
        }
        return played;
    }

    FunctionTest::GuiPostRecorder sink;
    int32_t tick = 1000;
};
