#include "backend/engine/MidiEngine.h"

#include "backend/arpeggios/Arpeggio.h"
#include "backend/layers/LayerList.h"
#include "backend/protocol/MidiPlayer.h"
#include "backend/protocol/OscGuiMessages.h"
#include "backend/protocol/PelGuiMessages.h"
#include "backend/recorder/RetroRecorder.h"
#include "backend/recorder/RetroRecorderMessageManager.h"
#include "base/PelIF.h"

#include <climits>
#include <cmath>
#include <mutex>

namespace Backend::MidiEngine
{
namespace
{
constexpr int32_t TICK_OFFSET = 50000000;
// Ticks played again after the clock went back.
constexpr int32_t CLOCK_BACK_TICKS = 10;
constexpr size_t QUEUE_RESERVE = 1024;
constexpr size_t NOTICE_CAPACITY = 1024;

bool isDue(int64_t due, int64_t tick, int64_t lowest)
{
    return due >= lowest && due <= tick;
}

// The signed distance from one clock position to another, the shorter way round the 32-bit circle.
int32_t clockDistance(int32_t from, int32_t to)
{
    return static_cast<int32_t>(static_cast<uint32_t>(to) - static_cast<uint32_t>(from));
}
}  // namespace

MidiEngine::MidiEngine(PelIF& pelIF, MidiPlayer& midiPlayer)
    : pel(pelIF)
    , player(midiPlayer)
    , messageManager(*this)
    , noteCounts(new int32_t[static_cast<size_t>(OUTPUT_COUNT) * CHANNEL_COUNT * NOTE_COUNT]())
    , resetEvent(CreateSemaphoreA(nullptr, 0, LONG_MAX, nullptr))
    , hardResetEvent(CreateSemaphoreA(nullptr, 0, LONG_MAX, nullptr))
    , clock(&systemMilliseconds)
{
    messageQueue.reserve(QUEUE_RESERVE);
    pending.reserve(QUEUE_RESERVE);
    notices.reserve(NOTICE_CAPACITY);
}

MidiEngine::~MidiEngine()
{
    // The thread uses the lock and the lists: it ends before they go.
    messageManager.stop();
}

void MidiEngine::initialize(int defaultOutput, bool thru)
{
    {
        std::lock_guard<CriticalSection> guard(criticalSection);
        setDefaultMidiOutput(defaultOutput);
        midiThru = thru;
    }
    messageManager.start();
}

void MidiEngine::end()
{
    messageManager.stop();
}

int32_t MidiEngine::milliseconds2Ppq(double ms, int tempo)
{
    const double ticks = std::floor(tempo / 60000.0 * ms * 480.0 + 0.5);
    // Taken as a 32-bit integer: whole numbers beyond its range wrap, as they would in the clock's
    // arithmetic.
    int64_t whole = 0;
    if (ticks > -9.0e18 && ticks < 9.0e18)
    {
        whole = static_cast<int64_t>(ticks);
    }
    return static_cast<int32_t>(static_cast<uint32_t>(whole) + static_cast<uint32_t>(TICK_OFFSET));
}

int64_t MidiEngine::toEngineTick(int32_t clockTick) const
{
    return clockKnown ? lastEngineNow + clockDistance(lastClockNow, clockTick) : clockTick;
}

void MidiEngine::playTimeSlice(int32_t clockPrevious, int32_t clockNow)
{
    std::lock_guard<CriticalSection> guard(criticalSection);
    clockStarted = true;
    lastSliceTime = clock.load()();
    inSlice = true;

    const int64_t previous = toEngineTick(clockPrevious);
    const int64_t now = previous + clockDistance(clockPrevious, clockNow);
    clockKnown = true;
    lastClockNow = clockNow;
    lastEngineNow = now;

    drainQueue(clockNow, now);

    // The first tick of a slice also plays whatever is due before it, so nothing waiting for an earlier tick
    // (a message left by a skipped slice, say) stays queued.
    if (now < previous)
    {
        // The clock went back: the ticks after the old position once more, then the ticks just before now.
        for (int64_t tick = previous; tick < previous + CLOCK_BACK_TICKS; ++tick)
        {
            processPpq(tick, pending, tick == previous ? INT64_MIN : now);
        }
        for (int64_t tick = now - CLOCK_BACK_TICKS; tick < now; ++tick)
        {
            processPpq(tick, pending, -1);
        }
    }
    else if (now - previous < MAX_TIME_SLICE)
    {
        for (int64_t tick = previous; tick < now; ++tick)
        {
            processPpq(tick, pending, tick == previous ? INT64_MIN : previous);
        }
    }

    // What is not due yet waits for the next slice, before anything queued during this one.
    if (messageQueue.empty())
    {
        messageQueue.swap(pending);
    }
    else
    {
        messageQueue.insert(messageQueue.begin(), pending.begin(), pending.end());
    }
    pending.clear();
    player.endTimeSlice();
    inSlice = false;
    postNotices();
    postOscValues();
}

void MidiEngine::drainQueue(int32_t clockNow, int64_t now)
{
    pending.clear();
    int resets = 0;
    int hardResets = 0;
    // By index: a reset may queue messages of its own, which are drained with the rest.
    for (size_t i = 0; i < messageQueue.size(); ++i)
    {
        QueuedMessage& queued = messageQueue[i];
        if (queued.message.isPelReset())
        {
            // Markers that meet in one slice ask for the same thing: one reset serves them all.
            if (resets++ == 0)
            {
                reset();
            }
        }
        else if (queued.message.isPelHardReset())
        {
            if (hardResets++ == 0)
            {
                hardReset();
            }
        }
        else
        {
            if (queued.due == NOT_DRAINED)
            {
                // A message without a time plays now; a timed one carries a clock position.
                const int32_t tick = queued.message.getPpq();
                queued.due = tick < 0 ? now : now + clockDistance(clockNow, tick);
            }
            pending.push_back(queued);
        }
    }
    messageQueue.clear();
    // A released waiter finds the recorder and the GUI told of the reset's messages.
    if (resets > 0 || hardResets > 0)
    {
        postNotices();
    }
    // The waiters are released only once the queue no longer holds their markers: one for every marker.
    if (resets > 0)
    {
        ReleaseSemaphore(resetEvent.get(), resets, nullptr);
    }
    if (hardResets > 0)
    {
        ReleaseSemaphore(hardResetEvent.get(), hardResets, nullptr);
    }
}

void MidiEngine::processPpq(int64_t tick, std::vector<QueuedMessage>& list, int64_t lowest)
{
    if (tick < 0)
    {
        return;
    }
    currentTick = tick;
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i)
    {
        if (isDue(list[i].due, tick, lowest))
        {
            playMidi(list[i].message);
        }
        else
        {
            if (kept != i)
            {
                list[kept] = list[i];
            }
            ++kept;
        }
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());

