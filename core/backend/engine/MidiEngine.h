#pragma once

#include "backend/engine/LayerRuntime.h"
#include "backend/engine/MidiEngineMessageManager.h"
#include "backend/engine/NoteVelocityMap.h"
#include "backend/engine/ZoneRuntime.h"
#include "backend/oscillators/OscList.h"
#include "backend/protocol/ControlFollower.h"
#include "backend/protocol/MidiEngineIF.h"
#include "backend/protocol/MidiInputPort.h"
#include "backend/protocol/MidiOutputPort.h"
#include "backend/zones/ZoneMap.h"
#include "base/CriticalSection.h"
#include "base/PelMidiMessage.h"
#include "base/UniqueHandle.h"
#include "base/Win32.h"

#include <atomic>
#include <climits>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace Backend::Recorder
{
class RetroRecorderMessageManager;
}

namespace Backend
{
class PelIF;

namespace Display
{
class DisplayMessageManager;
}

namespace Layers
{
class LayerList;
}

namespace MidiEngine
{
class MidiPlayer;

// Plays every MIDI message of the program: producers queue messages through the engine's message thread,
// the host's clock thread plays them tick by tick through zones, layers and the output stage to the player.
// Everything below that touches the engine's state runs with the engine lock held.
class MidiEngine final : public MidiEngineIF
{
  public:
    static constexpr int32_t TICKS_PER_QUARTER = 480;
    static constexpr int OUTPUT_COUNT = 128;
    static constexpr int CHANNEL_COUNT = 16;
    static constexpr int NOTE_COUNT = 128;

    MidiEngine(PelIF& pelIF, MidiPlayer& midiPlayer);
    ~MidiEngine();

    MidiEngine(const MidiEngine&) = delete;
    MidiEngine& operator=(const MidiEngine&) = delete;

    // Stores both and starts the message thread.
    void initialize(int defaultOutput, bool thru);
    // Stops the message thread.
    void end();

    static int32_t milliseconds2Ppq(double ms, int tempo);

    // A queued message with the engine tick it is due at; NOT_DRAINED until a slice has drained it.
    struct QueuedMessage
    {
        PelMidiMessage message;
        int64_t due;
    };
    static constexpr int64_t NOT_DRAINED = INT64_MIN;

    // Clock thread: plays the queued messages and drives the arpeggios for every tick from previous to now.
    // The clock's 32-bit position wraps after some weeks; the engine counts on in 64 bits from the position
    // of the first slice, taking each new position as the shorter way round from the last one.
    void playTimeSlice(int32_t previous, int32_t now);
    // One engine tick: the listed messages due between lowest and tick (both included) play and leave the
    // list, then the arpeggios and the oscillators run. A tick below 0 does nothing.
    void processPpq(int64_t tick, std::vector<QueuedMessage>& list, int64_t lowest);

    // Queues a copy for the next time slice. Only with the engine lock held.
    void postPlayMidi(const PelMidiMessage& message) override;
    // Zone transposition, then the layers or straight to the output stage.
    void playMidi(const PelMidiMessage& message) override;
    // The output stage: note counting, note-stack hold-back, MIDI thru, the player, the recorder and the GUI.
    // The message's output and channel are final.
    void playMidiInternal(const PelMidiMessage& message, bool useNoteStack) override;
    // One note-off for every counted note; the counters go to 0.
    void allNotesOff();
    // Resets the engine on the clock thread and returns when it has run. The clock counts as running when
    // it ran a slice within the last CLOCK_IDLE_MILLISECONDS; otherwise, or when the clock has not taken the
    // request within RESET_WAIT_MILLISECONDS, the calling thread performs the reset under the engine lock,
    // so the call never waits for ever. Never called on the clock thread.
    void sendReset();
    void sendHardReset();
    // Milliseconds of the system's tick count, or of a test's clock: whether the clock runs and how long a
    // reset waits for it are measured on it.
    using Clock = uint64_t (*)();
    // Tests decide with a clock of their own when the clock thread is late; null restores the system's.
    void setClock(Clock clock);

