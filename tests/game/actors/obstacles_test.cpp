// Obstacles and hazards: fragments, balls, paper planes and their thrower, slime, buildings.
#include <gtest/gtest.h>

#include <cmath>

#include "actor_test_scene.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/material.hpp"
#include "src/actors/bad_heart_controller.hpp"
#include "src/actors/ball_piece.hpp"
#include "src/actors/block_pieces.hpp"
#include "src/actors/building_exit_trigger.hpp"
#include "src/actors/buildings_controller.hpp"
#include "src/actors/buildings_piece.hpp"
#include "src/actors/good_heart_controller.hpp"
#include "src/actors/heart_pieces.hpp"
#include "src/actors/movable_obstacle.hpp"
#include "src/actors/movable_obstacle_piece.hpp"
#include "src/actors/obstacle_ball.hpp"
#include "src/actors/paper_plane.hpp"
#include "src/actors/paper_plane_thrower.hpp"
#include "src/actors/paper_plane_thrower_piece.hpp"
#include "src/actors/rail_entity.hpp"
#include "src/actors/slime.hpp"
#include "src/actors/slime_piece.hpp"
#include "src/common/constants.hpp"

using namespace game;
using game::test::ActorScene;
using game::test::Contact;

namespace {

// Exercises obstacles and hazards built without art, one scene per test. Some tests call update
// methods and contact handlers directly to isolate a single rule; others run frames so that
// timers, limits and physics forces take effect. The paper plane tests share a fixture that holds
// both hearts and a thrower with known timings, and they read the thrower's progress from which
// planes of its pool are active. Expected velocities come from force times the 0.02 s physics
// step, divided by mass.
constexpr float STEP = engine::TestHarness::FRAME_STEP;

ActorScene EmptyScene() {
    return ActorScene([](engine::Scene&, LevelController&) {});
}

// Each fragment moves first and is compared with the limit afterwards, so one that lands exactly
// on the limit survives until the next update.
TEST(MovableObstacleTest, FragmentsFallAndRespawnOnlyStrictlyBelowTheLimit) {
    ActorScene scene = EmptyScene();
    MovableObstacleSetup setup;
    setup.withArt = false;
    setup.speed = 2;
    setup.limitY = -1;
    setup.respawn = {0, 3, 0};
    // One step of 0.02 takes these to -0.02, -1.00 and -1.03. Only the last is below -1 and
    // respawns at once; the second needs another step, to -1.02.
    setup.fragments = {{0, 0, 0}, {0, -0.98f, 0}, {0, -1.01f, 0}};
    MovableObstacle* obstacle = CreateMovableObstacle(*scene.scene, setup);
    EXPECT_EQ(obstacle->velocityVec, (Vector3{0, -2, 0}));
    obstacle->UpdateFragments(0.01f);  // 0.02 down each
    EXPECT_NEAR(obstacle->fragments[0]->transform().localPosition.y, -0.02f, 1e-6f);
    EXPECT_FLOAT_EQ(obstacle->fragments[1]->transform().localPosition.y, -1.0f)
        << "on the limit: keeps moving";
    EXPECT_EQ(obstacle->fragments[2]->transform().localPosition, setup.respawn);
    obstacle->UpdateFragments(0.01f);
    EXPECT_EQ(obstacle->fragments[1]->transform().localPosition, setup.respawn);
}

// The velocity follows the obstacle's own rotation: turned by 90 degrees about z, the down vector
// (0, -1) becomes (1, 0), so falling shows up as movement in x.
TEST(MovableObstacleTest, StandsStillUntilStartedAndFallsAlongItsDownAxis) {
    ActorScene scene = EmptyScene();
    auto* go = scene.scene->CreateGameObject("Bare");
    go->transform().localEulerAngles.z = 90;  // down axis points right
    auto* fragment = scene.scene->CreateGameObject("Fragment");
    auto* obstacle = go->AddComponent<MovableObstacle>();
    obstacle->fragments.emplace_back(fragment);
    obstacle->speed = 3;
    // Far out of reach, so a respawn cannot disturb the positions checked below.
    obstacle->limits = {0, -100};
    scene.h.Frames(10);
    EXPECT_EQ(fragment->transform().localPosition, Vector3::zero());
    // Until this call the fragment has no velocity, which is why the ten frames above left it at
    // the origin.
    obstacle->Init();
    obstacle->UpdateFragments(1);
    EXPECT_NEAR(fragment->transform().localPosition.x, 3, 1e-5f);
    EXPECT_NEAR(fragment->transform().localPosition.y, 0, 1e-5f);
}

// The bounce direction comes from the way to the contact point mirrored about the normal, not from
// the ball's velocity, which is zero here. The vertical cap works upwards only.
TEST(ObstacleBallTest, BouncesOffObstaclesWithAFixedForceAndNeverRisesTooFast) {
    ActorScene scene = EmptyScene();
    BallSetup setup;
    setup.withArt = false;
    setup.bounceForce = 20;
    setup.maxVerticalSpeed = 1;
    ObstacleBall* ball = CreateObstacleBall(*scene.scene, setup);
    // With gravity off, a change of velocity can come only from the bounce.
    ball->rb->SetUseGravity(false);
    auto* block = scene.scene->CreateGameObject("Block");
    block->tag = Constants::OBSTACLE_TAG;
    auto* rail = scene.scene->CreateGameObject("Rail");
    rail->tag = Constants::RAIL_TAG;

    ball->OnCollisionEnter(Contact(*rail, {0, -0.3f, 0}, {0, 1, 0}));
    scene.h.Frames(3);
    EXPECT_EQ(ball->rb->velocity(), Vector3::zero()) << "only obstacles bounce it";

    // Hit on its lower right against a wall slanting up-left: pushed up and left, capped upwards.
    const Vector3 n = Vector3{-1, 1, 0}.Normalized();
    // The way to the contact is (1, -1)/√2. Its dot product with n is -1, so mirroring adds 2n and
    // gives (-1, 1)/√2.
    ball->OnCollisionEnter(Contact(*block, {0.2f, -0.2f, 0}, n));
    // The force reaches the velocity in a physics step, so frames must run before the check.
    scene.h.Frames(2);
    // The expected mass is the area of the ball's circle, so a change of radius changes how far
    // the same force throws it.
    const float mass = engine::PI * setup.radius * setup.radius;
    const Vector3 r = Vector3{-1, 1, 0}.Normalized();  // reflect((1,-1)/√2, n)
    EXPECT_NEAR(ball->rb->velocity().x, r.x * 20 * 0.02f / mass, 1e-3f);
    EXPECT_FLOAT_EQ(ball->rb->velocity().y, 1) << "limited to maxVerticalSpeed";
    ball->rb->SetVelocity({0, -30, 0});
    scene.h.Frame();
    EXPECT_FLOAT_EQ(ball->rb->velocity().y, -30) << "falls at any speed";
}

// Keeps a good and a bad heart registered with the level, so planes have both kinds to hit. The
// raw pointers belong to the scene and become stale when SetUp replaces it.
class PaperPlaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.reset();  // one engine at a time
        scene = std::make_unique<ActorScene>([this](engine::Scene& s, LevelController& lc) {
            HeartSetup heart;
            heart.withArt = false;
            heart.limits = {-100, 100, -100, 100};
            good = CreateGoodHeart(s, heart);
            bad = CreateBadHeart(s, heart);
            lc.goodHeart = good;
            lc.badHeart = bad;
        });
    }

    // A full cycle lasts 0.5 + 0.3 = 0.8 s. Starting with the action skips the first wait, which
    // leaves 0.3 s before the first plane.
    PaperPlaneThrower* Thrower(bool startWithAction, int pool = 3) {
        PaperPlaneThrowerSetup setup;
        setup.withArt = false;
        setup.position = {-2, 1, 0};
        setup.waitTime = 0.5f;
        setup.timeToThrow = 0.3f;
        setup.planeSpeed = 2;
        setup.startWithAction = startWithAction;
        setup.pool = pool;
        return CreatePaperPlaneThrower(*scene->scene, setup);
    }

    // A plane is in flight exactly while its object is active; an inactive one counts as free in
    // the pool.
    static int Flying(const PaperPlaneThrower* t) {
        int n = 0;
        for (auto& p : t->paperPlanes) n += p->gameObject().activeSelf();
        return n;
    }

    // Seconds of frames until the first plane is in flight.
    float FirstThrow(PaperPlaneThrower* t) {
        int frames = 0;
        // The bound of 600 frames turns a thrower that never fires into a failed check instead of
        // an endless loop.
        while (Flying(t) == 0 && frames < 600) {
            scene->h.Frame();
            ++frames;
        }
        return frames * STEP;
    }

    std::unique_ptr<ActorScene> scene;
    GoodHeartController* good = nullptr;
    BadHeartController* bad = nullptr;
};

