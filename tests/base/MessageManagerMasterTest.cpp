/*
 * Tests MessageManagerMaster, which runs a worker thread and hands each posted or sent message to
 * the first manager, in add order, whose wantMessage accepts its number. RecordingManager stores
 * every message in a number range under a mutex, so the test thread can wait for it and read it.
 * CallbackManager runs a function for one number and then signals the master's wait event. The
 * tests cover posting before start, stop and destruction draining the queue, send waiting for its
 * handler, and payload ownership when posts succeed or fail.
 */
#include "base/MessageManagerMaster.h"

#include "base/ComUtil.h"
#include "base/MessageManager.h"
#include "base/UniqueHandle.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <string>
#include <vector>
#include <wrl/client.h>

namespace MessageManagerMasterTest
{
namespace
{
// Message numbers used by the tests start here, above WM_APP, and each test uses offsets from this
// base.
const UINT BASE = WM_APP + 450;
// Bounds every wait on a manager, so a lost message fails the test instead of hanging it.
const auto TIMEOUT = std::chrono::seconds(10);

struct Received
{
    UINT message;
    uint64_t wParam;
    int64_t lParam;
};

// Records every message of its range, in arrival order.
class RecordingManager final : public MessageManager
{
  public:
    RecordingManager(MessageManagerMaster& owner, UINT firstNumber, UINT lastNumber)
        : MessageManager(owner)
        , first(firstNumber)
        , last(lastNumber)
    {
    }

    bool wantMessage(UINT message) override { return message >= first && message <= last; }

    void handleMessage(const MSG& msg) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        received.push_back(
            {msg.message, static_cast<uint64_t>(msg.wParam), static_cast<int64_t>(msg.lParam)});
        // onWorker can only turn false. It stays true while every message arrived on the manager
        // thread as a thread message with no window.
        onWorker = onWorker && currentThreadIsManagerThread() && msg.hwnd == nullptr;
        arrived.notify_all();
    }

    bool waitFor(size_t count)
    {
        std::unique_lock<std::mutex> lock(mutex);
        // Returns false if fewer than count messages arrived within TIMEOUT. The predicate also
        // counts messages that arrived before the wait began.
        return arrived.wait_for(lock, TIMEOUT, [&] { return received.size() >= count; });
    }

    std::vector<Received> messages()
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Returns a copy taken under the lock, so the caller can read it while the worker keeps
        // adding.
        return received;
    }

    std::vector<UINT> numbers()
    {
        std::vector<UINT> result;
        for (const Received& r : messages())
            result.push_back(r.message);
        return result;
    }

    bool handledOnWorker()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return onWorker;
    }

  private:
    UINT first;
    UINT last;
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<Received> received;
    bool onWorker = true;
};

// Runs a function on the worker thread for one message number and then releases the sender.
class CallbackManager final : public MessageManager
{
  public:
    CallbackManager(MessageManagerMaster& owner, UINT number, std::function<void(const MSG&)> handler)
        : MessageManager(owner)
        , wanted(number)
        , callback(std::move(handler))
    {
    }

    bool wantMessage(UINT message) override { return message == wanted; }

    void handleMessage(const MSG& msg) override
    {
        callback(msg);
        // The event is set after the callback, so a waitForHandler on another thread returns only
        // once the handler's effects are done.
        SetEvent(master->getWaitEvent());
    }

  private:
    UINT wanted;
    std::function<void(const MSG&)> callback;
};

// Counts its deletions, so a leak or a double delete shows.
struct Payload
{
    // Holds a reference to the counter, which must outlive the payload. Copying is deleted so that
    // each count stands for one distinct object.
    Payload(const char* value, std::atomic<int>& counter)
        : text(value)
        , deletions(counter)
    {
    }
    Payload(const Payload&) = delete;
    Payload& operator=(const Payload&) = delete;
    ~Payload() { ++deletions; }

    std::string text;
    std::atomic<int>& deletions;
};

TEST(MessageManagerMasterTest, PostMadeBeforeStartIsDeliveredOnceTheThreadRuns)
{
    MessageManagerMaster master;
    RecordingManager manager(master, BASE, BASE + 249);
    master.addMessageManager(&manager);

    std::promise<void> posting;
    std::future<void> postingStarted = posting.get_future();
    // The poster runs on its own thread because a post made before start is expected to block
    // until the worker runs.
    std::future<bool> poster = std::async(std::launch::async, [&] {
        posting.set_value();
        return master.postMessage(BASE + 1, 7, -7);
    });
    postingStarted.wait();
    // The promise only shows that the lambda began. A zero-length wait that still times out shows
    // postMessage has not returned.
    EXPECT_EQ(std::future_status::timeout, poster.wait_for(std::chrono::seconds(0)));

    master.start();
    // The thread id is nonzero while the worker runs and returns to zero after stop.
    EXPECT_NE(0u, master.getThreadId());
    EXPECT_TRUE(poster.get());
    ASSERT_TRUE(manager.waitFor(1));
    const std::vector<Received> got = manager.messages();
    EXPECT_EQ(BASE + 1, got[0].message);
    EXPECT_EQ(7u, got[0].wParam);
    EXPECT_EQ(-7, got[0].lParam);
    EXPECT_TRUE(manager.handledOnWorker());
    EXPECT_FALSE(master.currentThreadIsManagerThread());
    master.stop();
    EXPECT_EQ(0u, master.getThreadId());
}

