// Whole rides on real rails: physics contacts, the rail's geometry and the body together.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "actor_test_scene.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigidbody.hpp"
#include "src/actors/good_heart_controller.hpp"
#include "src/actors/heart_pieces.hpp"
#include "src/actors/rail_entity.hpp"
#include "src/drawing/draw.hpp"
#include "src/drawing/draw_setup.hpp"
#include "src/drawing/rail_object.hpp"
#include "src/level/data/gameplay_config.hpp"

using namespace game;
using game::test::ActorScene;

namespace {

struct Ride {
    int steps = 0, ridingSteps = 0;
    bool passedTheEnd = false;
};

// Records every step while the heart rides or has ridden.
struct RideProbe : engine::Component {
    RailEntity* body = nullptr;
    Ride* ride = nullptr;
    Vector3 railStart, railEnd;
    void FixedUpdate() override {
        if (!body->IsOverLine() && ride->ridingSteps == 0) return;
        // Steps between the first touch and passing the rail's end.
        const Vector3 p = body->transform().position();
        const Vector3 along = railEnd - railStart;
        if (ride->passedTheEnd || Vector3::Dot(p - railEnd, along) > 0) {
            ride->passedTheEnd = true;
            return;
        }
        ++ride->steps;
        ride->ridingSteps += body->IsOverLine();
    }
};

// Over a convex bend: every step from the first touch until the heart passes the rail's end or
// truly lifts off, how the ride held. A riding step starts at exactly the riding speed.
struct BendProbe : engine::Component {
    RailEntity* body = nullptr;
    HeartController* heart = nullptr;
    const RailObject* rail = nullptr;
    float radius = 0;
    bool started = false, finished = false;
    int steps = 0, offRailSteps = 0, dropsOnTheRibbon = 0, stateChanges = 0;
    float worstSpeedError = 0, worstTurnDegrees = 0;
    Vector3 lastVelocity;
    HeartController::State lastState = HeartController::State::NORMAL;

    // Gap between the heart's circle and the ribbon around the rail's smoothed centre line.
    float Separation() const {
        const Vector3 p = transform().position();
        float best = 1e9f;
        const auto& s = rail->smoothedPoints;
        for (size_t i = 0; i + 1 < s.size(); ++i) {
            const Vector3 ab = s[i + 1] - s[i];
            const float t =
                std::clamp(Vector3::Dot(p - s[i], ab) / std::max(ab.SqrMagnitude(), 1e-12f), 0.0f, 1.0f);
            best = std::min(best, (p - (s[i] + ab * t)).Magnitude());
        }
        return best - rail->width - radius;
    }
    bool PastTheEnd() const {
        const auto& s = rail->smoothedPoints;
        const Vector3 along = s.back() - s[s.size() - 2];
        return Vector3::Dot(transform().position() - s.back(), along) > 0;
    }
    // Runs after the body's own FixedUpdate (added later), so it sees the velocity of the step.
    void FixedUpdate() override {
        if (!started) started = body->IsOverLine();
        if (!started || finished) return;
        if (PastTheEnd() || Separation() > OFFSET_WITH_SKINS) {
            finished = true;
            return;
        }
        ++steps;
        offRailSteps += !body->IsOverLine();
        const Vector3 v = body->rb->velocity();
        worstSpeedError = std::max(worstSpeedError, std::fabs(v.Magnitude() - 4.0f));
        if (lastVelocity != Vector3{}) {
            const float cosTurn =
                std::clamp(Vector3::Dot(v.Normalized(), lastVelocity.Normalized()), -1.0f, 1.0f);
            worstTurnDegrees = std::max(worstTurnDegrees, std::acos(cosTurn) * engine::RAD_TO_DEG);
        }
        lastVelocity = v;
    }
    void OnCollisionExit(const engine::Collision& c) override {
        if (started && !finished && c.gameObject == &rail->gameObject() && Separation() <= OFFSET_WITH_SKINS)
            ++dropsOnTheRibbon;
    }
    void Update() override {
        if (started && !finished && heart->GetState() != lastState) ++stateChanges;
        lastState = heart->GetState();
    }
    // The tracker's contact offset plus the library's skin around chain edges.
    static constexpr float OFFSET_WITH_SKINS = 0.02f + 0.01f;
};

std::vector<Vector3> Arc(Vector3 from, Vector3 to, float sag, int n = 40) {
    std::vector<Vector3> pts;
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / (n - 1);
        Vector3 p = Vector3::Lerp(from, to, t);
        p.y -= sag * 4 * t * (1 - t);
        pts.push_back(p);
    }
    return pts;
}