TEST_F(PaperPlaneTest, PlaneStaysActiveOnItsLimitsAndLeavesBeyondThem) {
    auto* go = scene->scene->CreateGameObject("Plane");
    auto* plane = go->AddComponent<PaperPlane>();
    struct Case {
        Vector3 at;
        bool active;
    };
    // Within [-1, 1] x [-2, 1.5]; standing still, so only the limits decide.
    const Case cases[] = {
        {{-1, 0, 0}, true},      {{1, 0, 0}, true},      {{0, -2, 0}, true},      {{0, 1.5f, 0}, true},
        {{-1.01f, 0, 0}, false}, {{1.01f, 0, 0}, false}, {{0, -2.01f, 0}, false}, {{0, 1.51f, 0}, false},
    };
    for (const Case& c : cases) {
        // Init must also switch the plane back on: the last case leaves it inactive, and the
        // flight tested after the loop would otherwise not move.
        plane->Init({1, 0, 0}, 0, {-1, 1}, {-2, 1.5f}, c.at, 10);
        scene->h.Frame();
        EXPECT_EQ(go->activeSelf(), c.active) << c.at.x << "," << c.at.y;
    }
    // Six frames at speed 3 lower it by 18 frame steps, about 0.3, to y = 0.7, well inside the
    // limits.
    plane->Init({0, -1, 0}, 3, {-1, 1}, {-2, 1.5f}, {0.5f, 1, 0}, 10);
    scene->h.Frames(6);
    EXPECT_NEAR(go->transform().localPosition.y, 1 - 3 * 6 * STEP, 1e-4f) << "flies at its speed";
    EXPECT_FLOAT_EQ(go->transform().localPosition.x, 0.5f);
}

