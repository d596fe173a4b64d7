// Measures how long a message takes from the host to a program that has the virtual port open: once from
// the pipe's writer to the driver's callback, once from PelIF::playMidi through the engine's time slices,
// the sequencer and the pipe, hop by hop, with the overhead over the design's floor (a message waits for the
// next slice to drain it and plays at the first tick of the slice after that). Also counts heap allocations
// of the writing thread while it writes, and how far the clock's time slices stray from their 10 ms period.
// Exits with 1 when a target is missed.

#include "Sequencer.h"
#include "VirtualPortPipe.h"
#include "base/ComUtil.h"
#include "base/PelIF.h"
#include "base/PelMidiMessage.h"
#include "base/PelUtils.h"
#include "base/RegistryRedirect.h"
#include "base/RegistrySettings.h"
#include "base/ScratchFolder.h"
#include "driver/DriverHarness.h"
#include "fakes/AllocationCounter.h"
#include "fakes/FakePel.h"
#include "host/FakeMidiDevices.h"
#include "pel/Pel.h"
#include "pel/PelFactory.h"
#include "pel/PelMessageManager.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <new>
#include <vector>

namespace
{
using Backend::MidiEngine::MidiMessage;
using Backend::MidiEngine::PelMidiMessage;

const int MESSAGES = 1000;
const int SLICES = 1000;
// Every slice start of the run is kept, so each message finds the slices that drained and played it.
const int MAX_SLICES = 60000;
const int QUEUE_PROBES = 200;
const double SLICE_MS = 10.0;
// The overhead over the floor and the pipe's own time; slices within 2 ms of their period.
const double OVERHEAD_MEDIAN_TARGET_MS = 0.5;
const double OVERHEAD_P99_TARGET_MS = 2.0;
const double JITTER_TARGET_MS = 2.0;
bool targetMissed = false;
// The pipe's own median latency, measured first.
double pipeMedianMs = 0.0;
const char* const BANK =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
    "<Bank>\r\n<Program name=\"Bench\" tempo=\"120\" tempoSource=\"-1\">\r\n</Program>\r\n"
    "</Bank>\r\n";

int64_t counterNow()
{
    LARGE_INTEGER count{};
    QueryPerformanceCounter(&count);
    return count.QuadPart;
}

double counterMilliseconds(int64_t counts)
{
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(counts) / static_cast<double>(frequency.QuadPart);
}

// The value at that fraction of sorted values.
double percentile(const std::vector<double>& sorted, double fraction)
{
    return sorted[std::min(sorted.size() - 1, static_cast<size_t>(fraction * sorted.size()))];
}

// One line: goal, figure, floor and verdict.
void verdict(const char* what, double value, double target, bool below, double floor, const char* floorText)
{
    const bool met = below ? value < target : value <= target;
    targetMissed = targetMissed || !met;
    std::printf("%s: goal %s %.1f ms, figure %.3f ms, floor %.3f ms (%s): %s\n", what,
                below ? "<" : "<=", target, value, floor, floorText, met ? "PASS" : "FAIL");
}

// Send and arrival times by sequence number; the number travels in the two data bytes.
struct Timings
{
    std::vector<int64_t> sent = std::vector<int64_t>(MESSAGES, 0);
    // When the engine handed it to the player, and when the player had written it into the pipe.
    std::vector<int64_t> played = std::vector<int64_t>(MESSAGES, 0);
    std::vector<int64_t> written = std::vector<int64_t>(MESSAGES, 0);
    std::vector<int64_t> arrived = std::vector<int64_t>(MESSAGES, 0);
    std::atomic<int> count{0};
};

Timings* current = nullptr;

int sequenceOf(DWORD_PTR shortMessage)
{
    return static_cast<int>(((shortMessage >> 8) & 0x7F) | (((shortMessage >> 16) & 0x7F) << 7));
}

void CALLBACK onData(HMIDIIN, UINT message, DWORD_PTR, DWORD_PTR param1, DWORD_PTR)
{
    if (message != MIM_DATA || current == nullptr || (param1 & 0xFF) != 0x90)
        return;
    const int sequence = sequenceOf(param1);
    if (sequence < MESSAGES && current->arrived[sequence] == 0)
    {
        current->arrived[sequence] = counterNow();
        ++current->count;
    }
}

PelMidiMessage numbered(int sequence)
{
    return PelMidiMessage(MidiMessage::NOTE_ON, static_cast<char>(sequence & 0x7F),
                          static_cast<char>((sequence >> 7) & 0x7F), 0, 0, -1, -1, -1);
}

// The client's end: the driver opened with a callback function and started.
class Client
{
  public:
    explicit Client(LoadedDriver& loaded)
        : driver(loaded)
    {
        MIDIOPENDESC description{};
        description.hMidi = reinterpret_cast<HMIDI>(LoadedDriver::fakeDevice());
        description.dwCallback = reinterpret_cast<DWORD_PTR>(&onData);
        driver.midMessage(0, MIDM_OPEN, 0, reinterpret_cast<DWORD_PTR>(&description), CALLBACK_FUNCTION);
        driver.message(MIDM_START);
    }
    ~Client()
    {
        driver.message(MIDM_RESET);
        driver.message(MIDM_CLOSE);
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

  private:
    LoadedDriver& driver;
};

bool waitFor(const std::function<bool()>& done, int milliseconds)
{
    const DWORD start = GetTickCount();
    while (!done())
    {
        if (GetTickCount() - start > static_cast<DWORD>(milliseconds))
            return false;
        Sleep(1);
    }
    return true;
}

struct Spread
{
    double median;
    double p99;
};

Spread spreadOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? Spread{0.0, 0.0} : Spread{percentile(values, 0.5), percentile(values, 0.99)};
}

void report(const char* what, Timings& timings, uint32_t dropped)
{
    std::vector<double> latencies;
    for (int i = 0; i < MESSAGES; ++i)
    {
        if (timings.arrived[i] != 0 && timings.sent[i] != 0)
            latencies.push_back(counterMilliseconds(timings.arrived[i] - timings.sent[i]));
    }
    std::sort(latencies.begin(), latencies.end());
    if (latencies.empty())
    {
        std::printf("%s: nothing arrived\n", what);
        return;
    }
    std::printf("%s: %zu of %d arrived, dropped %u; latency ms min %.3f median %.3f p99 %.3f max %.3f\n",
                what, latencies.size(), MESSAGES, static_cast<unsigned>(dropped), latencies.front(),
                percentile(latencies, 0.5), percentile(latencies, 0.99), latencies.back());
}

// The core as the sequencer's clock thread sees it: notes when each time slice starts, then plays it in the
// real core.
class SliceTimer final : public FakePel
{
  public:
    explicit SliceTimer(Backend::PelIF& realCore)
        : core(realCore)
    {
    }

