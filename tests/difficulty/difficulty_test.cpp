// The levels climb in difficulty and their stars are worth chasing, as the automatic player finds
// them. Each level is played by its own shard (a ctest of its own, so shards run in parallel),
// which writes its counts to the results folder; the rule test reads them all once every shard
// has run. The rule's arithmetic is checked on small tables first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "src/app/automatic_player.hpp"
#include "src/level/play/level_catalogue.hpp"
#include "support/scratch_folder.hpp"

namespace {

using game::AutomaticPlayResult;

constexpr int ATTEMPTS = 1000;
constexpr int STARS_FROM_LEVEL = 5;

AutomaticPlayResult Counts(int level, int wins, int allStarWins, int attempts = 1000) {
    AutomaticPlayResult r;
    r.levelNumber = level;
    r.attempts = attempts;
    r.wins = wins;
    r.allStarWins = allStarWins;
    return r;
}

TEST(DifficultyRule, ALaterLevelMayBeAtMostTwiceAsEasyPlusAPoint) {
    struct Case {
        const char* name;
        std::vector<int> wins;  // per mille, levels 1, 2, ...
        std::vector<std::pair<int, int>> breaches;
    };
    const Case cases[] = {
        {"falling shares", {300, 200, 100, 50, 20, 10}, {}},
        {"exactly twice plus a point", {40, 90, 0, 10}, {}},
        {"a point over twice", {40, 91, 30, 30}, {{1, 2}}},
        {"three levels on, not four", {10, 30, 30, 31, 31}, {{1, 4}}},
        {"after a level nobody wins", {50, 0, 11, 10, 10, 100}, {{2, 3}, {3, 6}, {4, 6}, {5, 6}}},
    };
    for (const Case& c : cases) {
        std::vector<AutomaticPlayResult> levels;
        for (size_t i = 0; i < c.wins.size(); ++i)
            levels.push_back(Counts(static_cast<int>(i) + 1, c.wins[i], 0));
        std::vector<std::pair<int, int>> found;
        for (const auto& b : game::DifficultyBreaches(levels))
            found.emplace_back(b.earlierLevel, b.laterLevel);
        EXPECT_EQ(found, c.breaches) << c.name;
    }
}

TEST(DifficultyRule, StarsCountWhereAtMostHalfTheWinsTakeThemAll) {
    const std::vector<AutomaticPlayResult> levels = {
        Counts(4, 10, 0),  // before the levels that count
        Counts(5, 10, 5),  // exactly half
        Counts(6, 10, 6),  // more than half
        Counts(7, 0, 0),   // no win shows nothing about the stars
        Counts(8, 3, 1),
    };
    EXPECT_EQ(game::LevelsWhereStarsAreWorthChasing(levels, STARS_FROM_LEVEL), 2);
}

// Strokes are the seed's alone, lie in the field and are of a finger's length and pace.
TEST(AutomaticStrokes, RepeatAndStayInTheField) {
    const game::PlayField field = game::PlayFieldOf(game::LevelCatalogue::Get().FileOf(1));
    int bent = 0;
    for (int i = 0; i < 200; ++i) {
        const auto s = game::AutomaticStroke(field, 7, i);
        const auto again = game::AutomaticStroke(field, 7, i);
        ASSERT_EQ(s.points.size(), again.points.size());
        for (size_t k = 0; k < s.points.size(); ++k) {
            EXPECT_EQ(s.points[k].x, again.points[k].x);
            EXPECT_EQ(s.points[k].y, again.points[k].y);
            EXPECT_TRUE(s.points[k].x >= field.left && s.points[k].x <= field.right) << i;
            EXPECT_TRUE(s.points[k].y >= field.bottom && s.points[k].y <= field.top) << i;
        }
        bent += s.points.size() == 3;
        EXPECT_GT(s.duration, 0.1f);
        EXPECT_LE(s.duration, 1.2f);
    }
    EXPECT_GT(bent, 60);
    EXPECT_LT(bent, 140);
    EXPECT_NE(game::AutomaticStroke(field, 7, 0).points[0].x, game::AutomaticStroke(field, 8, 0).points[0].x);
}

std::filesystem::path ResultsFolder() {
    const char* dir = std::getenv("HEARTRAIL_DIFFICULTY_RESULTS");
    return dir ? dir : "";
}

// A shard: the level in HEARTRAIL_DIFFICULTY_LEVEL, its counts into the results folder.
TEST(AutomaticPlayer, PlaysOneLevel) {
    const char* level = std::getenv("HEARTRAIL_DIFFICULTY_LEVEL");
    if (!level || ResultsFolder().empty()) GTEST_SKIP() << "run as a shard by ctest";
    const int n = std::atoi(level);
    const std::filesystem::path out = ResultsFolder() / ("level_" + std::to_string(n) + ".txt");
    std::filesystem::create_directories(ResultsFolder());
    std::filesystem::remove(out);  // a shard that fails leaves no old counts behind
    testsupport::ScratchFolder scratch("difficulty");
    game::AutomaticPlayOptions options;
    options.attempts = ATTEMPTS;
    const AutomaticPlayResult r = game::PlayAutomatically(n, options);
    ASSERT_EQ(r.attempts, ATTEMPTS);
    std::ofstream(out) << r.attempts << " " << r.wins << " " << r.allStarWins << " " << r.wallSeconds << "\n";
    std::printf("level %d: %d of %d won, %d with every star, %.1f ms an attempt\n", n, r.wins, r.attempts,
                r.allStarWins, 1000 * r.wallSeconds / r.attempts);
}

TEST(AutomaticPlayer, LevelsClimbInDifficultyAndStarsAreWorthChasing) {
    if (ResultsFolder().empty()) GTEST_SKIP() << "run by ctest after the shards";
    const int count = game::LevelCatalogue::Get().database().count();
    std::vector<AutomaticPlayResult> levels;
    for (int n = 1; n <= count; ++n) {
        AutomaticPlayResult r;
        r.levelNumber = n;
        std::ifstream in(ResultsFolder() / ("level_" + std::to_string(n) + ".txt"));
        ASSERT_TRUE(in >> r.attempts >> r.wins >> r.allStarWins >> r.wallSeconds)
            << "no counts for level " << n;
        ASSERT_GE(r.attempts, ATTEMPTS) << "level " << n;
        levels.push_back(r);
    }
    game::PrintDifficultyTable(std::cout, levels);
    for (const auto& b : game::DifficultyBreaches(levels))
        ADD_FAILURE() << "level " << b.laterLevel << " wins " << levels[b.laterLevel - 1].WinPercent()
                      << " % of attempts, more than twice level " << b.earlierLevel << "'s plus a point ("
                      << b.allowedPercent << " %)";
    const int later = count - STARS_FROM_LEVEL + 1;
    EXPECT_GE(2 * game::LevelsWhereStarsAreWorthChasing(levels, STARS_FROM_LEVEL), later)
        << "on fewer than half of the levels from " << STARS_FROM_LEVEL
        << " on do at most half of the wins take every star";
}

}  // namespace
