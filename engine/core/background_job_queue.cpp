// What both platforms share: the queue of jobs for the thread that starts them (on the web, where
// there are no workers, every job), and running a job at most once, whoever takes it first.
#include <deque>

#include "engine/core/background_job.hpp"

namespace engine {

namespace {
// StartHere's jobs, for the thread that queued them (the frame loop's).
thread_local std::deque<std::shared_ptr<BackgroundJob>> here;
}  // namespace

std::shared_ptr<BackgroundJob> BackgroundJob::StartHere(std::function<void()> work) {
    auto job = std::make_shared<BackgroundJob>(std::move(work));
    here.push_back(job);
    return job;
}

bool BackgroundJob::RunOneQueued() {
    while (!here.empty()) {
        std::shared_ptr<BackgroundJob> job = std::move(here.front());
        here.pop_front();
        if (job->TryRun()) return true;  // else it already ran where it was waited for
    }
    return false;
}

bool BackgroundJob::TryRun() {
    int expected = QUEUED;
    if (!state_.compare_exchange_strong(expected, RUNNING, std::memory_order_acq_rel)) return false;
    work_();
    work_ = nullptr;  // what it captured goes now, not with the last handle
    {
        std::lock_guard lock(mutex_);
        state_.store(DONE, std::memory_order_release);
    }
    finished_.notify_all();
    return true;
}

}  // namespace engine
