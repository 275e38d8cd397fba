// The web has one thread: a job runs where it is waited for, and jobs nobody waits for run one at
// a time between frames (the frame loop calls RunOneQueued once a frame has been presented).
#include <deque>

#include "engine/core/background_job.hpp"

namespace engine {

namespace {
std::deque<std::shared_ptr<BackgroundJob>>& Queue() {
    static std::deque<std::shared_ptr<BackgroundJob>> queue;
    return queue;
}
}  // namespace

std::shared_ptr<BackgroundJob> BackgroundJob::Start(std::function<void()> work) {
    auto job = std::make_shared<BackgroundJob>(std::move(work));
    Queue().push_back(job);
    return job;
}

std::shared_ptr<BackgroundJob> BackgroundJob::StartHere(std::function<void()> work) {
    return Start(std::move(work));
}

bool BackgroundJob::RunOneQueued() {
    auto& queue = Queue();
    while (!queue.empty()) {
        std::shared_ptr<BackgroundJob> job = std::move(queue.front());
        queue.pop_front();
        if (job->TryRun()) return true;  // else it already ran where it was waited for
    }
    return false;
}

bool BackgroundJob::TryRun() {
    int expected = QUEUED;
    if (!state_.compare_exchange_strong(expected, RUNNING, std::memory_order_acq_rel)) return false;
    work_();
    work_ = nullptr;
    state_.store(DONE, std::memory_order_release);
    return true;
}

void BackgroundJob::Wait() {
    TryRun();  // one thread: nobody else can be running it
}

}  // namespace engine
