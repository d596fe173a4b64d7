#pragma once

#include "backend/MidiInputPort.h"
#include "backend/MidiOutputPort.h"
#include "backend/ZoneMap.h"
#include "base/UniqueHandle.h"
#include "base/Win32.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <shared_mutex>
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
class MidiEngineMessageManager
{
  public:
    static const UINT MSG_STOP = WM_APP + 101;
    static const UINT MSG_PLAY_MIDI_VIA_PARAM = WM_APP + 102;
    static const UINT MSG_PLAY_MIDI_VIA_ALLOC = WM_APP + 103;
    static const UINT MSG_SET_MIDI_INPUT_PORTS = WM_APP + 104;
    static const UINT MSG_SET_MIDI_OUTPUT_PORTS = WM_APP + 105;
    static const UINT MSG_ENABLE_MIDI_INPUT = WM_APP + 106;
    static const UINT MSG_ENABLE_MIDI_OUTPUT = WM_APP + 107;
    static const UINT MSG_SET_DEFAULT_MIDI_OUTPUT = WM_APP + 108;
    static const UINT MSG_SET_LAYER_LIST = WM_APP + 109;
    static const UINT MSG_SET_OSC_LIST = WM_APP + 110;
    static const UINT MSG_SET_ZONE_MAP = WM_APP + 111;
    static const UINT MSG_SET_ZONE = WM_APP + 112;
    static const UINT MSG_SET_TEMPO = WM_APP + 113;
    static const UINT MSG_SET_TEMPO_SOURCE = WM_APP + 114;
    static const UINT MSG_SET_MIDI_THRU = WM_APP + 115;
    static const UINT MSG_SET_OSC_PLAYING = WM_APP + 116;
    static const UINT MSG_SET_OSC_SPEED = WM_APP + 117;

    explicit MidiEngineMessageManager(MidiEngine& owner);
    ~MidiEngineMessageManager();

    MidiEngineMessageManager(const MidiEngineMessageManager&) = delete;
    MidiEngineMessageManager& operator=(const MidiEngineMessageManager&) = delete;

    // Returns once the thread's queue exists. Runs once.
    void start();
    // Handles every earlier post, then ends the thread and waits for it.
    void stop();
    bool currentThreadIsManagerThread() const;
    DWORD getThreadId() const { return threadId.load(); }

    // Packed when the message fits into the two parameters, else as a heap copy.
    void postPlayMidi(const PelMidiMessage& message);
    void postPlayMidiViaParam(const PelMidiMessage& message);
    void postPlayMidiViaAlloc(const PelMidiMessage& message);
    void postSetMidiInputPorts(const std::vector<MidiInputPort>& ports);
    void postSetMidiOutputPorts(const std::vector<MidiOutputPort>& ports);
    void postEnableMidiInput(int port, bool on);
    void postEnableMidiOutput(int port, bool on);
    void postSetDefaultMidiOutput(int port);
    void postSetLayerList(const Layers::LayerList& list);
    void postSetZoneMap(const Zones::ZoneMap& zoneMap);
    void postSetZone(const Zones::Zone& zone);
    void postSetTempo(int bpm);
    void postSetTempoSource(char source);
    void postSetMidiThru(bool on);
    void postSetOscList(const Oscillators::OscList& list);
    void postSetOscPlaying(int id, bool playing);
    void postSetOscSpeed(int id, int ticks);

    void sendReset();
    void sendHardReset();

    // Applies one message under the engine lock (a new layer list after a reset made outside it).
    void handleMessage(const MSG& msg);

  private:
    enum class State
    {
        CREATED,
        RUNNING,
        STOPPING,
        STOPPED,
    };

    static const DWORD RETRY_MILLISECONDS = 10;

    // False when the thread is stopping or gone; the message was then not queued.
    bool postMessage(UINT message, uint64_t wParam, int64_t lParam);
    template <class T> void postPayload(UINT message, std::unique_ptr<T> payload)
    {
        if (postMessage(message, reinterpret_cast<uintptr_t>(payload.get()), 0))
        {
            payload.release();
        }
    }

    static unsigned __stdcall threadMain(void* owner);
    void run();
    void apply(const MSG& msg);

    MidiEngine& engine;
    std::atomic<DWORD> threadId{0};
    WindowsLib::UniqueKernelHandle thread;
    WindowsLib::UniqueKernelHandle readyEvent;
    std::atomic<State> state{State::CREATED};
    // Posters hold it shared; leaving the running state takes it exclusively, so no post slips in behind the
    // stop message and leaks its payload.
    std::shared_mutex postLock;
};

}  // namespace MidiEngine
}  // namespace Backend