TEST_F(PaperPlaneTest, FirstThrowComesAfterWaitTimeAndTimeToThrowUnlessStartingReady) {
    struct Case {
        bool startWithAction;
        float first;
    };
    for (const Case c : {Case{false, 0.8f}, Case{true, 0.3f}}) {
        // Called again by hand so that each case gets a fresh scene and engine, with its timers at
        // zero.
        SetUp();
        PaperPlaneThrower* thrower = Thrower(c.startWithAction);
        const float t = FirstThrow(thrower);
        EXPECT_GE(t, c.first - 1e-4f) << c.startWithAction;
        // Every timer can overrun by part of a frame, and the longer case chains two of them,
        // hence the margin of two and a half frames.
        EXPECT_LE(t, c.first + 2.5f * STEP) << c.startWithAction;  // each timer ends on a frame
        EXPECT_EQ(thrower->state, PaperPlaneThrower::State::THROWING);
    }
}

TEST_F(PaperPlaneTest, PlanesLeaveEveryCycleFromTheLaunchPointAlongTheThrowersRightAxis) {
    PaperPlaneThrower* thrower = Thrower(true);
    FirstThrow(thrower);
    PaperPlane* first = thrower->paperPlanes[0].get();
    ASSERT_TRUE(first->gameObject().activeSelf());
    EXPECT_EQ(first->velocity, (Vector3{2, 0, 0}));
    // The plane may already have flown for a frame by the time it is seen, so its start is
    // compared loosely.
    EXPECT_NEAR(first->transform().localPosition.x, thrower->srcPositionPlane->transform().localPosition.x,
                0.1f);
    // Longer than one 0.8 s cycle but shorter than two, so exactly one more plane leaves while the
    // first is still in the air.
    scene->h.Seconds(0.9f);  // one more cycle
    EXPECT_EQ(Flying(thrower), 2);
    EXPECT_TRUE(thrower->paperPlanes[1]->gameObject().activeSelf()) << "the first free plane of the pool";
}

TEST_F(PaperPlaneTest, AnExhaustedPoolSkipsAThrowAndTheCycleGoesOn) {
    PaperPlaneThrower* thrower = Thrower(true, 1);
    // Set before the first throw, because a plane receives its limits when it is launched. At
    // speed 2 it covers only a few units during this test.
    thrower->horizontalPlaneLimits = {-100, 100};  // planes never come back
    FirstThrow(thrower);
    // Two further throws fall due in this time, and both find the pool empty.
    scene->h.Seconds(2);
    EXPECT_EQ(Flying(thrower), 1);
    thrower->paperPlanes[0]->gameObject().SetActive(false);
    // Slightly more than one 0.8 s cycle, so a throw falls due wherever in the cycle the plane was
    // returned.
    scene->h.Seconds(0.85f);
    EXPECT_EQ(Flying(thrower), 1) << "back in the pool, thrown again on the next cycle";
}

