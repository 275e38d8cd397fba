/*
 * Resets and takes over the saved records in place, because modules keep a pointer to the one
 * GameState and would miss a replacement object.
 */
#include "src/progression/game_state.hpp"

#include "src/progression/level_state.hpp"

namespace game {

void GameState::PlayerProgressionSG::AddLevelState(const LevelState& levelState) {
    // The values fill LevelStateSG by position, so unlocked lands in the field called locked.
    levelsStateSG.Add(
        {levelState.GetLevelNumber(), levelState.starsCollected, levelState.passed, levelState.unlocked});
}

void GameState::Init() {
    timeManagerSG = {};
    playerConfigSG = {};
    adsModuleSG = {};
    playerProgressionSG = {};
}

void GameState::CopyFrom(GameState&& data) {
    timeManagerSG = data.timeManagerSG;
    playerConfigSG = data.playerConfigSG;
    adsModuleSG = data.adsModuleSG;
    playerProgressionSG = std::move(data.playerProgressionSG);
}

}  // namespace game