    void setMidiInputPorts(const std::vector<MidiInputPort>& ports);
    void setMidiOutputPorts(const std::vector<MidiOutputPort>& ports);
    const std::vector<MidiInputPort>& getMidiInputPorts() const { return midiInputPorts; }
    const std::vector<MidiOutputPort>& getMidiOutputPorts() const { return midiOutputPorts; }
    char getDefaultMidiOutput() const { return defaultMidiOutput; }
    // Keeps the low byte.
    void setDefaultMidiOutput(int port) { defaultMidiOutput = static_cast<char>(port); }
    void setMidiThru(bool on) { midiThru = on; }
    bool getMidiThru() const { return midiThru; }
    // The port is in the output list and enabled.
    bool isOutputEnabled(char port) const;

    // Replaces the layer runtimes; the message thread calls it after a reset.
    void setLayerList(const Layers::LayerList& list);
    // Arpeggios look here for every layer's arpeggio.
    const std::vector<LayerRuntime>& getLayers() const { return layers; }

    // Replaces the oscillators; they go on from the run-time state of the copy.
    void setOscList(const Oscillators::OscList& list);
    // Both ignore ids outside the list. Starting or stopping sends the stop value, when there is one.
    void setOscPlaying(const Oscillators::OscId& id, bool playing);
    void setOscSpeed(const Oscillators::OscId& id, int ticks);
    const Oscillators::OscList& getOscList() const { return oscillators; }
    // The value an oscillator sent, for its strip on the screen. Inside a time slice only the last value of
    // each oscillator is posted, once the slice's output is written (its sweep may change every tick, the
    // screen shows a few values a second); outside a slice it is posted at once. A value the window's queue
    // refuses is posted again after the next slice.
    void showOscValue(Oscillators::Oscillator& oscillator, int value) override;
    // While the oscillator screen is hidden the values wait, the last of each oscillator, instead of being
    // posted: each post wakes the GUI's thread. Showing the screen posts them. Shown at first.
    void setOscValuesShown(bool shown);
    bool areOscValuesShown() const { return oscValuesShown; }

    // Takes the zones of the map. A zone that stays keeps its memory; one that left keeps it, untransposed,
    // while it remembers a transposed note, so that held notes still end where they went.
    void setZoneMap(const Zones::ZoneMap& zoneMap);
    // Only the transposition of an existing zone changes; its memory stays.
    void setZone(const Zones::Zone& zone);

    void setTempo(int bpm);
    void setTempoSource(char source);
    char getTempoSource();
    void enableMidiInput(int port, bool on);
    void enableMidiOutput(int port, bool on);
    void pulseSequencer();
    // True before the first time slice; afterwards true on the clock thread only.
    bool isMidiPlayerThread() const;

    HWND getGuiWindowHandle() const override;
    Display::DisplayMessageManager& getDisplayMessageManager() const;
    // Every message that passes the output stage is posted to this recorder; null: none is attached.
    void setRetroRecorder(Recorder::RetroRecorderMessageManager* manager) { recorder = manager; }
    // Every message other than a note that passes the output stage is told to this follower; null: none.
    void setControlFollower(ControlFollower* follower) { controlFollower = follower; }
    // Tells the controls component a message that left the engine.
    void postUpdateControl(const PelMidiMessage& message) { tell(Notice::Kind::CONTROL, message); }

    // The phase shared by the arpeggios, in engine ticks; -1 when none runs.
    int64_t getStartTime() const override { return startTime; }
    // Only while there is no start time.
    void setStartTime(int64_t tick) override;
    // Forgets the start time unless some layer's arpeggio still has a last step.
    void updateStartTime() override;
    // The engine tick being processed, -1 outside a tick.
    int64_t getCurrentTick() const { return currentTick; }

    MidiEngineMessageManager& getMessageManager() { return messageManager; }
    CriticalSection& getCriticalSection() { return criticalSection; }

    // 0 for indexes outside the table.
    int32_t getNoteCount(int output, int channel, int note) const;
    size_t getQueuedMessageCount()
    {
        std::lock_guard<CriticalSection> guard(criticalSection);
        return messageQueue.size();
    }

