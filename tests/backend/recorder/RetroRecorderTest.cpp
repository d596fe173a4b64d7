#include "backend/recorder/RetroRecorder.h"

#include "EngineTestSupport.h"
#include "RecorderTestSupport.h"
#include "backend/engine/MidiEngine.h"
#include "backend/recorder/RetroRecorderMessageManager.h"
#include "backend/recorder/RetroSaveReport.h"
#include "base/SaveResult.h"
#include "base/UniqueHandle.h"
#include "base/WindowPost.h"
#include "base/WorkerThread.h"
#include "fakes/FakeMidiPlayer.h"
#include "fakes/FakePel.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace RetroRecorderTest
{
using Backend::MidiEngine::MidiMessage;
using Backend::MidiEngine::MidiOutputPort;
using Backend::MidiEngine::PelMidiMessage;
using RecorderTest::hexOfFile;

namespace
{
constexpr DWORD RECORDER_WAIT_MILLISECONDS = 10000;
constexpr int BUFFER_SIZE = 100000;

MidiOutputPort port(int index, const std::string& name, bool enabled = true, bool exists = true)
{
    MidiOutputPort result;
    result.index = static_cast<char>(index);
    result.name = name;
    result.enabled = enabled;
    result.exists = exists;
    return result;
}

MidiMessage noteOn(int note)
{
    return MidiMessage(MidiMessage::NOTE_ON, static_cast<char>(note), 100, 0);
}

// The track events of an exported file, between the tempo event and the closing events.
std::string eventsHex(const std::string& file)
{
    const std::string all = hexOfFile(file);
    const size_t start = 22 * 3 + 7 * 3;
    const size_t closing = 8 * 3;
    if (all.size() < start + closing)
        return "(too short: " + all + ")";
    return all.substr(start, all.size() - start - closing);
}

// An engine with four outputs whose output stage posts to a started recorder.
struct RecordingEngine
{
    explicit RecordingEngine(FakePel& pel)
        : engine(pel, player)
        , recorder(pel, true)
    {
        player.engine = &engine;
        engine.setMidiOutputPorts(EngineTest::enabledPorts(4));
        engine.setRetroRecorder(&recorder.getMessageManager());
        recorder.start(true, BUFFER_SIZE);
    }
    ~RecordingEngine()
    {
        engine.setRetroRecorder(nullptr);
        recorder.stop();
    }
    RecordingEngine(const RecordingEngine&) = delete;
    RecordingEngine& operator=(const RecordingEngine&) = delete;

    FakeMidiPlayer player;
    Backend::MidiEngine::MidiEngine engine;
    Backend::Recorder::RetroRecorder recorder;
};

}  // namespace

// A recorder in a data folder of its own, driven through its thread; save completions go to a
// message-only window of the test thread.
class RetroRecorderTest : public ::testing::Test
{
  protected:
    RetroRecorderTest()
    {
        window = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    }
    ~RetroRecorderTest() override { DestroyWindow(window); }

    // Waits for the next completion message and keeps its answer.
    bool waitForDone()
    {
        MSG msg;
        if (!TestSupport::waitUntil(
                [&] {
                    return PeekMessageA(&msg, window, Backend::Recorder::RetroRecorder::MSG_SAVE_MIDI_DONE,
                                        Backend::Recorder::RetroRecorder::MSG_SAVE_MIDI_DONE,
                                        PM_REMOVE) != FALSE;
                },
                RECORDER_WAIT_MILLISECONDS))
            return false;
        result = static_cast<int>(msg.wParam);
        report = WindowsLib::takeWindowPayload<Backend::Recorder::RetroSaveReport>(msg.lParam);
        return true;
    }

    // The last answer's report, a "port|file written|result" line per port; files outside the recorder
    // folder are named from the scratch folder on.
    std::vector<std::string> reportLines() const
    {
        std::vector<std::string> lines;
        if (!report)
            return {"(no report)"};
        const std::string outside = folder.outside("");
        for (const Backend::Recorder::RetroSaveReport::Port& port : report->ports)
        {
            std::string file = port.file;
            if (file.compare(0, outside.size(), outside) == 0)
                file.erase(0, outside.size());
            lines.push_back(port.name + "|" + file + "|" + RecorderTest::resultName(port));
        }
        return lines;
    }

    // The lines the recorder wrote into the MIDI display.
    std::vector<std::string> displayLines() const
    {
        std::vector<std::string> lines;
        for (const std::string& call : pel.log.getCalls())
        {
            if (call.rfind("appendDisplayText", 0) == 0)
                lines.push_back(call);
        }
        return lines;
    }

    static std::string stoppedLine(const std::string& port, int number = 0)
    {
        return "appendDisplayText(\"" + Backend::Recorder::RetroRecorder::stoppedText(port, number) + "\")";
    }

    bool hasPendingDone()
    {
        MSG msg;
        return PeekMessageA(&msg, window, Backend::Recorder::RetroRecorder::MSG_SAVE_MIDI_DONE,
                            Backend::Recorder::RetroRecorder::MSG_SAVE_MIDI_DONE, PM_NOREMOVE) != FALSE;
    }

    // Every earlier post has been handled: a save into a missing folder writes nothing and touches no buffer.
    void sync(Backend::Recorder::RetroRecorder& target)
    {
        target.getMessageManager().postSaveMidi(folder.outside("missing\\sync.mid"), window);
        ASSERT_TRUE(waitForDone());
    }

    void save(Backend::Recorder::RetroRecorder& target, const std::string& name = "take.mid")
    {
        target.getMessageManager().postSaveMidi(folder.outside(name), window);
        ASSERT_TRUE(waitForDone());
    }

    RecorderTest::RecorderFolder folder;
    FakePel pel;
    HWND window = nullptr;
    int result = -1;
    std::unique_ptr<Backend::Recorder::RetroSaveReport> report;
};

TEST_F(RetroRecorderTest, EverySaveEndsWithOneCompletionMessage)
{
    Backend::Recorder::RetroRecorder recorder(pel, true);
    recorder.start(true, BUFFER_SIZE);
    Backend::Recorder::RetroRecorderMessageManager& manager = recorder.getMessageManager();

    save(recorder);  // no writers
    EXPECT_FALSE(ScratchFolder::isFile(folder.outside("take_Synth.mid")));

    manager.postStartRecording({port(1, "Synth")});
    save(recorder);  // nothing played: the file holds no event and is deleted
    EXPECT_FALSE(ScratchFolder::isFile(folder.outside("take_Synth.mid")));
    EXPECT_TRUE(ScratchFolder::isFile(folder / "0_Synth.tmp"));

    manager.postRecordEvent(noteOn(60), 1);
    sync(recorder);  // into a folder that does not exist: the buffer stays
    save(recorder);
    EXPECT_EQ("00 90 3C 64", eventsHex(folder.outside("take_Synth.mid")));
    EXPECT_EQ("", hexOfFile(folder / "0_Synth.tmp"));

    // A window that is gone or was never given still gets its message posted, without harm.
    manager.postSaveMidi(folder.outside("take.mid"), nullptr);
    recorder.stop();
    EXPECT_FALSE(hasPendingDone());
    EXPECT_FALSE(ScratchFolder::isFile(folder.outside("take_Synth_0.mid")));
}

TEST_F(RetroRecorderTest, ABufferThatStopsTakingEventsIsToldOnceAndItsSaveIsAFailure)
{
    Backend::Recorder::RetroRecorder recorder(pel, true);
    recorder.start(true, BUFFER_SIZE);
    Backend::Recorder::RetroRecorderMessageManager& manager = recorder.getMessageManager();
    ASSERT_TRUE(CreateDirectoryA((folder / "0_Synth.tmp").c_str(), nullptr));
    const std::vector<MidiOutputPort> ports = {port(1, "Synth"), port(2, "Other")};
    manager.postStartRecording(ports);
    for (int note = 60; note < 63; ++note)
    {
        manager.postRecordEvent(noteOn(note), 1);
        manager.postRecordEvent(noteOn(note), 2);
    }
    manager.postStartRecording(ports);  // the same port list again: still the same stop
    manager.postRecordEvent(noteOn(63), 1);
    save(recorder);
    EXPECT_EQ(SaveResult::EVENTS_LOST, result);
    EXPECT_EQ(reportLines(),
              (std::vector<std::string>{"Synth||EVENTS_LOST in buffer", "Other|take_Other.mid|SAVED"}));
    EXPECT_EQ("00 90 3C 64 00 90 3D 64 00 90 3E 64", eventsHex(folder.outside("take_Other.mid")));
    EXPECT_EQ(displayLines(), std::vector<std::string>{stoppedLine("Synth")});

    // Nothing lost since: no failure, and still nothing more told.
    save(recorder);
    EXPECT_EQ(SaveResult::SAVED, result);
    EXPECT_EQ(reportLines(), (std::vector<std::string>{"Synth||SAVED", "Other||SAVED"}));

    // Usable again after an export; a later stop (the port handed over anew) is told again.
    ASSERT_TRUE(RemoveDirectoryA((folder / "0_Synth.tmp").c_str()));
    save(recorder);
    manager.postRecordEvent(noteOn(64), 1);
    manager.postStartRecording({port(2, "Other")});
    sync(recorder);
    ASSERT_TRUE(DeleteFileA((folder / "0_Synth.tmp").c_str()));
    ASSERT_TRUE(CreateDirectoryA((folder / "0_Synth.tmp").c_str(), nullptr));
    manager.postStartRecording(ports);
    sync(recorder);
    EXPECT_EQ(displayLines(), (std::vector<std::string>{stoppedLine("Synth"), stoppedLine("Synth")}));
    recorder.stop();
    EXPECT_TRUE(RemoveDirectoryA((folder / "0_Synth.tmp").c_str()));
}

// The port list comes again whenever any output is switched; what a buffer lost stays lost until the save
// that holds it, with no further event on its port in between.
TEST_F(RetroRecorderTest, ALossLastsUntilTheSaveThatHoldsItWhenThePortListComesAgain)
{
    struct Case
    {
        const char* name;
        bool keepFiles;
        std::vector<std::vector<MidiOutputPort>> lists;
        const char* answer;
    };
    const std::vector<MidiOutputPort> both = {port(1, "Synth"), port(2, "Other")};
    const Case cases[] = {
        {"stays while another output is switched", true, {both}, "EVENTS_LOST in buffer"},
        {"leaves and comes back to its buffer", true, {{port(2, "Other")}, both}, "EVENTS_LOST in buffer"},
        {"temporary buffers start afresh, without what was lost", false, {both}, "SAVED"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Backend::Recorder::RetroRecorder recorder(pel, c.keepFiles);
        recorder.start(true, BUFFER_SIZE);
        Backend::Recorder::RetroRecorderMessageManager& manager = recorder.getMessageManager();
        ASSERT_TRUE(folder.blockFolder());
        manager.postStartRecording({port(1, "Synth")});
        manager.postRecordEvent(noteOn(60), 1);
        manager.postRecordEvent(noteOn(61), 1);
        sync(recorder);
        ASSERT_TRUE(folder.unblockFolder());
        for (const std::vector<MidiOutputPort>& list : c.lists)
            manager.postStartRecording(list);
        manager.postRecordEvent(noteOn(62), 2);
        const std::string take = std::string(c.name) + ".mid";
        save(recorder, take);
        EXPECT_EQ(reportLines(),
                  (std::vector<std::string>{std::string("Synth||") + c.answer,
                                            "Other|" + std::string(c.name) + "_Other.mid|SAVED"}));

        // The save that held the loss ends it.
        manager.postRecordEvent(noteOn(63), 1);
        save(recorder, "next " + take);
        EXPECT_EQ(reportLines(),
                  (std::vector<std::string>{"Synth|next " + std::string(c.name) + "_Synth.mid|SAVED",
                                            "Other||SAVED"}));
        recorder.stop();
    }
}

// Two outputs of one name, each with its own buffer: only one buffer cannot be written.
TEST_F(RetroRecorderTest, TwoPortsOfOneNameAreToldApartAndEachOnlyOnce)
{
    Backend::Recorder::RetroRecorder recorder(pel, true);
    recorder.start(true, BUFFER_SIZE);
    Backend::Recorder::RetroRecorderMessageManager& manager = recorder.getMessageManager();
    ASSERT_TRUE(CreateDirectoryA((folder / "0_Synth~3.tmp").c_str(), nullptr));
    manager.postStartRecording({port(1, "Synth"), port(3, "Synth")});
    for (int i = 0; i < 10; ++i)
        manager.postRecordEvent(noteOn(60 + i), i % 2 == 0 ? 1 : 3);
    save(recorder);
    EXPECT_EQ(displayLines(), std::vector<std::string>{stoppedLine("Synth", 4)});
    EXPECT_EQ(reportLines(),
              (std::vector<std::string>{"Synth|take_Synth.mid|SAVED", "Synth||EVENTS_LOST in buffer"}));
    EXPECT_EQ("00 90 3C 64 00 90 3E 64 00 90 40 64 00 90 42 64 00 90 44 64",
              eventsHex(folder.outside("take_Synth.mid")));
    recorder.stop();
    EXPECT_TRUE(RemoveDirectoryA((folder / "0_Synth~3.tmp").c_str()));
}

TEST_F(RetroRecorderTest, ABufferThatCannotTakeEventsIsToldOnlyWhileRecordingIsOn)
{
    Backend::Recorder::RetroRecorder recorder(pel, true);
    recorder.start(false, BUFFER_SIZE);
    Backend::Recorder::RetroRecorderMessageManager& manager = recorder.getMessageManager();
    ASSERT_TRUE(CreateDirectoryA((folder / "0_Synth.tmp").c_str(), nullptr));
    const std::vector<MidiOutputPort> ports = {port(1, "Synth")};
    manager.postStartRecording(ports);
    manager.postRecordEvent(noteOn(60), 1);
    manager.postStartRecording(ports);
    manager.postEnable(false);
    sync(recorder);
    EXPECT_TRUE(displayLines().empty());

    // Turned on, it says so once, however often the list comes and recording is said to be on.
    manager.postEnable(true);
    manager.postStartRecording(ports);
    manager.postEnable(true);
    sync(recorder);
    EXPECT_EQ(displayLines(), std::vector<std::string>{stoppedLine("Synth")});

    // Turned off and on again while the buffer still cannot be written: said again.
    manager.postEnable(false);
    manager.postStartRecording(ports);
    manager.postEnable(true);
    sync(recorder);
    EXPECT_EQ(displayLines(), (std::vector<std::string>{stoppedLine("Synth"), stoppedLine("Synth")}));

    // Nothing was played while it was on: nothing was lost.
    save(recorder);
    EXPECT_EQ(reportLines(), std::vector<std::string>{"Synth||SAVED"});
    recorder.stop();
    EXPECT_TRUE(RemoveDirectoryA((folder / "0_Synth.tmp").c_str()));
}

TEST_F(RetroRecorderTest, ASaveSaysWhichPortsWereSavedAndWhichNot)
{
    Backend::Recorder::RetroRecorder recorder(pel, true);
    recorder.start(true, BUFFER_SIZE);
    Backend::Recorder::RetroRecorderMessageManager& manager = recorder.getMessageManager();
    manager.postStartRecording({port(1, "Synth A"), port(2, "Synth B"), port(3, "Silent")});
    manager.postRecordEvent(noteOn(60), 1);
    manager.postRecordEvent(noteOn(61), 2);
    // A folder takes the name of port B's MIDI file: that file cannot be created.
    ASSERT_TRUE(CreateDirectoryA(folder.outside("take_Synth B.mid").c_str(), nullptr));
    save(recorder);
    EXPECT_EQ(SaveResult::NOT_WRITTEN, result);
    EXPECT_EQ(reportLines(), (std::vector<std::string>{"Synth A|take_Synth A.mid|SAVED",
                                                       "Synth B||NOT_WRITTEN, kept", "Silent||SAVED"}));
    EXPECT_EQ("00 90 3C 64", eventsHex(folder.outside("take_Synth A.mid")));
    EXPECT_EQ("", hexOfFile(folder / "0_Synth A.tmp"));
    EXPECT_TRUE(displayLines().empty());

    // Port B kept its recording for the next save.

    ASSERT_TRUE(RemoveDirectoryA(folder.outside("take_Synth B.mid").c_str()));
    save(recorder);
    EXPECT_EQ(SaveResult::SAVED, result);
    EXPECT_EQ(reportLines(), (std::vector<std::string>{"Synth A||SAVED", "Synth B|take_Synth B.mid|SAVED",
                                                       "Silent||SAVED"}));
    EXPECT_EQ("00 90 3D 64", eventsHex(folder.outside("take_Synth B.mid")));
    recorder.stop();
}

TEST_F(RetroRecorderTest, WritersAreMadeForEnabledAndPresentPortsOnly)
{
    Backend::Recorder::RetroRecorder recorder(pel, true);
    recorder.start(true, BUFFER_SIZE);
    Backend::Recorder::RetroRecorderMessageManager& manager = recorder.getMessageManager();
    manager.postStartRecording({port(0, "Virtual"), port(1, "Off", false), port(2, "Gone", true, false),
                                port(3, "Synth"), port(3, "Synth B")});
    for (int output = 0; output < 4; ++output)
        manager.postRecordEvent(noteOn(60 + output), static_cast<char>(output));
    sync(recorder);
    EXPECT_EQ(2u, recorder.getWriterCount());
    recorder.stop();

    EXPECT_EQ("00 90 3C 64", hexOfFile(folder / "0_Virtual.tmp"));
    EXPECT_EQ("00 90 3F 64", hexOfFile(folder / "0_Synth B.tmp"));
    for (const char* name : {"0_Off.tmp", "0_Gone.tmp", "0_Synth.tmp"})
        EXPECT_FALSE(ScratchFolder::isFile(folder / name)) << name;
}

TEST_F(RetroRecorderTest, APortListHandedOverAgainKeepsOnlyKeptBuffers)
{
    struct Case
    {
        const char* name;
        bool keepFiles;
        const char* events;
    };
    const Case cases[] = {
        {"fixed buffer files go on", true, "00 90 3C 64 00 90 3D 64"},
        {"temporary buffer files start afresh", false, "00 90 3D 64"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Backend::Recorder::RetroRecorder recorder(pel, c.keepFiles);
        recorder.start(true, BUFFER_SIZE);
        Backend::Recorder::RetroRecorderMessageManager& manager = recorder.getMessageManager();
        manager.postStartRecording({port(1, "Synth")});
        manager.postRecordEvent(noteOn(60), 1);
        manager.postStartRecording({port(1, "Synth"), port(2, "Other")});
        manager.postRecordEvent(noteOn(61), 1);
        save(recorder, std::string(c.name) + ".mid");
        EXPECT_EQ(c.events, eventsHex(folder.outside(std::string(c.name) + "_Synth.mid")));
        recorder.stop();
    }
}

TEST_F(RetroRecorderTest, PortsWhoseNamesLookAlikeKeepTheirOwnBuffers)
{
    Backend::Recorder::RetroRecorder recorder(pel, true);
    recorder.start(true, BUFFER_SIZE);
    Backend::Recorder::RetroRecorderMessageManager& manager = recorder.getMessageManager();
    // "Out: A" and "Out/ A" both become "Out_ A" in a file name; "Synth" and "SYNTH" name one file on
    // Windows.
    manager.postStartRecording({port(1, "Out: A"), port(2, "Out/ A"), port(3, "Out_ A"), port(4, "Synth"),
                                port(5, "SYNTH"), port(6, "Synth")});
    for (int output = 1; output <= 6; ++output)
        manager.postRecordEvent(noteOn(60 + output), static_cast<char>(output));
    save(recorder);
    recorder.stop();
    // Each port's export holds its own note only; the exports of look-alike names take the next free name.
    const char* const expected[][2] = {
        {"take_Out_ A.mid", "00 90 3D 64"},   {"take_Out_ A_0.mid", "00 90 3E 64"},
        {"take_Out_ A_1.mid", "00 90 3F 64"}, {"take_Synth.mid", "00 90 40 64"},
        {"take_SYNTH_0.mid", "00 90 41 64"},  {"take_Synth_1.mid", "00 90 42 64"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(e[1], eventsHex(folder.outside(e[0]))) << e[0];
}

// Two outputs of one name: switching the first off leaves the second on its own buffer.
TEST_F(RetroRecorderTest, PortsOfOneNameKeepTheirBuffersWhenOneIsSwitchedOff)
{
    Backend::Recorder::RetroRecorder recorder(pel, true);
    recorder.start(true, BUFFER_SIZE);
    Backend::Recorder::RetroRecorderMessageManager& manager = recorder.getMessageManager();
    manager.postStartRecording({port(1, "Synth"), port(3, "Synth")});
    manager.postRecordEvent(noteOn(60), 1);
    manager.postRecordEvent(noteOn(61), 3);
    manager.postStartRecording({port(1, "Synth", false), port(3, "Synth")});
    manager.postRecordEvent(noteOn(62), 3);
    save(recorder);
    EXPECT_EQ("00 90 3D 64 00 90 3E 64", eventsHex(folder.outside("take_Synth.mid")));

    // Back on, the first goes on with its own buffer.
    manager.postStartRecording({port(1, "Synth"), port(3, "Synth")});
    save(recorder, "back.mid");
    EXPECT_EQ("00 90 3C 64", eventsHex(folder.outside("back_Synth.mid")));
    recorder.stop();
}

TEST_F(RetroRecorderTest, DisabledRecordingDropsEventsButKeepsTheBuffer)
{
    pel.registrySettings.setRetroRecordEnabled(false);
    Backend::Recorder::RetroRecorder recorder(pel, true);
    EXPECT_FALSE(recorder.isEnabled());  // from the settings until start
    recorder.start(true, BUFFER_SIZE);
    Backend::Recorder::RetroRecorderMessageManager& manager = recorder.getMessageManager();
    manager.postStartRecording({port(1, "Synth")});
    manager.postRecordEvent(noteOn(60), 1);
    manager.postEnable(false);
    manager.postRecordEvent(noteOn(61), 1);
    save(recorder);
    EXPECT_EQ("00 90 3C 64", eventsHex(folder.outside("take_Synth.mid")));

    manager.postRecordEvent(noteOn(62), 1);
    manager.postEnable(true);
    manager.postRecordEvent(noteOn(63), 1);
    save(recorder);
    EXPECT_EQ("00 90 3F 64", eventsHex(folder.outside("take_Synth_0.mid")));
    recorder.stop();
}

TEST_F(RetroRecorderTest, BufferSizesOutsideTheRangeAreIgnoredWhenChanged)
{
    struct Case
    {
        const char* name;
        int bytes;
        int bytesPerFile;
    };
    const Case cases[] = {
        {"999 is ignored", 999, 10000},
        {"1000 is the smallest", 1000, 100},
        {"200000000 is the largest", 200000000, 20000000},
        {"200000001 is ignored", 200000001, 20000000},
        {"a negative size is ignored", -5000, 20000000},
    };
    Backend::Recorder::RetroRecorder recorder(pel, true);
    recorder.start(true, BUFFER_SIZE);
    EXPECT_EQ(10000, recorder.getBytesPerFile());
    recorder.stop();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        recorder.setBufferSize(c.bytes);
        EXPECT_EQ(c.bytesPerFile, recorder.getBytesPerFile());
    }

    // The size stored in the settings is taken unchanged at start, even out of range; the thread applies
    // a change to its writers.
    Backend::Recorder::RetroRecorder small(pel, true);
    small.start(true, 5);
    EXPECT_EQ(0, small.getBytesPerFile());
    small.getMessageManager().postStartRecording({port(1, "Synth")});
    small.getMessageManager().postSetBufferSize(1000);
    for (int i = 0; i < 30; ++i)  // four bytes each: 23 events fill a file of 100 bytes
        small.getMessageManager().postRecordEvent(noteOn(i), 1);
    small.stop();
    EXPECT_EQ(100, small.getBytesPerFile());
    EXPECT_EQ(23u * 4, ScratchFolder::readFile(folder / "1_Synth.tmp").size());
    EXPECT_EQ(7u * 4, ScratchFolder::readFile(folder / "0_Synth.tmp").size());
}

// Played through the engine with known time stamps; the exported files also go to PEL_MIDI_CHECK_DIR when it
// is set, with the times that independent readers must find.
TEST_F(RetroRecorderTest, OnlyEventsFromBeforeTheRecordingStartedCountAsSimultaneous)
{
    Backend::Recorder::RetroRecorder recorder(pel, true);
    recorder.start(true, BUFFER_SIZE);
    Backend::Recorder::RetroRecorderMessageManager& manager = recorder.getMessageManager();
    RecorderTest::clockValue() = 1000;
    manager.postStartRecording({port(1, "Synth")});
    sync(recorder);  // recording starts at 1000

    const uint32_t longSilence = 0x80000000u + 500;  // the port stays silent for more than 24 days
    const uint32_t times[] = {990, 1010, 1010 + longSilence, 1110 + longSilence, 1060 + longSilence};
    int note = 60;
    for (const uint32_t time : times)
    {
        RecorderTest::clockValue() = time;
        manager.postRecordEvent(noteOn(note++), 1);
    }
    save(recorder);
    recorder.stop();
    // Played before the start: simultaneous with it; 20 ms later; after the silence: 7 s; 100 ms later;
    // stamped before the previous event: 7 s.
    EXPECT_EQ("00 90 3C 64 04 90 3D 64 8A 78 90 3E 64 14 90 3F 64 8A 78 90 40 64",
              eventsHex(folder.outside("take_Synth.mid")));
}

TEST_F(RetroRecorderTest, NotesPlayedThroughTheEngineKeepTheirTimesInTheMidiFile)
{
    RecordingEngine recording(pel);
    Backend::MidiEngine::MidiEngine& engine = recording.engine;
    Backend::Recorder::RetroRecorder& recorder = recording.recorder;

    RecorderTest::clockValue() = 1000;
    recorder.getMessageManager().postStartRecording({port(1, "Synth A"), port(3, "Synth B")});
    sync(recorder);  // recording starts at 1000

    struct Played
    {
        uint32_t time;
        PelMidiMessage message;
    };
    const auto on = [](int note, char output = 1, char input = -1) {
        return EngineTest::makeMessage(MidiMessage::NOTE_ON, note, 100, output, 0, -1, input);
    };
    const auto off = [](int note) { return EngineTest::makeMessage(MidiMessage::NOTE_OFF, note, 64, 1, 0); };
    const Played played[] = {
        {1000, on(60)},
        {1500, off(60)},
        {2000, on(64, 1, 2)},  // from a MIDI input while thru is off: recorded, not played
        {2000, PelMidiMessage::createSystemReset(1)},
        {2000, on(62, 3)},
        {2000, on(63, 2)},  // a port without a recording
        {3000, off(64)},
        {4250, on(67)},
        {4500, off(67)},
        {14500, on(72)},  // after 10 s: shortened to 7 s
        {14512, off(72)},
    };
    for (const Played& p : played)
    {
        RecorderTest::clockValue() = p.time;
        engine.playMidi(p.message);
    }
    save(recorder);

    struct Expected
    {
        const char* file;
        const char* events;
        const char* times;
    };
    const Expected expected[] = {
        {"take_Synth A.mid",
         "00 90 3C 64 64 80 3C 40 64 90 40 64 81 48 80 40 40 81 7A 90 43 64 32 80 43 40 8A 78 90 48 64 02 80 "
         "48 40",
         "on 60 0.000\noff 60 0.500\non 64 1.000\noff 64 2.000\non 67 3.250\noff 67 3.500\non 72 10.500\n"
         "off 72 10.510\n"},
        {"take_Synth B.mid", "81 48 90 3E 64", "on 62 1.000\n"},
    };
    for (const Expected& e : expected)
    {
        SCOPED_TRACE(e.file);
        const std::string file = folder.outside(e.file);
        EXPECT_EQ(e.events, eventsHex(file));
        EXPECT_TRUE(RecorderTest::copyForMidiCheck(file, e.file, e.times));
    }
}

TEST_F(RetroRecorderTest, ANotePlayedInASliceKeepsTheTimeItWasPlayed)
{
    RecordingEngine recording(pel);
    FakeMidiPlayer& player = recording.player;
    Backend::MidiEngine::MidiEngine& engine = recording.engine;
    Backend::Recorder::RetroRecorder& recorder = recording.recorder;
    RecorderTest::clockValue() = 1000;
    recorder.getMessageManager().postStartRecording({port(1, "Synth")});
    sync(recorder);

    // Drained by one slice, played by the next at 1250; the recorder is told once that slice's output is
    // written, at 1300.
    engine.postPlayMidi(EngineTest::makeMessage(MidiMessage::NOTE_ON, 60, 100, 1, 0));
    engine.playTimeSlice(1000, 1010);
    RecorderTest::clockValue() = 1250;
    player.onEndTimeSlice = [] { RecorderTest::clockValue() = 1300; };
    engine.playTimeSlice(1010, 1020);
    player.onEndTimeSlice = nullptr;
    RecorderTest::clockValue() = 1500;
    engine.playMidi(EngineTest::makeMessage(MidiMessage::NOTE_OFF, 60, 64, 1, 0));
    save(recorder);

    // 250 ms after the start, 250 ms long.
    EXPECT_EQ("32 90 3C 64 32 80 3C 40", eventsHex(folder.outside("take_Synth.mid")));
}

TEST_F(RetroRecorderTest, AFullQueueDropsRecordEventsWithoutHoldingUpTheSlice)
{
    RecordingEngine recording(pel);
    FakeMidiPlayer& player = recording.player;
    Backend::MidiEngine::MidiEngine& engine = recording.engine;
    Backend::Recorder::RetroRecorder& recorder = recording.recorder;
    Backend::Recorder::RetroRecorderMessageManager& manager = recorder.getMessageManager();
    manager.postStartRecording({port(1, "Synth")});
    sync(recorder);

    // The recorder thread stalls, as on a slow disk, until its queue is full.
    const WindowsLib::UniqueKernelHandle thread(
        OpenThread(THREAD_SUSPEND_RESUME, FALSE, manager.getThreadId()));
    ASSERT_TRUE(thread);
    ASSERT_NE(static_cast<DWORD>(-1), SuspendThread(thread.get()));
    for (long i = 0; i < WorkerThread::TRY_POST_LIMIT; ++i)
        manager.postRecordEvent(noteOn(60), 1);
    EXPECT_EQ(0u, manager.getDroppedCount());

    // Every message of the slice is played; the recorder's copies are dropped at once. A post that waited
    // for room would hold each of them up by 10 ms at least.
    const int notes = 100;
    for (int note = 0; note < notes; ++note)
        engine.postPlayMidi(EngineTest::makeMessage(MidiMessage::NOTE_ON, note, 100, 1, 0));
    const ULONGLONG start = GetTickCount64();
    engine.playTimeSlice(1000, 1010);
    engine.playTimeSlice(1010, 1020);
    const ULONGLONG elapsed = GetTickCount64() - start;
    ResumeThread(thread.get());

    EXPECT_LT(elapsed, 500u);
    EXPECT_EQ(static_cast<size_t>(notes), player.takePlayed().size());
    EXPECT_EQ(static_cast<uint64_t>(notes), manager.getDroppedCount());

    // Once the thread goes on, it takes events again; the recording that lost the dropped ones says so.
    sync(recorder);
    manager.postRecordEvent(noteOn(61), 1);
    save(recorder);
    const std::string events = eventsHex(folder.outside("take_Synth.mid"));
    EXPECT_EQ("00 90 3D 64", events.substr(events.size() - 11)) << events;
    EXPECT_EQ(static_cast<uint64_t>(notes), manager.getDroppedCount());
    EXPECT_EQ(reportLines(), (std::vector<std::string>{"Synth|take_Synth.mid|EVENTS_LOST in queue"}));
    manager.postRecordEvent(noteOn(62), 1);
    save(recorder, "next.mid");
    EXPECT_EQ(reportLines(), (std::vector<std::string>{"Synth|next_Synth.mid|SAVED"}));

    // Drops for a port without a buffer, or while recording is off, lose nothing from a recording.
    ASSERT_NE(static_cast<DWORD>(-1), SuspendThread(thread.get()));
    for (long i = 0; i < WorkerThread::TRY_POST_LIMIT; ++i)
        manager.postRecordEvent(noteOn(60), 2);
    manager.postRecordEvent(noteOn(60), 2);
    ResumeThread(thread.get());
    manager.postEnable(false);
    sync(recorder);
    ASSERT_NE(static_cast<DWORD>(-1), SuspendThread(thread.get()));
    for (long i = 0; i < WorkerThread::TRY_POST_LIMIT; ++i)
        manager.postRecordEvent(noteOn(60), 1);
    manager.postRecordEvent(noteOn(60), 1);
    ResumeThread(thread.get());
    sync(recorder);
    manager.postEnable(true);
    manager.postRecordEvent(noteOn(63), 1);
    save(recorder, "last.mid");
    EXPECT_EQ(static_cast<uint64_t>(notes + 2), manager.getDroppedCount());
    EXPECT_EQ(reportLines(), (std::vector<std::string>{"Synth|last_Synth.mid|SAVED"}));

    // A drop of a port that then leaves, with no event of the port in between, stays with its buffer until
    // it comes back and saves.
    ASSERT_NE(static_cast<DWORD>(-1), SuspendThread(thread.get()));
    for (long i = 0; i < WorkerThread::TRY_POST_LIMIT; ++i)
        manager.postRecordEvent(noteOn(60), 2);
    manager.postRecordEvent(noteOn(64), 1);
    ResumeThread(thread.get());
    manager.postStartRecording({});
    manager.postStartRecording({port(1, "Synth")});
    save(recorder, "back.mid");
    EXPECT_EQ(static_cast<uint64_t>(notes + 3), manager.getDroppedCount());
    EXPECT_EQ(reportLines(), (std::vector<std::string>{"Synth||EVENTS_LOST in queue"}));
}
}  // namespace RetroRecorderTest
