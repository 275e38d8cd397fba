#pragma once
// Every way out of a run passes here: when the guard goes out of scope — the end of play, an
// early return, or an error on its way out — every component hears that the application quits,
// so the data manager saves. An error is thus reported only after the save.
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
