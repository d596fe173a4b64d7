// Heap payloads posted to windows and worker threads: each is freed exactly once, by the receiver or, when
// the post fails, by the poster; and the posts of threads that must not wait never do.

#include "base/WindowPost.h"
#include "base/WorkerThread.h"
#include "fakes/AllocationCounter.h"
#include "fakes/GuiWindowSink.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace PayloadPostTest
{
namespace
{
struct PostedPayload
{
    int value = 0;
};

// A block of this test's own: payloads in wParam, lParam or both.
const UINT TEST_BLOCK = WM_APP + 3000;
const UINT MSG_IN_WPARAM = TEST_BLOCK + 1;
const UINT MSG_IN_LPARAM = TEST_BLOCK + 2;
const UINT MSG_IN_BOTH = TEST_BLOCK + 3;
const UINT MSG_PLAIN = TEST_BLOCK + 4;

void freeTestPayload(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == MSG_IN_WPARAM || message == MSG_IN_BOTH)
        WindowsLib::takeWindowPayload<PostedPayload>(wParam);
    if (message == MSG_IN_LPARAM || message == MSG_IN_BOTH)
        WindowsLib::takeWindowPayload<PostedPayload>(lParam);
}

std::unique_ptr<PostedPayload> payload(int value)
{
    auto made = std::make_unique<PostedPayload>();
    made->value = value;
    return made;
}

using AllocationCounter::HeapBalance;

// The three payload forms; a payload given to post belongs to it.
bool postForm(HWND window, UINT message, int value)
{
    switch (message)
    {
    case MSG_IN_WPARAM:
        return WindowsLib::postWindowWParamPayload(window, message, payload(value), 7);
    case MSG_IN_LPARAM:
        return WindowsLib::postWindowPayload(window, message, 7, payload(value));
    default:
        return WindowsLib::postWindowPayloads(window, message, payload(value), payload(value + 1));
    }
}

TEST(WindowPostTest, PayloadsReachALiveWindowAndTheirBlockFreesThem)
{
    GuiWindowSink sink(&freeTestPayload);
    // Filled without allocating while the heap is watched.
    std::vector<int> values;
    values.reserve(8);
    std::vector<GuiWindowSink::Post> posts;
    posts.reserve(8);

    const HeapBalance balance;
    EXPECT_TRUE(postForm(sink.get(), MSG_IN_WPARAM, 10));
    EXPECT_TRUE(postForm(sink.get(), MSG_IN_LPARAM, 20));
    EXPECT_TRUE(postForm(sink.get(), MSG_IN_BOTH, 30));
    EXPECT_TRUE(WindowsLib::postWindowMessage(sink.get(), MSG_PLAIN, 5, 6));
    // A number of no block: its parameters are no pointers and are left alone.
    EXPECT_TRUE(WindowsLib::postWindowMessage(sink.get(), TEST_BLOCK + 250, 1, 2));
    sink.take(TEST_BLOCK, TEST_BLOCK + 250, [&](const GuiWindowSink::Post& post) {
        posts.push_back(post);
        if (post.message == MSG_IN_WPARAM || post.message == MSG_IN_BOTH)
            values.push_back(reinterpret_cast<const PostedPayload*>(post.wParam)->value);
        if (post.message == MSG_IN_LPARAM || post.message == MSG_IN_BOTH)
            values.push_back(reinterpret_cast<const PostedPayload*>(post.lParam)->value);
    });
    EXPECT_EQ(0, balance.unfreed());

    ASSERT_EQ(5u, posts.size());
    EXPECT_EQ((std::vector<int>{10, 20, 30, 31}), values);
    EXPECT_EQ(7, posts[0].lParam);
    EXPECT_EQ(7u, posts[1].wParam);
    EXPECT_EQ(5u, posts[3].wParam);
    EXPECT_EQ(6, posts[3].lParam);
}

TEST(WindowPostTest, WithoutAWindowNothingIsPostedAndNothingIsLost)
{
    HWND gone = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, gone);
    DestroyWindow(gone);
    struct Case
    {
        const char* name;
        HWND window;
    };
    const Case cases[] = {{"no window was given", nullptr}, {"the window is gone", gone}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const HeapBalance balance;
        for (UINT message : {MSG_IN_WPARAM, MSG_IN_LPARAM, MSG_IN_BOTH})
            EXPECT_FALSE(postForm(c.window, message, 1)) << message;
        EXPECT_FALSE(WindowsLib::postWindowMessage(c.window, MSG_PLAIN, 0, 0));
        EXPECT_EQ(0, balance.unfreed());
        // A null window is not the thread's own queue either.
        MSG msg;
        EXPECT_FALSE(PeekMessageA(&msg, nullptr, TEST_BLOCK, TEST_BLOCK + 249, PM_REMOVE));
    }
}

