#pragma once
// The frames of a window, in real time, until the engine is asked to quit or `frames` have run.
// On the desktop the loop paces itself to the target frame rate and Run returns when it ends. On
// the web the browser's frame callback drives the same frames: Run returns at once, the frames
// follow, and when the loop ends `finished` runs and `keepAlive` (what the caller's frames need)
// is let go. Either way `finished` runs before `keepAlive` goes.
#include <functional>
#include <memory>
#include <optional>

namespace engine {

class Engine;

class FrameLoop {
public:
    // The exit code `finished` gives (on the web, 0: the page hears the real one).
    static int Run(Engine& engine, std::optional<int> frames, std::shared_ptr<void> keepAlive,
                   std::function<int()> finished);
    // A quit signal (SIGTERM, SIGINT) received asks the engine to quit; false once it has been asked.
    static bool KeepRunning(Engine& engine);

    static constexpr float MAX_STEP = 0.1f;  // a stalled frame (dragged window, debugger) is not replayed
};

}  // namespace engine