    void playTimeSlice(int fromTick, int toTick) override
    {
        const int index = count.load();
        if (index < MAX_SLICES)
        {
            starts[index] = counterNow();
            count = index + 1;
        }
        core.playTimeSlice(fromTick, toTick);
    }
    Backend::PelMessageManager& getPelMessageManager() override { return core.getPelMessageManager(); }
    void appendDisplayText(const std::string& text) override { core.appendDisplayText(text); }

    bool done() const { return count.load() > SLICES; }

    // The index of the last slice that started at or before the time; -1 when none did.
    int sliceAt(int64_t time) const
    {
        const int64_t* end = starts.data() + count.load();
        return static_cast<int>(std::upper_bound(starts.data(), end, time) - starts.data()) - 1;
    }
    int64_t startOf(int index) const { return index >= 0 && index < count.load() ? starts[index] : 0; }

    void report() const
    {
        std::vector<double> deviations;
        for (int i = 1; i < count.load(); ++i)
            deviations.push_back(std::abs(counterMilliseconds(starts[i] - starts[i - 1]) - SLICE_MS));
        std::sort(deviations.begin(), deviations.end());
        if (deviations.empty())
        {
            std::printf("slice jitter: no slices\n");
            targetMissed = true;
            return;
        }
        std::printf("slice jitter: %zu intervals; |interval - 10 ms| ms median %.3f p99 %.3f max %.3f\n",
                    deviations.size(), percentile(deviations, 0.5), percentile(deviations, 0.99),
                    deviations.back());
        verdict("slice jitter, p99", percentile(deviations, 0.99), JITTER_TARGET_MS, true, 0.0,
                "every slice 10 ms after the last");
    }