TEST(MessageManagerMasterTest, StoppingANeverStartedMasterReleasesWaitingPosters)
{
    MessageManagerMaster master;
    std::promise<void> posting;
    std::future<void> postingStarted = posting.get_future();
    std::future<bool> poster = std::async(std::launch::async, [&] {
        posting.set_value();
        return master.postMessage(BASE + 1, 0, 0);
    });
    postingStarted.wait();
    // Stop on a never-started master must still wake the blocked poster, which then reports
    // failure.
    master.stop();
    EXPECT_FALSE(poster.get());
    EXPECT_FALSE(master.postMessage(BASE + 1, 0, 0));
}

TEST(MessageManagerMasterTest, FirstWantingManagerGetsTheMessageAndQuitReachesNone)
{
    MessageManagerMaster master;
    RecordingManager low(master, BASE, BASE + 9);
    RecordingManager overlapping(master, BASE + 5, BASE + 19);
    // Its range holds the quit number, which must still never reach it.
    RecordingManager aroundQuit(master, MessageManagerMaster::MSG_QUIT - 1,
                                MessageManagerMaster::MSG_QUIT + 1);
    // Add order decides ownership. BASE + 5 and BASE + 9 are in the ranges of both low and
    // overlapping, and low, added first, gets them. BASE + 30 is in no range and is recorded by
    // none.
    master.addMessageManager(&low);
    master.addMessageManager(&overlapping);
    master.addMessageManager(&aroundQuit);
    master.start();

    const UINT posts[] = {BASE + 5, BASE + 15, BASE + 30, MessageManagerMaster::MSG_QUIT + 1, BASE + 9};
    for (UINT message : posts)
        EXPECT_TRUE(master.postMessage(message, 0, 0));
    // Stop handles every earlier post before returning, so the records are complete without
    // waitFor.
    master.stop();

    EXPECT_EQ((std::vector<UINT>{BASE + 5, BASE + 9}), low.numbers());
    EXPECT_EQ((std::vector<UINT>{BASE + 15}), overlapping.numbers());
    EXPECT_EQ((std::vector<UINT>{MessageManagerMaster::MSG_QUIT + 1}), aroundQuit.numbers());
}

TEST(MessageManagerMasterTest, StopHandlesEarlierPostsInOrder)
{
    MessageManagerMaster master;
    RecordingManager manager(master, BASE, BASE + 249);
    master.addMessageManager(&manager);
    master.start();

    const int count = 500;
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(master.postMessage(BASE + 1 + i % 200, static_cast<uint64_t>(i), -int64_t(i) - 1));
    master.stop();

    const std::vector<Received> got = manager.messages();
    ASSERT_EQ(static_cast<size_t>(count), got.size());
    for (int i = 0; i < count; ++i)
    {
        EXPECT_EQ(static_cast<uint64_t>(i), got[i].wParam);
        EXPECT_EQ(-int64_t(i) - 1, got[i].lParam);
    }
    EXPECT_FALSE(master.postMessage(BASE + 1, 0, 0));
    master.stop();  // a second stop does nothing
}

TEST(MessageManagerMasterTest, DestructorStopsARunningMaster)
{
    auto master = std::make_unique<MessageManagerMaster>();
    RecordingManager manager(*master, BASE, BASE + 249);
    master->addMessageManager(&manager);
    master->start();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(master->postMessage(BASE + 1, 0, 0));
    // Destroying the running master handles the three queued posts first. The manager outlives the
    // master here because only the master's pointer is reset.
    master.reset();
    EXPECT_EQ(3u, manager.messages().size());
}

TEST(MessageManagerMasterTest, SendReturnsAfterItsHandler)
{
    MessageManagerMaster master;
    int result = 0;
    bool onWorker = false;
    CallbackManager manager(master, BASE + 3, [&](const MSG& msg) {
        onWorker = master.currentThreadIsManagerThread();
        result = static_cast<int>(msg.wParam) * 2;
    });
    master.addMessageManager(&manager);
    master.start();

    for (int i = 1; i <= 3; ++i)
    {
        EXPECT_TRUE(master.sendMessage(BASE + 3, static_cast<uint64_t>(i), 0));
        // The result is read right after sendMessage with no wait, so sendMessage must not return
        // before the handler ran.
        EXPECT_EQ(i * 2, result);
    }
    EXPECT_TRUE(onWorker);
    master.stop();
    EXPECT_FALSE(master.sendMessage(BASE + 3, 1, 0));
}