    for (const size_t index : arpeggioLayers)
    {
        Layers::Layer& layer = layers[index].getLayer();
        layer.getArpeggio()->tick(tick, layer.sequenceSetting);
    }
    oscillators.step(*this, tick);
    currentTick = -1;
}

void MidiEngine::postPlayMidi(const PelMidiMessage& message)
{
    messageQueue.push_back(QueuedMessage{message, NOT_DRAINED});
}

void MidiEngine::playMidi(const PelMidiMessage& source)
{
    const char channel = source.getChannel();
    if (channel < -1 || channel > 15 || source.getOutput() < -1)
    {
        return;
    }
    PelMidiMessage message = source;

    auto zone = zones.find(message.getZone());
    if (zone != zones.end())
    {
        message.setD1(zone->second.transposeNote(message));
    }

    const uint32_t velocityKey = NoteVelocityMap::makeKey(message.getInput(), message.getChannel(),
                                                          message.getZone(), message.getD1());
    if (message.isNoteOn())
    {
        noteVelocities.set(velocityKey, static_cast<unsigned char>(message.getD2()));
    }
    else if (message.isNoteOff() && layersHaveVelocityRange)
    {
        // The note-off falls into the same velocity ranges as its note-on.
        unsigned char velocity = 0;
        noteVelocities.get(velocityKey, velocity);
        message.setD2(static_cast<char>(velocity));
    }

    if (message.isDefaultOutput() && message.isDefaultChannel())
    {
        playLayers(message);
    }
    else
    {
        playToOutput(message);
    }
}

void MidiEngine::playLayers(const PelMidiMessage& message)
{
    served.clear();
    for (LayerRuntime& runtime : layers)
    {
        const Layers::Layer& layer = runtime.getLayer();
        if (layersHaveSolo ? !layer.solo : layer.mute)
        {
            continue;
        }
        if (message.isNoteOn())
        {
            runtime.noteOn(*this, message);
        }
        else if (message.isNoteOff())
        {
            runtime.noteOff(*this, message);
        }
        else
        {
            runtime.playOther(*this, message, served);
        }
    }
}

