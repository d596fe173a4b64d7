#include "FakeMidiDevices.h"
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
#include "pel/PelFactory.h"
#include "pel/PelMessageManager.h"
#include "support/PipeLock.h"
#include "support/WaitUntil.h"

#include <aclapi.h>
#include <algorithm>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace PipeToDriverTest
{
namespace
{
using Backend::MidiEngine::MidiMessage;
using Backend::MidiEngine::PelMidiMessage;

const char* const PIPE_MAIN_KEY = "Software\\Quenby Software\\Pelkora 3\\3.2";
const char* const BANK =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
    "<Bank>\r\n<Program name=\"Only\" tempo=\"120\" tempoSource=\"-1\">\r\n</Program>\r\n</Bank>\r\n";

// What the engine marks nothing else with: played until the client shows it is connected.
const PelMidiMessage PROBE(MidiMessage::CONTROLLER_CHANGE, 119, 1, 15, 0, -1, -1, -1);

PelMidiMessage onPort0(MidiMessage::MessageType type, int d1, int d2, int channel)
{
    return PelMidiMessage(type, static_cast<char>(d1), static_cast<char>(d2), static_cast<char>(channel), 0,
                          -1, -1, -1);
}

// A mix of channel messages as a player would send them.
const std::vector<PelMidiMessage> MUSIC = {
    onPort0(MidiMessage::NOTE_ON, 60, 100, 0),     onPort0(MidiMessage::CONTROLLER_CHANGE, 7, 90, 1),
    onPort0(MidiMessage::PROGRAM_CHANGE, 5, 0, 2), onPort0(MidiMessage::PITCH_BEND, 0, 64, 3),
    onPort0(MidiMessage::NOTE_ON, 64, 1, 0),       onPort0(MidiMessage::CHANNEL_PRESSURE, 33, 0, 9),
    onPort0(MidiMessage::NOTE_OFF, 64, 0, 0),      onPort0(MidiMessage::NOTE_OFF, 60, 0, 0),
};

std::vector<DWORD> shortMessages(const std::vector<PelMidiMessage>& messages)
{
    std::vector<DWORD> words;
    for (const PelMidiMessage& m : messages)
        words.push_back(m.getMidiOutShortMsg());
    return words;
}

// The data after the last probe.
std::vector<DWORD> afterProbes(const std::vector<DriverEvent>& events)
{
    std::vector<DWORD> words;
    for (const DriverEvent& e : events)
    {
        if (e.message != MIM_DATA)
            continue;
        if (e.param1 == PROBE.getMidiOutShortMsg())
            words.clear();
        else
            words.push_back(static_cast<DWORD>(e.param1));
    }
    return words;
}

bool waitUntil(const std::function<bool()>& predicate)
{
    return TestSupport::waitUntil(predicate, 20000);
}

// The program as it runs: the core on its threads with the sequencer as its player, the virtual port's
// driver installed (as the device list says), and a client program's view of the driver, loaded from the
// test's folder. The test owns the machine-wide pipe name while it runs.
class PipeToDriverTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(pipeLock.isOwned());
        ASSERT_TRUE(registry.isActive());
        CoInitialize(nullptr);

        const std::string program = scratch / "program";
        CreateDirectoryA(program.c_str(), nullptr);
        CreateDirectoryA((program + "\\Default").c_str(), nullptr);
        CreateDirectoryA((program + "\\Default\\Banks").c_str(), nullptr);
        ScratchFolder::writeFile(program + "\\Default\\Banks\\Default Bank.bnk", BANK);
        RegistryRedirect::setString(HKEY_CURRENT_USER, PIPE_MAIN_KEY, "ProgDir", program);
        CreateDirectoryA((scratch / "local").c_str(), nullptr);
        Backend::PelUtils::setLocalAppDataPath(scratch / "local");

        devices.virtualPort = true;
        core.reset(Backend::PelFactory::createPel("Pelkora 3", sequencer, true));
        core->startMessageThread();
        Backend::PelMessageManager& messages = core->getPelMessageManager();
        messages.sendInitialize();
        sequencer.open(*core, core->getRegistrySettings().getEnabledMidiInputs(),
                       core->getRegistrySettings().getEnabledMidiOutputs(), core->getTempo(),
                       static_cast<signed char>(core->getTempoSource()));
        messages.sendSetMidiInputPorts(sequencer.getMidiInputPorts());
        messages.sendSetMidiOutputPorts(sequencer.getMidiOutputPorts());
        messages.sendEndInitialize();
        running = true;

        driver = std::make_unique<LoadedDriver>();
        ASSERT_TRUE(driver->loaded());
    }

    void TearDown() override
    {
        driver.reset();
        if (running)
        {
            sequencer.close();
            core->getPelMessageManager().sendEnd();
            core->stopMessageThread();
        }
        core.reset();
        Backend::PelUtils::setLocalAppDataPath("");
        CoUninitialize();
    }

    // The client opens and starts the port as winmm would, then probes are played until one arrives.
    ::testing::AssertionResult connect(CallbackLog& log)
    {
        if (const DWORD answer = driver->open(log); answer != MMSYSERR_NOERROR)
            return ::testing::AssertionFailure() << "open answered " << answer;
        if (const DWORD answer = driver->message(MIDM_START); answer != MMSYSERR_NOERROR)
            return ::testing::AssertionFailure() << "start answered " << answer;
        return probe(log);
    }

    ::testing::AssertionResult probe(CallbackLog& log)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (log.of(MIM_DATA).empty())
        {
            if (std::chrono::steady_clock::now() > deadline)
                return ::testing::AssertionFailure() << "no probe arrived";
            core->playMidi(PROBE);
            log.waitUntil(
                [](const std::vector<DriverEvent>& events) {
                    return std::any_of(events.begin(), events.end(),
                                       [](const DriverEvent& e) { return e.message == MIM_DATA; });
                },
                std::chrono::milliseconds(50));
        }
        return ::testing::AssertionSuccess();
    }

    ::testing::AssertionResult close(CallbackLog& log)
    {
        driver->message(MIDM_CLOSE);
        if (!log.waitFor(MIM_CLOSE, 1))
            return ::testing::AssertionFailure() << "the client was not closed";
        return ::testing::AssertionSuccess();
    }

    // Plays the music through the core and waits until the client has it all.
    std::vector<DWORD> playMusic(CallbackLog& log)
    {
        for (const PelMidiMessage& message : MUSIC)
            core->playMidi(message);
        log.waitUntil([](const std::vector<DriverEvent>& events) {
            return afterProbes(events).size() >= MUSIC.size();
        });
        return afterProbes(log.all());
    }

    PipeLock pipeLock;
    RegistryRedirect registry;
    ScratchFolder scratch;
    FakeMidiDevices devices;
    Sequencer sequencer{devices};
    std::unique_ptr<Backend::PelIF> core;
    bool running = false;
    // The logs outlive the driver, which closes the device when it goes.
    CallbackLog first;
    CallbackLog second;
    std::unique_ptr<LoadedDriver> driver;
};