TEST(MessageManagerMasterTest, PayloadIsOwnedByTheHandlerOrFreedWhenThePostFails)
{
    std::atomic<int> deletions{0};
    MessageManagerMaster master;
    std::string seen;
    CallbackManager manager(master, BASE + 4, [&](const MSG& msg) {
        // takePayload hands the wParam object to the handler, so it is deleted when this
        // unique_ptr leaves scope.
        std::unique_ptr<Payload> payload = takePayload<Payload>(msg);
        seen = payload->text + "/" + std::to_string(msg.lParam);
    });
    master.addMessageManager(&manager);
    master.start();

    EXPECT_TRUE(master.postPayload(BASE + 4, std::make_unique<Payload>("first", deletions), 12));
    EXPECT_TRUE(master.waitForHandler());
    EXPECT_EQ("first/12", seen);
    EXPECT_EQ(1, deletions.load());

    master.stop();
    // A failed post deletes the payload itself instead of leaking it: one deletion here, and two
    // more for postPayloads.
    EXPECT_FALSE(master.postPayload(BASE + 4, std::make_unique<Payload>("late", deletions)));
    EXPECT_EQ(2, deletions.load());
    EXPECT_FALSE(master.postPayloads(BASE + 4, std::make_unique<Payload>("a", deletions),
                                     std::make_unique<Payload>("b", deletions)));
    EXPECT_EQ(4, deletions.load());
}

TEST(MessageManagerMasterTest, TwoPayloadsTravelInWParamAndLParam)
{
    std::atomic<int> deletions{0};
    MessageManagerMaster master;
    std::string seen;
    CallbackManager manager(master, BASE + 4, [&](const MSG& msg) {
        std::unique_ptr<Payload> oldName = takePayload<Payload>(msg);
        std::unique_ptr<Payload> newName = takeLParamPayload<Payload>(msg);
        seen = oldName->text + "->" + newName->text;
    });
    master.addMessageManager(&manager);
    master.start();
    EXPECT_TRUE(master.postPayloads(BASE + 4, std::make_unique<Payload>("old", deletions),
                                    std::make_unique<Payload>("new", deletions)));
    EXPECT_TRUE(master.waitForHandler());
    EXPECT_EQ("old->new", seen);
    EXPECT_EQ(2, deletions.load());
    master.stop();
}

TEST(MessageManagerMasterTest, ThreadEndedByWmQuitTurnsPostersAwayButHandlesWhatItAccepted)
{
    MessageManagerMaster master;
    // Manual reset and initially unsignalled, so the blocker waits until SetEvent, and no later
    // wait on the event blocks.
    WindowsLib::UniqueKernelHandle release(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    RecordingManager recorder(master, BASE + 10, BASE + 20);
    // Holds the worker so that everything below is queued behind one busy handler.
    CallbackManager blocker(master, BASE + 1,
                            [&](const MSG&) { WaitForSingleObject(release.get(), INFINITE); });
    master.addMessageManager(&blocker);
    master.addMessageManager(&recorder);
    master.start();

    ASSERT_TRUE(master.postMessage(BASE + 1, 0, 0));
    // WM_QUIT is queued ahead of two more posts, and all three are accepted while the worker is
    // blocked.
    ASSERT_TRUE(master.postMessage(WM_QUIT, 0, 0));
    ASSERT_TRUE(master.postMessage(BASE + 11, 0, 0));
    ASSERT_TRUE(master.postMessage(BASE + 12, 0, 0));
    SetEvent(release.get());
    EXPECT_TRUE(master.waitForHandler());  // the blocker's own signal

    EXPECT_FALSE(master.waitForHandler());  // returns once the thread has ended
    EXPECT_FALSE(master.postMessage(BASE + 11, 0, 0));
    // Posts accepted behind the WM_QUIT still reach the recorder, even though the thread then
    // ends.
    EXPECT_EQ((std::vector<UINT>{BASE + 11, BASE + 12}), recorder.numbers());
    master.stop();
}

TEST(MessageManagerMasterTest, HandlersCanUseCom)
{
    MessageManagerMaster master;
    HRESULT progId = E_FAIL;
    HRESULT created = E_FAIL;
    CallbackManager manager(master, BASE + 2, [&](const MSG&) {
        CLSID clsid;
        // Both calls are expected to succeed on the worker thread, which needs COM initialised
        // there.
        progId = CLSIDFromProgID(L"Msxml2.DOMDocument", &clsid);
        if (FAILED(progId))
            return;
        Microsoft::WRL::ComPtr<IUnknown> document;
        created = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                   reinterpret_cast<void**>(document.GetAddressOf()));
    });
    master.addMessageManager(&manager);
    master.start();
    EXPECT_TRUE(master.sendMessage(BASE + 2, 0, 0));
    EXPECT_EQ(S_OK, progId);
    EXPECT_EQ(S_OK, created);
    master.stop();
}
}  // namespace
}  // namespace MessageManagerMasterTest
