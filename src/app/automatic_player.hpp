#pragma once
// A fixed automatic player: careless seeded strokes, straight or with one bend, between random
// points of a level's play field, each drawn on a fresh attempt. How often it wins a level says
// how much that level asks beyond "draw anything"; how often its wins take every star says how
// much the stars ask beyond the win. The strokes depend only on the seed, the attempt's index
// and the play field, so a table repeats exactly and a range of attempts can run on its own.
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "src/level/play/level_file.hpp"

namespace game {

// Where the player draws: the level's authored view (its camera, 9:16; the game fits all of it
// below the bar over play) inside its bounds, less a small margin at every edge.
struct PlayField {
    float left = 0, right = 0, bottom = 0, top = 0;
};
PlayField PlayFieldOf(const LevelFile& file);

// Attempt `index` of the player with `seed`: one stroke, its start time and pace drawn too.
LevelFile::Stroke AutomaticStroke(const PlayField& field, uint32_t seed, int index);

struct AutomaticPlayOptions {
    uint32_t seed = 19;
    int firstAttempt = 0;
    int attempts = 1000;
    float timeLimit = 8;  // simulated seconds after the level is ready; a heart still going then is no win
};

struct AutomaticPlayResult {
    int levelNumber = 0;
    int attempts = 0;
    int wins = 0;
    int allStarWins = 0;  // wins that took every star of the level
    double wallSeconds = 0;
    double simulatedSeconds = 0;

    double WinPercent() const { return attempts ? 100.0 * wins / attempts : 0; }
    double AllStarPercentOfWins() const { return wins ? 100.0 * allStarWins / wins : 0; }
    AutomaticPlayResult& operator+=(const AutomaticPlayResult& other);
};

// Plays `options.attempts` attempts of level N headless, each in a fresh engine with the fixed
// step. An attempt ends at the level's outcome, when the stroke threw nothing, when the heart has
// come to rest, or at the time limit.
AutomaticPlayResult PlayAutomatically(int levelNumber, const AutomaticPlayOptions& options = {});

// The difficulty rule between levels: no level is much easier than any of the three before it.
// share(m) <= 2 x share(n) + 1 point for every n and each m in n+1..n+3 (shares in percent).
struct DifficultyStep {
    int earlierLevel = 0, laterLevel = 0;  // n, and m in n+1..n+3: m may not be much easier
    double allowedPercent = 0;
};
std::vector<DifficultyStep> DifficultyBreaches(const std::vector<AutomaticPlayResult>& levels);
// Levels (from `fromLevel` on) whose wins mostly miss a star: at most half take all three.
int LevelsWhereStarsAreWorthChasing(const std::vector<AutomaticPlayResult>& levels, int fromLevel);

// One line per level (win share, share of wins with every star, time), then the rule's verdict.
void PrintDifficultyTable(std::ostream& out, const std::vector<AutomaticPlayResult>& levels);

}  // namespace game