// A convex bend: the rail along a circle of `radius` from `fromDeg` to `toDeg` (drawn in that
// order), a point every 0.1 units as a finger draws.
std::vector<Vector3> CircleArc(float radius, float fromDeg, float toDeg) {
    std::vector<Vector3> pts;
    const float a0 = fromDeg * engine::DEG_TO_RAD, a1 = toDeg * engine::DEG_TO_RAD;
    const int n = std::max(3, static_cast<int>(std::fabs(a1 - a0) * radius / 0.1f));
    for (int i = 0; i <= n; ++i) {
        const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n);
        pts.push_back({radius * std::cos(a), radius * std::sin(a) - radius, 0});
    }
    return pts;
}

// Flat, a smooth bump of `height` (its crest bends with a radius of width² / height), flat again.
std::vector<Vector3> Hump(float height, float width) {
    std::vector<Vector3> pts;
    for (float x = -3; x <= 3.001f; x += 0.1f)
        pts.push_back({x, height * std::exp(-x * x / (2 * width * width)), 0});
    return pts;
}

// The changes of face a rider at `speed` would show following the rail exactly, starting from a
// fall (NORMAL).
int RealFaceChanges(const std::vector<Vector3>& s, float speed) {
    bool up = false;
    int changes = 0;
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        const Vector3 d = (s[i + 1] - s[i]).Normalized();
        const bool nowUp = d.y * speed > HeartLooks::VERTICAL_SPEED_TO_CHANGE_SPRITE;
        changes += nowUp != up;
        up = nowUp;
    }
    return changes;
}

class RideTest : public ::testing::Test {
protected:
    void Build(const std::vector<Vector3>& railPoints, Vector3 heartAt, Vector3 throwDirection) {
        scene.reset();  // one engine at a time
        scene = std::make_unique<ActorScene>([&](engine::Scene& s, LevelController& lc) {
            DrawSetup draw;
            draw.withArt = false;
            CreateDrawController(s, draw);
            PreDrawnRail shape;
            shape.points = railPoints;
            shape.gameplayLine = false;
            lc.preDrawnRailObjects.push_back(CreatePreDrawnRail(s, shape, false));
            HeartSetup setup;
            setup.withArt = false;
            setup.position = heartAt;
            setup.throwDirection = throwDirection;
            setup.limits = {-100, 100, -100, 100};
            heart = CreateGoodHeart(s, setup);
            lc.goodHeart = heart;
            lc.gameplayElements = {heart, heart->railEntity.get()};
        });
        scene->level->Init(nullptr, &scene->config);  // builds the rail
        engine::Physics::SetGravity(Vector3::down() * scene->config.gravity);
        auto* probe = heart->gameObject().AddComponent<RideProbe>();
        probe->body = heart->railEntity.get();
        probe->ride = &ride;
        probe->railStart = railPoints.front();
        probe->railEnd = railPoints.back();
    }

    std::unique_ptr<ActorScene> scene;
    GoodHeartController* heart = nullptr;
    Ride ride;
};

TEST_F(RideTest, AHeartDroppedOnARailRidesItToTheEndInDrawingOrderThenFalls) {
    struct Case {
        const char* name;
        std::vector<Vector3> rail;
        Vector3 dropAt;
    };
    const Case cases[] = {
        {"sagging, drawn to the right", Arc({-2, 0, 0}, {2, 0, 0}, 0.5f), {-1.2f, 0.8f, 0}},
        {"sagging, drawn to the left", Arc({2, 0, 0}, {-2, 0, 0}, 0.5f), {-1.2f, 0.8f, 0}},
        {"steep slope down", Arc({-1.5f, 1.5f, 0}, {1.5f, -1.5f, 0}, 0), {-0.8f, 1.8f, 0}},
        {"climbing", Arc({-1.5f, -1, 0}, {1.5f, 1, 0}, 0.2f), {-0.8f, 0, 0}},
        {"deep bowl", Arc({-2, 1, 0}, {2, 1, 0}, 2.0f), {-1.5f, 1.5f, 0}},
    };
    for (const Case& c : cases) {
        ride = {};
        Build(c.rail, c.dropAt, {0, -1, 0});
        heart->AddImpulse();
        scene->h.Seconds(3);
        const Vector3 end = c.rail.back();
        const float towardsEnd = end.x > c.rail.front().x ? 1.0f : -1.0f;
        auto* rb = heart->railEntity->rb.get();
        EXPECT_GT(ride.ridingSteps, 0) << c.name << ": touched the rail";
        EXPECT_GT(ride.steps, 0) << c.name;
        EXPECT_GT(ride.ridingSteps, ride.steps * 0.9f) << c.name << ": on the rail nearly all the way";
        EXPECT_GT(heart->transform().position().x * towardsEnd, end.x * towardsEnd)
            << c.name << ": past the end";
        EXPECT_LT(heart->transform().position().y, end.y - 2) << c.name << ": and fell off it";
        EXPECT_FALSE(heart->railEntity->IsOverLine()) << c.name;
        EXPECT_LT(rb->velocity().y, -3) << c.name;
    }
}

