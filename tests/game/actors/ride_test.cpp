// Whole rides on real rails: physics contacts, the rail's geometry and the body together.
#include <gtest/gtest.h>

#include <cmath>

#include "actor_test_scene.hpp"
#include "engine/physics/rigidbody.hpp"
#include "src/actors/actor_factory.hpp"
#include "src/actors/good_heart_controller.hpp"
#include "src/actors/rail_entity.hpp"
#include "src/drawing/draw.hpp"
#include "src/drawing/draw_setup.hpp"
#include "src/drawing/rail_object.hpp"
#include "src/level/gameplay_config.hpp"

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
