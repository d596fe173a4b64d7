// The oscillator screen under load: 8 oscillators of random waveforms at the fastest speed (40 ticks) and
// tempo 250 play on a clock thread for 10 s while the UI thread only runs its message loop. Prints the value
// messages, the value repaints and the UI thread's CPU per second against the goals (at most 33 repaints a
// second, under 5 % of a core with the screen shown and under 1 % with it hidden), beside the floor: the same
// UI thread taking as many messages for a bare window. Also the clock thread's own CPU. Fails when a goal is
// missed. Not part of the tests: scripts/bench-osc-screen.sh.
#include "GuiTestSupport.h"
#include "backend/oscillators/OscList.h"
#include "backend/oscillators/OscMessageManager.h"
#include "backend/protocol/OscGuiMessages.h"
#include "base/OnOffToggle.h"
#include "base/RelativeFixedValue.h"
#include "base/SelectType.h"
#include "base/UniqueHandle.h"
#include "gui/root/PelGui.h"
#include "gui/screens/oscillators/OscPanel.h"
#include "pel/PelMessageManager.h"
#include "support/RunningCoreFixture.h"
#include "support/WaitUntil.h"

#include <atomic>
#include <cstdio>
#include <random>
#include <thread>
#include <vector>

namespace
{
constexpr int OSCILLATORS = 8;
constexpr int SPEED = 40;
constexpr int TEMPO = 250;
constexpr int SLICE_MS = 10;
constexpr int SECONDS = 10;
constexpr double SHOWN_GOAL = 5.0;
constexpr double HIDDEN_GOAL = 1.0;
constexpr double REPAINT_GOAL = 33.0;

double threadSeconds(HANDLE thread)
{
    FILETIME created = {}, exited = {}, kernel = {}, user = {};
    GetThreadTimes(thread, &created, &exited, &kernel, &user);
    const auto value = [](const FILETIME& time) {
        return static_cast<double>((static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime) /
               1e7;
    };
    return value(kernel) + value(user);
}

class OscScreenBench : public RunningCoreFixture
{
};

TEST_F(OscScreenBench, EightFastOscillators)
{
    start();
    GuiTest::HostWindow host(900, 900);
    std::unique_ptr<Gui::PelGui> gui(static_cast<Gui::PelGui*>(messages().sendCreatePelGui(false)));
    gui->initialize();
    gui->create(host.get());
    gui->showOsc(true);
    messages().postChangeTempo(RelativeFixedValue(false, TEMPO), false);

    std::mt19937 random(27);
    std::vector<Backend::Oscillators::Oscillator> oscillators(OSCILLATORS);
    for (int i = 0; i < OSCILLATORS; ++i)
    {
        Backend::Oscillators::Oscillator& oscillator = oscillators[static_cast<size_t>(i)];
        oscillator.id = i;
        oscillator.type = OscillatorType(static_cast<int>(random() % 5));
        oscillator.speed = SPEED;
        oscillator.detail = 1;
        oscillator.midiMessage = Backend::MidiEngine::MidiMessage(
            Backend::MidiEngine::MidiMessage::CONTROLLER_CHANGE, static_cast<char>(i + 1), 0, 0);
    }
    Backend::Oscillators::OscMessageManager& manager = gui->getOscPanel().getBackendManager();
    manager.postUpdateOscillators(oscillators, true);
    ASSERT_TRUE(TestSupport::pumpUntil(
        [&] { return gui->getOscPanel().getMainPanel().getStrips().getStripCount() == OSCILLATORS; }));
    for (int i = 0; i < OSCILLATORS; ++i)
        manager.postChangePlaying(SelectType(SelectType::BY_INDEX, i), OnOffToggle::ON);
    barrier();

    // The clock: every 10 ms the ticks of 10 ms at the tempo.
    std::atomic<bool> playing{true};
    std::atomic<DWORD> clockThreadId{0};
    const int ticksPerSlice = 480 * TEMPO * SLICE_MS / 60000;
    std::thread clock([&] {
        clockThreadId = GetCurrentThreadId();
        int tick = 1000;
        while (playing)
        {
            Sleep(SLICE_MS);
            core->playTimeSlice(tick, tick + ticksPerSlice);
            tick += ticksPerSlice;
            player.takePlayed();
        }
    });

    const Gui::Oscillators::OscCtl& strips = gui->getOscPanel().getMainPanel().getStrips();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return clockThreadId.load() != 0; }));
    const WindowsLib::UniqueKernelHandle clockThread(
        OpenThread(THREAD_QUERY_INFORMATION, FALSE, clockThreadId.load()));
    ASSERT_TRUE(clockThread);
    struct Figures
    {
        double values;
        double repaints;
        double cpuPercent;
        double clockPercent;
    };
    // The UI thread's message loop for a while, counting the value messages it takes.
    const auto measure = [&] {
        const int repaintsBefore = strips.getValueRepaintCount();
        const HANDLE self = GetCurrentThread();
        const double cpuBefore = threadSeconds(self);
        const double clockBefore = threadSeconds(clockThread.get());
        const ULONGLONG started = GetTickCount64();
        long long values = 0;
        while (GetTickCount64() - started < SECONDS * 1000ULL / 2)
        {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            {
                if (msg.message == Backend::Oscillators::OscGuiMessages::MSG_SET_OSC_VALUE)
                    ++values;
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        }
        const double wall = static_cast<double>(GetTickCount64() - started) / 1000.0;
        return Figures{static_cast<double>(values) / wall,
                       (strips.getValueRepaintCount() - repaintsBefore) / wall,
                       100.0 * (threadSeconds(self) - cpuBefore) / wall,
                       100.0 * (threadSeconds(clockThread.get()) - clockBefore) / wall};
    };
    const Figures shown = measure();
    // The same messages with the screen hidden: what taking them costs without painting.
    gui->showOsc(false);
    const Figures hidden = measure();
    playing = false;
    clock.join();

    // The floor: as many messages a second posted every 10 ms to a bare window that handles none of them,
    // through the same loop: what this Wine charges for carrying them.
    const HWND bare =
        CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 1, 1, host.get(), nullptr, nullptr, nullptr);
    ASSERT_NE(bare, nullptr);
    playing = true;
    const int perSlice = static_cast<int>(shown.values * SLICE_MS / 1000.0 + 0.5);
    std::thread poster([&] {
        while (playing)
        {
            Sleep(SLICE_MS);
            for (int i = 0; i < perSlice; ++i)
                PostMessageA(bare, Backend::Oscillators::OscGuiMessages::MSG_SET_OSC_VALUE, 0, i);
        }
    });
    const Figures floor = measure();
    playing = false;
    poster.join();
    DestroyWindow(bare);

    std::printf("value messages: %.0f/s shown, %.0f/s hidden (no goal)\n"
                "clock thread: %.2f %% of a core while shown, %.2f %% while hidden (no goal)\n",
                shown.values, hidden.values, shown.clockPercent, hidden.clockPercent);
    const bool repaintsMet = shown.repaints <= REPAINT_GOAL + 0.5;
    std::printf("value repaints, screen shown: goal <= %.0f/s, figure %.1f/s, floor 0/s: %s\n", REPAINT_GOAL,
                shown.repaints, repaintsMet ? "PASS" : "FAIL");
    const bool shownMet = shown.cpuPercent < SHOWN_GOAL;
    std::printf(
        "UI thread CPU, screen shown: goal < %.0f %% of a core, figure %.2f %%, floor %.2f %% (a bare window "
        "taking %.0f messages/s): %s\n",
        SHOWN_GOAL, shown.cpuPercent, floor.cpuPercent, floor.values, shownMet ? "PASS" : "FAIL");
    const bool hiddenMet = hidden.cpuPercent < HIDDEN_GOAL;
    std::printf("UI thread CPU, screen hidden: goal < %.0f %% of a core, figure %.2f %%, floor %.2f %% (a "
                "bare window "
                "taking %.0f messages/s): %s\n",
                HIDDEN_GOAL, hidden.cpuPercent, floor.cpuPercent, floor.values, hiddenMet ? "PASS" : "FAIL");
    gui->destroy();
    gui.reset();
    TestSupport::pumpMessages();
    EXPECT_TRUE(repaintsMet);
    EXPECT_TRUE(shownMet);
    EXPECT_TRUE(hiddenMet);
}
}  // namespace
