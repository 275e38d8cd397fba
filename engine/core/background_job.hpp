#pragma once
// Work that shares nothing with the frame while it runs (rasterising a picture, synthesising a
// sound) goes to a few worker threads, so that building a scene does not wait for each of its
// pictures in turn. Whoever needs the result waits for it; a job nobody has started yet is then
// run by the waiting thread itself, so waiting never idles while the work sits in the queue.
// On the web there is one thread: every job goes to the queue StartHere uses
// (background_job_queue.cpp, shared by both).
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace engine {

class BackgroundJob {
public:
    explicit BackgroundJob(std::function<void()> work) : work_(std::move(work)) {}

    // Queues `work` on the workers. The work must not throw.
    static std::shared_ptr<BackgroundJob> Start(std::function<void()> work);
    // Queues `work` for the thread that starts it (work that must run beside the engine, as a
    // nested engine does): it runs where it is waited for, or between frames (RunOneQueued).
    static std::shared_ptr<BackgroundJob> StartHere(std::function<void()> work);

    bool done() const { return state_.load(std::memory_order_acquire) == DONE; }
    // Returns once the work has run; everything it wrote is then visible to the caller.
    void Wait();
    // Runs the work on this thread unless some thread already took it. False when taken.
    bool TryRun();
    // Runs one job queued for this thread (StartHere; on the web, where there are no workers,
    // every job) that nobody has taken yet; false when there is none. The frame loop calls it
    // after each frame it presents.
    static bool RunOneQueued();

private:
    enum : int { QUEUED, RUNNING, DONE };
    std::function<void()> work_;
    std::atomic<int> state_{QUEUED};
    std::mutex mutex_;
    std::condition_variable finished_;
};

}  // namespace engine
