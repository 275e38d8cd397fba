#pragma once
#include <string>
#include <vector>

#include "src/level/data/level_data.hpp"

namespace game {

// Every level in play order. Invariant: levels[i].levelNumber == i + 1 and ids are distinct.
class LevelDatabase {
public:
    std::vector<LevelData> levels;

    // Callers pass 1..count.
    const LevelData& GetLevelByNumber(int levelNumber) const { return levels.at(levelNumber - 1); }
    // First level whose id equals levelID exactly; null when none.
    const LevelData* GetLevelByID(const std::string& levelID) const;
    // The level after currentLevel, wrapping to the first after the last.
    const LevelData& GetNextLevel(const LevelData& currentLevel) const;
    int GetNumTotalStars() const;
    int count() const { return static_cast<int>(levels.size()); }
};

}  // namespace game
