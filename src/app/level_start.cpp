/*
 * Steps the harness until a current level exists, then asks again, so running out of frames yields
 * null.
 */
#include "src/app/level_start.hpp"

#include "engine/core/test_harness.hpp"
#include "src/level/play/game_controller.hpp"

namespace game {

LevelController* RunUntilLevelStarts(engine::TestHarness& h, int maxFrames) {
    h.RunUntil([] { return GameController::CurrentLevel() != nullptr; }, maxFrames);
    return GameController::CurrentLevel();
}

}  // namespace game
