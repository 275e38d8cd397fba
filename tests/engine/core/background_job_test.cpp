// Background jobs: the result of every job is complete and visible once waited for, whether a
// worker ran it or the waiting thread did, and a job runs exactly once.
#include "engine/core/background_job.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

namespace {

TEST(BackgroundJob, EveryJobRunsOnceAndItsResultIsSeenAfterWait) {
    constexpr int COUNT = 64;
    std::vector<std::vector<int>> results(COUNT);
    std::atomic<int> runs{0};
    std::vector<std::shared_ptr<engine::BackgroundJob>> jobs;
    for (int i = 0; i < COUNT; ++i)
        jobs.push_back(engine::BackgroundJob::Start([&results, &runs, i] {
            results[i].assign(1000, i);  // allocates and writes from whichever thread runs it
            ++runs;
        }));
    for (int i = COUNT; i-- > 0;) {
        jobs[i]->Wait();
        EXPECT_TRUE(jobs[i]->done());
        ASSERT_EQ(results[i].size(), 1000u);
        EXPECT_EQ(results[i].back(), i);
    }
    for (auto& job : jobs) EXPECT_FALSE(job->TryRun());  // a finished job never runs again
    EXPECT_EQ(runs.load(), COUNT);
}

TEST(BackgroundJob, AJobNobodyStartedRunsOnTheWaitingThread) {
    bool ran = false;
    engine::BackgroundJob job([&ran] { ran = true; });  // never queued
    job.Wait();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(job.done());
}

}  // namespace
