// Measures how long a message takes from the host to a program that has the virtual port open: once from
// the pipe's writer to the driver's callback, once from PelIF::playMidi through the engine's time slices,
// the sequencer and the pipe. Also counts heap allocations of the writing thread while it writes, and how
// far the clock's time slices stray from their 10 ms period. Exits with 1 when a target is missed.

#include "Sequencer.h"
#include "VirtualPortPipe.h"
#include "backend/core/PelFactory.h"
#include "backend/core/PelMessageManager.h"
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
const double SLICE_MS = 10.0;
// One slice plus a millisecond; slices within 2 ms of their period.
const double LATENCY_TARGET_MS = SLICE_MS + 1.0;
const double JITTER_TARGET_MS = 2.0;
bool targetMissed = false;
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

void verdict(const char* what, double value, double target, bool below)
{
    const bool met = below ? value < target : value <= target;
    targetMissed = targetMissed || !met;
    std::printf("%s: %.3f ms, target %s %.1f ms: %s\n", what, value, below ? "<" : "<=", target,
                met ? "PASS" : "FAIL");
}

// Send and arrival times by sequence number; the number travels in the two data bytes.
struct Timings
{
    std::vector<int64_t> sent = std::vector<int64_t>(MESSAGES, 0);
    std::vector<int64_t> arrived = std::vector<int64_t>(MESSAGES, 0);
    std::atomic<int> count{0};
};

Timings* current = nullptr;

void CALLBACK onData(HMIDIIN, UINT message, DWORD_PTR, DWORD_PTR param1, DWORD_PTR)
{
    if (message != MIM_DATA || current == nullptr || (param1 & 0xFF) != 0x90)
        return;
    const int sequence = static_cast<int>(((param1 >> 8) & 0x7F) | (((param1 >> 16) & 0x7F) << 7));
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

void report(const char* what, Timings& timings, uint32_t dropped, bool withTarget)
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
        targetMissed = targetMissed || withTarget;
        return;
    }
    std::printf("%s: %zu of %d arrived, dropped %u; latency ms min %.3f median %.3f p99 %.3f max %.3f\n",
                what, latencies.size(), MESSAGES, static_cast<unsigned>(dropped), latencies.front(),
                percentile(latencies, 0.5), percentile(latencies, 0.99), latencies.back());
    if (!withTarget)
        return;
    if (latencies.size() < static_cast<size_t>(MESSAGES))
    {
        std::printf("%s: %d messages lost: FAIL\n", what, MESSAGES - static_cast<int>(latencies.size()));
        targetMissed = true;
    }
    verdict("playMidi to driver, p99 latency", percentile(latencies, 0.99), LATENCY_TARGET_MS, false);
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
        if (index <= SLICES)
        {
            starts[index] = counterNow();
            count = index + 1;
        }
        core.playTimeSlice(fromTick, toTick);
    }
    Backend::PelMessageManager& getPelMessageManager() override { return core.getPelMessageManager(); }
    void appendDisplayText(const std::string& text) override { core.appendDisplayText(text); }

    bool done() const { return count.load() > SLICES; }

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
        verdict("slice jitter, p99", percentile(deviations, 0.99), JITTER_TARGET_MS, true);
    }

  private:
    Backend::PelIF& core;
    std::vector<int64_t> starts = std::vector<int64_t>(SLICES + 1, 0);
    std::atomic<int> count{0};
};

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
    report("pipe to driver", timings, pipe.getDroppedCount(), false);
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
    std::unique_ptr<Backend::PelIF> core(Backend::PelFactory::createPel("Pelkora 3", sequencer, true));
    SliceTimer slices(*core);
    core->startMessageThread();
    Backend::PelMessageManager& messages = core->getPelMessageManager();
    messages.sendInitialize();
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
        report("playMidi to driver", timings, 0, true);
        current = nullptr;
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
