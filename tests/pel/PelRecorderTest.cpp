#include "PelFilesFixture.h"
#include "RecorderTestSupport.h"
#include "backend/protocol/MidiOutputPort.h"
#include "backend/protocol/PelGuiMessages.h"
#include "backend/recorder/RetroRecorder.h"
#include "backend/recorder/RetroRecorderMessageManager.h"
#include "backend/recorder/RetroSaveReport.h"
#include "base/PelMidiMessage.h"
#include "base/RegistrySettings.h"
#include "base/SaveResult.h"
#include "base/WindowPost.h"
#include "support/DisplayTextReader.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace PelRecorderTest
{
namespace
{
using Backend::MidiEngine::MidiMessage;
using Backend::MidiEngine::MidiOutputPort;
using Backend::MidiEngine::PelMidiMessage;
using RecorderTest::hexOfFile;
namespace GuiPosts = Backend::PelGuiMessages;

const char* const MAIN_KEY = "Software\\Quenby Software\\Pelkora 3\\3.2";
constexpr DWORD WAIT_MILLISECONDS = 10000;

MidiOutputPort output(int index, const std::string& name, bool enabled = true, bool exists = true)
{
    MidiOutputPort port;
    port.index = static_cast<char>(index);
    port.name = name;
    port.enabled = enabled;
    port.exists = exists;
    return port;
}

PelMidiMessage note(MidiMessage::MessageType type, int number, int output)
{
    return PelMidiMessage(type, static_cast<char>(number), type == MidiMessage::NOTE_ON ? 100 : 0, 0,
                          static_cast<char>(output), PelMidiMessage::DEFAULT_ZONE,
                          PelMidiMessage::DEFAULT_INPUT, -1);
}

// Buffer file 0 of a port, as the recorder names it when it keeps its files.
std::string bufferFile(const std::string& port, int number = 0)
{
    return Backend::Recorder::RetroRecorder::getFolder() + "\\" + std::to_string(number) + "_" + port +
           ".tmp";
}

// True when nobody else holds the file open.
bool isClosed(const std::string& file)
{
    const HANDLE handle =
        CreateFileA(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(handle);
    return true;
}

// The started core object with the recorder's clock standing still, so that the recorder's own time
// stamps (taken on its thread, at no fixed moment) cannot differ from the events'. The test thread acts as
// the host's clock thread: when play returns, the message has been posted to the recorder, which handles it
// before its thread ends.
class PelRecorderTest : public PelFilesFixture
{
  protected:
    void SetUp() override
    {
        RecorderTest::clockValue() = 0;
        Backend::Recorder::RetroRecorder::setClock(&RecorderTest::readClock);
        PelFilesFixture::SetUp();
    }

    void TearDown() override
    {
        PelFilesFixture::TearDown();
        Backend::Recorder::RetroRecorder::setClock(nullptr);
    }

    // Ends the core as the host does; every thread's earlier work is done when this returns.
    void endCore() { end(); }

    // Plays a message through the core and runs clock slices until the player got it.
    ::testing::AssertionResult play(const PelMidiMessage& message)
    {
        messages().postPlayMidi(message);
        const bool played = TestSupport::waitUntil(
            [&] {
                core->playTimeSlice(tick, tick + 1);
                ++tick;
                for (const FakeMidiPlayer::Played& each : player.takePlayed())
                {
                    if (each.message.getMidiMessage() == message.getMidiMessage() &&
                        each.message.getOutput() == message.getOutput())
                        return true;
                }
                return false;
            },
            WAIT_MILLISECONDS);
        if (played)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "never played";
    }

    // Saves through the recorder as the Save Midi dialog does; its answer, -1 when none came.
    int saveMidi(const std::string& file,
                 std::unique_ptr<Backend::Recorder::RetroSaveReport>* report = nullptr)
    {
        const HWND dialog =
            CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        core->getRetroRecorderMessageManager().postSaveMidi(file, dialog);
        MSG msg;
        const bool done = TestSupport::waitUntil(
            [&] {
                return PeekMessageA(&msg, dialog, Backend::Recorder::RetroRecorder::MSG_SAVE_MIDI_DONE,
                                    Backend::Recorder::RetroRecorder::MSG_SAVE_MIDI_DONE, PM_REMOVE) != FALSE;
            },
            WAIT_MILLISECONDS);
        DestroyWindow(dialog);
        if (!done)
            return -1;
        auto answer = WindowsLib::takeWindowPayload<Backend::Recorder::RetroSaveReport>(msg.lParam);
        if (report != nullptr)
            *report = std::move(answer);
        return static_cast<int>(msg.wParam);
    }

    int32_t tick = 1000;
};

TEST_F(PelRecorderTest, PlayedMessagesReachTheBufferFileOfTheirPortAndEndClosesIt)
{
    EXPECT_EQ(&core->getRetroRecorderMessageManager(), &pel->getRetroRecorder().getMessageManager());
    messages().sendSetMidiOutputPorts({output(0, "Synth A"), output(1, "Synth B"), output(2, "Off", false),
                                       output(3, "Gone", true, false)});

    EXPECT_TRUE(play(note(MidiMessage::NOTE_ON, 60, 1)));
    EXPECT_TRUE(play(note(MidiMessage::NOTE_OFF, 60, 1)));
    EXPECT_TRUE(play(note(MidiMessage::NOTE_ON, 62, 0)));
    endCore();

    EXPECT_FALSE(core->getRetroRecorderMessageManager().isRunning());
    // The recorder's clock stood still: every delta is 0.
    EXPECT_EQ(hexOfFile(bufferFile("Synth B")), "00 90 3C 64 00 80 3C 00");
    EXPECT_EQ(hexOfFile(bufferFile("Synth A")), "00 90 3E 64");
    EXPECT_TRUE(isClosed(bufferFile("Synth A")));
    EXPECT_TRUE(isClosed(bufferFile("Synth B")));
    EXPECT_FALSE(ScratchFolder::isFile(bufferFile("Off")));
    EXPECT_FALSE(ScratchFolder::isFile(bufferFile("Gone")));
}

TEST_F(PelRecorderTest, DisabledRecordingDropsEventsAndTheSettingIsStoredAndAnnounced)
{
    messages().sendSetMidiOutputPorts({output(0, "Synth")});

    EXPECT_TRUE(play(note(MidiMessage::NOTE_ON, 60, 0)));
    messages().postEnableRetroRecord(false);
    barrier();
    EXPECT_TRUE(play(note(MidiMessage::NOTE_ON, 62, 0)));
    messages().postEnableRetroRecord(true);
    barrier();
    EXPECT_TRUE(play(note(MidiMessage::NOTE_ON, 64, 0)));
    messages().postEnableRetroRecord(false);
    barrier();
    EXPECT_EQ(gui.count(GuiPosts::MSG_RETRO_RECORD_ENABLED_CHANGED), 3u);
    endCore();

    EXPECT_EQ(hexOfFile(bufferFile("Synth")), "00 90 3C 64 00 90 40 64");
    EXPECT_FALSE(pel->getRetroRecorder().isEnabled());
    Backend::RegistrySettings stored;
    stored.loadFromRegistry(MAIN_KEY);
    EXPECT_FALSE(stored.isRetroRecordEnabled());
}

TEST_F(PelRecorderTest, ANewBufferSizeReachesTheRecorderAndIsStoredUnchecked)
{
    messages().sendSetMidiOutputPorts({output(0, "Synth")});
    messages().postSetRetroRecordBufferSize(1000);
    barrier();
    // 100 bytes per file: four-byte events fill file 0 and the writer moves on to a new one.
    for (int number = 40; number < 70; ++number)
        ASSERT_TRUE(play(note(MidiMessage::NOTE_ON, number, 0))) << number;
    // Out of the recorder's range: stored all the same, ignored by the recorder.
    messages().postSetRetroRecordBufferSize(999);
    barrier();
    EXPECT_EQ(gui.count(GuiPosts::MSG_RETRO_RECORD_BUFFER_SIZE_CHANGED), 2u);
    endCore();

    EXPECT_EQ(pel->getRetroRecorder().getBytesPerFile(), 100);
    EXPECT_TRUE(ScratchFolder::isFile(bufferFile("Synth", 1)));
    EXPECT_LE(ScratchFolder::readFile(bufferFile("Synth", 1)).size(), 100u);
    Backend::RegistrySettings stored;
    stored.loadFromRegistry(MAIN_KEY);
    EXPECT_EQ(stored.getRetroRecordBufferSize(), 999);
}

TEST_F(PelRecorderTest, ASaveAskedThroughTheCoreWritesOneMidiFilePerPortThatPlayed)
{
    messages().sendSetMidiOutputPorts({output(0, "Synth A"), output(1, "Synth B")});
    EXPECT_TRUE(play(note(MidiMessage::NOTE_ON, 60, 1)));

    // A folder that does not exist: the dialog is told, and the recording stays for the next try.
    EXPECT_EQ(saveMidi(scratch / "none\\take.mid"), SaveResult::NOT_WRITTEN);
    ASSERT_EQ(saveMidi(scratch / "take.mid"), SaveResult::SAVED);

    const std::string saved = hexOfFile(scratch / "take_Synth B.mid");
    EXPECT_EQ(saved.substr(0, 11), "4D 54 68 64");
    EXPECT_NE(saved.find("00 90 3C 64"), std::string::npos) << saved;
    // Nothing played on the other port: its file held only the closing events and is gone.
    EXPECT_FALSE(ScratchFolder::isFile(scratch / "take_Synth A.mid"));
}

TEST_F(PelRecorderTest, ABufferFileThatCannotBeOpenedIsToldInTheMidiDisplayOnceAndFailsTheSave)
{
    ASSERT_TRUE(CreateDirectoryA(bufferFile("Synth B").c_str(), nullptr));
    const std::vector<MidiOutputPort> ports = {output(0, "Synth A"), output(1, "Synth B")};
    messages().sendSetMidiOutputPorts(ports);
    for (int number = 60; number < 63; ++number)
    {
        EXPECT_TRUE(play(note(MidiMessage::NOTE_ON, number, 0)));
        EXPECT_TRUE(play(note(MidiMessage::NOTE_ON, number, 1)));
    }
    messages().sendSetMidiOutputPorts(ports);
    EXPECT_TRUE(play(note(MidiMessage::NOTE_ON, 63, 1)));

    std::unique_ptr<Backend::Recorder::RetroSaveReport> report;
    EXPECT_EQ(saveMidi(scratch / "take.mid", &report), SaveResult::EVENTS_LOST);
    ASSERT_NE(report, nullptr);
    ASSERT_EQ(report->ports.size(), 2u);
    EXPECT_EQ(report->ports[0].result, SaveResult::SAVED);
    EXPECT_EQ(report->ports[0].file, scratch / "take_Synth A.mid");
    EXPECT_NE(hexOfFile(scratch / "take_Synth A.mid").find("00 90 3C 64 00 90 3D 64 00 90 3E 64"),
              std::string::npos);
    EXPECT_EQ(report->ports[1].name, "Synth B");
    EXPECT_EQ(report->ports[1].result, SaveResult::EVENTS_LOST);
    EXPECT_EQ(report->ports[1].file, "");

    DisplayTextReader display(core->getDisplayMessageManager());
    const std::string text = display.read();
    const std::string line = Backend::Recorder::RetroRecorder::stoppedText("Synth B");
    const size_t first = text.find(line);
    EXPECT_NE(first, std::string::npos) << text;
    EXPECT_EQ(text.find(line, first + 1), std::string::npos) << text;
    EXPECT_EQ(text.find("Synth A:"), std::string::npos) << text;
}

// Switching any output hands the whole port list over again: a loss on a port that stays is still told by the
// next save, with nothing more played on that port.
TEST_F(PelRecorderTest, ALossIsStillToldWhenAnotherOutputWasSwitchedSince)
{
    ASSERT_TRUE(CreateDirectoryA(bufferFile("Synth B").c_str(), nullptr));
    messages().sendSetMidiOutputPorts({output(0, "Synth A", false), output(1, "Synth B")});
    EXPECT_TRUE(play(note(MidiMessage::NOTE_ON, 60, 1)));
    EXPECT_TRUE(play(note(MidiMessage::NOTE_ON, 61, 1)));
    // Into a folder that does not exist: every earlier event has been handled, and the loss stays.
    EXPECT_EQ(saveMidi(scratch / "none\\take.mid"), SaveResult::NOT_WRITTEN);
    ASSERT_TRUE(RemoveDirectoryA(bufferFile("Synth B").c_str()));

    messages().sendSetMidiOutputPorts({output(0, "Synth A"), output(1, "Synth B")});
    EXPECT_TRUE(play(note(MidiMessage::NOTE_ON, 62, 0)));
    std::unique_ptr<Backend::Recorder::RetroSaveReport> report;
    EXPECT_EQ(saveMidi(scratch / "take.mid", &report), SaveResult::EVENTS_LOST);
    ASSERT_NE(report, nullptr);
    ASSERT_EQ(report->ports.size(), 2u);
    EXPECT_EQ(report->ports[0].result, SaveResult::SAVED);
    EXPECT_EQ(report->ports[1].result, SaveResult::EVENTS_LOST);
    EXPECT_EQ(report->ports[1].lost, Backend::Recorder::RetroSaveReport::LOST_IN_BUFFER);

    EXPECT_TRUE(play(note(MidiMessage::NOTE_ON, 63, 1)));
    EXPECT_EQ(saveMidi(scratch / "next.mid"), SaveResult::SAVED);
}

// Stored recorder settings, as a previous run left them.
class PelRecorderStoredSettingsTest : public PelRecorderTest
{
  protected:
    void SetUp() override
    {
        Backend::RegistrySettings stored;
        stored.setRetroRecordEnabled(false);
        stored.setRetroRecordBufferSize(5000);
        stored.saveToRegistry(MAIN_KEY);
        PelRecorderTest::SetUp();
    }
};

TEST_F(PelRecorderStoredSettingsTest, StartUpHandsTheStoredSettingsToTheRecorder)
{
    messages().sendSetMidiOutputPorts({output(0, "Synth")});
    EXPECT_TRUE(play(note(MidiMessage::NOTE_ON, 60, 0)));
    endCore();

    EXPECT_FALSE(pel->getRetroRecorder().isEnabled());
    EXPECT_EQ(pel->getRetroRecorder().getBytesPerFile(), 500);
    EXPECT_TRUE(ScratchFolder::isFile(bufferFile("Synth")));
    EXPECT_EQ(hexOfFile(bufferFile("Synth")), "");
}
}  // namespace
}  // namespace PelRecorderTest
