#pragma once

#include "backend/protocol/MidiEnginePostIF.h"
#include "backend/protocol/MidiInputPort.h"
#include "backend/protocol/MidiOutputPort.h"
#include "backend/zones/ZoneMap.h"
#include "base/MessageBlocks.h"
#include "base/Win32.h"
#include "base/WorkerThread.h"

#include <vector>

namespace Backend
{
namespace Layers
{
class LayerList;
}
namespace Oscillators
{
class OscList;
}

namespace MidiEngine
{
class MidiEngine;
class PelMidiMessage;

// The engine's message thread: every change of the engine's state made on another thread is posted here and
// applied with the engine lock held, so it never overlaps a time slice.
//
// A post made before start waits until the thread runs; a post to a thread that is stopping or has ended
// gives up (its heap payload is deleted) instead of retrying for ever.
class MidiEngineMessageManager final : public MidiEnginePostIF, private WorkerThread::Handler
{
  public:
    static const UINT MSG_STOP = MessageBlocks::LOCAL + 1;
    static const UINT MSG_PLAY_MIDI_VIA_PARAM = MessageBlocks::LOCAL + 2;
    static const UINT MSG_PLAY_MIDI_VIA_ALLOC = MessageBlocks::LOCAL + 3;
    static const UINT MSG_SET_MIDI_INPUT_PORTS = MessageBlocks::LOCAL + 4;
    static const UINT MSG_SET_MIDI_OUTPUT_PORTS = MessageBlocks::LOCAL + 5;
    static const UINT MSG_ENABLE_MIDI_INPUT = MessageBlocks::LOCAL + 6;
    static const UINT MSG_ENABLE_MIDI_OUTPUT = MessageBlocks::LOCAL + 7;
    static const UINT MSG_SET_DEFAULT_MIDI_OUTPUT = MessageBlocks::LOCAL + 8;
    static const UINT MSG_SET_LAYER_LIST = MessageBlocks::LOCAL + 9;
    static const UINT MSG_SET_OSC_LIST = MessageBlocks::LOCAL + 10;
    static const UINT MSG_SET_ZONE_MAP = MessageBlocks::LOCAL + 11;
    static const UINT MSG_SET_ZONE = MessageBlocks::LOCAL + 12;
    static const UINT MSG_SET_TEMPO = MessageBlocks::LOCAL + 13;
    static const UINT MSG_SET_TEMPO_SOURCE = MessageBlocks::LOCAL + 14;
    static const UINT MSG_SET_MIDI_THRU = MessageBlocks::LOCAL + 15;
    static const UINT MSG_SET_OSC_PLAYING = MessageBlocks::LOCAL + 16;
    static const UINT MSG_SET_OSC_SPEED = MessageBlocks::LOCAL + 17;
    // wParam: whether the oscillator screen shows (MidiEngine::setOscValuesShown).
    static const UINT MSG_SET_OSC_VALUES_SHOWN = MessageBlocks::LOCAL + 18;

    explicit MidiEngineMessageManager(MidiEngine& owner);
    ~MidiEngineMessageManager();

    MidiEngineMessageManager(const MidiEngineMessageManager&) = delete;
    MidiEngineMessageManager& operator=(const MidiEngineMessageManager&) = delete;

    // Returns once the thread's queue exists. Runs once.
    void start() { worker.start(); }
    // Handles every earlier post, then ends the thread and waits for it.
    void stop() { worker.stop(); }
    bool currentThreadIsManagerThread() const { return worker.currentThreadIsWorkerThread(); }
    DWORD getThreadId() const { return worker.getThreadId(); }

    // Packed when the message fits into the two parameters, else as a heap copy.
    void postPlayMidi(const PelMidiMessage& message);
    void postPlayMidiViaParam(const PelMidiMessage& message) override;
    void postPlayMidiViaAlloc(const PelMidiMessage& message);
    void postSetMidiInputPorts(const std::vector<MidiInputPort>& ports);
    void postSetMidiOutputPorts(const std::vector<MidiOutputPort>& ports);
    void postEnableMidiInput(int port, bool on);
    void postEnableMidiOutput(int port, bool on);
    void postSetDefaultMidiOutput(int port);
    void postSetLayerList(const Layers::LayerList& list) override;
    void postSetZoneMap(const Zones::ZoneMap& zoneMap) override;
    void postSetZone(const Zones::Zone& zone) override;
    void postSetTempo(int bpm);
    void postSetTempoSource(char source);
    void postSetMidiThru(bool on);
    void postSetOscList(const Oscillators::OscList& list) override;
    void postSetOscPlaying(int id, bool playing) override;
    void postSetOscSpeed(int id, int ticks) override;
    // Not part of the posts other components see: only the core object tells the engine its screens.
    void postSetOscValuesShown(bool shown);

    void sendReset();
    void sendHardReset();

    // Applies one message under the engine lock (a new layer list after a reset made outside it).
    void handleMessage(const MSG& msg) override;

  private:
    void apply(const MSG& msg);

    MidiEngine& engine;
    // Last, so it stops before the rest goes.
    WorkerThread worker;
};

}  // namespace MidiEngine
}  // namespace Backend
