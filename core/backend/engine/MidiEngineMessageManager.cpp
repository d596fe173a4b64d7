/*
 * Turns calls from other threads into messages for one worker thread, which applies them to the
 * engine. Each post function either packs small values into the two message parameters or gives
 * the worker a heap copy of a larger object. apply then reads the message number, takes back a
 * payload of the matching type and calls the engine setter of the same name. handleMessage runs
 * apply inside the engine's critical section. When a layer or oscillator list is replaced, it
 * first resets the engine outside that lock. The two send functions skip the queue and call the
 * engine on the caller's thread.
 */
#include "backend/engine/MidiEngineMessageManager.h"

#include "backend/engine/MidiEngine.h"
#include "backend/layers/LayerList.h"
#include "backend/oscillators/OscList.h"
#include "base/PelMidiMessage.h"

#include <mutex>

namespace Backend::MidiEngine
{
// engine is declared before worker, so it is bound before the worker is built and handed this
// object as its handler; MSG_STOP is the number the worker is given for stopping.
MidiEngineMessageManager::MidiEngineMessageManager(MidiEngine& owner)
    : engine(owner)
    , worker(*this, MSG_STOP)
{
}

MidiEngineMessageManager::~MidiEngineMessageManager()
{
    // The thread is stopped while every member still exists, so no message reaches handleMessage
    // on an object being destroyed.
    stop();
}

void MidiEngineMessageManager::postPlayMidi(const PelMidiMessage& message)
{
    worker.postMidiMessage(message, MSG_PLAY_MIDI_VIA_PARAM, MSG_PLAY_MIDI_VIA_ALLOC);
}

void MidiEngineMessageManager::postPlayMidiViaParam(const PelMidiMessage& message)
{
    // The two parts are rebuilt into a PelMidiMessage by the MSG_PLAY_MIDI_VIA_PARAM case of
    // apply.
    worker.postMessage(MSG_PLAY_MIDI_VIA_PARAM, message.getWparam(), message.getLparam());
}

void MidiEngineMessageManager::postPlayMidiViaAlloc(const PelMidiMessage& message)
{
    // A heap copy, so the caller's message may change or go right after the post; apply reads it
    // back as the same type.
    worker.postPayload(MSG_PLAY_MIDI_VIA_ALLOC, std::make_unique<PelMidiMessage>(message));
}

void MidiEngineMessageManager::postSetMidiInputPorts(const std::vector<MidiInputPort>& ports)
{
    worker.postPayload(MSG_SET_MIDI_INPUT_PORTS, std::make_unique<std::vector<MidiInputPort>>(ports));
}

void MidiEngineMessageManager::postSetMidiOutputPorts(const std::vector<MidiOutputPort>& ports)
{
    worker.postPayload(MSG_SET_MIDI_OUTPUT_PORTS, std::make_unique<std::vector<MidiOutputPort>>(ports));
}

void MidiEngineMessageManager::postEnableMidiInput(int port, bool on)
{
    // The port travels in wParam and the flag as 0 or 1 in lParam; apply narrows wParam back to
    // int and treats any nonzero lParam as on.
    worker.postMessage(MSG_ENABLE_MIDI_INPUT, static_cast<uint64_t>(port), on ? 1 : 0);
}

void MidiEngineMessageManager::postEnableMidiOutput(int port, bool on)
{
    worker.postMessage(MSG_ENABLE_MIDI_OUTPUT, static_cast<uint64_t>(port), on ? 1 : 0);
}

void MidiEngineMessageManager::postSetDefaultMidiOutput(int port)
{
    worker.postMessage(MSG_SET_DEFAULT_MIDI_OUTPUT, static_cast<uint64_t>(port), 0);
}

void MidiEngineMessageManager::postSetLayerList(const Layers::LayerList& list)
{
    // The list is copied on the posting thread, so the engine thread only ever touches its own
    // copy.
    worker.postPayload(MSG_SET_LAYER_LIST, std::make_unique<Layers::LayerList>(list));
}

void MidiEngineMessageManager::postSetZoneMap(const Zones::ZoneMap& zoneMap)
{
    worker.postPayload(MSG_SET_ZONE_MAP, std::make_unique<Zones::ZoneMap>(zoneMap));
}

void MidiEngineMessageManager::postSetZone(const Zones::Zone& zone)
{
    worker.postPayload(MSG_SET_ZONE, std::make_unique<Zones::Zone>(zone));
}

void MidiEngineMessageManager::postSetTempo(int bpm)
{
    worker.postMessage(MSG_SET_TEMPO, static_cast<uint64_t>(bpm), 0);
}

void MidiEngineMessageManager::postSetTempoSource(char source)
{
    // Sign-extended, so -1 arrives as -1.
    worker.postMessage(MSG_SET_TEMPO_SOURCE, static_cast<uint64_t>(static_cast<int64_t>(source)), 0);
}

void MidiEngineMessageManager::postSetMidiThru(bool on)
{
    worker.postMessage(MSG_SET_MIDI_THRU, on ? 1 : 0, 0);
}

void MidiEngineMessageManager::postSetOscList(const Oscillators::OscList& list)
{
    worker.postPayload(MSG_SET_OSC_LIST, std::make_unique<Oscillators::OscList>(list));
}

void MidiEngineMessageManager::postSetOscPlaying(int id, bool playing)
{
    // Widened through int64_t so a negative id comes back intact: -2 becomes all ones except the
    // lowest bit, and the int cast in apply keeps the low 32 bits, which are -2 again.
    worker.postMessage(MSG_SET_OSC_PLAYING, static_cast<uint64_t>(static_cast<int64_t>(id)), playing ? 1 : 0);
}

void MidiEngineMessageManager::postSetOscSpeed(int id, int ticks)
{
    // ticks goes into lParam unchanged and comes back through the int cast in apply.
    worker.postMessage(MSG_SET_OSC_SPEED, static_cast<uint64_t>(static_cast<int64_t>(id)), ticks);
}

void MidiEngineMessageManager::postSetOscValuesShown(bool shown)
{
    worker.postMessage(MSG_SET_OSC_VALUES_SHOWN, shown ? 1 : 0, 0);
}

void MidiEngineMessageManager::sendReset()
{
    // Runs on the calling thread and does not pass through the queue, so it does not wait behind
    // posts still queued.
    engine.sendReset();
}

void MidiEngineMessageManager::sendHardReset()
{
    engine.sendHardReset();
}

void MidiEngineMessageManager::handleMessage(const MSG& msg)
{
    // A new layer or oscillator list replaces the arpeggios, oscillators and held notes: silence them first.
    // The clock thread needs the lock to do it, so the wait happens outside it.
    if (msg.message == MSG_SET_LAYER_LIST || msg.message == MSG_SET_OSC_LIST)
    {
        engine.sendReset();
    }
    // The lock is held until apply returns and is released when the guard leaves scope.
    std::lock_guard<CriticalSection> guard(engine.getCriticalSection());
    apply(msg);
}

void MidiEngineMessageManager::apply(const MSG& msg)
{
    // Each case decodes the parameters its post function packed; MSG_STOP has no case and so ends
    // in default.
    switch (msg.message)
    {
    case MSG_PLAY_MIDI_VIA_PARAM:
        engine.postPlayMidi(
            PelMidiMessage(static_cast<uint64_t>(msg.wParam), static_cast<int64_t>(msg.lParam)));
        break;
    case MSG_PLAY_MIDI_VIA_ALLOC:
        // The type given to takePayload must be the one the post allocated, here the
        // PelMidiMessage made by postPlayMidiViaAlloc.
        engine.postPlayMidi(*takePayload<PelMidiMessage>(msg));
        break;
    case MSG_SET_MIDI_INPUT_PORTS:
        engine.setMidiInputPorts(*takePayload<std::vector<MidiInputPort>>(msg));
        break;
    case MSG_SET_MIDI_OUTPUT_PORTS:
        engine.setMidiOutputPorts(*takePayload<std::vector<MidiOutputPort>>(msg));
        break;
    case MSG_ENABLE_MIDI_INPUT:
        engine.enableMidiInput(static_cast<int>(msg.wParam), msg.lParam != 0);
        break;
    case MSG_ENABLE_MIDI_OUTPUT:
        engine.enableMidiOutput(static_cast<int>(msg.wParam), msg.lParam != 0);
        break;
    case MSG_SET_DEFAULT_MIDI_OUTPUT:
        engine.setDefaultMidiOutput(static_cast<int>(msg.wParam));
        break;
    case MSG_SET_LAYER_LIST:
        engine.setLayerList(*takePayload<Layers::LayerList>(msg));
        break;
    case MSG_SET_ZONE_MAP:
        engine.setZoneMap(*takePayload<Zones::ZoneMap>(msg));
        break;
    case MSG_SET_ZONE:
        engine.setZone(*takePayload<Zones::Zone>(msg));
        break;
    case MSG_SET_TEMPO:
        engine.setTempo(static_cast<int>(msg.wParam));
        break;
    case MSG_SET_TEMPO_SOURCE:
        // Masking the sign-extended value back to one byte recovers the char: -1 arrives as all
        // ones, masks to 0xFF and casts back to -1 where char is signed.
        engine.setTempoSource(static_cast<char>(msg.wParam & 0xFF));
        break;
    case MSG_SET_MIDI_THRU:
        engine.setMidiThru(msg.wParam != 0);
        break;
    case MSG_SET_OSC_LIST:
        engine.setOscList(*takePayload<Oscillators::OscList>(msg));
        break;
    case MSG_SET_OSC_PLAYING:
        engine.setOscPlaying(static_cast<int>(msg.wParam), msg.lParam != 0);
        break;
    case MSG_SET_OSC_SPEED:
        engine.setOscSpeed(static_cast<int>(msg.wParam), static_cast<int>(msg.lParam));
        break;
    case MSG_SET_OSC_VALUES_SHOWN:
        engine.setOscValuesShown(msg.wParam != 0);
        break;
    default:
        // Other numbers carry nothing.
        break;
    }
}

}  // namespace Backend::MidiEngine
