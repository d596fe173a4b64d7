/*
 * Tests the input driver DLL by calling it as the multimedia system does and by playing the host
 * on the named pipe that the driver connects to. The host writes each short message as a four-byte
 * word, and each callback the client receives is checked from its CallbackLog. The DriverTest
 * fixture takes the pipe lock and loads the driver in SetUp. TearDown unloads the driver before it
 * closes the host's pipe. Helpers turn message lists into pipe bytes and callback logs back into
 * data words. openStarted and writeAndWait bundle the usual open, connect and start sequence and a
 * single round trip, which most tests build on.
 */
#include "DriverHarness.h"
#include "PipeServer.h"
#include "support/PipeLock.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <vector>

namespace MidiInPortTest
{
namespace
{
using Bytes = std::vector<unsigned char>;

// The number of buffers MIDM_ADDBUFFER accepts before it answers MMSYSERR_NOMEM. The queue test
// adds one header beyond it.
const DWORD QUEUE_CAPACITY = 100;

// Short messages as the host writes them: status, data 1, data 2, 0.
const std::vector<DWORD> MESSAGES = {0x00403C90, 0x00007F80, 0x00011AB3, 0x000005C2, 0x00402CE0, 0x000010F2};

// Lays out each word low byte first, four bytes a message. So 0x00403C90 goes on the pipe as 90 3C
// 40 00, and the status byte leads.
Bytes wireBytes(const std::vector<DWORD>& messages)
{
    Bytes bytes;
    for (DWORD m : messages)
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<unsigned char>(m >> shift));
    return bytes;
}

// Keeps param1 of the MIM_DATA callbacks only, in arrival order, so open, close and long-data
// callbacks drop out. The cast keeps the low 32 bits, which hold the short message.
std::vector<DWORD> dataIn(const std::vector<DriverEvent>& events)
{
    std::vector<DWORD> result;
    for (const DriverEvent& e : events)
        if (e.message == MIM_DATA)
            result.push_back(static_cast<DWORD>(e.param1));
    return result;
}

// Works on a copy taken under the log's mutex, so callbacks arriving later don't change the
// returned list.
std::vector<DWORD> dataOf(CallbackLog& log)
{
    return dataIn(log.all());
}

// The sequence of callback kinds, used to check that a client saw exactly open, data and close.
std::vector<UINT> messagesOf(CallbackLog& log)
{
    std::vector<UINT> result;
    for (const DriverEvent& e : log.all())
        result.push_back(e.message);
    return result;
}

// Every test process of this executable uses the one pipe name, and ctest runs them in parallel: a named
// mutex lets one test at a time play the host.
class DriverTest : public ::testing::Test
{
  protected:
    // The lock is checked before the driver is loaded. A process that could not get the lock then
    // fails at once instead of sharing the one pipe name with a parallel test.
    void SetUp() override
    {
        ASSERT_TRUE(pipeLock.isOwned());
        driver = std::make_unique<LoadedDriver>();
        ASSERT_TRUE(driver->loaded());
    }

    // Members are destroyed in reverse order, so host would go before driver. Resetting the driver
    // here runs its reset and close while the host's pipe still exists, and unloads the DLL before
    // the pipe closes.
    void TearDown() override
    {
        driver.reset();
        host.close();
    }

    // Opened, connected to the host's pipe and started.
    ::testing::AssertionResult openStarted(CallbackLog& log)
    {
        // Start follows the connection. Without it, written data is dropped, as
        // DropsMessagesWhileNotStarted shows. Each failing step reports the driver's answer.
        if (const DWORD answer = driver->open(log); answer != MMSYSERR_NOERROR)
            return ::testing::AssertionFailure() << "open answered " << answer;
        if (!host.waitForClient())
            return ::testing::AssertionFailure() << "the driver did not connect";
        if (const DWORD answer = driver->message(MIDM_START); answer != MMSYSERR_NOERROR)
            return ::testing::AssertionFailure() << "start answered " << answer;
        return ::testing::AssertionSuccess();
    }

