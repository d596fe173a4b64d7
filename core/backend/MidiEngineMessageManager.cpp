/*
 * Runs the engine's message thread: other threads post changes as thread messages, and the thread
 * applies each one to the engine under its critical section. start creates the thread suspended,
 * records its id and handle, resumes it and waits until its queue exists. stop posts MSG_STOP,
 * waits for the thread to end and clears everything. Posters hold postLock shared and check state,
 * and every move out of RUNNING takes it exclusively, so after STOPPING no post enters the queue
 * and the drain in run sees all accepted ones. Large values travel as heap copies whose pointer
 * rides in wParam and is owned again in apply.
 */
#include "backend/MidiEngineMessageManager.h"

#include "backend/LayerList.h"
#include "backend/MidiEngine.h"
#include "backend/OscList.h"
#include "base/PelMidiMessage.h"

#include <mutex>
#include <process.h>

namespace Backend
{
namespace MidiEngine
{
namespace
{
template <class T> std::unique_ptr<T> takePayload(const MSG& msg)
{
    // Reads the pointer from wParam, where postPayload puts it, and owns it from then on; use it
    // only for messages that carry a payload.
    return std::unique_ptr<T>(reinterpret_cast<T*>(msg.wParam));
}
}  // namespace

MidiEngineMessageManager::MidiEngineMessageManager(MidiEngine& owner)
    : engine(owner)
{
}

MidiEngineMessageManager::~MidiEngineMessageManager()
{
    // stop joins a running thread, so the thread has ended before the members go away.
    stop();
}

void MidiEngineMessageManager::start()
{
    // A second start, or one after a stop, does nothing.
    if (state.load() != State::CREATED || thread)
    {
        return;
    }
    // Created before the thread exists, because run signals it first thing.
    readyEvent.reset(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    unsigned id = 0;
    // Created suspended, so the handle and id are stored before the thread runs.
    const uintptr_t handle = _beginthreadex(nullptr, 0, &threadMain, this, CREATE_SUSPENDED, &id);
    if (handle == 0)
    {
        // With no thread, STOPPED makes every waiting or later post return false instead of
        // sleeping for ever.
        state.store(State::STOPPED);
        return;
    }
    thread.reset(reinterpret_cast<HANDLE>(handle));
    threadId.store(id);
    ResumeThread(thread.get());

    // A post before the queue exists would fail: wait for it, or for a thread that died early.
    HANDLE waits[] = {readyEvent.get(), thread.get()};
    // Returns on the ready signal or when the thread ends early; in the second case postMessage
    // sees the signalled handle and gives up.
    WaitForMultipleObjects(2, waits, FALSE, INFINITE);
    State expected = State::CREATED;
    // Moves only from CREATED, so a STOPPING set by run is not overwritten.
    state.compare_exchange_strong(expected, State::RUNNING);
}

void MidiEngineMessageManager::stop()
{
    if (!thread)
    {
        // Never started: release whoever waits to post.
        state.store(State::STOPPED);
        return;
    }
    for (;;)
    {
        {
            std::unique_lock<std::shared_mutex> lock(postLock);
            // Any other state means the thread is already stopping or ended on its own; the join
            // below still runs.
            if (state.load() != State::RUNNING)
            {
                break;
            }
            // Holding the exclusive lock means no poster can queue a message behind MSG_STOP.
            if (PostThreadMessageA(threadId.load(), MSG_STOP, 0, 0) ||
                WaitForSingleObject(thread.get(), 0) == WAIT_OBJECT_0)
            {
                state.store(State::STOPPING);
                break;
            }
        }
        Sleep(RETRY_MILLISECONDS);  // queue full
    }
    // Joins the thread; by then run has handled or drained every accepted post.
    WaitForSingleObject(thread.get(), INFINITE);
    thread.reset();
    readyEvent.reset();
    threadId.store(0);
    // A second stop, as from the destructor, finds no thread and only sets STOPPED again.
    state.store(State::STOPPED);
}

bool MidiEngineMessageManager::currentThreadIsManagerThread() const
{
    const DWORD id = threadId.load();
    return id != 0 && id == GetCurrentThreadId();
}

bool MidiEngineMessageManager::postMessage(UINT message, uint64_t wParam, int64_t lParam)
{
    for (;;)
    {
        {
            std::shared_lock<std::shared_mutex> lock(postLock);
            const State current = state.load();
            if (current == State::STOPPING || current == State::STOPPED)
            {
                return false;
            }
            // In CREATED nothing is posted yet; the loop sleeps, so posts made before start wait
            // for it.
            if (current == State::RUNNING)
            {
                if (PostThreadMessageA(threadId.load(), message, static_cast<WPARAM>(wParam),
                                       static_cast<LPARAM>(lParam)))
                {
                    return true;
                }
                // A failed post to a thread that has ended gives up; otherwise the queue is taken
                // as full and the post is retried.
                if (WaitForSingleObject(thread.get(), 0) == WAIT_OBJECT_0)
                {
                    return false;
                }
            }
        }
        // Sleeping outside the lock lets stop and run take it exclusively.
        Sleep(RETRY_MILLISECONDS);  // not started yet, or the queue is full
    }
}

void MidiEngineMessageManager::postPlayMidi(const PelMidiMessage& message)
{
    // A message that fits is packed into the two parameters and rebuilt in apply, which avoids an
    // allocation.
    if (message.needsHeapCopy())
    {
        postPlayMidiViaAlloc(message);
    }
    else
    {
        postPlayMidiViaParam(message);
    }
}

void MidiEngineMessageManager::postPlayMidiViaParam(const PelMidiMessage& message)
{
    // The result is ignored, so a message posted while stopping is simply dropped.
    postMessage(MSG_PLAY_MIDI_VIA_PARAM, message.getWparam(), message.getLparam());
}

void MidiEngineMessageManager::postPlayMidiViaAlloc(const PelMidiMessage& message)
{
    // postPayload frees the copy itself when the post is refused.
    postPayload(MSG_PLAY_MIDI_VIA_ALLOC, std::make_unique<PelMidiMessage>(message));
}

void MidiEngineMessageManager::postSetMidiInputPorts(const std::vector<MidiInputPort>& ports)
{
    postPayload(MSG_SET_MIDI_INPUT_PORTS, std::make_unique<std::vector<MidiInputPort>>(ports));
}

void MidiEngineMessageManager::postSetMidiOutputPorts(const std::vector<MidiOutputPort>& ports)
{
    postPayload(MSG_SET_MIDI_OUTPUT_PORTS, std::make_unique<std::vector<MidiOutputPort>>(ports));
}

void MidiEngineMessageManager::postEnableMidiInput(int port, bool on)
{
    // The port goes in wParam and the flag goes in lParam as 0 or 1.
    postMessage(MSG_ENABLE_MIDI_INPUT, static_cast<uint64_t>(port), on ? 1 : 0);
}

void MidiEngineMessageManager::postEnableMidiOutput(int port, bool on)
{
    postMessage(MSG_ENABLE_MIDI_OUTPUT, static_cast<uint64_t>(port), on ? 1 : 0);
}

void MidiEngineMessageManager::postSetDefaultMidiOutput(int port)
{
    postMessage(MSG_SET_DEFAULT_MIDI_OUTPUT, static_cast<uint64_t>(port), 0);
}

void MidiEngineMessageManager::postSetLayerList(const Layers::LayerList& list)
{
    postPayload(MSG_SET_LAYER_LIST, std::make_unique<Layers::LayerList>(list));
}

void MidiEngineMessageManager::postSetZoneMap(const Zones::ZoneMap& zoneMap)
{
    postPayload(MSG_SET_ZONE_MAP, std::make_unique<Zones::ZoneMap>(zoneMap));
}

void MidiEngineMessageManager::postSetZone(const Zones::Zone& zone)
{
    postPayload(MSG_SET_ZONE, std::make_unique<Zones::Zone>(zone));
}

void MidiEngineMessageManager::postSetTempo(int bpm)
{
    postMessage(MSG_SET_TEMPO, static_cast<uint64_t>(bpm), 0);
}

void MidiEngineMessageManager::postSetTempoSource(char source)
{
    // Sign-extended, so -1 arrives as -1.
    postMessage(MSG_SET_TEMPO_SOURCE, static_cast<uint64_t>(static_cast<int64_t>(source)), 0);
}

void MidiEngineMessageManager::postSetMidiThru(bool on)
{
    postMessage(MSG_SET_MIDI_THRU, on ? 1 : 0, 0);
}

void MidiEngineMessageManager::postSetOscList(const Oscillators::OscList& list)
{
    postPayload(MSG_SET_OSC_LIST, std::make_unique<Oscillators::OscList>(list));
}

void MidiEngineMessageManager::postSetOscPlaying(int id, bool playing)
{
    // The id is sign-extended, so a negative id keeps its value when apply casts it back to int.
    postMessage(MSG_SET_OSC_PLAYING, static_cast<uint64_t>(static_cast<int64_t>(id)), playing ? 1 : 0);
}

void MidiEngineMessageManager::postSetOscSpeed(int id, int ticks)
{
    // The ticks value goes in lParam and is cast back to int in apply.
    postMessage(MSG_SET_OSC_SPEED, static_cast<uint64_t>(static_cast<int64_t>(id)), ticks);
}

void MidiEngineMessageManager::sendReset()
{
    // Called on the caller's thread and not queued, so it does not wait behind pending posts.
    engine.sendReset();
}

void MidiEngineMessageManager::sendHardReset()
{
    engine.sendHardReset();
}

unsigned __stdcall MidiEngineMessageManager::threadMain(void* owner)
{
    static_cast<MidiEngineMessageManager*>(owner)->run();
    return 0;
}

void MidiEngineMessageManager::run()
{
    MSG msg;
    PeekMessageA(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE);  // creates the queue
    // Releases start, which then lets posts through.
    SetEvent(readyEvent.get());

    // WM_QUIT (0) and a failure (-1) also end the loop.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0 && msg.message != MSG_STOP)
    {
        handleMessage(msg);
    }
    {
        // From here postMessage refuses everything, so the queue can only shrink while it is
        // drained.
        std::unique_lock<std::shared_mutex> lock(postLock);
        if (state.load() != State::STOPPED)
        {
            state.store(State::STOPPING);
        }
    }
    // Posts accepted before the thread left its loop by another way carry payloads to free and changes
    // their posters rely on.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        if (msg.message != MSG_STOP && msg.message != WM_QUIT)
        {
            handleMessage(msg);
        }
    }
}

void MidiEngineMessageManager::handleMessage(const MSG& msg)
{
    // A new layer or oscillator list replaces the arpeggios, oscillators and held notes: silence them first.
    // The clock thread needs the lock to do it, so the wait happens outside it.
    if (msg.message == MSG_SET_LAYER_LIST || msg.message == MSG_SET_OSC_LIST)
    {
        engine.sendReset();
    }
    // The section is released when apply returns or throws.
    std::lock_guard<CriticalSection> guard(engine.getCriticalSection());
    apply(msg);
}

void MidiEngineMessageManager::apply(const MSG& msg)
{
    switch (msg.message)
    {
    case MSG_PLAY_MIDI_VIA_PARAM:
        engine.postPlayMidi(
            PelMidiMessage(static_cast<uint64_t>(msg.wParam), static_cast<int64_t>(msg.lParam)));
        break;
    case MSG_PLAY_MIDI_VIA_ALLOC:
        // The unique_ptr temporary lives until the end of the statement, so the copy is freed
        // right after the engine call.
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
        // Only the low byte is kept: the sign-extended -1 becomes 0xFF, which casts back to -1
        // where char is signed.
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
    default:
        // Other numbers carry nothing.
        break;
    }
}

}  // namespace MidiEngine
}  // namespace Backend
