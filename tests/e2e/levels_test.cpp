// Every shipped level is won by its recorded solution, is not won without drawing, and its
// solution still wins when the points move a little (winning must not hinge on pixel luck).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/physics/collision.hpp"
#include "src/actors/actor_factory.hpp"
#include "src/actors/hearts.hpp"
#include "src/actors/rail_entity.hpp"
#include "src/app/level_validation.hpp"
#include "src/common/constants.hpp"
#include "src/drawing/rail_object.hpp"
#include "src/level/level_catalogue.hpp"
#include "src/level/level_controller.hpp"

namespace {

using game::LevelCatalogue;
using game::LevelFile;
using game::RunLevel;
using game::Vector3;

// Counts a heart's riding steps and the rail contacts it lost while still on the ribbon (within
// the contact offset and the library's skin of the rail's surface).
struct RideProbe : engine::Component {
    static constexpr float ON_THE_RIBBON = 0.02f + 0.01f;
    game::RailEntity* body = nullptr;
    int* ridingSteps = nullptr;  // the test's counters: they outlive the run's engine
    int* dropsOnTheRibbon = nullptr;
    bool riding = false;

    // Gap between the heart's circle and the ribbon's outline (both sides and the square ends).
    float Separation(Vector3 p, const game::RailObject& rail) const {
        const auto& q = rail.quadPoints;  // a vertex pair per smoothed point
        auto toSegment = [&](Vector3 a, Vector3 b) {
            const Vector3 ab = b - a;
            const float t =
                std::clamp(Vector3::Dot(p - a, ab) / std::max(ab.SqrMagnitude(), 1e-12f), 0.0f, 1.0f);
            return (p - (a + ab * t)).Magnitude();
        };
        float best = 1e9f;
        for (size_t i = 0; i + 3 < q.size(); i += 2)
            best = std::min({best, toSegment(q[i], q[i + 2]), toSegment(q[i + 1], q[i + 3])});
        if (q.size() >= 2)
            best = std::min({best, toSegment(q[0], q[1]), toSegment(q[q.size() - 2], q.back())});
        return best - gameObject().GetComponent<engine::CircleCollider>()->radius();
    }
    void FixedUpdate() override {  // after the body's own: added later
        riding = body->IsOverLine();
        *ridingSteps += riding;
    }
    void OnCollisionExit(const engine::Collision& c) override {
        if (!riding || !c.gameObject || !c.gameObject->CompareTag(game::Constants::RAIL_TAG)) return;
        if (auto* rail = c.gameObject->GetComponent<game::RailObject>();
            rail && Separation(transform().position(), *rail) <= ON_THE_RIBBON)
            ++*dropsOnTheRibbon;
    }
};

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

// A riding heart keeps its rail while it stays on the ribbon: convex bends lift it by a hair at
// the seams, which must not turn it into a free body for a few steps.
TEST_P(ShippedLevels, SolutionRidesKeepTheirRailWhileOnTheRibbon) {
    int riding = 0, drops = 0;
    auto r = RunLevel(GetParam(), file().solution, 30, [&](game::LevelController& level) {
        for (game::HeartController* heart : {static_cast<game::HeartController*>(level.goodHeart),
                                             static_cast<game::HeartController*>(level.badHeart)})
            if (heart) {
                auto* probe = heart->gameObject().AddComponent<RideProbe>();
                probe->body = heart->railEntity.get();
                probe->ridingSteps = &riding;
                probe->dropsOnTheRibbon = &drops;
            }
    });
    EXPECT_TRUE(r.won) << file().id;
    EXPECT_EQ(drops, 0) << file().id << ": rail lost on the ribbon in " << riding << " riding steps";
}

std::vector<int> AllLevels() {
    std::vector<int> numbers;
    for (int i = 1; i <= LevelCatalogue::Get().database().count(); ++i) numbers.push_back(i);
    return numbers;
}

INSTANTIATE_TEST_SUITE_P(Content, ShippedLevels, ::testing::ValuesIn(AllLevels()),
                         [](const auto& info) { return "level_" + std::to_string(info.param); });

}  // namespace
