#pragma once

#include "backend/engine/MidiEngine.h"
#include "backend/engine/MidiEngineMessageManager.h"
#include "backend/layers/LayerList.h"
#include "backend/protocol/MidiOutputPort.h"
#include "base/MessageManagerMaster.h"
#include "base/PelMidiMessage.h"
#include "fakes/FakeMidiPlayer.h"
#include "fakes/FakePel.h"
#include "pel/PelMessageManager.h"

#include <chrono>
#include <thread>
#include <vector>

// A FakePel whose core and engine message managers are real, each on a thread of its own. What is posted to
// getPelMessageManager reaches this fake's operations on the backend thread (and so its log); what is posted
// to getMidiEngineMessageManager reaches a real engine with one enabled output (0, the default) and one
// layer, whose
// player records what it plays. Needs the core object's library for its message manager.
class ThreadedFakePel : public FakePel
{
  public:
    ThreadedFakePel()
        : pelMessages(*this, master)
        , engine(*this, enginePlayer)
    {
        master.addMessageManager(&pelMessages);
        master.start();
        enginePlayer.engine = &engine;
        Backend::MidiEngine::MidiOutputPort port;
        port.index = 0;
        port.enabled = true;
        engine.setMidiOutputPorts({port});
        // Messages reach the outputs through the layers: one layer with its defaults.
        Backend::Layers::LayerList layers;
        layers.addLayer(Backend::Layers::Layer());
        engine.setLayerList(layers);
        engine.initialize(0, true);
    }
    ~ThreadedFakePel() override
    {
        engine.end();
        master.stop();
    }
    ThreadedFakePel(const ThreadedFakePel&) = delete;
    ThreadedFakePel& operator=(const ThreadedFakePel&) = delete;

    Backend::PelMessageManager& getPelMessageManager() override { return pelMessages; }
    Backend::MidiEngine::MidiEngineMessageManager& getMidiEngineMessageManager() override
    {
        return engine.getMessageManager();
    }

    // Waits until the engine's thread has queued count posted messages, then plays two time slices (a queued
    // message plays in the slice after the one that takes it) and answers what the player got.
    std::vector<FakeMidiPlayer::Played> playPosted(size_t count)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (engine.getQueuedMessageCount() < count && std::chrono::steady_clock::now() < deadline)
        {
            std::this_thread::yield();
        }
        engine.playTimeSlice(0, 10);
        engine.playTimeSlice(10, 20);
        return enginePlayer.takePlayed();
    }

    // Every earlier post to the backend thread has been handled when this returns.
    void waitForBackendThread() { pelMessages.sendEndInitialize(); }

    // While held, the engine's thread handles no message: what is posted waits in its queue.
    CriticalSection& getEngineLock() { return engine.getCriticalSection(); }

    FakeMidiPlayer enginePlayer;

  private:
    MessageManagerMaster master;
    Backend::PelMessageManager pelMessages;
    Backend::MidiEngine::MidiEngine engine;
};
