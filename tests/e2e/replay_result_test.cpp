// The line a replay ends with: how the first attempt ended, its stars and its time, learnt from the
// level controller's outcome reports.
#include <gtest/gtest.h>

#include "src/app/level_result_watcher.hpp"
#include "src/app/level_validation.hpp"
#include "src/level/play/level_catalogue.hpp"

namespace {

using game::LevelFile;
using game::LevelRunResult;
using game::Vector3;

TEST(ResultLine, ReadsAsASentence) {
    struct Case {
        LevelRunResult result;
        const char* line;
    };
    auto decided = [](int level, bool won, const char* outcome, int stars, float seconds) {
        LevelRunResult r;
        r.levelNumber = level;
        r.decided = true;
        r.won = won;
        r.outcome = outcome;
        r.stars = stars;
        r.simulatedSeconds = seconds;
        return r;
    };
    LevelRunResult undecided;
    undecided.levelNumber = 4;
    undecided.simulatedSeconds = 30;
    const Case cases[] = {
        {decided(8, true, "won", 3, 4.2f), "level 8: won, 3 stars, 4.20 s"},
        {decided(2, false, "hazard", 1, 2.95f), "level 2: failed (hazard), 1 star, 2.95 s"},
        {decided(9, false, "out of bounds", 0, 1), "level 9: failed (out of bounds), 0 stars, 1.00 s"},
        {decided(24, false, "bad heart first", 2, 2.9166f),
         "level 24: failed (bad heart first), 2 stars, 2.92 s"},
        {undecided, "level 4: no outcome after 30.00 s"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.line, game::ResultLine(c.result));
}

// One throwaway stroke in a corner throws the heart, and each level ends its own way.
TEST(ReplayResult, EveryOutcomeIsReported) {
    LevelFile::Stroke corner;
    corner.startTime = 0.2f;
    corner.duration = 0.3f;
    corner.points = {{-2.5f, 3.6f, 0}, {-2.2f, 3.7f, 0}, {-1.6f, 3.6f, 0}};  // below the top bar
    LevelFile::Stroke beside = corner;  // a flat rail beside level 22's heart, which it sends astray
    beside.points = {{-1.65f, 0.5f, 0}, {-0.2f, 0.45f, 0}};
    struct Case {
        int level;
        std::vector<LevelFile::Stroke> strokes;
        const char* outcome;
        bool won;
    };
    const Case cases[] = {
        {1, game::LevelCatalogue::Get().FileOf(1).solution, "won", true},
        {2, {corner}, "hazard", false},
        {5, {corner}, "wrong receiver", false},
        {9, {corner}, "out of bounds", false},
        {22, {beside}, "bad heart first", false},  // the good heart is still astray; the bad one walks in
        {1, {}, "no outcome", false},
    };
    for (const Case& c : cases) {
        const LevelRunResult r = game::RunLevel(c.level, c.strokes, 5);
        SCOPED_TRACE(game::ResultLine(r));
        EXPECT_EQ(c.outcome, r.outcome);
        EXPECT_EQ(c.won, r.won);
        EXPECT_EQ(r.outcome != "no outcome", r.decided);
        EXPECT_GT(r.simulatedSeconds, 0.5f);
        EXPECT_LE(r.simulatedSeconds, 5.02f);
    }
}

}  // namespace
