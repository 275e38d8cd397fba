/*
 * Records how the first attempt at one level ends and formats it as a line of text. Update polls
 * until the wanted level is current, then notes the time and subscribes to its outcomes. The first
 * outcome reported goes through Decide, which freezes the result and passes it to onDecided. Until
 * then result() gives a running time.
 */
#include "src/app/level_result_watcher.hpp"

#include <cstdio>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "src/common/singleton.hpp"
#include "src/level/data/level_data.hpp"
#include "src/level/play/game_controller.hpp"
#include "src/level/play/level_controller.hpp"

namespace game {

namespace {

using Outcome = LevelController::Outcome;

const char* OutcomeName(Outcome o) {
    switch (o) {
        case Outcome::WON:
            return "won";
        case Outcome::HAZARD:
            return "hazard";
        case Outcome::OUT_OF_BOUNDS:
            return "out of bounds";
        case Outcome::WRONG_RECEIVER:
            return "wrong receiver";
        case Outcome::BAD_HEART_FIRST:
            return "bad heart first";
    }
    return "no outcome";
}

}  // namespace

std::string ResultLine(const LevelRunResult& r) {
    char line[160];
    // Handled first because an undecided result has no stars or reason to print, only the time
    // waited.
    if (!r.decided) {
        std::snprintf(line, sizeof line, "level %d: no outcome after %.2f s", r.levelNumber,
                      r.simulatedSeconds);
        return line;
    }
    const std::string what = r.won ? "won" : "failed (" + r.outcome + ")";
    std::snprintf(line, sizeof line, "level %d: %s, %d star%s, %.2f s", r.levelNumber, what.c_str(), r.stars,
                  r.stars == 1 ? "" : "s", r.simulatedSeconds);
    return line;
}

LevelResultWatcher* LevelResultWatcher::Create(engine::Engine& engine, int levelNumber) {
    auto* watcher =
        engine.persistentScene().CreateGameObject("LevelResultWatcher")->AddComponent<LevelResultWatcher>();
    watcher->levelNumber = levelNumber;
    watcher->result_.levelNumber = levelNumber;
    return watcher;
}

void LevelResultWatcher::Update() {
    if (isReady) return;  // only the first attempt counts
    LevelController* level = GameController::CurrentLevel();
    // Another level on screen, or one without its data yet, is passed over and looked at again
    // next frame.
    if (!level || !level->levelData || level->levelData->levelNumber != levelNumber) return;
    watched.Reset(level);
    isReady = true;
    readyAt = engine::Time::time();
    outcomeConnection = level->OnOutcome.Add([this, level](Outcome o) { Decide(*level, o); });
}

void LevelResultWatcher::Decide(LevelController& level, Outcome o) {
    if (result_.decided) return;  // a second report (two hazards in one step) changes nothing
    result_.decided = true;
    result_.won = o == Outcome::WON;
    result_.outcome = OutcomeName(o);
    // Read as the outcome is reported, so stars taken afterwards do not count.
    result_.stars = level.GetStarsCollectedOnPlay();
    result_.simulatedSeconds = SecondsSinceReady();
    if (onDecided) onDecided(result_);
}

// Stays 0 until the level is ready, so time spent in start-up and menus is left out.
float LevelResultWatcher::SecondsSinceReady() const {
    return isReady ? engine::Time::time() - readyAt : 0.0f;
}

LevelRunResult LevelResultWatcher::result() const {
    LevelRunResult r = result_;
    // Filled in on the copy only; the stored time is written once, by Decide.
    if (!r.decided) r.simulatedSeconds = SecondsSinceReady();
    return r;
}

}  // namespace game
