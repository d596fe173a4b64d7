// Measures MIDI-input translation on the backend thread's side: events through
// MidiInputManager::processMidiInputEvent with 1000 rules, each event's post to the engine thread included,
// and the heap allocations of that thread per event. The floor is a bare PostThreadMessage of the same packed
// message to the same engine thread, measured in the same run: under Wine a post is a trip to the server that
// costs far more than the translation, so an event is judged as a ratio to it. Exits with 1 when a goal is
// missed.

#include "backend/engine/MidiEngineMessageManager.h"
#include "base/MessageManagerMaster.h"
#include "base/PelMidiMessage.h"
#include "base/Win32.h"
#include "fakes/AllocationCounter.h"
#include "fakes/ThreadedFakePel.h"
#include "midiinput/events/MidiEventConfiguration.h"
#include "midiinput/manager/MidiInputManager.h"
#include "midiinput/midi/MidiTranslations.h"
#include "midiinput/model/MidiEvent.h"
#include "midiinput/model/MidiTranslationValue.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <numeric>
#include <vector>

namespace
{
using Backend::MidiEngine::MidiMessage;
using Backend::MidiEngine::PelMidiMessage;
using Backend::MidiInput::ChannelTranslation;
using Backend::MidiInput::MidiEvent;
using Backend::MidiInput::MidiEventConfiguration;
using Backend::MidiInput::MidiInputManager;
using Backend::MidiInput::TranslationManagement::Translations::MidiNoteOn;

const int INPUTS = 8;
const int RULES = 1000;
// Small batches, event batches and floor batches in turn: a post's cost under Wine changes from moment to
// moment with the server's scheduling, and both must see the same moments.
const int BATCH = 100;
const int BATCHES = 500;
// An event with its post may cost this much more than the bare post.
const double RATIO_GOAL = 1.2;

double microsecondsPerCount()
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1e6 / static_cast<double>(frequency.QuadPart);
}

int64_t counter()
{
    LARGE_INTEGER value;
    QueryPerformanceCounter(&value);
    return value.QuadPart;
}

// The core as the component sees it: what it plays is posted to a thread (the core object posts to its
// backend thread's queue, which hands it to the engine), here straight to a real engine thread.
class BenchCore final : public ThreadedFakePel
{
  public:
    MessageManagerMaster& getMessageManagerMaster() override { return unstarted; }
    void postPlayMidi(const PelMidiMessage& message) override
    {
        if (posting)
            getMidiEngineMessageManager().postPlayMidi(message);
    }

    // Off: the messages are dropped where they would be posted, which leaves the component's own cost.
    bool posting = true;

  private:
    MessageManagerMaster unstarted;
};

struct Result
{
    double microsecondsPerEvent;
    double allocationsPerEvent;
    // The bare posts of the same batches' messages, measured between them.
    double floorMicroseconds;
};

double mean(const std::vector<double>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// One batch of events through the component; the engine plays what was posted afterwards, outside the
// measurement. Microseconds per event. Both kinds of batch post with the engine's lock held, so that its
// thread takes no message meanwhile and every post meets the same receiver.
double eventBatch(BenchCore& core, MidiInputManager& manager, const std::vector<PelMidiMessage>& events,
                  int batch, uint64_t& allocations)
{
    int64_t counts = 0;
    {
        const std::lock_guard<CriticalSection> held(core.getEngineLock());
        AllocationCounter::countedThread = GetCurrentThreadId();
        const uint64_t allocatedBefore = AllocationCounter::allocations.load();
        const int64_t start = counter();
        for (int i = 0; i < BATCH; ++i)
            manager.processMidiInputEvent(events[static_cast<size_t>(batch * BATCH + i) % events.size()]);
        counts = counter() - start;
        allocations += AllocationCounter::allocations.load() - allocatedBefore;
        AllocationCounter::countedThread = AllocationCounter::NO_THREAD;
    }
    if (core.posting)
        core.playPosted(BATCH);
    return static_cast<double>(counts) * microsecondsPerCount() / BATCH;
}

// The floor: the same batch's packed messages posted straight to the engine's thread.
double floorBatch(BenchCore& core, const std::vector<PelMidiMessage>& events, int batch)
{
    const DWORD engineThread = core.getMidiEngineMessageManager().getThreadId();
    int64_t counts = 0;
    {
        const std::lock_guard<CriticalSection> held(core.getEngineLock());
        const int64_t start = counter();
        for (int i = 0; i < BATCH; ++i)
        {
            const PelMidiMessage& event = events[static_cast<size_t>(batch * BATCH + i) % events.size()];
            PostThreadMessageA(engineThread,
                               Backend::MidiEngine::MidiEngineMessageManager::MSG_PLAY_MIDI_VIA_PARAM,
                               event.getWparam(), event.getLparam());
        }
        counts = counter() - start;
    }
    core.playPosted(BATCH);
    return static_cast<double>(counts) * microsecondsPerCount() / BATCH;
}

// Event batches and floor batches in turn (which goes first alternates), so that both see the same machine
// however its load changes; the time of all batches over their events.
Result measure(BenchCore& core, MidiInputManager& manager, const std::vector<PelMidiMessage>& events)
{
    std::vector<double> eventCosts;
    std::vector<double> floorCosts;
    uint64_t allocations = 0;
    for (int batch = 0; batch < BATCHES; ++batch)
    {
        if (batch % 2 == 0 && core.posting)
            floorCosts.push_back(floorBatch(core, events, batch));
        eventCosts.push_back(eventBatch(core, manager, events, batch, allocations));
        if (batch % 2 == 1 && core.posting)
            floorCosts.push_back(floorBatch(core, events, batch));
    }
    return Result{mean(eventCosts), static_cast<double>(allocations) / (static_cast<double>(BATCH) * BATCHES),
                  floorCosts.empty() ? 0.0 : mean(floorCosts)};
}

void report(const char* what, const Result& result)
{
    std::printf("%-44s %8.2f us/event %10.0f events/s %6.2f allocations/event\n", what,
                result.microsecondsPerEvent, 1e6 / result.microsecondsPerEvent, result.allocationsPerEvent);
}

// One line: goal, figure, floor and verdict. False when the goal is missed.
bool judge(const char* what, const Result& result, double allowedAllocations)
{
    const double ratio = result.microsecondsPerEvent / result.floorMicroseconds;
    const bool met = ratio <= RATIO_GOAL && result.allocationsPerEvent <= allowedAllocations;
    std::printf(
        "%s: goal <= %.2f x floor and <= %.0f allocations/event, figure %.2f us/event = %.2f x floor, "
        "%.2f allocations/event, floor %.2f us/post (bare PostThreadMessage): %s\n",
        what, RATIO_GOAL, allowedAllocations, result.microsecondsPerEvent, ratio, result.allocationsPerEvent,
        result.floorMicroseconds, met ? "PASS" : "FAIL");
    return met;
}
}  // namespace