  private:
    Backend::PelIF& core;
    std::vector<int64_t> starts = std::vector<int64_t>(MAX_SLICES, 0);
    std::atomic<int> count{0};
};

// The sequencer as the engine sees it: notes when each numbered note reaches the player and when it has
// been written into the pipe, which for the notes of a time slice is at the slice's end.
class TimedPlayer final : public Backend::MidiEngine::MidiPlayer
{
  public:
    explicit TimedPlayer(Sequencer& player)
        : sequencer(player)
    {
    }
    virtual ~TimedPlayer() = default;

    void playMidi(const PelMidiMessage& message) override
    {
        const int64_t start = counterNow();
        sequencer.playMidi(message);
        Timings* timings = current;
        const DWORD shortMessage = message.getMidiOutShortMsg();
        if (timings == nullptr || (shortMessage & 0xFF) != 0x90)
            return;
        const int sequence = sequenceOf(shortMessage);
        if (sequence < MESSAGES && timings->played[sequence] == 0)
        {
            timings->played[sequence] = start;
            timings->written[sequence] = counterNow();
            if (unwritten < MESSAGES)
                held[unwritten++] = sequence;
        }
    }
    void endTimeSlice() override
    {
        sequencer.endTimeSlice();
        const int64_t now = counterNow();
        if (Timings* timings = current)
        {
            for (int i = 0; i < unwritten; ++i)
                timings->written[held[i]] = now;
        }
        unwritten = 0;
    }
    void enableMidiInput(int port, bool on) override { sequencer.enableMidiInput(port, on); }
    void enableMidiOutput(int port, bool on) override { sequencer.enableMidiOutput(port, on); }
    uint32_t getThreadId() override { return sequencer.getThreadId(); }
    void pulse() override { sequencer.pulse(); }
    void setTempo(int bpm) override { sequencer.setTempo(bpm); }
    void setTempoSource(char source) override { sequencer.setTempoSource(source); }
    char getTempoSource() override { return sequencer.getTempoSource(); }

