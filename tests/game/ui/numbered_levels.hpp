#pragma once
// A level database of `count` plain levels numbered from 1, their scenes from build index 6 on,
// as the menus' tests need it (no files behind them).
#include <string>

#include "src/level/data/level_database.hpp"

namespace uitest {

inline void AddNumberedLevels(game::LevelDatabase& db, int count) {
    for (int i = 1; i <= count; ++i) {
        game::LevelData level;
        level.id = "level_" + std::to_string(i);
        level.levelNumber = i;
        level.sceneIndex = 5 + i;
        db.levels.push_back(level);
    }
}

}  // namespace uitest
