// Every shipped level is won by its recorded solution, is not won without drawing, and its
// solution still wins when the points move a little (winning must not hinge on pixel luck).
#include <gtest/gtest.h>

#include <random>

#include "src/app/level_validation.hpp"
#include "src/level/level_catalogue.hpp"

namespace {

using game::LevelCatalogue;
using game::LevelFile;
using game::RunLevel;

class ShippedLevels : public ::testing::TestWithParam<int> {
protected:
    const LevelFile& file() const { return LevelCatalogue::Get().FileOf(GetParam()); }
};

TEST_P(ShippedLevels, SolutionWinsWithEveryStar) {
    auto r = RunLevel(GetParam(), file().solution);
    EXPECT_TRUE(r.won) << file().id << " ended: " << r.outcome << " after " << r.simulatedSeconds << " s";
    EXPECT_EQ(r.stars, static_cast<int>(file().stars.size())) << file().id;
    EXPECT_EQ(file().stars.size(), 3u) << file().id << " must offer three stars";
}

TEST_P(ShippedLevels, NotWonWithoutAStroke) {
    auto r = RunLevel(GetParam(), {}, 12);
    EXPECT_FALSE(r.won) << file().id;
}

TEST_P(ShippedLevels, SolutionSurvivesSmallOffsets) {
    std::mt19937 rng(20261223u + static_cast<unsigned>(GetParam()));
    std::uniform_real_distribution<float> jitter(-0.05f, 0.05f);
    for (int variant = 0; variant < 3; ++variant) {
        std::vector<LevelFile::Stroke> strokes = file().solution;
        for (auto& s : strokes)
            for (auto& p : s.points) p = p + game::Vector3{jitter(rng), jitter(rng), 0};
        auto r = RunLevel(GetParam(), strokes);
        EXPECT_TRUE(r.won) << file().id << " variant " << variant << " ended: " << r.outcome;
    }
}

std::vector<int> AllLevels() {
    std::vector<int> numbers;
    for (int i = 1; i <= LevelCatalogue::Get().database().count(); ++i) numbers.push_back(i);
    return numbers;
}

INSTANTIATE_TEST_SUITE_P(Content, ShippedLevels, ::testing::ValuesIn(AllLevels()),
                         [](const auto& info) { return "level_" + std::to_string(info.param); });

}  // namespace