TEST_F(PipeToDriverTest, MessagesPlayedThroughTheCoreReachTheClientExactlyAndInOrder)
{
    ASSERT_EQ(sequencer.getMidiOutputPorts().at(0).name, "Pelkora");
    ASSERT_TRUE(sequencer.getMidiOutputPorts().at(0).exists);
    ASSERT_TRUE(connect(first));
    EXPECT_EQ(playMusic(first), shortMessages(MUSIC));
}

TEST_F(PipeToDriverTest, TheNextClientReceivesAfterTheFirstHasClosed)
{
    ASSERT_TRUE(connect(first));
    ASSERT_TRUE(close(first));
    ASSERT_TRUE(connect(second));
    EXPECT_EQ(playMusic(second), shortMessages(MUSIC));
}

TEST_F(PipeToDriverTest, AClientThatStopsReadingDoesNotStallTheEngine)
{
    // A client that connects and never reads.
    WindowsLib::UniqueFileHandle stuck;
    ASSERT_TRUE(waitUntil([&] {
        stuck.reset(CreateFileA(VirtualPortPipe::NAME, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        return static_cast<bool>(stuck);
    }));
    // The clock runs before the flood, so the position below is not the first jump from 0.
    ASSERT_TRUE(waitUntil([&] { return sequencer.getPosition() != 0; }));
    for (int i = 0; i < 500; ++i)
        core->playMidi(onPort0(MidiMessage::NOTE_ON, i % 128, 1 + i % 100, i % 16));
    // The clock goes on: half a second of ticks, far more than a blocked write would allow.
    const int32_t from = sequencer.getPosition();
    ASSERT_TRUE(waitUntil([&] { return sequencer.getPosition() - from > 480; }));

    // Once that client has gone, the next one receives what is played.
    stuck.reset();
    ASSERT_TRUE(connect(first));
    EXPECT_EQ(playMusic(first), shortMessages(MUSIC));
}
// Wine does not refuse a second first instance of a name, so only the access list is checked here.
TEST_F(PipeToDriverTest, ThePipeIsOpenToTheCurrentUserOnly)
{
    WindowsLib::UniqueFileHandle client;
    ASSERT_TRUE(waitUntil([&] {
        client.reset(CreateFileA(VirtualPortPipe::NAME, GENERIC_READ | READ_CONTROL, 0, nullptr,
                                 OPEN_EXISTING, 0, nullptr));
        return static_cast<bool>(client);
    }));
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    ASSERT_EQ(GetSecurityInfo(client.get(), SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                              &dacl, nullptr, &descriptor),
              static_cast<DWORD>(ERROR_SUCCESS));
    ASSERT_NE(dacl, nullptr);
    EXPECT_EQ(dacl->AceCount, 1);
    void* ace = nullptr;
    ASSERT_TRUE(GetAce(dacl, 0, &ace));
    HANDLE token = nullptr;
    ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
    WindowsLib::UniqueKernelHandle ownedToken(token);
    unsigned char user[256] = {};
    DWORD size = sizeof user;
    ASSERT_TRUE(GetTokenInformation(token, TokenUser, user, size, &size));
    const auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(ace);
    EXPECT_EQ(allowed->Header.AceType, ACCESS_ALLOWED_ACE_TYPE);
    EXPECT_TRUE(
        EqualSid(const_cast<DWORD*>(&allowed->SidStart), reinterpret_cast<TOKEN_USER*>(user)->User.Sid));
    LocalFree(descriptor);
}
}  // namespace

// Held messages leave in order when flushed, more than one write's worth in several writes; a message written
// at once goes after what was held.
TEST(VirtualPortPipeTest, HeldMessagesLeaveInOrderAcrossSeveralWrites)
{
    PipeLock lock;
    ASSERT_TRUE(lock.isOwned());
    VirtualPortPipe pipe;
    ASSERT_TRUE(pipe.open());
    WindowsLib::UniqueFileHandle client(
        CreateFileA(VirtualPortPipe::NAME, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(client);

    const int HELD = VirtualPortPipe::MESSAGES_PER_WRITE * 2 + 5;
    std::vector<uint32_t> sent;
    for (int i = 0; i < HELD; ++i)
    {
        sent.push_back(0x90u | static_cast<uint32_t>(i % 128) << 8 |
                       static_cast<uint32_t>(i / 128 + 1) << 16);
        pipe.hold(sent.back());
    }
    pipe.flush();
    sent.push_back(0x80u | 60u << 8);
    pipe.write(sent.back());

    std::vector<unsigned char> bytes(sent.size() * 4);
    DWORD filled = 0;
    while (filled < bytes.size())
    {
        DWORD read = 0;
        ASSERT_TRUE(ReadFile(client.get(), bytes.data() + filled, static_cast<DWORD>(bytes.size()) - filled,
                             &read, nullptr));
        filled += read;
    }
    std::vector<uint32_t> received;
    for (size_t at = 0; at < bytes.size(); at += 4)
        received.push_back(static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
                           static_cast<uint32_t>(bytes[at + 2]) << 16 |
                           static_cast<uint32_t>(bytes[at + 3]) << 24);
    EXPECT_EQ(sent, received);
    EXPECT_EQ(pipe.getDroppedCount(), 0u);
    client.reset();
    pipe.close();
}
}  // namespace PipeToDriverTest