    ::testing::AssertionResult writeAndWait(CallbackLog& log, DWORD message)
    {
        // The wait is for one more MIM_DATA than the log already holds. With 3 logged it waits for
        // 4, so repeated calls on one log each wait for their own message.
        const size_t count = log.of(MIM_DATA).size();
        if (!host.write(wireBytes({message})))
            return ::testing::AssertionFailure() << "the host could not write";
        if (!log.waitFor(MIM_DATA, count + 1))
            return ::testing::AssertionFailure() << "no data arrived";
        return ::testing::AssertionSuccess();
    }

    // emplace_back on a deque does not move existing elements. Each log keeps its address while
    // more clients are added, and the driver holds that address as its callback instance.
    CallbackLog& newClient() { return logs.emplace_back(); }

    // The callback logs outlive the driver, which closes the device when it goes.
    CallbackLog client;
    // A second client, for opens that must be refused or that come after another client has
    // closed.
    CallbackLog other;
    std::deque<CallbackLog> logs;
    // Held for the whole fixture and released only after the driver and host are gone.
    PipeLock pipeLock;
    std::unique_ptr<LoadedDriver> driver;
    PipeServer host;
};

TEST_F(DriverTest, DriverProcAnswersOneForTheDriverMessages)
{
    for (UINT message : {DRV_LOAD, DRV_ENABLE, DRV_OPEN, DRV_CLOSE, DRV_DISABLE, DRV_FREE, DRV_CONFIGURE,
                         DRV_QUERYCONFIGURE, DRV_INSTALL, DRV_REMOVE, DRV_POWER})
    {
        SCOPED_TRACE(message);
        // Each of the eleven listed driver messages must return 1.
        EXPECT_EQ(1, driver->driverProc(1, nullptr, message, 0, 0));
    }
    // Everything else gets the system's default handling.
    const UINT others[] = {0, DRV_EXITSESSION, 14, 16, DRV_USER + 1};
    for (UINT message : others)
    {
        SCOPED_TRACE(message);
        // Nonzero parameters 2 and 3 go to both calls, so the result is also compared for
        // arguments that matter.
        EXPECT_EQ(DefDriverProc(1, nullptr, message, 2, 3), driver->driverProc(1, nullptr, message, 2, 3));
    }
}

TEST_F(DriverTest, ReportsOneDeviceNamedPelkora)
{
    EXPECT_EQ(1u, driver->message(MIDM_GETNUMDEVS));

    struct Case
    {
        const char* name;
        size_t size;
    };
    // The size of every field before the name, used as the "ids only" cut.
    const size_t nameOffset = offsetof(MIDIINCAPSW, szPname);
    const Case cases[] = {
        {"whole record", sizeof(MIDIINCAPSW)},
        {"cut inside the name", nameOffset + 3 * sizeof(WCHAR)},
        {"ids only", nameOffset},
        {"nothing", 0},
    };
    // Everything but the name is zero, so the driver must report zero in every other field.
    MIDIINCAPSW expected{};
    wcscpy(expected.szPname, L"Pelkora");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The buffer is eight bytes larger than the record and filled with 0xCD. Any byte the
        // driver writes past c.size, even past a whole record, is caught.
        unsigned char buffer[sizeof(MIDIINCAPSW) + 8];
        std::memset(buffer, 0xCD, sizeof buffer);
        ASSERT_EQ(MMSYSERR_NOERROR,
                  driver->message(MIDM_GETDEVCAPS, reinterpret_cast<DWORD_PTR>(buffer), c.size));
        EXPECT_EQ(0, std::memcmp(buffer, &expected, c.size));
        for (size_t i = c.size; i < sizeof buffer; ++i)
            ASSERT_EQ(0xCD, buffer[i]) << "byte " << i << " written";
    }
    // A null record pointer is refused, even with a full size.
    EXPECT_EQ(MMSYSERR_INVALPARAM, driver->message(MIDM_GETDEVCAPS, 0, sizeof(MIDIINCAPSW)));
}