void MidiEngine::playToOutput(PelMidiMessage& message)
{
    // Before the routing is filled in: the controls compare the message as it was addressed.
    const PelMidiMessage report = message;

    if (message.isDefaultOutput())
    {
        message.setOutput(defaultMidiOutput);
    }
    if (message.isDefaultChannel())
    {
        message.setChannel(0);
    }
    if (!isOutputEnabled(message.getOutput()))
    {
        return;
    }
    if (!message.isNote())
    {
        postUpdateControl(report);
    }
    playMidiInternal(message, false);
}

int32_t* MidiEngine::noteCounter(const PelMidiMessage& message)
{
    const unsigned output = static_cast<unsigned char>(message.getOutput());
    const unsigned channel = static_cast<unsigned char>(message.getChannel());
    const unsigned note = static_cast<unsigned char>(message.getD1());
    if (output >= static_cast<unsigned>(OUTPUT_COUNT) || channel >= static_cast<unsigned>(CHANNEL_COUNT) ||
        note >= static_cast<unsigned>(NOTE_COUNT))
    {
        return nullptr;
    }
    return &noteCounts[(output * CHANNEL_COUNT + channel) * NOTE_COUNT + note];
}

int32_t MidiEngine::getNoteCount(int output, int channel, int note) const
{
    if (output < 0 || output >= OUTPUT_COUNT || channel < 0 || channel >= CHANNEL_COUNT || note < 0 ||
        note >= NOTE_COUNT)
    {
        return 0;
    }
    return noteCounts[(static_cast<size_t>(output) * CHANNEL_COUNT + channel) * NOTE_COUNT + note];
}

void MidiEngine::playMidiInternal(const PelMidiMessage& message, bool useNoteStack)
{
    bool heldBack = false;
    if (message.isNoteOff())
    {
        int32_t* counter = noteCounter(message);
        if (counter != nullptr && *counter > 0)
        {
            --*counter;
            // Another note-on of this note still sounds: ending it now would cut that one short.
            heldBack = *counter > 0 && useNoteStack;
        }
    }
    else if (message.isNoteOn())
    {
        if (int32_t* counter = noteCounter(message))
        {
            ++*counter;
        }
    }

    if (!heldBack)
    {
        if (midiThru || message.getInput() < 0)
        {
            player.playMidi(message);
        }
        tell(Notice::Kind::RECORD, message);
    }
    // The GUI lights its music keyboard and logs the message.
    tell(Notice::Kind::SHOW, message);
}

void MidiEngine::tell(Notice::Kind kind, const PelMidiMessage& message)
{
    if ((kind == Notice::Kind::RECORD && recorder.load() == nullptr) ||
        (kind == Notice::Kind::CONTROL && controlFollower.load() == nullptr))
    {
        return;
    }
    // Stamped now: the recorder keeps the time the message was played, not the time it was told.
    const Notice notice{kind, message, kind == Notice::Kind::RECORD ? Recorder::RetroRecorder::now() : 0};
    if (!inSlice)
    {
        postNotice(notice);
        return;
    }
    if (notices.size() == notices.capacity())
    {
        postNotices();
    }
    notices.push_back(notice);
}

void MidiEngine::postNotice(const Notice& notice)
{
    switch (notice.kind)
    {
    case Notice::Kind::RECORD:
        if (Recorder::RetroRecorderMessageManager* manager = recorder.load())
        {
            manager->postRecordEvent(notice.message.getMidiMessage(), notice.message.getOutput(),
                                     notice.stamp);
        }
        break;
    case Notice::Kind::SHOW:
        PelGuiMessages::postDisplayMidiOutputEvent(getGuiWindowHandle(), notice.message);
        break;
    case Notice::Kind::CONTROL:
        if (ControlFollower* follower = controlFollower.load())
        {
            follower->postUpdateFromMidi(notice.message);
        }
        break;
    }
}

void MidiEngine::postNotices()
{
    for (const Notice& notice : notices)
    {
        postNotice(notice);
    }
    notices.clear();
}

void MidiEngine::showOscValue(Oscillators::Oscillator& oscillator, int value)
{
    const HWND window = getGuiWindowHandle();
    if (!inSlice && oscValuesShown &&
        (window == nullptr ||
         Oscillators::OscGuiMessages::postOscValue(window, Oscillators::OscGuiMessages::MSG_SET_OSC_VALUE,
                                                   oscillator.id, value)))
    {
        oscillator.valueToShow = -1;
        return;
    }
    oscillator.valueToShow = value;
    oscValuesWaiting = true;
}

void MidiEngine::setOscValuesShown(bool shown)
{
    oscValuesShown = shown;
    postOscValues();
}