TEST_F(PaperPlaneTest, PlanePushesWhicheverHeartTouchesIt) {
    auto* plane = scene->scene->CreateGameObject("Plane")->AddComponent<PaperPlane>();
    // The push goes along the plane's flight direction, here straight up, with force 25. That
    // force is separate from the flight speed of 3.
    plane->Init({0, 1, 0}, 3, {-10, 10}, {-10, 10}, {}, 25);
    for (HeartController* heart : {static_cast<HeartController*>(good), static_cast<HeartController*>(bad)}) {
        auto* rb = heart->railEntity->rb.get();
        // A kinematic body would not respond to the push, so it is released first; without gravity
        // the push is all that is measured.
        rb->SetIsKinematic(false);
        rb->SetUseGravity(false);
        plane->OnTriggerEnter(*heart->gameObject().GetComponent<engine::Collider>());
        scene->h.Frames(2);
        EXPECT_NEAR(rb->velocity().y, 25 * 0.02f / HeartLooks::MASS, 1e-3f) << heart->isBad;
    }
    auto* stranger = scene->scene->CreateGameObject("Stranger")->AddComponent<engine::BoxCollider>();
    // There is nothing to compare afterwards: the call only has to return without looking for a
    // heart's body.
    plane->OnTriggerEnter(*stranger);  // no heart: ignored
}

// The shader property is refreshed as frames run, so each move needs a frame before the material
// shows it. The position goes into x, y and z, with w set to 1.
TEST(SlimeTest, MaterialCentreFollowsTheSlime) {
    ActorScene scene = EmptyScene();
    SlimeSetup setup;
    setup.withArt = false;
    setup.position = {1, 2, 0};
    Slime* slime = CreateSlime(*scene.scene, setup);
    scene.h.Frame();
    EXPECT_EQ(slime->material->GetVector(engine::Material::PropertyToID("_Center")),
              (engine::Vector4{1, 2, 0, 1}));
    slime->transform().localPosition = {-0.5f, 0.25f, 0};
    scene.h.Frame();
    EXPECT_EQ(slime->material->GetVector(engine::Material::PropertyToID("_Center")),
              (engine::Vector4{-0.5f, 0.25f, 0, 1}));
    EXPECT_EQ(slime->gameObject().tag, Constants::DEATH_TAG);
}

// Colliders start disabled and are enabled by either route: an exit trigger or the buildings' own
// trigger. The exit trigger then deactivates its own object, which is what keeps it from firing
// twice.
TEST(BuildingsTest, AnEntrySwitchesTheCollidersOnAndAnExitTriggerFiresOnce) {
    ActorScene scene = EmptyScene();
    BuildingsSetup setup;
    setup.withArt = false;
    auto box = [](Vector3 center, Vector3 size) {
        BoxSetup b;
        b.center = center;
        b.size = size;
        b.withArt = false;
        return b;
    };
    setup.colliders = {box({0, 0, 0}, {2, 4, 0}), box({3, 0, 0}, {1, 2, 0})};
    setup.exitTriggers = {box({0, -2, 0}, {1, 1, 0})};
    setup.hasTrigger = true;
    setup.trigger = box({0, 3, 0}, {4, 1, 0});
    BuildingsController* buildings = CreateBuildings(*scene.scene, setup);
    // Relies on the exit trigger being the last child that CreateBuildings adds; the assertion
    // below catches a change of that order.
    auto* exit = buildings->transform().children().back()->gameObject().GetComponent<BuildingExitTrigger>();
    ASSERT_NE(exit, nullptr);
    auto* body = scene.scene->CreateGameObject("Body")->AddComponent<engine::BoxCollider>();

    for (auto& c : buildings->colliders) EXPECT_FALSE(c->enabled());
    exit->OnTriggerEnter(*body);
    for (auto& c : buildings->colliders) EXPECT_TRUE(c->enabled());
    EXPECT_FALSE(exit->gameObject().activeSelf());

    // Switched off again so that the next check proves the second route rather than the leftovers
    // of the first.
    buildings->DisableColliders();
    buildings->OnTriggerEnter(*body);
    for (auto& c : buildings->colliders) EXPECT_TRUE(c->enabled());
}

}  // namespace
