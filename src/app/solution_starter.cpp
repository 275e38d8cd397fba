/*
 * Compares the current level controller each frame with the one last served, and gives a new one
 * of the right number its own player.
 */
#include "src/app/solution_starter.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "src/app/solution_player.hpp"
#include "src/common/singleton.hpp"
#include "src/level/data/level_data.hpp"
#include "src/level/play/game_controller.hpp"
#include "src/level/play/level_controller.hpp"

namespace game {

SolutionStarter* SolutionStarter::Create(engine::Engine& engine, std::vector<LevelFile::Stroke> strokes,
                                         int levelNumber) {
    auto* starter =
        engine.persistentScene().CreateGameObject("SolutionStarter")->AddComponent<SolutionStarter>();
    starter->strokes = std::move(strokes);
    starter->levelNumber = levelNumber;
    return starter;
}

void SolutionStarter::Update() {
    LevelController* level = GameController::CurrentLevel();
    // Without the served check, every frame of an attempt would add another player.
    if (!level || served.get() == level) return;
    if (!level->levelData || level->levelData->levelNumber != levelNumber) return;
    // Set after both checks, so a level whose data is not there yet is tried again next frame.
    served.Reset(level);
    auto* go = level->gameObject().scene().CreateGameObject("SolutionPlayer", &level->transform());
    auto* player = go->AddComponent<SolutionPlayer>();
    // Copied, not moved: the next attempt needs the strokes again.
    player->strokes = strokes;
    player->camera = level->levelCamera;
}

}  // namespace game
