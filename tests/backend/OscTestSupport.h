#pragma once

#include "EngineTestSupport.h"
#include "backend/engine/MidiEngineMessageManager.h"
#include "backend/oscillators/OscList.h"
#include "backend/oscillators/OscManager.h"
#include "backend/protocol/OscGuiMessages.h"
#include "base/MessageManagerMaster.h"
#include "base/PresetInfo.h"
#include "base/Win32.h"
#include "fakes/GuiWindowSink.h"
#include "support/WaitUntil.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace OscTest
{
using Backend::Oscillators::Oscillator;
using Backend::Oscillators::OscList;
using Backend::Oscillators::OscManager;
namespace OscGuiMessages = Backend::Oscillators::OscGuiMessages;
using EngineTest::MidiEngine;
using EngineTest::MidiMessage;
using EngineTest::PelMidiMessage;

using TestSupport::waitUntil;

// The value an oscillator put into a message.
inline int valueOf(const PelMidiMessage& message)
{
    switch (message.getMessageType())
    {
    case MidiMessage::PITCH_BEND:
        return (message.getD1() & 0x7F) | (message.getD2() & 0x7F) << 7;
    case MidiMessage::CONTROLLER_CHANGE:
        return static_cast<unsigned char>(message.getD2());
    default:
        return static_cast<unsigned char>(message.getD1());
    }
}

// A controller-7 oscillator on output 1, channel 2, so its messages skip the layers.
inline Oscillator makeOscillator(int type, int min, int max, int speed, int detail = 1)
{
    Oscillator oscillator;
    oscillator.type = OscillatorType(type);
    oscillator.min = min;
    oscillator.max = max;
    oscillator.speed = speed;
    oscillator.detail = detail;
    oscillator.midiMessage = MidiMessage(MidiMessage::CONTROLLER_CHANGE, 7, 0, 0);
    oscillator.output = 1;
    oscillator.channel = 2;
    return oscillator;
}

// The GUI's window: the shared sink, with what the oscillators post to it.
class GuiWindow
{
  public:
    using Posted = GuiWindowSink::Post;

    HWND get() const { return sink.get(); }

    // Every oscillator window message posted so far, oldest first; list copies are kept in lists, the
    // presets of the answers to preset saves in savedPresets.
    std::vector<Posted> take()
    {
        const UINT first = MessageBlocks::OSCILLATORS;
        return sink.take(first, first + 249, [this](const Posted& posted) {
            if (posted.message == OscGuiMessages::MSG_SET_OSC_LIST)
                lists.push_back(*reinterpret_cast<const OscList*>(posted.lParam));
            else if (posted.message == OscGuiMessages::MSG_PRESET_SAVED)
                savedPresets.push_back(*reinterpret_cast<const PresetInfo*>(posted.lParam));
        });
    }

    // "value 0 64": message name and parameters of every posted message other than lists.
    std::vector<std::string> takeTexts()
    {
        std::vector<std::string> texts;
        size_t preset = savedPresets.size();
        for (const Posted& posted : take())
        {
            std::string name;
            switch (posted.message)
            {
            case OscGuiMessages::MSG_SET_OSC_LIST:
                texts.push_back("list");
                continue;
            case OscGuiMessages::MSG_PRESET_SAVED: {
                // "preset 0 Name merge": the save's result, the entry listed and its merge flag.
                const PresetInfo& saved = savedPresets[preset++];
                texts.push_back("preset " + std::to_string(static_cast<int>(posted.wParam)) + " " +
                                saved.name + (saved.merge ? " merge" : ""));
                continue;
            }
            case OscGuiMessages::MSG_SET_OSC_PLAYING:
                name = "playing";
                break;
            case OscGuiMessages::MSG_SET_OSC_SPEED:
                name = "speed";
                break;
            case OscGuiMessages::MSG_SET_OSC_SPEED_MODE:
                name = "mode";
                break;
            case OscGuiMessages::MSG_DATA_SELECT_OSC:
                name = "select";
                break;
            case OscGuiMessages::MSG_SET_OSC_VALUE:
                name = "value";
                break;
            default:
                name = "msg" + std::to_string(posted.message - WM_APP);
                break;
            }
            texts.push_back(name + " " + std::to_string(static_cast<int>(posted.wParam)) + " " +
                            std::to_string(static_cast<int>(posted.lParam)));
        }
        return texts;
    }

    std::vector<OscList> lists;
    std::vector<PresetInfo> savedPresets;

  private:
    GuiWindowSink sink{&Backend::Oscillators::OscGuiMessages::freePayload};
};

// A core object with a real backend thread master and a real engine with a recording player: four enabled
// outputs, default output 0.
class OscPel : public FakePel
{
  public:
    OscPel()
    {
        player.engine = &engine;
        engine.setMidiOutputPorts(EngineTest::enabledPorts(4));
        engine.setDefaultMidiOutput(0);
    }

    MessageManagerMaster& getMessageManagerMaster() override { return master; }
    Backend::MidiEngine::MidiEngineMessageManager& getMidiEngineMessageManager() override
    {
        return engine.getMessageManager();
    }

    // Returns once the engine thread has applied everything posted to it before.
    void flushEngine()
    {
        const int marker = ++lastMarker;
        engine.getMessageManager().postSetTempo(marker);
        EXPECT_TRUE(waitUntil([&] {
            std::lock_guard<std::mutex> guard(player.lock);
            return std::find(player.tempos.begin(), player.tempos.end(), marker) != player.tempos.end();
        }));
    }

    // The engine's copy of the oscillators, read under its lock.
    OscList engineOscillators()
    {
        std::lock_guard<CriticalSection> guard(engine.getCriticalSection());
        return engine.getOscList();
    }

    MessageManagerMaster master;
    FakeMidiPlayer player;
    MidiEngine engine{*this, player};

  private:
    int lastMarker = 1000;
};

}  // namespace OscTest
