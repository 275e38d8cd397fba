#pragma once
// Every way out of a run passes here: when the guard goes out of scope — the end of play, an
// early return, or an error on its way out — every component hears that the application quits,
// so the data manager saves. An error is thus reported only after the save.
//
// - Every way out of a run saves. `QuitOnLeaving` (src/app) sends the application quit — the data
//   manager's save — whenever `Run` is left: after the frame loop, on an early return, and while an
//   error unwinds, so the error is printed (exit status 1) only after the save. SIGTERM and SIGINT,
//   in a window and headless alike, only set a flag (`engine/platform/quit_signals`) that the frame
//   loop reads between frames and turns into the close button's quit; a second one of the same kind
//   ends the process at once.
namespace engine {
class Engine;
}

namespace game {

class QuitOnLeaving {
public:
    explicit QuitOnLeaving(engine::Engine& engine) : engine_(engine) {}
    ~QuitOnLeaving();
    QuitOnLeaving(const QuitOnLeaving&) = delete;
    QuitOnLeaving& operator=(const QuitOnLeaving&) = delete;

private:
    engine::Engine& engine_;
};

}  // namespace game