TEST_F(DriverTest, LeavesOtherMessagesToTheSystem)
{
    const UINT others[] = {MIDM_PREPARE, MIDM_UNPREPARE, 0, 52, 63, 1000};
    for (UINT message : others)
    {
        SCOPED_TRACE(message);
        // This includes prepare and unprepare, so the buffer tests set MHDR_PREPARED themselves.
        EXPECT_EQ(MMSYSERR_NOTSUPPORTED, driver->message(message));
    }
}

TEST_F(DriverTest, DeliversPipeMessagesInOrderFromOpenToClose)
{
    ASSERT_TRUE(host.create());
    // Starts as all ones, so the check that open wrote 0 sees a real write.
    DWORD_PTR instanceWord = ~DWORD_PTR(0);
    ASSERT_EQ(MMSYSERR_NOERROR, driver->open(client, &instanceWord));
    EXPECT_EQ(0u, instanceWord);
    ASSERT_TRUE(host.waitForClient());
    ASSERT_EQ(MMSYSERR_NOERROR, driver->message(MIDM_START));

    // One write per message, then several messages in one write.
    for (size_t i = 0; i < 3; ++i)
        ASSERT_TRUE(host.write(wireBytes({MESSAGES[i]})));
    // The last three messages go in one 12-byte write.
    ASSERT_TRUE(host.write(wireBytes({MESSAGES.begin() + 3, MESSAGES.end()})));
    ASSERT_TRUE(client.waitFor(MIM_DATA, MESSAGES.size()));

    EXPECT_EQ(MMSYSERR_NOERROR, driver->message(MIDM_CLOSE));
    EXPECT_EQ(MESSAGES, dataOf(client));
    const std::vector<DriverEvent> events = client.all();
    // Six data callbacks plus one open and one close make eight.
    ASSERT_EQ(MESSAGES.size() + 2, events.size());
    EXPECT_EQ(static_cast<UINT>(MIM_OPEN), events.front().message);
    EXPECT_EQ(static_cast<UINT>(MIM_CLOSE), events.back().message);
    for (const DriverEvent& e : events)
    {
        EXPECT_EQ(LoadedDriver::fakeDevice(), e.device);
        // Data comes from the reader thread, the rest on the caller's thread.
        EXPECT_EQ(e.message == MIM_DATA, e.threadId != GetCurrentThreadId()) << e.message;
    }

    // Closed: a second close changes nothing, and the driver has let go of the pipe.
    EXPECT_EQ(MMSYSERR_NOERROR, driver->message(MIDM_CLOSE));
    // The write fails because the driver has disconnected from the pipe.
    EXPECT_FALSE(host.write(wireBytes({MESSAGES[0]})));
    // A second close produces no further callback.
    EXPECT_EQ(events.size(), client.all().size());
}

TEST_F(DriverTest, CollectsSplitWritesIntoWholeMessages)
{
    struct Case
    {
        const char* name;
        std::vector<size_t> pieces;  // sizes used in turn until the stream is written
    };
    const Case cases[] = {
        {"single bytes", {1}},
        {"halves", {2}},
        {"three then one", {3, 1}},
        {"one then three", {1, 3}},
        {"across message boundaries", {3, 3, 2, 1, 2, 3, 1, 1}},
    };
    ASSERT_TRUE(host.create());
    ASSERT_TRUE(openStarted(client));
    std::vector<DWORD> expected;
    const Bytes stream = wireBytes(MESSAGES);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        size_t turn = 0;
        // turn cycles through the sizes. "three then one" writes 3, 1, 3, 1 and so on, twelve
        // writes over the 24-byte stream. The longest case ends exactly at 24 after 3, 3, 2. The
        // size read in the body uses turn before its increment, so it matches the step taken.
        for (size_t at = 0; at < stream.size(); at += c.pieces[turn++ % c.pieces.size()])
        {
            const size_t size = std::min(c.pieces[turn % c.pieces.size()], stream.size() - at);
            ASSERT_TRUE(host.write(Bytes(stream.begin() + at, stream.begin() + at + size)));
            // Read before the next piece is written, so the driver sees each piece on its own.
            ASSERT_TRUE(host.flush());
        }
        // The same client log serves every case, so the expected list grows by six messages per
        // case.
        expected.insert(expected.end(), MESSAGES.begin(), MESSAGES.end());
        ASSERT_TRUE(client.waitFor(MIM_DATA, expected.size()));
        EXPECT_EQ(expected, dataOf(client));
    }
}