  private:
    // What the output stage tells other threads of a message. Inside a slice it is posted once the slice's
    // output is written: each post is a trip to the server under Wine, and the MIDI must not wait for them.
    struct Notice
    {
        enum class Kind : uint8_t
        {
            RECORD,
            SHOW,
            CONTROL
        };
        Kind kind;
        PelMidiMessage message;
        // The recorder's time when the message was played.
        uint32_t stamp;
    };

    static constexpr int32_t MAX_TIME_SLICE = 5000;
    // A clock that ran no slice for this long is taken as stopped: a reset is then performed by the caller.
    static constexpr uint64_t CLOCK_IDLE_MILLISECONDS = 100;
    // How long a reset waits for the clock thread before the caller performs it itself.
    static constexpr uint64_t RESET_WAIT_MILLISECONDS = 200;
    // How often a waiting reset looks at the clock.
    static constexpr DWORD RESET_POLL_MILLISECONDS = 10;

    void reset();
    void hardReset();
    void sendResetMarker(const PelMidiMessage& marker, HANDLE event, bool hard);
    bool clockIsRunning() const;
    // True when the event was set before RESET_WAIT_MILLISECONDS passed on the engine's clock.
    bool waitForClock(HANDLE event) const;
    static uint64_t systemMilliseconds();
    int64_t toEngineTick(int32_t clockTick) const;
    void drainQueue(int32_t clockNow, int64_t now);
    void playLayers(const PelMidiMessage& message);
    void playToOutput(PelMidiMessage& message);
    void tell(Notice::Kind kind, const PelMidiMessage& message);
    void postNotice(const Notice& notice);
    void postNotices();
    void postOscValues();
    int32_t* noteCounter(const PelMidiMessage& message);

    PelIF& pel;
    MidiPlayer& player;
    std::vector<MidiInputPort> midiInputPorts;
    std::vector<MidiOutputPort> midiOutputPorts;
    char defaultMidiOutput = -1;
    MidiEngineMessageManager messageManager;
    CriticalSection criticalSection;
    std::vector<LayerRuntime> layers;
    // The places of the layers with an arpeggio, which every tick drives: a program of thousands of plain
    // layers costs the tick nothing.
    std::vector<size_t> arpeggioLayers;
    Oscillators::OscList oscillators;
    std::unordered_map<char, ZoneRuntime> zones;
    // [output][channel][note], on the heap: the table is a megabyte.
    std::unique_ptr<int32_t[]> noteCounts;
    NoteVelocityMap noteVelocities;
    // First in, first out; a vector so that draining and refilling keep their memory.
    std::vector<QueuedMessage> messageQueue;
    // The slice's working list, kept between slices for its memory.
    std::vector<QueuedMessage> pending;
    ServedOutputs served;
    // Reserved once: a slice that fills it posts what it holds and goes on.
    std::vector<Notice> notices;
    // Some oscillator holds a value the screen has not been told.
    bool oscValuesWaiting = false;
    bool oscValuesShown = true;
    bool inSlice = false;
    // Kept with the layer list: some layer is soloed; some layer has a velocity range other than 0..127.
    bool layersHaveSolo = false;
    bool layersHaveVelocityRange = false;
    int64_t startTime = -1;
    int64_t currentTick = -1;
    // The clock position that ended the last slice and its engine tick; unset before the first slice.
    bool clockKnown = false;
    int32_t lastClockNow = 0;
    int64_t lastEngineNow = 0;
    bool midiThru = false;
    // Semaphores: a slice releases one count for every marker it drained, so each waiter is released by its
    // own marker however many meet in one slice.
    WindowsLib::UniqueKernelHandle resetEvent;
    WindowsLib::UniqueKernelHandle hardResetEvent;
    std::atomic<Clock> clock;
    std::atomic<bool> clockStarted{false};
    std::atomic<uint64_t> lastSliceTime{0};
    std::atomic<Recorder::RetroRecorderMessageManager*> recorder{nullptr};
    std::atomic<ControlFollower*> controlFollower{nullptr};
};

}  // namespace MidiEngine
}  // namespace Backend
