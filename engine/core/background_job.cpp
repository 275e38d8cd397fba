#include "engine/core/background_job.hpp"

#include <algorithm>
#include <deque>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace engine {

namespace {

// Cores this process may run on (a process pinned to two cores of a large machine has two).
unsigned UsableCores() {
#if defined(__linux__)
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
#endif
    return std::thread::hardware_concurrency();
}

// Workers yield to the frame: on a machine with few cores, rasterising hidden screens must not
// slow down the frames being shown.
void LowerThisThreadsPriority() {
#if defined(__linux__)
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#endif
}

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
        const unsigned cores = std::max(2u, UsableCores());
        const unsigned count = std::min(cores - 1, 6u);
        for (unsigned i = 0; i < count; ++i)
            threads_.emplace_back([this] {
                LowerThisThreadsPriority();
                Serve();
            });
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

void BackgroundJob::Wait() {
    if (done() || TryRun()) return;
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return done(); });
}

}  // namespace engine
