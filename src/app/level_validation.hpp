#pragma once
// Replays recorded solutions headless and reports how each level ends.
#include <iosfwd>
#include <string>
#include <vector>

#include "src/app/level_result_watcher.hpp"
#include "src/level/level_file.hpp"

namespace game {

// Plays `strokes` in level N of the game's content in a fresh headless engine with a fixed
// frame step, until the level is decided or `timeLimit` simulated seconds have passed.
LevelRunResult RunLevel(int levelNumber, const std::vector<LevelFile::Stroke>& strokes, float timeLimit = 30);

// Every level with its own solution; prints a table and returns 0 only if every level is won.
int ValidateAllLevels(std::ostream& out);

}  // namespace game
