// The rail-riding body: speed cap, rail contacts, riding speed, bounces, leaving the rail.
#include "src/actors/rail_entity.hpp"

#include <gtest/gtest.h>

#include "actor_test_scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/rigidbody.hpp"
#include "src/actors/good_heart_controller.hpp"
#include "src/actors/heart_pieces.hpp"
#include "src/common/constants.hpp"
#include "src/drawing/rail_object.hpp"

using namespace game;
using game::test::ActorScene;
using game::test::Contact;

namespace {

// Tests how a heart's body moves in free flight and on a rail. The fixture creates one heart, two
// rails over the same segment drawn in opposite directions, an obstacle and a hazard. Tests mostly
// pass made-up contacts straight to the collision handlers, then either call FixedUpdate alone, to
// see the body's own rule, or run whole frames, to include the physics. Entering a rail contact
// starts a ride that sets the velocity at each step; leaving it restores the soft speed cap. This
// constant is the riding speed, deliberately above the cap of 2 that the fixture sets.
constexpr float SPEED = 4;

// A rail along the given points: enough of one for the body's direction queries.
RailObject* MakeRail(engine::Scene& s, std::vector<Vector3> pts) {
    // Raw and smoothed points are the same here, so the direction and the first point do not
    // depend on smoothing.
    auto* go = s.CreateGameObject("Rail");
    go->tag = Constants::RAIL_TAG;
    auto* rail = go->AddComponent<RailObject>();
    rail->points = pts;
    rail->smoothedPoints = pts;
    return rail;
}

// Both ends are included: the last index divided by n - 1 is exactly 1. That needs n of at least
// 2, as a single point would divide zero by zero.
std::vector<Vector3> Line(Vector3 from, Vector3 to, int n = 11) {
    std::vector<Vector3> pts;
    for (int i = 0; i < n; ++i) pts.push_back(Vector3::Lerp(from, to, static_cast<float>(i) / (n - 1)));
    return pts;
}

// The heart owns the body under test, so its setup decides the body's forces and speeds. All the
// pointers refer to objects of the current scene.
class RailEntityTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.reset();  // one engine at a time
        scene = std::make_unique<ActorScene>([this](engine::Scene& s, LevelController& lc) {
            HeartSetup setup;
            setup.withArt = false;
            setup.throwDirection = {1, 0, 0};
            setup.limits = {-100, 100, -100, 100};
            heart = CreateGoodHeart(s, setup);
            lc.goodHeart = heart;
            // The point order is the drawing direction, so this rail's first point lies at x = 2
            // and the other's at x = -2.
            rightToLeft = MakeRail(s, Line({2, 0, 0}, {-2, 0, 0}));
            leftToRight = MakeRail(s, Line({-2, 0, 0}, {2, 0, 0}));
            obstacle = s.CreateGameObject("Obstacle");
            obstacle->tag = Constants::OBSTACLE_TAG;
            hazard = s.CreateGameObject("Spikes");
            hazard->tag = Constants::DEATH_TAG;
        });
        body = heart->railEntity.get();
        body->Init(scene->level, &scene->config);
        heart->Init(scene->level, &scene->config);
        // In order: throw force 60, bounce force 40, riding speed, speed cap 2 and deceleration
        // 10. The expected values in the tests are worked out from these numbers.
        heart->SetUpValues(60, 40, SPEED, 2, 10, nullptr);
        rb = body->rb.get();
    }

    // Free flight without gravity, so only the body's own rules change the velocity.
    void Launch(Vector3 velocity) {
        rb->SetIsKinematic(false);
        rb->SetUseGravity(false);
        rb->SetVelocity(velocity);
    }

    std::unique_ptr<ActorScene> scene;
    GoodHeartController* heart = nullptr;
    RailEntity* body = nullptr;
    engine::Rigidbody* rb = nullptr;
    RailObject* rightToLeft = nullptr;
    RailObject* leftToRight = nullptr;
    engine::GameObject* obstacle = nullptr;
    engine::GameObject* hazard = nullptr;
};

// The cap works on x and y separately and towards zero. At (3, -1) only x is over 2, so it drops
// by 10 * 0.02 = 0.2 while y stays as it is.
TEST_F(RailEntityTest, SoftCapSlowsEachComponentOverTheLimitByAFixedStep) {
    struct Case {
        Vector3 in, out;
    };
    // maxSpeed 2, deceleration 10, step 0.02: 0.2 off each over-limit component per step.
    const Case cases[] = {
        {{3, -1, 0}, {2.8f, -1, 0}},
        {{2, -2, 0}, {2, -2, 0}},  // exactly at the cap: left alone
        {{-3, 2.5f, 0}, {-2.8f, 2.3f, 0}},
        {{10, -10, 0}, {9.8f, -9.8f, 0}},  // never clamped to the cap in one go
    };
    for (const Case& c : cases) {
        Launch(c.in);
        // Called by hand, without a physics step, so the velocity read next is the result of this
        // rule alone.
        body->FixedUpdate();
        const Vector3 v = rb->velocity();
        EXPECT_NEAR(v.x, c.out.x, 1e-5f) << c.in.x << "," << c.in.y;
        EXPECT_NEAR(v.y, c.out.y, 1e-5f) << c.in.x << "," << c.in.y;
    }
}

