/*
 * Shared helpers for engine tests. They build messages the way producers build them, reduce what
 * the player received to short strings for comparison, and provide a fixture that connects a real
 * MidiEngine to a recording FakeMidiPlayer. A test drives the engine directly, then calls
 * takePlayed to get the described messages in the order they were played. Layers reach the engine
 * only as one whole LayerList.
 */
#pragma once

#include "backend/engine/MidiEngine.h"
#include "backend/layers/LayerList.h"
#include "backend/protocol/MidiOutputPort.h"
#include "base/PelMidiMessage.h"
#include "fakes/FakeMidiPlayer.h"
#include "fakes/FakePel.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace EngineTest
{
using Backend::Layers::Layer;
using Backend::Layers::LayerList;
using Backend::MidiEngine::MidiEngine;
using Backend::MidiEngine::MidiMessage;
using Backend::MidiEngine::PelMidiMessage;

// A short text of what a message is and where it goes: "on 60 100 o1 c0", with " dc" for the default-channel
// flag and " i2" for a message from input 2.
inline std::string describe(const PelMidiMessage& message)
{
    std::string type;
    switch (message.getMessageType())
    {
    case MidiMessage::NOTE_ON:
        type = "on";
        break;
    case MidiMessage::NOTE_OFF:
        type = "off";
        break;
    case MidiMessage::CONTROLLER_CHANGE:
        type = "cc";
        break;
    case MidiMessage::SYSTEM_RESET:
        type = "sysreset";
        break;
    default:
        // A type without a case of its own prints as "type" followed by its enum number, so a test
        // still shows which type arrived.
        type = "type" + std::to_string(static_cast<int>(message.getMessageType()));
        break;
    }
    // d1 and d2 are cast to unsigned char so a stored char such as -56 prints as 200. Output and
    // channel are cast to int so a default of -1 prints as "o-1" or "c-1" and not as a raw
    // character.
    std::string text = type + " " + std::to_string(static_cast<unsigned char>(message.getD1())) + " " +
                       std::to_string(static_cast<unsigned char>(message.getD2())) + " o" +
                       std::to_string(static_cast<int>(message.getOutput())) + " c" +
                       std::to_string(static_cast<int>(message.getChannel()));
    if (message.isDefaultChannel())
    {
        text += " dc";
    }
    // An input of -1 means the message came from no input, and nothing is added. Input 2 adds "
    // i2".
    if (message.getInput() >= 0)
    {
        text += " i" + std::to_string(static_cast<int>(message.getInput()));
    }
    return text;
}

// A message as the producers make it: default output and default channel unless told otherwise.
inline PelMidiMessage makeMessage(MidiMessage::MessageType type, int d1, int d2, char output = -1,
                                  char channel = -1, char zone = -1, char input = -1, int32_t tick = -1)
{
    // The constructor takes no channel argument, so the channel is set afterwards, and the -1
    // default passes through unchanged.
    PelMidiMessage message(type, static_cast<char>(d1), static_cast<char>(d2), 0, output, zone, input, tick);
    message.setChannel(channel);
    return message;
}

// A note-on on the default output and channel, with only the zone open to choice.
inline PelMidiMessage noteOn(int note, int velocity, char zone = -1)
{
    return makeMessage(MidiMessage::NOTE_ON, note, velocity, -1, -1, zone);
}

inline PelMidiMessage noteOff(int note, int velocity, char zone = -1)
{
    return makeMessage(MidiMessage::NOTE_OFF, note, velocity, -1, -1, zone);
}

inline std::vector<Backend::MidiEngine::MidiOutputPort> enabledPorts(int count)
{
    // Only index and enabled are set, so each port's other fields keep their default values.
    std::vector<Backend::MidiEngine::MidiOutputPort> ports(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        ports[static_cast<size_t>(i)].index = static_cast<char>(i);
        ports[static_cast<size_t>(i)].enabled = true;
    }
    return ports;
}

// An engine with a recording player and four enabled outputs, default output 0; the test thread is its
// clock thread.
class EngineFixture : public ::testing::Test
{
  protected:
    EngineFixture()
    {
        // The recording player gets its engine before any port or default output is set.
        player.engine = &engine;
        engine.setMidiOutputPorts(enabledPorts(4));
        engine.setDefaultMidiOutput(0);
    }

    std::vector<std::string> takePlayed()
    {
        // The player's record is taken, so each call returns only what was played since the
        // previous call.
        std::vector<std::string> texts;
        for (const FakeMidiPlayer::Played& played : player.takePlayed())
        {
            texts.push_back(describe(played.message));
        }
        return texts;
    }

    void setLayers(const std::vector<Layer>& layers)
    {
        // The layers are copied into a fresh list and installed as a whole, so an empty vector
        // installs an empty list.
        LayerList list;
        for (const Layer& layer : layers)
        {
            list.addLayer(layer);
        }
        engine.setLayerList(list);
    }

    FakePel pel;
    FakeMidiPlayer player;
    // engine is declared after pel and player because it takes both in its initializer, and
    // members are built in declaration order.
    MidiEngine engine{pel, player};
};

using Texts = std::vector<std::string>;
}  // namespace EngineTest