// Without a window the values go nowhere, as every other notice to it.
void MidiEngine::postOscValues()
{
    if (!oscValuesWaiting || !oscValuesShown)
    {
        return;
    }
    oscValuesWaiting = false;
    const HWND window = getGuiWindowHandle();
    for (Oscillators::Oscillator& oscillator : oscillators.getOscillators())
    {
        if (oscillator.valueToShow < 0)
        {
            continue;
        }
        if (window == nullptr ||
            Oscillators::OscGuiMessages::postOscValue(window, Oscillators::OscGuiMessages::MSG_SET_OSC_VALUE,
                                                      oscillator.id, oscillator.valueToShow))
        {
            oscillator.valueToShow = -1;
        }
        else
        {
            oscValuesWaiting = true;
        }
    }
}

void MidiEngine::allNotesOff()
{
    for (int output = 0; output < OUTPUT_COUNT; ++output)
    {
        for (int channel = 0; channel < CHANNEL_COUNT; ++channel)
        {
            int32_t* counters =
                &noteCounts[(static_cast<size_t>(output) * CHANNEL_COUNT + channel) * NOTE_COUNT];
            for (int note = 0; note < NOTE_COUNT; ++note)
            {
                if (counters[note] > 0)
                {
                    counters[note] = 0;
                    playMidiInternal(PelMidiMessage(MidiMessage::NOTE_OFF, static_cast<char>(note), 100,
                                                    static_cast<char>(channel), static_cast<char>(output),
                                                    PelMidiMessage::DEFAULT_ZONE,
                                                    PelMidiMessage::DEFAULT_INPUT, -1),
                                     false);
                }
            }
        }
    }
}

void MidiEngine::reset()
{
    allNotesOff();
    noteVelocities.clear();
    for (LayerRuntime& runtime : layers)
    {
        runtime.reset();
    }
    startTime = -1;
}

void MidiEngine::hardReset()
{
    reset();
    for (char channel = 0; channel < CHANNEL_COUNT; ++channel)
    {
        playMidiInternal(PelMidiMessage::createAllSoundOffCC(defaultMidiOutput, channel), false);
        playMidiInternal(PelMidiMessage::createAllControllersOffCC(defaultMidiOutput, channel), false);
    }
    playMidiInternal(PelMidiMessage::createSystemReset(defaultMidiOutput), false);
}

bool MidiEngine::clockIsRunning() const
{
    return clockStarted && clock.load()() - lastSliceTime.load() < CLOCK_IDLE_MILLISECONDS;
}

bool MidiEngine::waitForClock(HANDLE event) const
{
    const uint64_t asked = clock.load()();
    while (WaitForSingleObject(event, RESET_POLL_MILLISECONDS) != WAIT_OBJECT_0)
    {
        if (clock.load()() - asked >= RESET_WAIT_MILLISECONDS)
        {
            return false;
        }
    }
    return true;
}

uint64_t MidiEngine::systemMilliseconds()
{
    return GetTickCount64();
}

void MidiEngine::setClock(Clock newClock)
{
    clock = newClock != nullptr ? newClock : &systemMilliseconds;
}

void MidiEngine::sendReset()
{
    sendResetMarker(PelMidiMessage::createPelReset(), resetEvent.get(), false);
}

void MidiEngine::sendHardReset()
{
    sendResetMarker(PelMidiMessage::createPelHardReset(), hardResetEvent.get(), true);
}

void MidiEngine::sendResetMarker(const PelMidiMessage& marker, HANDLE event, bool hard)
{
    if (!clockIsRunning())
    {
        // No slice would pick the marker up: the caller resets, under the lock like a slice.
        std::lock_guard<CriticalSection> guard(criticalSection);
        hard ? hardReset() : reset();
        return;
    }

    // The internal timer drives the clock while we wait, so a silent MIDI clock cannot hold us up.
    const char source = player.getTempoSource();
    player.setTempoSource(-1);
    {
        std::lock_guard<CriticalSection> guard(criticalSection);
        postPlayMidi(marker);
    }
    if (!waitForClock(event))
    {
        // The clock stopped after all. With the lock held no slice runs: either the marker still waits in the
        // queue, and we take it and reset here, or a slice took it and set the event, which we consume.
        std::lock_guard<CriticalSection> guard(criticalSection);
        bool found = false;
        for (auto it = messageQueue.begin(); it != messageQueue.end(); ++it)
        {
            if (hard ? it->message.isPelHardReset() : it->message.isPelReset())
            {
                messageQueue.erase(it);
                found = true;
                break;
            }
        }
        if (found)
        {
            hard ? hardReset() : reset();
        }
        else
        {
            WaitForSingleObject(event, 0);
        }
    }
    player.setTempoSource(source);
}

