#pragma once
// Replays recorded solutions headless and reports how each level ends.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "src/app/level_result_watcher.hpp"
#include "src/level/play/level_file.hpp"

namespace game {

class LevelController;

// Plays `strokes` in level N of the game's content in a fresh headless engine with a fixed
// frame step, until the level is decided or `timeLimit` simulated seconds have passed.
// `onStart`, when given, sees the level once it has started, before the first stroke (tests
// attach their probes there).
LevelRunResult RunLevel(int levelNumber, const std::vector<LevelFile::Stroke>& strokes, float timeLimit = 30,
                        const std::function<void(LevelController&)>& onStart = {});

// Every level with its own solution; prints a table and returns 0 only if every level is won.
int ValidateAllLevels(std::ostream& out);

}  // namespace game
