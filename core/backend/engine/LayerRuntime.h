#pragma once

#include "backend/engine/NoteStack.h"
#include "backend/layers/Layer.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

namespace Backend::MidiEngine
{
class MidiEngine;
class PelMidiMessage;

// The (output, channel) pairs that one message has already reached through the layers.
class ServedOutputs
{
  public:
    ServedOutputs();
    // True when the pair was new.
    bool add(char output, char channel);
    void clear() { pairs.clear(); }

  private:
    std::vector<uint16_t> pairs;
};

// A layer as the engine plays it: the layer (with the engine's own arpeggio clone), its held notes and its
// toggled notes. Runs on the clock thread with the engine lock held.
class LayerRuntime
{
  public:
    explicit LayerRuntime(const Layers::Layer& source);

    void noteOn(MidiEngine& engine, const PelMidiMessage& message);
    void noteOff(MidiEngine& engine, const PelMidiMessage& message);
    void playOther(MidiEngine& engine, const PelMidiMessage& message, ServedOutputs& served);
    // The common last step for every note the layer emits: output, channel, transposition, velocity, then
    // the arpeggio or the output stage.
    void send(MidiEngine& engine, const PelMidiMessage& message);

    // Stops the arpeggio and forgets held and toggled notes; the layer itself stays.
    void reset();

    const Layers::Layer& getLayer() const { return layer; }
    Layers::Layer& getLayer() { return layer; }
    const NoteStack& getNoteStack() const { return noteStack; }
    bool isToggledOn(unsigned char note) const { return note < 128 && noteToggles.test(note); }

  private:
    bool accepts(const PelMidiMessage& message) const;
    bool zoneMatches(const PelMidiMessage& message) const;
    // The layer's own output, or the engine's default output when it has none.
    char currentOutput(const MidiEngine& engine) const;
    // The output a note goes to: a Note Off where its Note On went, so that a change of the default output
    // in between leaves no note sounding.
    char noteOutput(const MidiEngine& engine, const PelMidiMessage& message);
    // The output and the layer's channel applied to the message; false when the output is not playable.
    bool route(const MidiEngine& engine, char output, PelMidiMessage& message) const;
    bool hasArpeggio() const { return layer.getArpeggio() != nullptr; }

    Layers::Layer layer;
    static constexpr char NO_OUTPUT = -1;

    NoteStack noteStack;
    std::bitset<128> noteToggles;
    // Indexed by the note byte before the layer's transposition: the output of its sounding Note On. A fixed
    // table, so the clock thread never allocates here.
    std::array<char, 256> noteOutputs;
};

// Moves a note by steps of the major scale of key (only its pitch class counts); seven steps are an octave.
// The result is not folded into 0..127.
int transposeDiatonic(int note, int key, int steps);

}  // namespace Backend::MidiEngine
