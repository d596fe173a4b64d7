/*
 * Starts the host the way it really starts, with the real core and sequencer on fake MIDI devices,
 * and checks which clock moves the sequencer position. SetUp writes a one-program bank into a
 * scratch program folder, points the redirected registry's ProgDir at it and moves local app data
 * into the scratch folder. startHost then creates the core, starts its message thread and
 * initialises it. After that it opens the sequencer with the core's tempo and tempo source, and
 * hands over the ports last. A test that wants an input lists it in devices before calling
 * startHost.
 */
#include "FakeMidiDevices.h"
#include "Sequencer.h"
#include "base/ComUtil.h"
#include "base/PelIF.h"
#include "base/PelUtils.h"
#include "base/RegistryRedirect.h"
#include "base/RegistrySettings.h"
#include "base/ScratchFolder.h"
#include "pel/PelFactory.h"
#include "pel/PelMessageManager.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace StartUpClockTest
{
namespace
{
// The key under which SetUp stores ProgDir through the redirected registry.
const char* const CLOCK_MAIN_KEY = "Software\\Quenby Software\\Pelkora 3\\3.2";
// The default bank's first program takes its tempo from the clock of input 0.
const char* const CLOCK_BANK = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n\r\n<Bank>\r\n"
                               "<Program name=\"Clocked\" tempo=\"120\" tempoSource=\"0\">\r\n</Program>\r\n"
                               "</Bank>\r\n";

// Polls predicate, yielding between tries, until it holds or ten seconds of the steady clock pass;
// a false result lets a stalled clock fail the expectation instead of hanging the test.
bool waitForClock(const std::function<bool()>& predicate)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!predicate())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::yield();
    }
    return true;
}

// The host's start-up with the real core and sequencer on devices the test lists: the default bank loads
// before the core knows the inputs.
class StartUpClockTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Stops SetUp before any registry write if the redirect is not active.
        ASSERT_TRUE(registry.isActive());
        CoInitialize(nullptr);
        const std::string program = scratch / "program";
        // CreateDirectoryA makes one level per call, so the Default\Banks path is built from the
        // top down before the bank file is written into it.
        CreateDirectoryA(program.c_str(), nullptr);
        CreateDirectoryA((program + "\\Default").c_str(), nullptr);
        CreateDirectoryA((program + "\\Default\\Banks").c_str(), nullptr);
        ScratchFolder::writeFile(program + "\\Default\\Banks\\Default Bank.bnk", CLOCK_BANK);
        RegistryRedirect::setString(HKEY_CURRENT_USER, CLOCK_MAIN_KEY, "ProgDir", program);
        CreateDirectoryA((scratch / "local").c_str(), nullptr);
        Backend::PelUtils::setLocalAppDataPath(scratch / "local");
        devices.virtualPort = false;
    }

    void TearDown() override
    {
        // core is set only once startHost has run. The sequencer, opened on *core, is closed while
        // the core is still alive, and the message thread is told to end and is stopped before the
        // core is destroyed.
        if (core)
        {
            sequencer.close();
            core->getPelMessageManager().sendEnd();
            core->stopMessageThread();
            core.reset();
        }
        Backend::PelUtils::setLocalAppDataPath("");
        CoUninitialize();
    }

    // As the host starts: core initialised, sequencer opened with the program's tempo source, ports handed
    // over.
    void startHost()
    {
        core.reset(Backend::PelFactory::createPel("Pelkora 3", sequencer, true));
        core->startMessageThread();
        Backend::PelMessageManager& messages = core->getPelMessageManager();
        messages.sendInitialize();
        // Opened after initialise, so getTempo and getTempoSource already reflect the bank's
        // program: 120 and source 0.
        sequencer.open(*core, core->getRegistrySettings().getEnabledMidiInputs(),
                       core->getRegistrySettings().getEnabledMidiOutputs(), core->getTempo(),
                       static_cast<signed char>(core->getTempoSource()));
        // The ports reach the core last, so the bank is loaded before the core knows of any input.
        messages.sendSetMidiInputPorts(sequencer.getMidiInputPorts());
        messages.sendSetMidiOutputPorts(sequencer.getMidiOutputPorts());
    }

    RegistryRedirect registry;
    ScratchFolder scratch;
    FakeMidiDevices devices;
    // devices is declared before sequencer, so it exists when the sequencer is built on it and it
    // outlives the sequencer.
    Sequencer sequencer{devices};
    std::unique_ptr<Backend::PelIF> core;
};

TEST_F(StartUpClockTest, WithoutTheInputTheInternalClockRunsAndTheProgramKeepsItsSource)
{
    startHost();
    // No input exists, yet the program still names input 0 as its tempo source.
    EXPECT_EQ(core->getTempoSource(), 0);
    const int32_t start = sequencer.getPosition();
    EXPECT_TRUE(waitForClock([&] { return sequencer.getPosition() > start; })) << "the clock stands still";
    EXPECT_TRUE(sequencer.isTimerRunning());
    // The program text keeps the source it was loaded with.
    EXPECT_NE(core->getProgramAsString().find("tempoSource=\"0\""), std::string::npos);
}

TEST_F(StartUpClockTest, WithTheInputTheClockFollowsItsClockBytes)
{
    devices.inputNames = {"Clock"};
    startHost();
    // A clock byte at once, before the core has announced the program's source: it already moves the clock.
    const int32_t before = sequencer.getPosition();
    // 0xF8 is the MIDI timing clock byte, delivered on input 0 straight after start-up.
    devices.deliver(0, 0xF8);
    ASSERT_TRUE(waitForClock([&] { return sequencer.getPosition() != before; }))
        << "the first clock byte was lost";
    EXPECT_EQ(core->getTempoSource(), 0);
    EXPECT_FALSE(sequencer.isTimerRunning()) << "the internal clock runs";
    const int32_t start = sequencer.getPosition();
    // Three more clock bytes at 20 ticks each should bring the position to start + 60; on failure
    // the message prints where the position stood.
    for (int i = 0; i < 3; ++i)
        devices.deliver(0, 0xF8);
    // Each clock byte is 20 ticks.
    EXPECT_TRUE(waitForClock([&] { return sequencer.getPosition() >= start + 60; }))
        << sequencer.getPosition();
}
}  // namespace
}  // namespace StartUpClockTest
