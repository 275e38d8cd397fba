#pragma once
// Watches the first attempt at a level for its outcome, so that a replayed stroke ends in one line
// a designer can read: "level 8: won, 3 stars, 4.20 s". It learns outcomes from the level
// controller's OnOutcome event and times them from the frame the level became ready (the frame
// the strokes' start times count from).
//
// - `LevelController.OnOutcome` reports each outcome as the actors decide it (won, hazard, out of
//   bounds, wrong receiver, bad heart first), before its delay. `LevelResultWatcher` (src/app)
//   listens to the first attempt of one level, times it from the frame the level became ready (the
//   frame stroke start times count from) and gives the `ResultLine`: `level 8: won, 3 stars, 4.20
//   s`, `level 2: failed (hazard), 1 star, 2.95 s`, `level 4: no outcome after 30.00 s`.
//   `--solution` and `--replay FILE` print it when the level ends (or at the stop if it never does)
//   and exit 0 whatever it says; headless without `--frames` they run until the outcome, at most
//   30 s after ready. `RunLevel` plays a level headless in a fresh engine (with a scratch data
//   folder) through the same watcher; `--validate-levels` prints that for every level (non-zero exit
//   unless all are won), and `tests/e2e` runs the same checks.
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "src/level/play/level_controller.hpp"

namespace engine {
class Engine;
}

namespace game {

struct LevelRunResult {
    int levelNumber = 0;
    bool decided = false;
    bool won = false;
    int stars = 0;
    float simulatedSeconds = 0;  // since the level became ready: to the outcome, or to the stop
    double wallSeconds = 0;
    // "won", "hazard", "out of bounds", "wrong receiver", "bad heart first" or "no outcome".
    std::string outcome = "no outcome";
};

// "level N: won, 3 stars, 4.20 s", "level N: failed (hazard), 1 star, 2.95 s" or
// "level N: no outcome after 30.00 s".
std::string ResultLine(const LevelRunResult& result);

class LevelResultWatcher : public engine::Component {
public:
    int levelNumber = 0;
    // Called once, in the frame the outcome is reported.
    std::function<void(const LevelRunResult&)> onDecided;

    void Update() override;
    bool ready() const { return isReady; }
    bool decided() const { return result_.decided; }
    float SecondsSinceReady() const;
    // The outcome once decided; until then "no outcome" after the time since the level was ready.
    LevelRunResult result() const;

    // Adds a watcher to the engine's persistent scene; it watches the first level N that starts.
    static LevelResultWatcher* Create(engine::Engine& engine, int levelNumber);

private:
    void Decide(LevelController& level, LevelController::Outcome outcome);

    engine::Ref<LevelController> watched;
    engine::Connection outcomeConnection;
    bool isReady = false;
    float readyAt = 0;
    LevelRunResult result_;
};

}  // namespace game
