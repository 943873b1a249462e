// Assets made on the worker before their first Load.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "engine/resources/resources.h"

namespace {

using engine::Resources;

// Keeps the thread that ran the maker, so a test can tell a worker's asset from one made by its
// own Load.
struct Made {
    std::thread::id by;
};

TEST(PrefetchTest, APrefetchedAssetIsMadeOnceOnAWorkerAndLoadGivesIt) {
    std::atomic<int> made{0};
    std::promise<void> begun;
    Resources::RegisterMaker<Made>("Test/prefetched", [&] {
        // Only the first run may set the promise, as a second set_value throws. A repeated run
        // then shows up in the count checked at the end.
        if (++made == 1) begun.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // Load comes meanwhile
        return std::make_shared<Made>(Made{std::this_thread::get_id()});
    });
    Resources::Prefetch<Made>("Test/prefetched");
    Resources::Prefetch<Made>("Test/prefetched");  // asked for already
    Resources::Prefetch<Made>("Test/no such thing");
    // Waits until the worker is inside the maker. A Load that came earlier could make the asset on
    // this thread, and the check on by would fail.
    begun.get_future().wait();
    const auto first = Resources::Load<Made>("Test/prefetched");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->by, std::this_thread::get_id());
    Resources::Prefetch<Made>("Test/prefetched");  // made already
    EXPECT_EQ(Resources::Load<Made>("Test/prefetched"), first);
    EXPECT_EQ(made.load(), 1);
}

// The first frame must not wait for a slow prefetch it does not need yet.
TEST(PrefetchTest, ALoadMakesItsAssetAtOnceRatherThanWaitBehindAnotherPrefetch) {
    std::promise<void> slowBegun, letSlowFinish;
    // A shared future can be copied, so the maker that captures it can be copied too.
    auto finish = letSlowFinish.get_future().share();
    Resources::RegisterMaker<Made>("Test/slow", [&slowBegun, finish] {
        slowBegun.set_value();
        // The time limit keeps a Load stuck behind this maker from hanging: it would return after
        // about 5 seconds and fail the 2-second check.
        finish.wait_for(std::chrono::seconds(5));
        return std::make_shared<Made>(Made{std::this_thread::get_id()});
    });
    Resources::RegisterMaker<Made>(
        "Test/quick", [] { return std::make_shared<Made>(Made{std::this_thread::get_id()}); });
    Resources::Prefetch<Made>("Test/slow");
    Resources::Prefetch<Made>("Test/quick");
    // The worker is now busy with the slow asset, so the quick one is still waiting its turn when
    // Load asks for it.
    slowBegun.get_future().wait();
    const auto start = std::chrono::steady_clock::now();
    const auto quick = Resources::Load<Made>("Test/quick");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(quick->by, std::this_thread::get_id());
    // Must come before the Load of the slow asset, which otherwise waits out the maker's 5
    // seconds.
    letSlowFinish.set_value();
    const auto slow = Resources::Load<Made>("Test/slow");
    ASSERT_NE(slow, nullptr);
    EXPECT_NE(slow->by, std::this_thread::get_id());
}

}  // namespace