int main()
{
    BenchCore core;
    MidiInputManager manager(core);
    // 1000 rules: the notes of eight inputs, each an octave up on the incoming channel.
    std::vector<MidiEventConfiguration> rules;
    for (int i = 0; i < RULES; ++i)
    {
        MidiEventConfiguration rule(
            MidiEvent(static_cast<char>(i / 128), MidiEvent::ANY_CHANNEL,
                      MidiMessage(MidiMessage::NOTE_ON, static_cast<char>(i % 128), 0, 0)));
        rule.setTranslation(
            std::make_unique<MidiNoteOn>(
                255, 0, ChannelTranslation(ChannelTranslation::UNCHANGED),
                Backend::MidiInput::TranslationManagement::MidiTranslationValue(std::string("D1 +12")),
                Backend::MidiInput::TranslationManagement::MidiTranslationValue()),
            0);
        rules.push_back(std::move(rule));
    }
    manager.setConfigurations(rules, false);

    std::vector<PelMidiMessage> translated;
    std::vector<PelMidiMessage> passed;
    std::vector<PelMidiMessage> withTick;
    for (int i = 0; i < 4096; ++i)
    {
        const int rule = (i * 7919) % RULES;
        const char channel = static_cast<char>(i % 16);
        translated.emplace_back(MidiMessage::NOTE_ON, static_cast<char>(rule % 128), 100, channel,
                                PelMidiMessage::DEFAULT_OUTPUT, PelMidiMessage::DEFAULT_ZONE,
                                static_cast<char>(rule / 128), -1);
        // Controllers have no rule: they pass on.
        passed.emplace_back(MidiMessage::CONTROLLER_CHANGE, static_cast<char>(i % 128), 64, channel,
                            PelMidiMessage::DEFAULT_OUTPUT, PelMidiMessage::DEFAULT_ZONE,
                            static_cast<char>(i % INPUTS), -1);
        withTick.push_back(translated.back());
        withTick.back().setPpq(i);
    }

    // Warm-up: the queues and the engine's tables reach their steady sizes.
    measure(core, manager, translated);
    std::printf("MIDI-input translation, %d rules, %d events per run\n", RULES, BATCH * BATCHES);
    const Result translatedResult = measure(core, manager, translated);
    const Result passedResult = measure(core, manager, passed);
    const Result tickResult = measure(core, manager, withTick);
    core.posting = false;
    const Result alone = measure(core, manager, translated);
    report("translated (note on, rule found, packed post)", translatedResult);
    report("passed on (no rule, packed post)", passedResult);
    report("translated with a tick (heap post)", tickResult);
    report("translated, without the post", alone);
    bool met = judge("translated event with its post", translatedResult, 0.0);
    met = judge("passed-on event with its post", passedResult, 0.0) && met;
    // A message with a tick does not fit into the post's parameters: one heap copy.
    met = judge("translated event with a tick and its post", tickResult, 1.0) && met;
    return met ? 0 : 1;
}
