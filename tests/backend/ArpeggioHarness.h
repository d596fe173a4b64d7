#pragma once

#include "backend/arpeggios/Arpeggio.h"
#include "backend/arpeggios/ArpeggioFactory.h"
#include "backend/engine/MidiEngine.h"
#include "backend/layers/Layer.h"
#include "backend/layers/LayerList.h"
#include "backend/protocol/MidiOutputPort.h"
#include "fakes/FakeMidiPlayer.h"
#include "fakes/FakePel.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

// A real engine with one enabled output and a recording player, driven by hand: notes go in through the
// layers as a producer's messages would, and time slices run the ticks. Ticks are written relative to a
// clock start like the host's, far from 0, so that no multiple of a note-off period falls into a test.
class ArpeggioHarness
{
  public:
    static constexpr int32_t CLOCK_START = 50000000;

    ArpeggioHarness()
    {
        player.engine = &engine;
        Backend::MidiEngine::MidiOutputPort port;
        port.index = 0;
        port.name = "out";
        port.enabled = true;
        port.exists = true;
        engine.setMidiOutputPorts({port});
        engine.setDefaultMidiOutput(0);
    }

    // A layer over the given note range with an arpeggio of that kind, and optionally a step sequence.
    static Backend::Layers::Layer makeLayer(const std::string& kind, int beat, int length,
                                            const std::string& sequence = std::string(), int minNote = 0,
                                            int maxNote = 127)
    {
        Backend::Layers::Layer layer;
        layer.minNote = Note(static_cast<unsigned char>(minNote));
        layer.maxNote = Note(static_cast<unsigned char>(maxNote));
        std::unique_ptr<Backend::ArpeggioManagement::Arpeggio> arpeggio =
            Backend::ArpeggioManagement::createArpeggioByType(kind);
        arpeggio->setBeat(beat);
        arpeggio->setLength(length);
        layer.setArpeggio(std::move(arpeggio));
        if (!sequence.empty())
            layer.sequenceSetting.setSequence(Backend::SequenceManagement::Sequence(sequence));
        return layer;
    }

    void install(const std::vector<Backend::Layers::Layer>& layers)
    {
        Backend::Layers::LayerList list;
        for (const Backend::Layers::Layer& layer : layers)
            list.addLayer(layer);
        engine.setLayerList(list);
    }

    void press(int note) { play(Backend::MidiEngine::MidiMessage::NOTE_ON, note); }
    void release(int note) { play(Backend::MidiEngine::MidiMessage::NOTE_OFF, note); }
    // One time slice: the ticks from up to to, or the clock-back ticks when to lies before from.
    void run(int32_t from, int32_t to) { engine.playTimeSlice(CLOCK_START + from, CLOCK_START + to); }

    // Runs a script of blank-separated actions: "+60" presses, "-60" releases, "run:0-480" runs a slice.
    void script(const std::string& actions)
    {
        std::istringstream in(actions);
        std::string action;
        while (in >> action)
        {
            if (action.compare(0, 4, "run:") == 0)
            {
                const size_t dash = action.find('-', 5);
                run(std::stoi(action.substr(4, dash - 4)), std::stoi(action.substr(dash + 1)));
            }
            else if (action[0] == '+')
                press(std::stoi(action.substr(1)));
            else
                release(std::stoi(action.substr(1)));
        }
    }

    // What the player got, as "+60@0" for a note-on and "-60@240" for a note-off at a tick relative to the
    // clock start; other messages as "?".
    std::string takeNotes(bool noteOnsOnly = false)
    {
        std::string text;
        for (const FakeMidiPlayer::Played& played : player.takePlayed())
        {
            const Backend::MidiEngine::PelMidiMessage& message = played.message;
            if (noteOnsOnly && !message.isNoteOn())
                continue;
            if (!text.empty())
                text += ' ';
            if (!message.isNote())
            {
                text += '?';
                continue;
            }
            text += (message.isNoteOn() ? "+" : "-") + std::to_string(message.getD1()) + "@" +
                    std::to_string(played.tick - CLOCK_START);
        }
        return text;
    }

    // The engine's own copy of an installed layer.
    const Backend::Layers::Layer& layer(size_t index) const { return engine.getLayers()[index].getLayer(); }
    int32_t lastStepTick(size_t index) const { return layer(index).getArpeggio()->getLastStepTick(); }
    int sequencePosition(size_t index) const
    {
        return layer(index).sequenceSetting.getSequence().getPosition();
    }

    FakePel pel;
    FakeMidiPlayer player;
    Backend::MidiEngine::MidiEngine engine{pel, player};

  private:
    void play(Backend::MidiEngine::MidiMessage::MessageType type, int note)
    {
        engine.playMidi(Backend::MidiEngine::PelMidiMessage(
            type, static_cast<char>(note), 100, -1, Backend::MidiEngine::PelMidiMessage::DEFAULT_OUTPUT,
            Backend::MidiEngine::PelMidiMessage::DEFAULT_ZONE,
            Backend::MidiEngine::PelMidiMessage::DEFAULT_INPUT, -1));
    }
};
