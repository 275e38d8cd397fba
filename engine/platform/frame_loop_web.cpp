// The browser's frame callback drives the frames. Displays refresh at 60, 90, 120 Hz or, in a
// phone's power saving, 30: callbacks that come before the next frame is due are skipped, and one
// that comes a whole frame late runs two frames, so the game keeps its own frame rate. Jobs that
// nobody waits for run one at a time after each frame has been presented.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <exception>

#include "engine/core/app_identity.hpp"
#include "engine/core/background_job.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/frame_loop.hpp"

namespace engine {

namespace {

constexpr double EARLY_TOLERANCE_MS = 2.0;  // a callback this close to the due time runs the frame

struct WebLoop {
    Engine* engine = nullptr;
    std::optional<int> frames;
    std::shared_ptr<void> keepAlive;
    std::function<int()> finished;
    long presented = 0;
    double last = -1;  // callback time of the last frame run, ms
    double due = 0;
    bool hidden = false;
};

WebLoop* running = nullptr;

void RunOneJob(void*) {
    BackgroundJob::RunOneQueued();
}

// Ends the loop: the caller's finish, then its objects go (the quit save), then the page hears.
void End(int code) {
    WebLoop* loop = running;
    running = nullptr;
    try {
        if (loop->finished) {
            const int finishedCode = loop->finished();
            if (code == 0) code = finishedCode;
        }
        loop->keepAlive.reset();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", App().name.c_str(), e.what());
        code = 1;
    }
    delete loop;
    EM_ASM(
        {
            if (Module.heartrailPage) Module.heartrailPage.stopped($0);
        },
        code);
}

EM_BOOL OnAnimationFrame(double now, void*) {
    WebLoop* loop = running;
    if (!loop) return EM_FALSE;
    if (loop->hidden) return EM_TRUE;
    try {
        const int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
        const double period = 1000.0 / fps;
        if (loop->last >= 0 && now < loop->due - EARLY_TOLERANCE_MS) return EM_TRUE;
        const double elapsed = loop->last < 0 ? period : now - loop->last;
        const int count = elapsed >= 1.75 * period ? 2 : 1;
        loop->last = now;
        loop->due = (loop->due <= 0 || now > loop->due + period) ? now + period : loop->due + period;
        float step = static_cast<float>(elapsed / 1000.0 / count);
        if (step > FrameLoop::MAX_STEP) step = FrameLoop::MAX_STEP;
        for (int i = 0; i < count && FrameLoop::KeepRunning(*loop->engine); ++i) {
            if (loop->frames && loop->presented >= *loop->frames) break;
            loop->engine->RunFrame(step);
            ++loop->presented;
        }
        if (!FrameLoop::KeepRunning(*loop->engine) || (loop->frames && loop->presented >= *loop->frames)) {
            End(0);
            return EM_FALSE;
        }
        EM_ASM(
            {
                if (Module.heartrailPage) Module.heartrailPage.presented($0);
            },
            now);
        emscripten_async_call(RunOneJob, nullptr, 0);
        return EM_TRUE;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", App().name.c_str(), e.what());
    } catch (...) {
        std::fprintf(stderr, "%s: unknown error\n", App().name.c_str());
    }
    End(1);
    return EM_FALSE;
}

}  // namespace

bool FrameLoop::KeepRunning(Engine& engine) {
    return !engine.quitRequested();
}

int FrameLoop::Run(Engine& engine, std::optional<int> frames, std::shared_ptr<void> keepAlive,
                   std::function<int()> finished) {
    running = new WebLoop{&engine, frames, std::move(keepAlive), std::move(finished)};
    emscripten_request_animation_frame_loop(OnAnimationFrame, nullptr);
    EM_ASM({
        if (Module.heartrailPage) Module.heartrailPage.started();
    });
    return 0;
}

}  // namespace engine

// For the page (window.heartrail and its lifecycle events).
extern "C" {

EMSCRIPTEN_KEEPALIVE long heartrail_frames_presented() {
    return engine::running ? engine::running->presented : -1;
}

// Hidden (another tab, the phone's home screen, the page closing): the application pause, as
// minimising does on the desktop; shown again, the game resumes. Repeats change nothing.
EMSCRIPTEN_KEEPALIVE void heartrail_page_hidden(int hidden) {
    engine::WebLoop* loop = engine::running;
    if (!loop || loop->hidden == (hidden != 0)) return;
    loop->hidden = hidden != 0;
    loop->last = -1;  // the time away is not one long frame
    loop->due = 0;
    try {
        loop->engine->SendApplicationPause(loop->hidden);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", engine::App().name.c_str(), e.what());
    }
}

// The page's "quit" (a script's end, the player leaving): as the window's close button.
EMSCRIPTEN_KEEPALIVE void heartrail_request_quit() {
    if (engine::running) engine::running->engine->RequestQuit();
}
}
