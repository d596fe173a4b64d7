/*
 * Tests a log that turns MIDI events and host text into tab-separated lines, keeps its text
 * bounded, and hands it to a listener either as the whole text or as the part not yet sent. The
 * tests without a thread call DisplayLog directly on the test thread. The threaded tests start it,
 * post work through its DisplayMessageManager, and check that every listener call ran on the log's
 * thread in posted order. RecordingListener stores each call as "set:" or "append:" followed by
 * the text, and wholeText attaches one briefly to read the full text. A log runs once: after stop,
 * start creates no thread and posts return false.
 */
#include "backend/display/DisplayListener.h"
#include "backend/display/DisplayLog.h"
#include "backend/display/DisplayMessageManager.h"
#include "base/PelMidiMessage.h"
#include "base/UniqueHandle.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <vector>

namespace DisplayTest
{
using Backend::Display::DisplayListener;
using Backend::Display::DisplayLog;
using Backend::Display::DisplayMessageManager;
using Backend::MidiEngine::MidiInputPort;
using Backend::MidiEngine::MidiMessage;
using Backend::MidiEngine::MidiOutputPort;
using Backend::MidiEngine::PelMidiMessage;

namespace
{
// Upper bound for waitForCalls, so a threaded test fails rather than hangs when the log's thread
// never answers.
const DWORD DISPLAY_WAIT_MILLISECONDS = 5000;

// Records each call as "set:<text>" or "append:<text>" with the calling thread; every call sets an event.
class RecordingListener final : public DisplayListener
{
  public:
    // The expectations show showNewText arriving as append calls and showAllText as set calls,
    // which replace everything the listener had.
    void appendText(const char* text) override { record("append:", text); }
    void setText(const char* text) override { record("set:", text); }

    std::vector<std::string> getCalls() const
    {
        // Returns a copy taken under the lock, because the log's thread may still be recording
        // while the test thread reads.
        std::lock_guard<std::mutex> lock(mutex);
        return calls;
    }
    std::vector<DWORD> getThreads() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return threads;
    }

    // True once count calls have arrived; gives up after a few seconds.
    bool waitForCalls(size_t count) const
    {
        // The predicate takes the same lock as record, so the size it reads is never seen halfway
        // through a push.
        return TestSupport::waitUntil(
            [this, count] {
                std::lock_guard<std::mutex> lock(mutex);
                return calls.size() >= count;
            },
            DISPLAY_WAIT_MILLISECONDS);
    }

  private:
    void record(const char* kind, const char* text)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            // kind already ends in a colon, so an entry reads like "append:x"; the thread id goes
            // to the same index in threads.
            calls.push_back(kind + std::string(text));
            threads.push_back(GetCurrentThreadId());
        }
    }

    // Mutable so that the const getters and waitForCalls can lock it.
    mutable std::mutex mutex;
    std::vector<std::string> calls;
    std::vector<DWORD> threads;
};

std::vector<MidiInputPort> inputPorts()
{
    MidiInputPort a;
    a.name = "In A";
    MidiInputPort b;
    b.index = 1;
    b.name = "In B";
    return {a, b};
}

std::vector<MidiOutputPort> outputPorts()
{
    MidiOutputPort a;
    a.name = "Port A";
    MidiOutputPort b;
    b.index = 1;
    b.name = "Port B";
    return {a, b};
}

// Differs from fromInput only in which port it sets: the output here, with the default input,
// versus the input there, with the default output.
PelMidiMessage toOutput(MidiMessage::MessageType type, char d1, char d2, char channel, char output)
{
    return PelMidiMessage(type, d1, d2, channel, output, PelMidiMessage::DEFAULT_ZONE,
                          PelMidiMessage::DEFAULT_INPUT, -1);
}

PelMidiMessage fromInput(MidiMessage::MessageType type, char d1, char d2, char channel, char input)
{
    return PelMidiMessage(type, d1, d2, channel, PelMidiMessage::DEFAULT_OUTPUT, PelMidiMessage::DEFAULT_ZONE,
                          input, -1);
}

// A status that is no message the program knows.
PelMidiMessage withRawStatus(int status)
{
    // Starts from a complete note-on so that the port and data bytes are set, then overwrites only
    // the status; the event tests expect such a message to print as a lone "-" line.
    PelMidiMessage message = toOutput(MidiMessage::NOTE_ON, 1, 2, 0, 0);
    message.setStatus(static_cast<MidiMessage::MessageType>(status));
    return message;
}

