// Every shipped level is won by its recorded solution, is not won without drawing nor by the throw
// alone, and its solution still wins when drawn by an imprecise hand (winning must not hinge on
// pixel luck).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/render/camera.hpp"
#include "src/actors/hearts.hpp"
#include "src/actors/rail_entity.hpp"
#include "src/app/level_validation.hpp"
#include "src/app/solution_player.hpp"
#include "src/common/constants.hpp"
#include "src/drawing/rail_object.hpp"
#include "src/level/play/level_catalogue.hpp"
#include "src/level/play/level_controller.hpp"
#include "support/hand_drawn.hpp"

namespace {

using game::LevelCatalogue;
using game::LevelFile;
using game::RunLevel;
using game::Vector3;
using testsupport::AsDrawn;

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

TEST_P(ShippedLevels, SolutionSurvivesAHumanHand) {
    constexpr int NOISY_VARIANTS = 16;
    constexpr float SHIFT = 0.2f, MIN_WON = 0.9f;
    std::mt19937 rng(20261223u + static_cast<unsigned>(GetParam()));
    std::string lost;
    int noisyWon = 0, shiftedWon = 0;
    for (int variant = 0; variant < NOISY_VARIANTS; ++variant) {
        auto r = RunLevel(GetParam(), AsDrawn(file().solution, &rng, {}));
        noisyWon += r.won;
        if (!r.won) lost += " noisy " + std::to_string(variant) + " (" + r.outcome + ")";
    }
    for (int direction = 0; direction < 8; ++direction) {
        const float a = static_cast<float>(direction) * 3.14159265f / 4;
        auto r = RunLevel(GetParam(),
                          AsDrawn(file().solution, nullptr, {SHIFT * std::cos(a), SHIFT * std::sin(a), 0}));
        shiftedWon += r.won;
        if (!r.won) lost += " shifted " + std::to_string(direction * 45) + "deg (" + r.outcome + ")";
    }
    std::printf("%s: noisy %d/%d, shifted %d/8 won\n", file().id.c_str(), noisyWon, NOISY_VARIANTS,
                shiftedWon);
    EXPECT_GE(noisyWon, MIN_WON * NOISY_VARIANTS) << file().id << " lost:" << lost;
    EXPECT_GE(shiftedWon, MIN_WON * 8) << file().id << " lost:" << lost;
}

// Where the good heart's centre was at every fixed step.
struct PathProbe : engine::Component {
    std::vector<Vector3>* path = nullptr;  // the test's: it outlives the run's engine
    void FixedUpdate() override { path->push_back(transform().position()); }
};

// The throw alone must not win: a short stroke anywhere the solution's heart does not pass only
// throws the heart, and the throw must neither reach the receiver nor collect every star. Strokes
// of 1 unit in the four corners of the drawable screen (between the bar over play, which takes
// touches, and the screen's bottom, as the level's camera shows them), and on a grid over the rest
// of it wherever the solution's strokes and heart stay 1 unit away.
TEST_P(ShippedLevels, AShortStrokeAwayFromTheRouteNeverWins) {
    constexpr float INSET = 0.35f, FAR = 1.0f, GRID = 0.75f;
    const LevelFile& f = file();
    std::vector<Vector3> route;
    Vector3 low, high;  // the drawable screen's corners in the world
    auto solved = RunLevel(GetParam(), f.solution, 30, [&](game::LevelController& level) {
        level.goodHeart->gameObject().AddComponent<PathProbe>()->path = &route;
        const engine::Camera* cam = level.levelCamera;
        low = cam->ScreenToWorldPoint({0, static_cast<float>(engine::Screen::bottomInset()), 10});
        high = cam->ScreenToWorldPoint(
            {static_cast<float>(engine::Screen::width()),
             static_cast<float>(engine::Screen::height() - engine::Screen::topInset()), 10});
    });
    ASSERT_TRUE(solved.won) << f.id;
    for (const auto& s : f.solution)
        for (float t = 0; t <= 1.0f; t += 0.02f) route.push_back(game::PointAlong(s.points, t));

    const float left = std::max(f.leftLimit, low.x) + INSET;
    const float right = std::min(f.rightLimit, high.x) - INSET;
    const float bottom = std::max(f.bottomLimit, low.y) + INSET;
    const float top = std::min(f.topLimit, high.y) - INSET;

    struct Try {
        std::string where;
        Vector3 from, to;
        bool corner = false;
    };
    std::vector<Try> tries = {{"bottom left", {left, bottom, 0}, {left + 1, bottom, 0}, true},
                              {"bottom right", {right - 1, bottom, 0}, {right, bottom, 0}, true},
                              {"top left", {left, top, 0}, {left + 1, top, 0}, true},
                              {"top right", {right - 1, top, 0}, {right, top, 0}, true}};
    auto farFromRoute = [&](Vector3 p) {
        return std::all_of(route.begin(), route.end(),
                           [&](Vector3 q) { return Vector3::Distance(p, q) > FAR; });
    };
    int cell = 0;
    // The grid keeps its lattice on the authored view's corner, so that the view's cells stay
    // where they were when the view filled the screen; the wider field adds cells around them.
    const float x0 = f.cameraCenter.x - f.cameraSize * 9 / 16 + INSET + 0.5f;
    const float y0 = f.cameraCenter.y - f.cameraSize + INSET;
    const float xFirst = x0 + std::ceil((left + 0.5f - x0) / GRID) * GRID;
    const float yFirst = y0 + std::ceil((bottom - y0) / GRID) * GRID;
    for (float y = yFirst; y <= top; y += GRID)
        for (float x = xFirst; x <= right - 0.5f; x += GRID, ++cell) {
            // Flat and falling strokes in turn: a short rail the heart might still meet.
            const Vector3 half = cell % 2 ? Vector3{0.35f, -0.35f, 0} : Vector3{0.5f, 0, 0};
            const Vector3 c{x, y, 0};
            if (farFromRoute(c) && farFromRoute(c - half) && farFromRoute(c + half)) {
                char where[40];
                std::snprintf(where, sizeof where, "at (%.2f, %.2f)", x, y);
                tries.push_back({where, c - half, c + half});
            }
        }

    std::string table;
    for (const Try& t : tries) {
        LevelFile::Stroke s;
        s.startTime = 0.3f;
        s.duration = 0.3f;
        s.points = {t.from, t.to};
        auto r = RunLevel(GetParam(), {s}, 12);
        if (t.corner) table += " " + t.where + ": " + r.outcome + " " + std::to_string(r.stars) + "*;";
        EXPECT_TRUE(!r.won && r.stars < static_cast<int>(f.stars.size()))
            << f.id << ": a stroke " << t.where << " ended " << r.outcome << " with " << r.stars << " stars";
    }
    std::printf("%s:%s %zu strokes in all\n", f.id.c_str(), table.c_str(), tries.size());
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
