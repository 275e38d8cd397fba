// The web has one thread: every job is queued for it, runs where it is waited for, and otherwise
// one at a time between frames (the frame loop calls RunOneQueued once a frame has been presented).
#include "engine/core/background_job.hpp"

namespace engine {

std::shared_ptr<BackgroundJob> BackgroundJob::Start(std::function<void()> work) {
    return StartHere(std::move(work));
}

void BackgroundJob::Wait() {
    TryRun();  // one thread: nobody else can be running it
}

}  // namespace engine