TEST_F(DriverTest, AWriteLongerThanOneReadArrivesWholeAndInOrder)
{
    ASSERT_TRUE(host.create());
    ASSERT_TRUE(openStarted(client));
    // Two and a half reads' worth, after a lone half message, so the reads end inside messages.
    std::vector<DWORD> expected;
    // 160 messages, 640 bytes.
    for (DWORD i = 0; i < 2 * 64 + 32; ++i)
        expected.push_back(MESSAGES[i % MESSAGES.size()] ^ (i % 128) << 8);
    const Bytes stream = wireBytes(expected);
    // Two bytes alone, then flushed, so every later read starts two bytes into a message.
    ASSERT_TRUE(host.write(Bytes(stream.begin(), stream.begin() + 2)));
    ASSERT_TRUE(host.flush());
    ASSERT_TRUE(host.write(Bytes(stream.begin() + 2, stream.end())));
    ASSERT_TRUE(client.waitFor(MIM_DATA, expected.size()));
    EXPECT_EQ(expected, dataOf(client));
}

TEST_F(DriverTest, DropsMessagesWhileNotStarted)
{
    // Once the driver has read the fence it has made up its mind about the message before it; the fence
    // itself may go either way and is left out.
    const DWORD FENCE = 0x000000FE;
    struct Step
    {
        const char* name;
        UINT command;  // 0: none
        bool delivered;
    };
    // Step i also writes MESSAGES[i], so a message that arrives can be traced to its step.
    const Step steps[] = {
        {"opened", 0, false},          {"started", MIDM_START, true},
        {"stopped", MIDM_STOP, false}, {"started again", MIDM_START, true},
        {"reset", MIDM_RESET, false},  {"started after reset", MIDM_START, true},
    };
    ASSERT_TRUE(host.create());
    ASSERT_EQ(MMSYSERR_NOERROR, driver->open(client));
    ASSERT_TRUE(host.waitForClient());

    auto withoutFences = [&](const std::vector<DriverEvent>& events) {
        std::vector<DWORD> data = dataIn(events);
        data.erase(std::remove(data.begin(), data.end(), FENCE), data.end());
        return data;
    };
    std::vector<DWORD> expected;
    for (size_t i = 0; i < std::size(steps); ++i)
    {
        const Step& step = steps[i];
        SCOPED_TRACE(step.name);
        if (step.command != 0)
        {
            ASSERT_EQ(MMSYSERR_NOERROR, driver->message(step.command));
        }
        ASSERT_TRUE(host.write(wireBytes({MESSAGES[i]})));
        if (step.delivered)
        {
            expected.push_back(MESSAGES[i]);
            // Fences are ignored in the wait, since one written after a dropped message may still
            // have been delivered.
            ASSERT_TRUE(client.waitUntil([&](const std::vector<DriverEvent>& events) {
                return withoutFences(events).size() >= expected.size();
            }));
        }
        else
        {
            // A dropped message gives nothing to wait on. The fence is written between flushes
            // instead, before the log is compared.
            ASSERT_TRUE(host.flush());
            ASSERT_TRUE(host.write(wireBytes({FENCE})));
            ASSERT_TRUE(host.flush());
        }
        EXPECT_EQ(expected, withoutFences(client.all()));
    }
}
TEST_F(DriverTest, TimeStampsCountFromStart)
{
    ASSERT_TRUE(host.create());
    // Taken before open, so it is no later than the driver's start. A stamp counted from start can
    // never exceed callback time minus firstStart.
    const DWORD firstStart = timeGetTime();
    ASSERT_TRUE(openStarted(client));

    // Play until the stamps show that the clock has moved on since the start, so that a later start
    // must be seen to begin the count again.
    const DWORD MOVED_ON = 20;
    DWORD stamp = 0;
    // Bounded by the pipe time-out, so a clock that never moves fails the assert below instead of
    // looping.
    while (stamp < MOVED_ON && timeGetTime() - firstStart < PipeServer::TIMEOUT_MILLISECONDS)
    {
        ASSERT_TRUE(writeAndWait(client, MESSAGES[0]));
        const DriverEvent last = client.of(MIM_DATA).back();
        // Stamps must never go backwards between messages.
        ASSERT_GE(last.param2, stamp);
        stamp = static_cast<DWORD>(last.param2);
        ASSERT_LE(stamp, last.time - firstStart);
    }
    ASSERT_GE(stamp, MOVED_ON);

    ASSERT_EQ(MMSYSERR_NOERROR, driver->message(MIDM_STOP));
    // Taken between stop and start. A count that did not begin again would still carry the
    // MOVED_ON or more milliseconds from before, and would break the check below.
    const DWORD secondStart = timeGetTime();
    ASSERT_EQ(MMSYSERR_NOERROR, driver->message(MIDM_START));
    ASSERT_TRUE(writeAndWait(client, MESSAGES[1]));
    const DriverEvent last = client.of(MIM_DATA).back();
    EXPECT_EQ(MESSAGES[1], last.param1);
    EXPECT_LE(last.param2, last.time - secondStart);
}

