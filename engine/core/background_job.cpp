#include "engine/core/background_job.hpp"

#include <algorithm>
#include <deque>
#include <thread>
#include <vector>

namespace engine {

namespace {
// The workers serve every engine of the process: a job carries all it needs and touches no
// engine state, so sharing them leaks nothing from one engine into another.
class Workers {
public:
    void Push(std::shared_ptr<BackgroundJob> job) {
        {
            std::lock_guard lock(mutex_);
            if (threads_.empty()) StartThreads();
            queue_.push_back(std::move(job));
        }
        wake_.notify_one();
    }

    ~Workers() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            queue_.clear();  // nobody is left to wait for them
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }

private:
    void StartThreads() {
        // One core stays with the frame.
        const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
        const unsigned count = std::min(cores - 1, 6u);
        for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { Serve(); });
    }

    void Serve() {
        for (;;) {
            std::shared_ptr<BackgroundJob> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (stopping_) return;
                job = std::move(queue_.front());
                queue_.pop_front();
            }
            job->TryRun();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<BackgroundJob>> queue_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

Workers& TheWorkers() {
    static Workers workers;
    return workers;
}
}  // namespace

std::shared_ptr<BackgroundJob> BackgroundJob::Start(std::function<void()> work) {
    auto job = std::make_shared<BackgroundJob>(std::move(work));
    TheWorkers().Push(job);
    return job;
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

void BackgroundJob::Wait() {
    if (done() || TryRun()) return;
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return done(); });
}

}  // namespace engine