  private:
    Sequencer& sequencer;
    // The notes played since the slice began: written when it ends.
    std::vector<int> held = std::vector<int>(MESSAGES, 0);
    int unwritten = 0;
};

// The road of each message, hop by hop. The floor: the message waits for the next slice to drain it and plays
// at the first tick of the slice after, one period later, and the pipe takes its own time; the overhead is
// what the road takes beyond that, for the whole run (the latencies' percentiles against the floor's) and for
// each message.
void reportHops(const Timings& timings, const SliceTimer& slices, const std::vector<double>& queueing)
{
    std::vector<double> toDrain;
    std::vector<double> drainToPlayer;
    std::vector<double> playerToPipe;
    std::vector<double> pipeToClient;
    std::vector<double> overhead;
    std::vector<double> total;
    std::vector<double> floors;
    int lost = 0;
    int late = 0;
    for (int i = 0; i < MESSAGES; ++i)
    {
        if (timings.arrived[i] == 0 || timings.played[i] == 0)
        {
            ++lost;
            continue;
        }
        const int playing = slices.sliceAt(timings.played[i]);
        const int next = slices.sliceAt(timings.sent[i]) + 1;
        if (playing < 1 || next < 1)
            continue;
        const int64_t drained = slices.startOf(playing - 1);
        toDrain.push_back(counterMilliseconds(drained - timings.sent[i]));
        drainToPlayer.push_back(counterMilliseconds(timings.played[i] - drained));
        playerToPipe.push_back(counterMilliseconds(timings.written[i] - timings.played[i]));
        pipeToClient.push_back(counterMilliseconds(timings.arrived[i] - timings.written[i]));
        total.push_back(counterMilliseconds(timings.arrived[i] - timings.sent[i]));
        overhead.push_back(counterMilliseconds(timings.arrived[i] - slices.startOf(next)) - SLICE_MS -
                           pipeMedianMs);
        floors.push_back(counterMilliseconds(slices.startOf(next) - timings.sent[i]) + SLICE_MS +
                         pipeMedianMs);
        // Reached the queue only after the next slice had drained it: drained one slice later.
        if (playing - 1 > next)
            ++late;
    }
    if (lost > 0)
    {
        std::printf("playMidi to driver: %d of %d messages lost: FAIL\n", lost, MESSAGES);
        targetMissed = true;
    }
    struct Row
    {
        const char* hop;
        Spread spread;
        const char* design;
    };
    const Row rows[] = {
        {"playMidi -> engine queue", spreadOf(queueing), "engine thread, clock idle"},
        {"playMidi -> draining slice", spreadOf(toDrain), "0 to 10: waits for the next slice"},
        {"draining slice -> player", spreadOf(drainToPlayer), "10: plays at the slice after"},
        {"player -> pipe", spreadOf(playerToPipe), "the slice's end, one write"},
        {"pipe -> client", spreadOf(pipeToClient), "driver's reader"},
        {"playMidi -> client", spreadOf(total), "10 to 20 plus the pipe"},
        {"floor", spreadOf(floors), "next slice + 10 + pipe"},
        {"overhead, each message", spreadOf(overhead), "its latency beyond its own floor"},
    };
    std::printf("%-28s %9s %9s   %s\n", "hop (ms)", "median", "p99", "design");
    for (const Row& row : rows)
        std::printf("%-28s %9.3f %9.3f   %s\n", row.hop, row.spread.median, row.spread.p99, row.design);
    // A message that reaches the engine's queue just after a slice began waits for the slice after: the
    // thread hop of the design, one slice more for as many messages as the hop's time is of a period.
    std::printf("drained one slice later (reached the queue after the next slice began): %d of %zu\n", late,
                total.size());
    // The targets compare the latencies with the floor's, percentile by percentile.
    const Spread measured = spreadOf(total);
    const Spread floor = spreadOf(floors);
    verdict("latency over the floor, median", measured.median - floor.median, OVERHEAD_MEDIAN_TARGET_MS,
            false, floor.median, "next slice + 10 + pipe, median");
    verdict("latency over the floor, p99", measured.p99 - floor.p99, OVERHEAD_P99_TARGET_MS, false, floor.p99,
            "next slice + 10 + pipe, p99");
}

// A message every millisecond or so straight into the pipe.
void benchPipe(LoadedDriver& driver)
{
    Timings timings;
    current = &timings;
    VirtualPortPipe pipe;
    if (!pipe.open())
    {
        std::printf("pipe: could not be created\n");
        return;
    }
    Client client(driver);
    // The driver looks for the pipe every 200 ms.
    Sleep(500);
    AllocationCounter::countedThread = AllocationCounter::NO_THREAD;
    const uint64_t before = AllocationCounter::allocations.load();
    for (int i = 0; i < MESSAGES; ++i)
    {
        timings.sent[i] = counterNow();
        AllocationCounter::countedThread = GetCurrentThreadId();
        pipe.write(numbered(i).getMidiOutShortMsg());
        AllocationCounter::countedThread = AllocationCounter::NO_THREAD;
        Sleep(1);
    }
    waitFor([&] { return timings.count.load() >= MESSAGES; }, 5000);
    report("pipe to driver", timings, pipe.getDroppedCount());
    std::vector<double> latencies;
    for (int i = 0; i < MESSAGES; ++i)
    {
        if (timings.arrived[i] != 0)
            latencies.push_back(counterMilliseconds(timings.arrived[i] - timings.sent[i]));
    }
    pipeMedianMs = spreadOf(latencies).median;
    std::printf("pipe to driver: %llu allocations while writing\n",
                static_cast<unsigned long long>(AllocationCounter::allocations.load() - before));
    current = nullptr;
}

// The whole road: the core queues each message, the clock thread plays it through the sequencer.
void benchCore(LoadedDriver& driver)
{
    RegistryRedirect registry;
    ScratchFolder scratch;
    const std::string program = scratch / "program";
    CreateDirectoryA(program.c_str(), nullptr);
    CreateDirectoryA((program + "\\Default").c_str(), nullptr);
    CreateDirectoryA((program + "\\Default\\Banks").c_str(), nullptr);
    ScratchFolder::writeFile(program + "\\Default\\Banks\\Default Bank.bnk", BANK);
    RegistryRedirect::setString(HKEY_CURRENT_USER, "Software\\Quenby Software\\Pelkora 3\\3.2", "ProgDir",
                                program);
    CreateDirectoryA((scratch / "local").c_str(), nullptr);
    Backend::PelUtils::setLocalAppDataPath(scratch / "local");

    FakeMidiDevices devices;
    Sequencer sequencer(devices);
    TimedPlayer player(sequencer);
    std::unique_ptr<Backend::PelIF> core(Backend::PelFactory::createPel("Pelkora 3", player, true));
    SliceTimer slices(*core);
    core->startMessageThread();
    Backend::PelMessageManager& messages = core->getPelMessageManager();
    messages.sendInitialize();

    // The first hop alone, while no clock drains the queue: controllers, which the client ignores.
    Backend::MidiEngine::MidiEngine& engine = static_cast<Backend::Pel&>(*core).getMidiEngine();
    std::vector<double> queueing;
    for (int i = 0; i < QUEUE_PROBES; ++i)
    {
        const size_t before = engine.getQueuedMessageCount();
        const int64_t sent = counterNow();
        core->playMidi(PelMidiMessage(MidiMessage::CONTROLLER_CHANGE, 7, 0, 0, 0, -1, -1, -1));
        const DWORD deadline = GetTickCount() + 1000;
        while (engine.getQueuedMessageCount() == before && GetTickCount() < deadline)
            SwitchToThread();
        if (engine.getQueuedMessageCount() > before)
            queueing.push_back(counterMilliseconds(counterNow() - sent));
        Sleep(1);
    }

    sequencer.open(slices, {}, {}, core->getTempo(), static_cast<signed char>(core->getTempoSource()));
    messages.sendSetMidiInputPorts(sequencer.getMidiInputPorts());
    messages.sendSetMidiOutputPorts(sequencer.getMidiOutputPorts());
    messages.sendEndInitialize();
    {
        Timings timings;
        current = &timings;
        Client client(driver);
        Sleep(500);
        for (int i = 0; i < MESSAGES; ++i)
        {
            timings.sent[i] = counterNow();
            core->playMidi(numbered(i));
            Sleep(1);
        }
        waitFor([&] { return timings.count.load() >= MESSAGES; }, 5000);
        current = nullptr;
        report("playMidi to driver", timings, 0);
        reportHops(timings, slices, queueing);
    }
    // The clock keeps running, idle now, until enough slices have been timed.
    waitFor([&] { return slices.done(); }, 30000);
    sequencer.close();
    slices.report();
    messages.sendEnd();
    core->stopMessageThread();
    core.reset();
    Backend::PelUtils::setLocalAppDataPath("");
}
}  // namespace

int main()
{
    WindowsLib::UniqueKernelHandle pipeLock(CreateMutexA(nullptr, FALSE, "PelMidiPortPipeTests"));
    WaitForSingleObject(pipeLock.get(), INFINITE);
    CoInitialize(nullptr);
    {
        LoadedDriver driver;
        if (!driver.loaded())
        {
            std::printf("pelmidiport.dll not found beside the benchmark\n");
            return 1;
        }
        benchPipe(driver);
        benchCore(driver);
    }
    CoUninitialize();
    ReleaseMutex(pipeLock.get());
    return targetMissed ? 1 : 0;
}