// Over a convex bend the heart lifts off its rail by a hair at the seams between chain edges; that
// is not leaving it. Only a real lift-off (beyond the contact offset) or the rail's end ends a ride.
TEST_F(RideTest, ConvexBendsHoldTheRideWhileTheHeartStaysOnTheRibbon) {
    struct Case {
        const char* name;
        std::vector<Vector3> rail;
    };
    const Case cases[] = {
        {"arc of radius 5", CircleArc(5, 125, 40)},
        {"arc of radius 3", CircleArc(3, 130, 40)},
        {"arc of radius 1.6", CircleArc(1.6f, 140, 50)},
        {"hump", Hump(0.5f, 1.0f)},
        {"hump drawn right to left",
         [] {
             auto h = Hump(0.5f, 1.0f);
             std::reverse(h.begin(), h.end());
             return h;
         }()},
    };
    for (const Case& c : cases) {
        ride = {};
        // Dropped onto the rail a little after its start, along the rail's normal there.
        const Vector3 a = c.rail[10], b = c.rail[11];
        const Vector3 d = (b - a).Normalized();
        Vector3 up{-d.y, d.x, 0};
        if (up.y < 0) up = -up;
        Build(c.rail, a + up * 0.45f, -up);
        RailObject* rail = scene->level->preDrawnRailObjects.back();
        auto* probe = heart->gameObject().AddComponent<BendProbe>();
        probe->body = heart->railEntity.get();
        probe->heart = heart;
        probe->rail = rail;
        probe->radius = HeartLooks::RADIUS;
        heart->AddImpulse();
        for (int i = 0; i < 400 && !probe->finished; ++i) scene->h.Frame();
        EXPECT_TRUE(probe->started) << c.name;
        EXPECT_GT(probe->steps, 20) << c.name;
        EXPECT_EQ(probe->dropsOnTheRibbon, 0) << c.name << ": contact ended within the offset";
        EXPECT_EQ(probe->offRailSteps, 0) << c.name << ": free steps on the ribbon";
        EXPECT_LE(probe->worstSpeedError, 0.01f) << c.name;
        EXPECT_LT(probe->worstTurnDegrees, 8) << c.name << ": the heading jerks";
        EXPECT_LE(probe->stateChanges, RealFaceChanges(rail->smoothedPoints, 4)) << c.name;
    }
}

TEST_F(RideTest, ThrowFromTheSourceFliesAPleasantArc) {
    // No rail in the way: the launch with the shipped tuning, along (1, 1).
    Build(Arc({-2, -20, 0}, {2, -20, 0}, 0), {-2, 0, 0}, {1, 1, 0});
    heart->AddImpulse();
    float apex = -100;
    float xAtLaunchHeight = 0;
    for (int i = 0; i < 300; ++i) {
        const Vector3 before = heart->transform().position();
        scene->h.Frame();
        const Vector3 p = heart->transform().position();
        apex = std::max(apex, p.y);
        if (before.y >= 0 && p.y < 0) xAtLaunchHeight = p.x;
    }
    const float range = xAtLaunchHeight + 2;
    EXPECT_GT(apex, 0.5f) << "rises visibly";
    EXPECT_LT(apex, 2.5f) << "stays on screen";
    EXPECT_GT(range, 1.5f);
    EXPECT_LT(range, 5.0f) << "a few units";
}

}  // namespace
