/*
 * Finds levels by id or play order and totals the stars on offer.
 */
#include "src/level/data/level_database.hpp"

#include "src/common/constants.hpp"

namespace game {

const LevelData* LevelDatabase::GetLevelByID(const std::string& levelID) const {
    for (const auto& l : levels)
        if (l.id == levelID) return &l;
    return nullptr;
}

const LevelData& LevelDatabase::GetNextLevel(const LevelData& currentLevel) const {
    if (currentLevel.levelNumber - 1 >= count() - 1) return levels.front();
    // The 1-based number doubles as the next level's index: level 2 of 5 gives levels[2], number
    // 3.
    return levels.at(currentLevel.levelNumber);
}

int LevelDatabase::GetNumTotalStars() const {
    return count() * Constants::NUM_STARS_PER_LEVEL;
}

}  // namespace game
