/*
 * Tests WorkerThread with a handler that records each message it is given. The thread starts once,
 * calls threadStarted on itself before any message, hands the handler every posted message but its
 * stop number, and stop joins it, after which it accepts nothing. Further tests check that
 * postLParamPayload carries a heap payload through lParam and frees it when the post is refused,
 * and that COM is set up on the thread only with Com::INITIALISE.
 */
#include "base/WorkerThread.h"

#include "base/ComUtil.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace WorkerThreadTest
{
namespace
{
// The two ranges lie apart, so BASE + n never equals STOP.
const UINT STOP = WM_APP + 470;
const UINT BASE = WM_APP + 480;

// Records what reaches it; read only after stop, which joins the thread.
class RecordingHandler final : public WorkerThread::Handler
{
  public:
    void handleMessage(const MSG& msg) override
    {
        numbers.push_back(msg.message);
        if (onMessage)
            onMessage(msg);
    }

    void threadStarted() override
    {
        startedOn = GetCurrentThreadId();
        numbersWhenStarted = numbers.size();
    }

    std::vector<UINT> numbers;
    std::function<void(const MSG&)> onMessage;
    DWORD startedOn = 0;
    // 99 is a sentinel: 0 after start shows threadStarted ran before any message was handled.
    size_t numbersWhenStarted = 99;
};

TEST(WorkerThreadTest, RunsOnceWithTheStartHookFirstAndKeepsItsStopMessage)
{
    RecordingHandler handler;
    WorkerThread worker(handler, STOP);
    EXPECT_TRUE(worker.isCreated());
    EXPECT_EQ(nullptr, worker.getThreadHandle());

    worker.start();
    EXPECT_TRUE(worker.isRunning());
    EXPECT_NE(0u, worker.getThreadId());
    EXPECT_EQ(worker.getThreadId(), handler.startedOn);  // already ran, on the worker
    EXPECT_EQ(0u, handler.numbersWhenStarted);
    EXPECT_FALSE(worker.currentThreadIsWorkerThread());

    EXPECT_TRUE(worker.postMessage(BASE + 1, 0, 0));
    // Only the exact stop number ends the loop; STOP + 1 reaches the handler like any other
    // message, while STOP itself never does.
    EXPECT_TRUE(worker.postMessage(STOP + 1, 0, 0));
    worker.stop();
    EXPECT_EQ((std::vector<UINT>{BASE + 1, STOP + 1}), handler.numbers);

    EXPECT_FALSE(worker.isCreated());
    EXPECT_FALSE(worker.isRunning());
    EXPECT_EQ(0u, worker.getThreadId());
    EXPECT_EQ(nullptr, worker.getThreadHandle());
    worker.start();  // a worker thread runs once
    EXPECT_FALSE(worker.isRunning());
    // A stopped worker neither starts again nor accepts posts.
    EXPECT_FALSE(worker.postMessage(BASE + 2, 0, 0));
}

// The payload is a copy of a shared text, so the count shows whether it was freed.
using Payload = std::shared_ptr<const std::string>;

TEST(WorkerThreadTest, LParamPayloadTravelsBesideItsWParamOrIsFreedWhenRefused)
{
    const Payload text = std::make_shared<const std::string>("text");
    RecordingHandler handler;
    std::string seen;
    handler.onMessage = [&](const MSG& msg) {
        // The handler takes the payload over; dropping it at the end of the lambda frees the copy.
        const std::unique_ptr<Payload> payload = takeLParamPayload<Payload>(msg);
        seen = **payload + "/" + std::to_string(msg.wParam);
    };
    WorkerThread worker(handler, STOP);
    worker.start();
    EXPECT_TRUE(worker.postLParamPayload(BASE + 3, std::make_unique<Payload>(text), 42));
    worker.stop();
    EXPECT_EQ("text/42", seen);
    // Back to 1: the copy carried through lParam was destroyed.
    EXPECT_EQ(1, text.use_count());

    EXPECT_FALSE(worker.postLParamPayload(BASE + 3, std::make_unique<Payload>(text)));
    // The refused post destroyed its payload too.
    EXPECT_EQ(1, text.use_count());
}

TEST(WorkerThreadTest, ComIsInitialisedOnlyWhenAsked)
{
    struct Case
    {
        const char* name;
        WorkerThread::Com com;
        // CoInitialize answers S_OK on a thread without COM and S_FALSE on one already
        // initialised, so this tells whether the worker initialised COM.
        HRESULT secondInitialise;
    };
    const Case cases[] = {
        {"none", WorkerThread::Com::NONE, S_OK},
        {"initialise", WorkerThread::Com::INITIALISE, S_FALSE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RecordingHandler handler;
        HRESULT initialised = E_FAIL;
        handler.onMessage = [&](const MSG&) {
            initialised = CoInitialize(nullptr);
            if (SUCCEEDED(initialised))
                CoUninitialize();
        };
        WorkerThread worker(handler, STOP, c.com);
        worker.start();
        EXPECT_TRUE(worker.postMessage(BASE + 4, 0, 0));
        worker.stop();
        EXPECT_EQ(c.secondInitialise, initialised);
    }
}
}  // namespace
}  // namespace WorkerThreadTest
