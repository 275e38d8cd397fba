#pragma once
// Progress on one unlocked level, in memory.
#include <cstdint>

#include "src/level/data/level_data.hpp"

namespace game {

struct LevelState {
    const LevelData* levelData = nullptr;  // lives in the level database
    int32_t starsCollected = 0;            // best result, 0..3
    bool passed = false;
    bool unlocked = false;

    explicit LevelState(const LevelData& level) : levelData(&level) {}
    LevelState(const LevelData& level, int32_t stars, bool wasPassed, bool isUnlocked)
        : levelData(&level), starsCollected(stars), passed(wasPassed), unlocked(isUnlocked) {}

    void Unlock() { unlocked = true; }
    int32_t GetLevelNumber() const { return levelData->levelNumber; }
};

}  // namespace game