// What the listener receives as the whole text of a log without a thread.
std::string wholeText(DisplayLog& log)
{
    RecordingListener listener;
    log.setListener(&listener);
    log.showAllText();
    log.setListener(nullptr);
    const std::vector<std::string> calls = listener.getCalls();
    return calls.empty() ? "<none>" : calls.back();
}
}  // namespace

TEST(DisplayLogTest, EventLinesForEveryKind)
{
    struct Case
    {
        const char* name;
        PelMidiMessage message;
        bool output;
        const char* line;
    };
    const Case cases[] = {
        {"note on", toOutput(MidiMessage::NOTE_ON, 60, 100, 0, 0), true,
         "Port A\t1\tNote On\t60 (C4)\t100\r\n"},
        {"note off from input", fromInput(MidiMessage::NOTE_OFF, 61, 0, 9, 1), false,
         "> In B\t10\tNote Off\t61 (C#4)\t0\r\n"},
        {"key pressure", toOutput(MidiMessage::KEY_PRESSURE, 64, 30, 15, 1), true,
         "Port B\t16\tKey Pressure\t64\t30\r\n"},
        {"controller", toOutput(MidiMessage::CONTROLLER_CHANGE, 7, 127, 2, 0), true,
         "Port A\t3\tController Change\t7 (Channel Volume)\t127\r\n"},
        {"program", toOutput(MidiMessage::PROGRAM_CHANGE, 19, 0, 0, 0), true,
         "Port A\t1\tProgram Change\t19 (Church Organ)\r\n"},
        {"channel pressure", toOutput(MidiMessage::CHANNEL_PRESSURE, 90, 5, 0, 0), true,
         "Port A\t1\tChannel Pressure\t90\r\n"},
        {"pitch bend centre", toOutput(MidiMessage::PITCH_BEND, 0, 64, 0, 0), true,
         "Port A\t1\tPitch Bend\t8192\r\n"},
        {"pitch bend top", toOutput(MidiMessage::PITCH_BEND, 127, 127, 0, 0), true,
         "Port A\t1\tPitch Bend\t16383\r\n"},
        {"system exclusive keeps the channel", toOutput(MidiMessage::SYSTEM_EXCLUSIVE, 1, 2, 0, 0), true,
         "Port A\t1\tSystem Exclusive\r\n"},
        {"song position", toOutput(MidiMessage::SONG_POSITION, 5, 2, 0, 0), true,
         "Port A\t\tSong Position\t261\r\n"},
        {"song select", toOutput(MidiMessage::SONG_SELECT, 3, 0, 0, 0), true, "Port A\t\tSong Select\t3\r\n"},
        {"bus select", toOutput(MidiMessage::UNOFFICIAL_BUS_SELECT, 2, 0, 0, 1), true,
         "Port B\t\tUnofficial Bus Select\t2\r\n"},
        {"tune request", toOutput(MidiMessage::TUNE_REQUEST, 0, 0, 0, 0), true, "Port A\t\tTune Request\r\n"},
        {"timing tick from input", fromInput(MidiMessage::TIMING_TICK, 0, 0, 0, 0), false,
         "> In A\t\tTiming Tick\r\n"},
        {"system reset", toOutput(MidiMessage::SYSTEM_RESET, 0, 0, 0, 1), true, "Port B\t\tSystem Reset\r\n"},
        {"undefined system status", withRawStatus(0xF1), true, "-\r\n"},
        {"status 0xFD", withRawStatus(0xFD), true, "-\r\n"},
        {"no status", withRawStatus(0), true, "-\r\n"},
        {"output 255", toOutput(MidiMessage::NOTE_ON, 60, 1, 0, PelMidiMessage::DEFAULT_OUTPUT), true,
         "???\t1\tNote On\t60 (C4)\t1\r\n"},
        {"output past the list", toOutput(MidiMessage::NOTE_ON, 60, 1, 0, 2), true,
         "???\t1\tNote On\t60 (C4)\t1\r\n"},
        {"input 255", fromInput(MidiMessage::NOTE_ON, 60, 1, 0, PelMidiMessage::DEFAULT_INPUT), false,
         "> ???\t1\tNote On\t60 (C4)\t1\r\n"},
        {"input past the list", fromInput(MidiMessage::CHANNEL_PRESSURE, 1, 0, 0, 2), false,
         "> ???\t1\tChannel Pressure\t1\r\n"},
        {"data above 127 is signed", toOutput(MidiMessage::CONTROLLER_CHANGE, -128, -1, 0, 0), true,
         "Port A\t1\tController Change\t-128 (Undefined)\t-1\r\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh, never-started log for each case, so the whole text is exactly that case's one
        // line and every call runs on the test thread.
        DisplayLog log(nullptr);
        log.setMidiInputPorts(inputPorts());
        log.setMidiOutputPorts(outputPorts());
        log.appendMidiEvent(c.message, c.output);
        EXPECT_EQ(std::string("set:") + c.line, wholeText(log));
    }
}

TEST(DisplayLogTest, LineNumbersCountEveryLineAndDashLinesCarryNone)
{
    DisplayLog log(nullptr);
    log.setMidiOutputPorts(outputPorts());
    log.setLineNumbers(true);
    log.appendText("host text\r\n");  // not an event: not numbered
    log.appendMidiEvent(toOutput(MidiMessage::NOTE_ON, 60, 100, 0, 0), true);
    // The unknown status prints "-" without a number but still uses up number 2, so the note-off
    // that follows is 3.
    log.appendMidiEvent(withRawStatus(0xF4), true);
    log.appendMidiEvent(toOutput(MidiMessage::NOTE_OFF, 60, 0, 0, 0), true);
    // While numbering is off, an event neither shows a number nor uses one: Stop Song leaves the
    // count at 3, so Start Song is 4.
    log.setLineNumbers(false);
    log.appendMidiEvent(toOutput(MidiMessage::STOP_SONG, 0, 0, 0, 0), true);
    log.setLineNumbers(true);
    log.appendMidiEvent(toOutput(MidiMessage::START_SONG, 0, 0, 0, 0), true);

    EXPECT_EQ("set:host text\r\n"
              "1  Port A\t1\tNote On\t60 (C4)\t100\r\n"
              "-\r\n"
              "3  Port A\t1\tNote Off\t60 (C4)\t0\r\n"
              "Port A\t\tStop Song\r\n"
              "4  Port A\t\tStart Song\r\n",
              wholeText(log));
}

TEST(DisplayLogTest, PiecesOf15000OrMoreAreDropped)
{
    DisplayLog log(nullptr);
    RecordingListener listener;
    log.setListener(&listener);

    // The piece under 15000 characters is kept, while the two larger pieces are dropped whole
    // rather than cut, so only the a's reach the listener.
    log.appendText(std::string(14999, 'a'));
    log.appendText(std::string(15000, 'b'));
    log.appendText(std::string(20000, 'c'));
    log.showNewText();
    log.showNewText();  // nothing new: no call

    EXPECT_EQ(std::vector<std::string>{"append:" + std::string(14999, 'a')}, listener.getCalls());
}

TEST(DisplayLogTest, TheOlderHalfGoesWhenTheTextWouldReach30000)
{
    DisplayLog log(nullptr);
    RecordingListener listener;
    log.setListener(&listener);

    // Worked: 14999 + 14999 + 1 = 29999 stays whole; the "d" would bring it to 30000, so the first
    // 14999 a's go before it is added, leaving 15001 characters.
    log.appendText(std::string(14999, 'a'));
    log.showNewText();  // the listener has the a's
    log.appendText(std::string(14999, 'b'));
    log.appendText("c");  // 29999 characters: still kept whole
    log.appendText("d");  // 30000 would be reached: the first 14999 go

    // What the listener had not received of the kept half is not sent later; what came after the cut is.
    log.showNewText();
    log.showAllText();
    const std::string kept = std::string(14999, 'b') + "cd";
    // The a's had already been sent. The b's and "c" were never sent as new text and are skipped,
    // so showNewText sends only "d", while showAllText sends all 15001 kept characters.
    EXPECT_EQ((std::vector<std::string>{"append:" + std::string(14999, 'a'), "append:d", "set:" + kept}),
              listener.getCalls());
}

TEST(DisplayLogTest, HalvingKeepsTheTextBelowItsSize)
{
    DisplayLog log(nullptr);
    for (int i = 0; i < 40; ++i)
    {
        SCOPED_TRACE(i);
        // Lengths step by 4111 modulo 14999 plus one; for example i = 4 gives 1 + 16444 % 14999 =
        // 1446. The total therefore crosses the halving point at varied offsets.
        const std::string piece(static_cast<size_t>(1 + (i * 4111) % 14999), static_cast<char>('a' + i % 26));
        log.appendText(piece);
        // substr(4) strips the "set:" prefix that wholeText returns.
        const std::string text = wholeText(log).substr(4);
        ASSERT_LT(text.size(), static_cast<size_t>(DisplayLog::TEXT_SIZE));
        // However the halving falls, the newest piece always survives whole at the end of the
        // text.
        ASSERT_EQ(piece, text.substr(text.size() - piece.size()));
    }
}

TEST(DisplayLogTest, MessagesDriveTheLogOnItsOwnThread)
{
    RecordingListener listener;  // outlives the log's thread
    DisplayLog log(nullptr);
    log.setLineNumbers(true);
    // Starts the log's thread; from here on the test drives the log only through the manager's
    // posts.
    log.start();
    DisplayMessageManager& manager = log.getMessageManager();

    // Text that arrives before the listener is shown in full later.
    ASSERT_TRUE(manager.postAppendText("early\r\n"));
    // The listener pointer goes in lParam and wParam carries no event; a later test sends an event
    // in wParam and a null lParam.
    ASSERT_TRUE(
        manager.postMessage(DisplayMessageManager::MSG_SET_LISTENER, 0, reinterpret_cast<LPARAM>(&listener)));
    ASSERT_TRUE(manager.postMessage(DisplayMessageManager::MSG_SHOW_ALL_TEXT, 0, 0));
    // This first show sends the banner plus "early" as one set call.
    ASSERT_TRUE(listener.waitForCalls(1));

    manager.postSetMidiInputPorts(inputPorts());
    manager.postSetMidiOutputPorts(outputPorts());
    manager.postMidiOutputEvent(toOutput(MidiMessage::NOTE_ON, 60, 100, 0, 1));
    manager.postMidiInputEvent(fromInput(MidiMessage::NOTE_ON, 62, 90, 0, 0));  // input events start off
    manager.postMessage(DisplayMessageManager::MSG_SET_DISPLAY_MIDI_INPUT_EVENTS, 1, 0);
    manager.postMidiInputEvent(fromInput(MidiMessage::NOTE_ON, 64, 80, 0, 0));
    // Output events are off from here, so the note-off on port B is not logged.
    manager.postMessage(DisplayMessageManager::MSG_SET_DISPLAY_MIDI_OUTPUT_EVENTS, 0, 0);
    manager.postMidiOutputEvent(toOutput(MidiMessage::NOTE_OFF, 60, 0, 0, 1));
    manager.postAppendText("Port C failed\r\n");
    // Numbering is off, so the program change prints without a number and the count stays at 2.
    manager.postMessage(DisplayMessageManager::MSG_SET_DISPLAY_NUMBERS, 0, 0);
    manager.postMidiInputEvent(fromInput(MidiMessage::PROGRAM_CHANGE, 0, 0, 0, 1));
    // Input events are off again, so note 65 never appears.
    manager.postMessage(DisplayMessageManager::MSG_SET_DISPLAY_MIDI_INPUT_EVENTS, 0, 0);
    manager.postMidiInputEvent(fromInput(MidiMessage::NOTE_ON, 65, 80, 0, 0));
    manager.postMessage(DisplayMessageManager::MSG_SHOW_NEW_TEXT, 0, 0);
    manager.postMessage(DisplayMessageManager::MSG_SHOW_NEW_TEXT, 0, 0);  // nothing new: no call
    manager.postMessage(DisplayMessageManager::MSG_SHOW_ALL_TEXT, 0, 0);
    // Three calls in all: the earlier set, one append holding everything new, and one set with the
    // whole text.
    ASSERT_TRUE(listener.waitForCalls(3));

    // Only the two events logged while numbering was on carry numbers, and the host text line
    // never does.
    const std::string lines = "1  Port B\t1\tNote On\t60 (C4)\t100\r\n"
                              "2  > In A\t1\tNote On\t64 (E4)\t80\r\n"
                              "Port C failed\r\n"
                              "> In B\t1\tProgram Change\t0 (Acoustic Grand)\r\n";
    // The banner comes first and is never numbered.
    const std::string banner = "Pelkora 3.2\r\n";
    EXPECT_EQ((std::vector<std::string>{"set:" + banner + "early\r\n", "append:" + lines,
                                        "set:" + banner + "early\r\n" + lines}),
              listener.getCalls());
    // Every call ran on the log's thread and none on the test thread.
    for (DWORD thread : listener.getThreads())
    {
        EXPECT_EQ(manager.getThreadId(), thread);
        EXPECT_NE(GetCurrentThreadId(), thread);
    }
    // Stopped before listener leaves scope, since the log's thread still holds its pointer.
    log.stop();
}

TEST(DisplayLogTest, StopHandlesEarlierPostsAndLaterPostsGiveUp)
{
    RecordingListener listener;
    DisplayLog log(nullptr);
    log.start();
    DisplayMessageManager& manager = log.getMessageManager();
    manager.postMessage(DisplayMessageManager::MSG_SET_LISTENER, 0, reinterpret_cast<LPARAM>(&listener));
    // The hundred appends and the single showNewText after them reach the listener as one append
    // that starts with the banner.
    for (int i = 0; i < 100; ++i)
    {
        manager.postAppendText("x");
    }
    manager.postMessage(DisplayMessageManager::MSG_SHOW_NEW_TEXT, 0, 0);
    log.stop();  // returns once the thread has ended: every earlier post is handled by then

    EXPECT_EQ(std::vector<std::string>{"append:Pelkora 3.2\r\n" + std::string(100, 'x')},
              listener.getCalls());
    // After stop the manager reports thread id 0, and each later post returns false without
    // reaching the listener.
    EXPECT_EQ(0u, manager.getThreadId());
    EXPECT_FALSE(manager.postAppendText("late"));
    EXPECT_FALSE(manager.postMessage(DisplayMessageManager::MSG_SHOW_ALL_TEXT, 0, 0));
    EXPECT_EQ(1u, listener.getCalls().size());
    log.start();  // no second run: its thread could never be stopped
    EXPECT_EQ(0u, manager.getThreadId());
}

TEST(DisplayLogTest, AListenerChangeSetsTheEventThatCameWithIt)
{
    RecordingListener listener;
    DisplayLog log(nullptr);
    log.start();
    DisplayMessageManager& manager = log.getMessageManager();
    manager.postMessage(DisplayMessageManager::MSG_SET_LISTENER, 0, reinterpret_cast<LPARAM>(&listener));
    // A manual-reset event, created unsignalled; the handle is closed when taken leaves scope.
    const WindowsLib::UniqueKernelHandle taken(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    // wParam carries the event and lParam 0 replaces the listener with none; the log's thread
    // signals the event once the change is made, so the wait proves the switch came before the
    // posts that follow.
    ASSERT_TRUE(manager.postMessage(DisplayMessageManager::MSG_SET_LISTENER,
                                    reinterpret_cast<WPARAM>(taken.get()), 0));
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(taken.get(), 5000));
    // From then on the old listener hears nothing.
    manager.postAppendText("after\r\n");
    manager.postMessage(DisplayMessageManager::MSG_SHOW_ALL_TEXT, 0, 0);
    log.stop();
    // The first listener was replaced before any show message came, so it received nothing at all.
    EXPECT_TRUE(listener.getCalls().empty());
}

TEST(DisplayLogTest, AStoppedLogStaysStopped)
{
    DisplayLog log(nullptr);
    // stop on a log that was never started still marks it stopped; start then creates no thread,
    // and each post, port lists included, returns false.
    log.stop();
    log.start();  // a log runs once
    EXPECT_EQ(0u, log.getMessageManager().getThreadId());
    EXPECT_FALSE(log.getMessageManager().postMidiOutputEvent(toOutput(MidiMessage::NOTE_ON, 60, 1, 0, 0)));
    EXPECT_FALSE(log.getMessageManager().postSetMidiOutputPorts(outputPorts()));
}
}  // namespace DisplayTest
