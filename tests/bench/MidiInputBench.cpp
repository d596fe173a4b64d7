// Measures MIDI-input translation on the backend thread's side: events through
// MidiInputManager::processMidiInputEvent with 1000 rules, each event's post to the engine thread included,
// and the heap allocations of that thread per event.

#include "base/MessageManagerMaster.h"
#include "base/PelMidiMessage.h"
#include "base/Win32.h"
#include "fakes/AllocationCounter.h"
#include "fakes/ThreadedFakePel.h"
#include "midiinput/model/MidiEvent.h"
#include "midiinput/events/MidiEventConfiguration.h"
#include "midiinput/manager/MidiInputManager.h"
#include "midiinput/midi/MidiTranslations.h"
#include "midiinput/model/MidiTranslationValue.h"

#include <algorithm>
#include <cstdio>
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
// Below the thread queue's limit, so that no post waits for room.
const int BATCH = 2000;
const int BATCHES = 25;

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
};

// Runs the events in batches; between batches the engine plays what was posted, outside the measurement.
Result measure(BenchCore& core, MidiInputManager& manager, const std::vector<PelMidiMessage>& events)
{
    const DWORD self = GetCurrentThreadId();
    int64_t counts = 0;
    uint64_t allocations = 0;
    for (int batch = 0; batch < BATCHES; ++batch)
    {
        AllocationCounter::countedThread = self;
        const uint64_t allocatedBefore = AllocationCounter::allocations.load();
        const int64_t start = counter();
        for (int i = 0; i < BATCH; ++i)
            manager.processMidiInputEvent(events[static_cast<size_t>(batch * BATCH + i) % events.size()]);
        counts += counter() - start;
        allocations += AllocationCounter::allocations.load() - allocatedBefore;
        AllocationCounter::countedThread = AllocationCounter::NO_THREAD;
        if (core.posting)
            core.playPosted(BATCH);
    }
    const double total = static_cast<double>(BATCH) * BATCHES;
    return Result{static_cast<double>(counts) * microsecondsPerCount() / total,
                  static_cast<double>(allocations) / total};
}

void report(const char* what, const Result& result)
{
    std::printf("%-44s %8.2f us/event %10.0f events/s %6.2f allocations/event\n", what,
                result.microsecondsPerEvent, 1e6 / result.microsecondsPerEvent, result.allocationsPerEvent);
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
            std::make_unique<MidiNoteOn>(255, 0, ChannelTranslation(ChannelTranslation::UNCHANGED),
                                         MidiTranslationValue(std::string("D1 +12")), MidiTranslationValue()),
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
    std::printf("MIDI-input translation, %d rules, %d events per run (target: < 5 us per event including its "
                "post; no allocation for an event without cell or tick)\n",
                RULES, BATCH * BATCHES);
    report("translated (note on, rule found, packed post)", measure(core, manager, translated));
    report("passed on (no rule, packed post)", measure(core, manager, passed));
    report("translated with a tick (heap post)", measure(core, manager, withTick));
    core.posting = false;
    report("translated, without the post", measure(core, manager, translated));
    return 0;
}