// The results fit a tangent of (normal.y, -normal.x), negated when it points against the drawing
// direction. Underneath, the normal (0, -1) gives (-1, 0); its dot product with a rail drawn to
// the right is negative, so the ride becomes (1, 0).
TEST_F(RailEntityTest, RailContactFixesTheSignOfTheRideFromTheDrawingDirection) {
    struct Case {
        const char* name;
        bool drawnLeftToRight;
        Vector3 normal;
        Vector3 ride;  // velocity direction once riding
    };
    const Case cases[] = {
        {"on top, drawn to the right", true, {0, 1, 0}, {1, 0, 0}},
        {"on top, drawn to the left", false, {0, 1, 0}, {-1, 0, 0}},
        {"underneath, drawn to the right", true, {0, -1, 0}, {1, 0, 0}},
        // The tangent is perpendicular to the drawing direction: a zero dot product counts as +1.
        {"zero dot product", true, {1, 0, 0}, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        // The fall must be gone once riding starts: the ride replaces the velocity instead of
        // adding to it.
        Launch({0, -3, 0});
        RailObject* rail = c.drawnLeftToRight ? leftToRight : rightToLeft;
        body->OnCollisionEnter(Contact(rail->gameObject(), {0.3f, 0, 0}, c.normal));
        EXPECT_TRUE(body->IsOverLine()) << c.name;
        EXPECT_EQ(body->currentRail.get(), rail) << c.name;
        EXPECT_TRUE(rail->lineTouched) << c.name;
        body->FixedUpdate();
        const Vector3 v = rb->velocity();
        EXPECT_NEAR(v.x, c.ride.x * SPEED, 1e-5f) << c.name;
        EXPECT_NEAR(v.y, c.ride.y * SPEED, 1e-5f) << c.name;
        // Ends the ride so that the next case starts off the rail. An empty collision is enough
        // for that.
        body->OnCollisionExit(engine::Collision{});
    }
}

// Without a contact point there is no normal to take a riding direction from, so the body must not
// start a ride or mark the rail as touched.
TEST_F(RailEntityTest, RailContactWithoutPointsChangesNothing) {
    Launch({0, -3, 0});
    body->OnCollisionEnter(test::NoContactPoints(leftToRight->gameObject()));
    EXPECT_FALSE(body->IsOverLine());
    EXPECT_FALSE(leftToRight->lineTouched);
}

TEST_F(RailEntityTest, OnlyATouchAtTheFirstPointLiftsTheBodyToItsSideOfTheRail) {
    struct Case {
        const char* name;
        bool fixPosition;
        bool drawnLeftToRight;
        Vector3 point, normal;
        float lift;
    };
    const Case cases[] = {
        {"first point, from above", true, true, {-2, 0, 0}, {0, 1, 0}, 0.25f},
        {"first point, from above, ridden backwards", true, false, {2, 0, 0}, {0, 1, 0}, 0.25f},
        {"first point, from below", true, false, {2, 0, 0}, {0, -1, 0}, -0.25f},
        {"anywhere else", true, true, {0.3f, 0, 0}, {0, 1, 0}, 0},
        {"first point, fix off", false, true, {-2, 0, 0}, {0, 1, 0}, 0},
    };
    for (const Case& c : cases) {
        // Puts the body 0.3 from the rail on the side the normal points to, as a real contact
        // would.
        const Vector3 start{c.point.x, c.normal.y * 0.3f, 0};
        heart->transform().localPosition = start;
        body->fixPosition = c.fixPosition;
        RailObject* rail = c.drawnLeftToRight ? leftToRight : rightToLeft;
        body->OnCollisionEnter(Contact(rail->gameObject(), c.point, c.normal));
        const Vector3 d = heart->transform().localPosition - start;
        EXPECT_NEAR(d.x, 0, 1e-5f) << c.name;
        EXPECT_NEAR(d.y, c.lift, 1e-5f) << c.name;
        body->OnCollisionExit(engine::Collision{});
    }
}

// Checks the velocity after every FixedUpdate of the body, before the physics step.
struct StepProbe : engine::Component {
    engine::Rigidbody* rb = nullptr;
    std::vector<float> speeds;
    // Only records; the speeds are compared after the run, so one bad step does not hide the later
    // ones.
    void FixedUpdate() override { speeds.push_back(rb->velocity().Magnitude()); }
};

// Riding sets the velocity afresh at each step, so gravity and pushes cannot build up over the
// ride.
TEST_F(RailEntityTest, RidingSpeedIsExactAtTheStartOfEveryStepWhateverForcesCameBefore) {
    engine::Physics::SetGravity({0, -9.81f, 0});
    // The throw releases the body, so gravity and the pushes below really act on it.
    heart->AddImpulse();
    body->OnCollisionEnter(Contact(leftToRight->gameObject(), {0.3f, 0, 0}, {0, 1, 0}));
    // Added after the body's components so that its FixedUpdate sees the velocity the body has
    // just set.
    auto* probe = heart->gameObject().AddComponent<StepProbe>();
    probe->rb = rb;
    for (int i = 0; i < 30; ++i) {
        heart->AddImpulse({0.6f, 0.8f, 0}, 50);  // pushes in between are undone by the next step
        scene->h.Frame();
    }
    // Thirty frames are about 0.5 s, or 25 steps of 0.02 s. Without this check an empty list would
    // pass the loop below.
    ASSERT_GT(probe->speeds.size(), 20u);
    for (float s : probe->speeds) EXPECT_FLOAT_EQ(s, SPEED);
}

// The exit handler does not look at what was left, so even a contact with something other than the
// rail ends the ride.
TEST_F(RailEntityTest, AnyContactEndingTakesTheBodyOffTheRail) {
    Launch({0, -3, 0});
    body->OnCollisionEnter(Contact(leftToRight->gameObject(), {0.3f, 0, 0}, {0, 1, 0}));
    body->OnCollisionExit(engine::Collision{});  // an obstacle or the other heart, not the rail
    EXPECT_FALSE(body->IsOverLine());
    EXPECT_EQ(body->currentRail.get(), nullptr);
    rb->SetVelocity({3, -1, 0});
    // Back under the cap of 2, 3 drops to 2.8; a body still riding would have been set to 4.
    body->FixedUpdate();
    EXPECT_NEAR(rb->velocity().x, 2.8f, 1e-5f) << "free flight again";
}

TEST_F(RailEntityTest, RailSwitchedOffUnderTheBodyLeavesItsVelocityThenGravity) {
    // With the usual cap of 2, the riding speed of 4 would lose 0.2 per step after leaving, and x
    // could not stay constant as checked below.
    heart->SetUpValues(60, 40, SPEED, 8, 10, nullptr);  // riding speed under the cap
    heart->AddImpulse();
    engine::Physics::SetGravity({0, -9.81f, 0});
    body->OnCollisionEnter(Contact(leftToRight->gameObject(), {0.3f, 0, 0}, {0, 1, 0}));
    scene->h.Frames(3);
    const Vector3 riding = rb->velocity();
    ASSERT_NEAR(riding.x, SPEED, 0.2f);
    // The body reacts within this call, before another frame runs, so its velocity must still
    // equal the riding one.
    leftToRight->OnLineDisabled.Raise();
    EXPECT_FALSE(body->IsOverLine());
    EXPECT_EQ(body->currentRail.get(), nullptr);
    EXPECT_EQ(rb->velocity(), riding);
    // About 0.17 s of falling, which adds roughly 1.6 of downward speed, enough to pass the margin
    // of 1 below.
    scene->h.Frames(10);
    EXPECT_NEAR(rb->velocity().x, riding.x, 1e-4f);
    EXPECT_LT(rb->velocity().y, riding.y - 1) << "falls";
    // Leaving the rail must also drop the subscription, or the rail would go on calling a body
    // that no longer rides it.
    EXPECT_EQ(leftToRight->OnLineDisabled.subscriberCount(), 0u);
}

// The second contact arrives without an exit from the first. Taking the new rail has to
// unsubscribe from the old one, otherwise the old rail's event would end the new ride.
TEST_F(RailEntityTest, ARailLeftBehindCannotThrowTheBodyOffTheNextOne) {
    Launch({0, -3, 0});
    body->OnCollisionEnter(Contact(leftToRight->gameObject(), {0.3f, 0, 0}, {0, 1, 0}));
    body->OnCollisionEnter(Contact(rightToLeft->gameObject(), {0.3f, 0, 0}, {0, 1, 0}));
    leftToRight->OnLineDisabled.Raise();
    EXPECT_TRUE(body->IsOverLine());
    EXPECT_EQ(body->currentRail.get(), rightToLeft);
}

// A contact that persists bounces the body again only once more than 0.25 s has passed. The boing
// sound is played once per bounce, so its count stands for the number of bounces.
TEST_F(RailEntityTest, ObstacleBouncesAgainOnlyAfterTheGate) {
    Launch({0, 0, 0});
    heart->transform().localPosition = {0, 0, 0};
    const auto pressed = Contact(*obstacle, {0, -0.3f, 0}, {0, 1, 0});
    body->OnCollisionEnter(pressed);
    EXPECT_EQ(scene->Count(ActorSound::SFX_BOING), 1);
    // The bounce mirrors the way to the contact point about the normal: straight up here.
    scene->h.Frames(2);
    EXPECT_NEAR(rb->velocity().y, 40 * 0.02f / HeartLooks::MASS, 1e-3f);
    EXPECT_NEAR(rb->velocity().x, 0, 1e-5f);

    int frames = 2;  // since the contact began
    // The break comes before the frame and the increment, so the count holds the frames that had
    // run when the second bounce came. The limit of 60 stops the loop if it never does.
    for (; scene->Count(ActorSound::SFX_BOING) == 1 && frames < 60; ++frames) {
        body->OnCollisionStay(pressed);
        if (scene->Count(ActorSound::SFX_BOING) == 2) break;
        scene->h.Frame();
    }
    EXPECT_EQ(scene->Count(ActorSound::SFX_BOING), 2);
    // The first persisting contact after more than 0.25 s of frames.
    const float step = engine::TestHarness::FRAME_STEP;
    EXPECT_GT(frames * step, 0.25f);
    // At 60 frames a second this admits 16 frames, 0.267 s, but not 17, 0.283 s.
    EXPECT_LE(frames * step, 0.25f + 1.5f * step);
}

TEST_F(RailEntityTest, ANewObstacleContactRestartsTheGate) {
    Launch({0, 0, 0});
    const auto pressed = Contact(*obstacle, {0, -0.3f, 0}, {0, 1, 0});
    body->OnCollisionEnter(pressed);
    scene->h.Frames(12);  // 0.2 s into the gate
    // A fresh contact bounces at once, even though the gate of the first is still closed, and
    // starts the wait anew.
    body->OnCollisionEnter(pressed);
    EXPECT_EQ(scene->Count(ActorSound::SFX_BOING), 2);
    scene->h.Frames(12);  // 0.2 s into the new gate: the old one would have opened
    // By now 0.4 s have passed since the first contact but only 0.2 s since the second, so the
    // persisting contact must stay silent.
    body->OnCollisionStay(pressed);
    EXPECT_EQ(scene->Count(ActorSound::SFX_BOING), 2);
}

TEST_F(RailEntityTest, DeathContactReportsToTheLevelAndOnlyWithOne) {
    Launch({0, -3, 0});
    body->OnCollisionEnter(Contact(*hazard, {0, -0.3f, 0}, {0, 1, 0}));
    EXPECT_EQ(scene->level->GetState(), LevelController::State::RUNNING_DEATH_ANIMATION);

    // Init is never called on this one, so it has no level to report to; the contact only has to
    // return.
    RailEntity* loose = scene->scene->CreateGameObject("Loose")->AddComponent<RailEntity>();
    loose->OnCollisionEnter(Contact(*hazard, {0, -0.3f, 0}, {0, 1, 0}));  // no level: ignored
}

// Stopping clears the velocity and the riding direction but not the riding flag, so whoever throws
// the body again has to clear that flag first.
TEST_F(RailEntityTest, SetKinematicKeepsTheRideFlagAndAThrowStartsFromWhereItStands) {
    heart->AddImpulse();
    body->OnCollisionEnter(Contact(leftToRight->gameObject(), {0.3f, 0, 0}, {0, 1, 0}));
    scene->h.Frames(5);
    body->SetKinematic();
    EXPECT_TRUE(body->IsOverLine());
    EXPECT_EQ(body->velocityDir, Vector3::zero());
    EXPECT_EQ(rb->velocity(), Vector3::zero());
    const Vector3 stoppedAt = heart->transform().position();
    scene->h.Frames(5);
    // Compared exactly, since a kinematic body must not drift at all, not even under gravity.
    EXPECT_EQ(heart->transform().position(), stoppedAt);

    // A body still marked as riding has its velocity overwritten at each step, which would swallow
    // the throw.
    body->SetOverLine(false);
    heart->AddImpulse();
    scene->h.Frame();
    EXPECT_FALSE(rb->isKinematic());
    EXPECT_NEAR(rb->velocity().x, 60 * 0.02f / HeartLooks::MASS, 1e-2f) << "thrown along its right axis";
    // One frame of flight moves it only a little, so a jump back to where the heart was created
    // would show here.
    EXPECT_NEAR(heart->transform().position().x, stoppedAt.x, 0.1f);
}

}  // namespace