TEST(WindowPostTest, AWindowBeingDestroyedFreesWhatItHasNotRead)
{
    HWND window = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, window);
    const HeapBalance balance;
    for (UINT message : {MSG_IN_WPARAM, MSG_IN_LPARAM, MSG_IN_BOTH})
        EXPECT_TRUE(postForm(window, message, 1));
    EXPECT_TRUE(WindowsLib::postWindowMessage(window, MSG_PLAIN, 0, 0));
    WindowsLib::freeQueued(window, &freeTestPayload);
    DestroyWindow(window);
    EXPECT_EQ(0, balance.unfreed());
}

// Blocks in the first message it gets until released; records every number.
class StallingHandler final : public WorkerThread::Handler
{
  public:
    StallingHandler()
        : entered(CreateEventA(nullptr, TRUE, FALSE, nullptr))
        , release(CreateEventA(nullptr, TRUE, FALSE, nullptr))
    {
        // Recording allocates nothing on the thread while the test counts.
        numbers.reserve(WorkerThread::TRY_POST_LIMIT + 8);
    }

    void handleMessage(const MSG& msg) override
    {
        numbers.push_back(msg.message);
        if (msg.message == MSG_IN_WPARAM)
            takePayload<PostedPayload>(msg);
        SetEvent(entered.get());
        WaitForSingleObject(release.get(), INFINITE);
    }

    std::vector<UINT> numbers;
    WindowsLib::UniqueKernelHandle entered;
    WindowsLib::UniqueKernelHandle release;
};

TEST(WorkerThreadTryPostTest, AFullQueueRefusesAtOnceCountsTheDropsAndFreesTheirPayloads)
{
    StallingHandler handler;
    WorkerThread worker(handler, WM_APP + 101);
    worker.start();
    ASSERT_TRUE(worker.tryPostMessage(MSG_PLAIN, 0, 0));
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(handler.entered.get(), 10000));

    // The stalled thread has taken its message; the queue holds the limit and no more.
    for (long i = 0; i < WorkerThread::TRY_POST_LIMIT - 1; ++i)
        ASSERT_TRUE(worker.tryPostMessage(MSG_PLAIN, 0, 0)) << i;
    ASSERT_TRUE(worker.tryPostPayload(MSG_IN_WPARAM, payload(1)));
    EXPECT_EQ(0u, worker.getDroppedCount());

    const HeapBalance balance;
    const ULONGLONG start = GetTickCount64();
    const int refused = 50;
    for (int i = 0; i < refused; ++i)
    {
        EXPECT_FALSE(worker.tryPostMessage(MSG_PLAIN, 0, 0));
        EXPECT_FALSE(worker.tryPostPayload(MSG_IN_WPARAM, payload(i)));
    }
    // A post that waited for room would take 10 ms for each of these.
    EXPECT_LT(GetTickCount64() - start, 500u);
    EXPECT_EQ(static_cast<uint64_t>(2 * refused), worker.getDroppedCount());
    EXPECT_EQ(0, balance.unfreed());

    // Ordinary posts still find room beyond the limit.
    EXPECT_TRUE(worker.postMessage(MSG_PLAIN + 1, 0, 0));
    SetEvent(handler.release.get());
    worker.stop();
    ASSERT_EQ(static_cast<size_t>(WorkerThread::TRY_POST_LIMIT + 2), handler.numbers.size());
    EXPECT_EQ(MSG_IN_WPARAM, handler.numbers[handler.numbers.size() - 2]);
    EXPECT_EQ(MSG_PLAIN + 1, handler.numbers.back());
}

TEST(WorkerThreadTryPostTest, AThreadThatDoesNotRunDropsTryPostsAndFreesTheirPayloads)
{
    StallingHandler handler;
    SetEvent(handler.release.get());
    WorkerThread worker(handler, WM_APP + 101);
    const HeapBalance balance;
    EXPECT_FALSE(worker.tryPostMessage(MSG_PLAIN, 0, 0));  // not started: a post would wait for the start
    EXPECT_FALSE(worker.tryPostPayload(MSG_IN_WPARAM, payload(1)));
    worker.start();
    EXPECT_TRUE(worker.tryPostMessage(MSG_PLAIN, 0, 0));
    worker.stop();
    EXPECT_FALSE(worker.tryPostPayload(MSG_IN_WPARAM, payload(2)));
    EXPECT_EQ(3u, worker.getDroppedCount());
    EXPECT_EQ(0, balance.unfreed());
    EXPECT_EQ((std::vector<UINT>{MSG_PLAIN}), handler.numbers);
}
}  // namespace
}  // namespace PayloadPostTest
