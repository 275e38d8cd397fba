#include "engine/platform/frame_loop.hpp"

#include <chrono>
#include <thread>

#include "engine/core/background_job.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/quit_signals.hpp"

namespace engine {

bool FrameLoop::KeepRunning(Engine& engine) {
    if (QuitSignals::Received()) engine.RequestQuit();
    return !engine.quitRequested();
}

// Frames are due on a fixed schedule (each one period after the last was due, not after the last
// sleep ended), so oversleeping does not add up; a frame that runs late starts the schedule again
// rather than hurrying the next ones.
int FrameLoop::Run(Engine& engine, std::optional<int> frames, std::shared_ptr<void> keepAlive,
                   std::function<int()> finished) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
    float step = 1.0f / 60.0f;
    for (long n = 0; KeepRunning(engine) && (!frames || n < *frames); ++n) {
        engine.RunFrame(step);
        BackgroundJob::RunOneQueued();
        const int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
        const auto period =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        due += period;
        if (Clock::now() > due + period) due = Clock::now();
        std::this_thread::sleep_until(due);
        const Clock::time_point now = Clock::now();
        const float elapsed = std::chrono::duration<float>(now - last).count();
        last = now;
        step = elapsed < MAX_STEP ? elapsed : MAX_STEP;
    }
    const int code = finished();
    keepAlive.reset();
    return code;
}

}  // namespace engine
