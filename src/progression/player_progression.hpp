#pragma once
// Which levels are unlocked and passed, and the best star count of each. Levels are matched by
// their level number. Every state this module creates is unlocked; a level without one is locked.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/progression/game_state.hpp"
#include "src/progression/level_state.hpp"
#include "src/progression/module.hpp"

namespace game {

class LevelDatabase;

class PlayerProgression : public Module {
public:
    const LevelDatabase* levelDatabase = nullptr;  // configured
    std::vector<LevelState> levelsState;           // in the order the levels were unlocked
    const LevelData* lastLevelUnlocked = nullptr;

    void Init() override {}
    // Puts level 1, unlocked, into the saved record (the live list is filled by OverwriteData).
    void SetDefaultData(GameState& state) override;
    // Rebuilds levelsState from the save. Saved states of levels this build lacks (a save from a
    // build with more levels) are not played but kept as they are, and so is a last unlocked
    // level this build does not know, until the player unlocks another.
    void OverwriteData() override;
    // Known levels first, in levelsState order, then the carried states unchanged.
    void UpdateSavedGame() override;

    // The first state of the level with the same number; null when it has none.
    LevelState* GetLevelStateByLevelData(const LevelData& levelData);
    bool IsUnlocked(const LevelData& levelData);
    int32_t GetNumStarsColllectedByLevelData(const LevelData& levelData);
    // Over every state, duplicates included.
    int32_t GetNumStarsColllected() const;
    const LevelData* GetLastUnlockedLevel() const { return lastLevelUnlocked; }
    // Appends a fresh unlocked state without looking for an existing one.
    void UnlockLevel(const LevelData& levelData);
    // Records a win: passed, best stars, unlocks the next level, reports to analytics. A level
    // without a state (never unlocked) records nothing.
    void LevelPassed(const LevelData& levelData, int32_t starsCollectedOnPlay);

private:
    std::vector<GameState::LevelStateSG> carriedLevelStates_;
    std::optional<std::string> carriedLastLevelUnlockedID_;
};

}  // namespace game