TEST_F(DriverTest, SecondOpenIsRefusedAndTheNextClientReceivesAfterClose)
{
    struct Case
    {
        const char* name;
        bool hostReopensPipe;  // else the host makes its instance listen again
    };
    const Case cases[] = {{"host creates the pipe again", true}, {"host reconnects its pipe", false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Fresh logs for each case, so the checks at the end see only this case's callbacks.
        CallbackLog& first = newClient();
        CallbackLog& second = newClient();
        ASSERT_TRUE(host.create());
        ASSERT_TRUE(openStarted(first));
        // The first client still holds the device, so a second open is refused.
        EXPECT_EQ(MMSYSERR_ALLOCATED, driver->open(second));
        ASSERT_TRUE(writeAndWait(first, MESSAGES[0]));
        EXPECT_EQ(MMSYSERR_NOERROR, driver->message(MIDM_CLOSE));

        // Either way the driver must connect again on its own before the second client can receive
        // anything.
        if (c.hostReopensPipe)
        {
            host.close();
            ASSERT_TRUE(host.create());
        }
        else
        {
            host.disconnect();
        }
        ASSERT_TRUE(openStarted(second));
        ASSERT_TRUE(writeAndWait(second, MESSAGES[1]));
        EXPECT_EQ(MMSYSERR_NOERROR, driver->message(MIDM_CLOSE));

        EXPECT_EQ((std::vector<UINT>{MIM_OPEN, MIM_DATA, MIM_CLOSE}), messagesOf(first));
        EXPECT_EQ(std::vector<DWORD>{MESSAGES[0]}, dataOf(first));
        EXPECT_EQ((std::vector<UINT>{MIM_OPEN, MIM_DATA, MIM_CLOSE}), messagesOf(second));
        EXPECT_EQ(std::vector<DWORD>{MESSAGES[1]}, dataOf(second));
    }
}

TEST_F(DriverTest, ReconnectsWhenTheHostClosesThePipe)
{
    ASSERT_TRUE(host.create());
    ASSERT_TRUE(openStarted(client));
    ASSERT_TRUE(writeAndWait(client, MESSAGES[0]));

    // The host goes in the middle of a message: its first half must not join the next message.
    const Bytes whole = wireBytes({MESSAGES[1]});
    // Two bytes of a four-byte message, read by the driver before the host goes.
    ASSERT_TRUE(host.write(Bytes(whole.begin(), whole.begin() + 2)));
    ASSERT_TRUE(host.flush());
    host.close();
    ASSERT_TRUE(host.create());
    ASSERT_TRUE(host.waitForClient());
    ASSERT_TRUE(writeAndWait(client, MESSAGES[2]));

    // MESSAGES[1] must be absent. Its two stray bytes joined to the next write would have produced
    // a different word in place of MESSAGES[2].
    EXPECT_EQ((std::vector<DWORD>{MESSAGES[0], MESSAGES[2]}), dataOf(client));
}

TEST_F(DriverTest, WaitsForTheHostWithoutHoldingUpClose)
{
    // No pipe exists yet, and open and start still succeed.
    ASSERT_EQ(MMSYSERR_NOERROR, driver->open(client));
    ASSERT_EQ(MMSYSERR_NOERROR, driver->message(MIDM_START));
    const DWORD closing = timeGetTime();
    EXPECT_EQ(MMSYSERR_NOERROR, driver->message(MIDM_CLOSE));
    // Close returns within a second even though the driver is still trying to reach the pipe.
    EXPECT_LT(timeGetTime() - closing, 1000u);
    EXPECT_EQ((std::vector<UINT>{MIM_OPEN, MIM_CLOSE}), messagesOf(client));

    // The host's pipe appears while the device is open: the driver keeps trying and finds it.
    ASSERT_EQ(MMSYSERR_NOERROR, driver->open(other));
    ASSERT_EQ(MMSYSERR_NOERROR, driver->message(MIDM_START));
    ASSERT_TRUE(host.create());
    ASSERT_TRUE(host.waitForClient());
    ASSERT_TRUE(writeAndWait(other, MESSAGES[0]));
    EXPECT_EQ(std::vector<DWORD>{MESSAGES[0]}, dataOf(other));
}

TEST_F(DriverTest, QueuesPreparedBuffersUpToCapacityAndReturnsThemOnReset)
{
    ASSERT_EQ(MMSYSERR_NOERROR, driver->open(client));
    struct Refused
    {
        const char* name;
        DWORD flags;
        DWORD answer;
    };
    // A header without MHDR_PREPARED is refused, even when MHDR_DONE is set, and its flags are
    // left as they were.
    const Refused refused[] = {{"not prepared", 0, MIDIERR_UNPREPARED},
                               {"done but not prepared", MHDR_DONE, MIDIERR_UNPREPARED}};
    for (const Refused& r : refused)
    {
        SCOPED_TRACE(r.name);
        MIDIHDR header{};
        header.dwFlags = r.flags;
        EXPECT_EQ(r.answer, driver->addBuffer(header));
        EXPECT_EQ(r.flags, header.dwFlags);
    }
    EXPECT_EQ(MMSYSERR_INVALPARAM, driver->message(MIDM_ADDBUFFER, 0, sizeof(MIDIHDR)));

    // One header more than the capacity. Each has DONE set and a nonzero byte count, so the
    // driver's clearing of both shows.
    std::vector<MIDIHDR> headers(QUEUE_CAPACITY + 1);
    for (MIDIHDR& header : headers)
    {
        header.dwFlags = MHDR_PREPARED | MHDR_DONE;
        header.dwBytesRecorded = 7;
    }
    for (DWORD i = 0; i < QUEUE_CAPACITY; ++i)
    {
        ASSERT_EQ(MMSYSERR_NOERROR, driver->addBuffer(headers[i])) << i;
        // On acceptance DONE is cleared and INQUEUE is set.
        EXPECT_EQ(static_cast<DWORD>(MHDR_PREPARED | MHDR_INQUEUE), headers[i].dwFlags);
    }
    // Beyond the queue: refused and left as it was, since the driver could never give it back.
    EXPECT_EQ(MMSYSERR_NOMEM, driver->addBuffer(headers.back()));
    EXPECT_EQ(static_cast<DWORD>(MHDR_PREPARED | MHDR_DONE), headers.back().dwFlags);

    // The client must have its buffers back before the device closes.
    EXPECT_EQ(MIDIERR_STILLPLAYING, driver->message(MIDM_CLOSE));
    EXPECT_EQ(MMSYSERR_ALLOCATED, driver->open(other));

    ASSERT_EQ(MMSYSERR_NOERROR, driver->message(MIDM_RESET));
    // Reset returns every queued buffer synchronously, in the order they were added, each with
    // param2 of 1.
    const std::vector<DriverEvent> returned = client.of(MIM_LONGDATA);
    ASSERT_EQ(QUEUE_CAPACITY, returned.size());
    for (DWORD i = 0; i < QUEUE_CAPACITY; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(reinterpret_cast<DWORD_PTR>(&headers[i]), returned[i].param1);
        EXPECT_EQ(1u, returned[i].param2);
        EXPECT_EQ(GetCurrentThreadId(), returned[i].threadId);
        // Flags go back to PREPARED and DONE, and the recorded byte count is zeroed.
        EXPECT_EQ(static_cast<DWORD>(MHDR_PREPARED | MHDR_DONE), headers[i].dwFlags);
        EXPECT_EQ(0u, headers[i].dwBytesRecorded);
    }
    ASSERT_EQ(MMSYSERR_NOERROR, driver->message(MIDM_RESET));
    // The second reset has nothing left to return.
    EXPECT_EQ(QUEUE_CAPACITY, client.of(MIM_LONGDATA).size());
    EXPECT_EQ(MMSYSERR_NOERROR, driver->message(MIDM_CLOSE));
}

TEST_F(DriverTest, ResetReturnsABufferAddedAgainFromTheCallbackOnce)
{
    // A client that hands every returned buffer straight back.
    bool addAgain = true;
    // onEvent runs inside the callback before the event is logged, so the buffer is added again
    // while the reset is still returning it.
    client.onEvent = [&](const DriverEvent& e) {
        if (e.message == MIM_LONGDATA && addAgain)
            driver->addBuffer(*reinterpret_cast<MIDIHDR*>(e.param1));
    };
    ASSERT_EQ(MMSYSERR_NOERROR, driver->open(client));
    MIDIHDR header{};
    header.dwFlags = MHDR_PREPARED;
    ASSERT_EQ(MMSYSERR_NOERROR, driver->addBuffer(header));

    ASSERT_EQ(MMSYSERR_NOERROR, driver->message(MIDM_RESET));
    // A buffer added again during a reset is not returned again by that same reset. It stays
    // queued.
    EXPECT_EQ(1u, client.of(MIM_LONGDATA).size());
    EXPECT_EQ(static_cast<DWORD>(MHDR_PREPARED | MHDR_INQUEUE), header.dwFlags);

    addAgain = false;
    // With re-adding off, this reset returns the buffer and it stays out of the queue.
    ASSERT_EQ(MMSYSERR_NOERROR, driver->message(MIDM_RESET));
    EXPECT_EQ(2u, client.of(MIM_LONGDATA).size());
    EXPECT_EQ(static_cast<DWORD>(MHDR_PREPARED | MHDR_DONE), header.dwFlags);
    EXPECT_EQ(MMSYSERR_NOERROR, driver->message(MIDM_CLOSE));
    // The log outlives this test body, so the lambda is cleared before the locals it refers to go
    // out of scope.
    client.onEvent = nullptr;
}
}  // namespace
}  // namespace MidiInPortTest