void MidiEngine::setMidiInputPorts(const std::vector<MidiInputPort>& ports)
{
    midiInputPorts = ports;
}

void MidiEngine::setMidiOutputPorts(const std::vector<MidiOutputPort>& ports)
{
    midiOutputPorts = ports;
}

bool MidiEngine::isOutputEnabled(char port) const
{
    return port >= 0 && static_cast<size_t>(port) < midiOutputPorts.size() &&
           midiOutputPorts[static_cast<size_t>(port)].enabled;
}

void MidiEngine::setLayerList(const Layers::LayerList& list)
{
    layers.clear();
    arpeggioLayers.clear();
    layers.reserve(list.getLayers().size());
    layersHaveSolo = false;
    layersHaveVelocityRange = false;
    for (const Layers::Layer& layer : list.getLayers())
    {
        layers.emplace_back(layer);
        if (ArpeggioManagement::Arpeggio* arpeggio = layers.back().getLayer().getArpeggio())
        {
            arpeggio->setMidiEngine(this);
            arpeggioLayers.push_back(layers.size() - 1);
        }
        layersHaveSolo = layersHaveSolo || layer.solo;
        layersHaveVelocityRange = layersHaveVelocityRange || layer.hasVelocityRange();
    }
}

void MidiEngine::setOscList(const Oscillators::OscList& list)
{
    oscillators = list;
}

void MidiEngine::setOscPlaying(const Oscillators::OscId& id, bool playing)
{
    if (Oscillators::Oscillator* oscillator = oscillators.find(id))
    {
        oscillator->setPlaying(*this, playing);
    }
}

void MidiEngine::setOscSpeed(const Oscillators::OscId& id, int ticks)
{
    if (Oscillators::Oscillator* oscillator = oscillators.find(id))
    {
        oscillator->speed = ticks;
    }
}

void MidiEngine::setZoneMap(const Zones::ZoneMap& zoneMap)
{
    // The map comes again whenever some input's zones change, often while keys are held: their Note Offs
    // need the memories, also of a zone that left the map.
    for (auto& entry : zones)
    {
        entry.second.retire();
    }
    Zones::ZoneMap::ConstIterator it(zoneMap);
    while (const Zones::Zone* zone = it.next())
    {
        auto found = zones.find(zone->id);
        if (found != zones.end())
        {
            found->second.setZone(*zone);
        }
        else
        {
            zones.emplace(zone->id, ZoneRuntime(*zone));
        }
    }
    for (auto entry = zones.begin(); entry != zones.end();)
    {
        if (entry->second.isRetired() && !entry->second.remembersTransposedNote())
        {
            entry = zones.erase(entry);
        }
        else
        {
            ++entry;
        }
    }
}

void MidiEngine::setZone(const Zones::Zone& zone)
{
    auto it = zones.find(zone.id);
    if (it != zones.end() && !it->second.isRetired())
    {
        it->second.setZone(zone);
    }
}

void MidiEngine::setTempo(int bpm)
{
    player.setTempo(bpm);
}

void MidiEngine::setTempoSource(char source)
{
    player.setTempoSource(source);
}

char MidiEngine::getTempoSource()
{
    return player.getTempoSource();
}

void MidiEngine::enableMidiInput(int port, bool on)
{
    player.enableMidiInput(port, on);
}

void MidiEngine::enableMidiOutput(int port, bool on)
{
    player.enableMidiOutput(port, on);
}

void MidiEngine::pulseSequencer()
{
    player.pulse();
}

bool MidiEngine::isMidiPlayerThread() const
{
    return !clockStarted || player.getThreadId() == GetCurrentThreadId();
}

HWND MidiEngine::getGuiWindowHandle() const
{
    return pel.getGuiWindowHandle();
}

Display::DisplayMessageManager& MidiEngine::getDisplayMessageManager() const
{
    return pel.getDisplayMessageManager();
}

void MidiEngine::setStartTime(int64_t tick)
{
    if (startTime < 0)
    {
        startTime = tick;
    }
}

void MidiEngine::updateStartTime()
{
    for (const LayerRuntime& runtime : layers)
    {
        const ArpeggioManagement::Arpeggio* arpeggio = runtime.getLayer().getArpeggio();
        if (arpeggio != nullptr && arpeggio->getLastStepTick() >= 0)
        {
            return;
        }
    }
    startTime = -1;
}

}  // namespace Backend::MidiEngine
