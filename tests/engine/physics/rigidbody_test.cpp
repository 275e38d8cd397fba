// Rigidbody semantics: continuous forces, kinematic bodies, transform sync, gravity.
#include "engine/physics/rigidbody.hpp"

#include <gtest/gtest.h>

#include "engine/core/object_api.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/physics/physics.hpp"

namespace {

using engine::ForceMode;
using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;

// Steps bodies through TestHarness and compares velocity and position with values worked out by
// hand. Each test creates the harness, usually sets gravity, builds its bodies, then changes them
// and runs frames; the changes show up in the simulation when a frame runs. The expected numbers
// take one Frame(STEP) as exactly one physics step of 0.02 seconds, so ten frames are 0.2 seconds.
// Tests that need a clean velocity switch gravity off first, since it would otherwise add to y.
constexpr float STEP = 0.02f;

// The mass is left at its default, so tests whose numbers depend on another mass set it
// themselves.
Rigidbody* MakeHeart(Vector3 at = {}) {
    GameObject* go = engine::CreateGameObject("heart");
    go->transform().localPosition = at;
    go->AddComponent<engine::CircleCollider>()->SetRadius(0.3f);
    return go->AddComponent<Rigidbody>();
}

struct ForceCase {
    ForceMode mode;
    float mass, force, expected;
};

class ForceModes : public ::testing::TestWithParam<ForceCase> {};

// Added once, a force changes the velocity at the next step and is then gone.
TEST_P(ForceModes, ChangeVelocityOnceAtTheNextStep) {
    const ForceCase c = GetParam();
    engine::TestHarness h;
    engine::Physics::SetGravity({0, 0, 0});
    Rigidbody* rb = MakeHeart();
    rb->SetMass(c.mass);
    // Runs a step before the force is added, so the force meets a body that is already being
    // simulated.
    h.Frame(STEP);
    // The z part of 7 must be discarded: the simulation is flat and the velocity's z is checked to
    // be exactly 0.
    rb->AddForce({c.force, 0, 7}, c.mode);
    EXPECT_FLOAT_EQ(rb->velocity().x, 0.0f);  // nothing before the step
    h.Frame(STEP);
    EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4f);
    EXPECT_EQ(rb->velocity().z, 0.0f);
    // A force that was not cleared after its step would leave four times the expected velocity
    // here.
    h.Frames(3, STEP);
    EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModes,
                         ::testing::Values(ForceCase{ForceMode::Force, 0.2827f, 10, 0.7074f},  // F·dt/m
                                           ForceCase{ForceMode::Force, 1, 10, 0.2f},
                                           ForceCase{ForceMode::Acceleration, 5, 10, 0.2f},
                                           ForceCase{ForceMode::Impulse, 0.5f, 1, 2.0f},
                                           ForceCase{ForceMode::VelocityChange, 3, 1.5f, 1.5f}));

TEST(Rigidbody, ForcesAddedInOneStepAddUp) {
    engine::TestHarness h;
    engine::Physics::SetGravity({0, 0, 0});
    Rigidbody* rb = MakeHeart();
    rb->SetMass(0.2827f);
    rb->AddForce({10, 0, 0});
    rb->AddForce({0, 10, 0});
    rb->AddForce({10, 0, 0});
    h.Frame(STEP);
    // Two pushes of 10 along x add up to 20 * 0.02 / 0.2827, about 1.4148, while y gets only one.
    EXPECT_NEAR(rb->velocity().x, 1.4148f, 2e-4f);
    EXPECT_NEAR(rb->velocity().y, 0.7074f, 1e-4f);
}

TEST(Rigidbody, VelocityWrittenIsIntegrated) {
    engine::TestHarness h;
    engine::Physics::SetGravity({0, 0, 0});
    Rigidbody* rb = MakeHeart({1, 2, 0});
    rb->SetVelocity({3, -1, 0});
    h.Frames(10, STEP);
    EXPECT_NEAR(rb->transform().position().x, 1 + 3 * 0.2f, 1e-4f);
    EXPECT_NEAR(rb->transform().position().y, 2 - 1 * 0.2f, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 3, 1e-5f);
}

TEST(Rigidbody, GravityAndItsSwitch) {
    engine::TestHarness h;
    engine::Physics::SetGravity({0, -4, 0});
    EXPECT_EQ(engine::Physics::gravity(), (Vector3{0, -4, 0}));
    Rigidbody* falling = MakeHeart({0, 0, 0});
    // Five units away, so two circles of radius 0.3 cannot touch and disturb each other.
    Rigidbody* floating = MakeHeart({5, 0, 0});
    floating->SetUseGravity(false);
    h.Frames(10, STEP);
    EXPECT_NEAR(falling->velocity().y, -0.8f, 1e-4f);
    EXPECT_EQ(floating->velocity().y, 0.0f);
    EXPECT_EQ(floating->transform().position().y, 0.0f);
}

TEST(Rigidbody, KinematicBodiesIgnoreVelocityForcesAndGravity) {
    engine::TestHarness h;
    Rigidbody* rb = MakeHeart({0, 0, 0});
    rb->SetIsKinematic(true);
    // Both the velocity and the force are given while the body is kinematic. They must be dropped,
    // not stored: the force of 100 would otherwise show up as an extra 2 in the velocity once the
    // body is dynamic again.
    rb->SetVelocity({5, 5, 0});
    rb->AddForce({100, 0, 0});
    h.Frames(10, STEP);
    EXPECT_EQ(rb->transform().position(), (Vector3{0, 0, 0}));
    EXPECT_EQ(rb->velocity(), (Vector3{}));

    // Thrown again: dynamic with gravity from where it stands.
    rb->transform().localPosition = {2, 3, 0};
    rb->SetIsKinematic(false);
    rb->AddForce({10, 0, 0});
    h.Frame(STEP);
    EXPECT_NEAR(rb->velocity().x, 0.2f, 1e-4f);  // mass 1
    // The position already includes this step's new velocity, 2 + 0.2 * 0.02 = 2.004, so velocity
    // is updated before position within a step.
    EXPECT_NEAR(rb->transform().position().x, 2 + 0.2f * STEP, 1e-4f);
    // Gravity is not set in this test, so this relies on the default pulling downwards.
    EXPECT_LT(rb->velocity().y, 0.0f);
}

TEST(Rigidbody, MovePositionSweepsAKinematicBodyInOneStep) {
    engine::TestHarness h;
    Rigidbody* rb = MakeHeart({0, 0, 0});
    rb->SetIsKinematic(true);
    h.Frame(STEP);
    rb->MovePosition({1, 0.5f, 0});
    // MovePosition only records a target; the transform stays put until the next step carries the
    // body there.
    EXPECT_EQ(rb->transform().position(), (Vector3{0, 0, 0}));
    h.Frame(STEP);
    EXPECT_NEAR(rb->transform().position().x, 1, 1e-4f);
    EXPECT_NEAR(rb->transform().position().y, 0.5f, 1e-4f);
    // If the speed used for the sweep were kept, the body would move on by 1 each step and end at
    // x = 4.
    h.Frames(3, STEP);  // and stops there
    EXPECT_NEAR(rb->transform().position().x, 1, 1e-4f);
}

TEST(Rigidbody, MovingTheTransformTeleportsTheBody) {
    engine::TestHarness h;
    engine::Physics::SetGravity({0, 0, 0});
    Rigidbody* rb = MakeHeart({0, 0, 0});
    rb->SetVelocity({1, 0, 0});
    h.Frames(5, STEP);
    // Writing the transform moves the body but must not be read as motion: the jump from x = 0.1
    // would amount to a speed of 495, yet the velocity stays 1.
    rb->transform().localPosition = {10, 10, 0};
    h.Frame(STEP);
    EXPECT_NEAR(rb->transform().position().x, 10 + STEP, 1e-4f);
    EXPECT_NEAR(rb->transform().position().y, 10, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 1, 1e-5f);
}

TEST(Rigidbody, SettingsBeforeActivationAreKept) {
    engine::TestHarness h;
    engine::Physics::SetGravity({0, 0, 0});
    GameObject* go = engine::CreateGameObject("later");
    // Deactivated before the components are added, so mass, velocity and force are all set on an
    // inactive body and must survive until activation: 1 + 4 * 0.02 / 2 = 1.04.
    go->SetActive(false);
    go->AddComponent<engine::CircleCollider>();
    Rigidbody* rb = go->AddComponent<Rigidbody>();
    rb->SetMass(2);
    rb->SetVelocity({1, 0, 0});
    rb->AddForce({4, 0, 0});
    go->SetActive(true);
    h.Frame(STEP);
    EXPECT_NEAR(rb->velocity().x, 1 + 4 * STEP / 2, 1e-4f);
}

TEST(Rigidbody, RotatingBodiesWithSmallShapesFarFromTheirOriginAreSafe) {
    // The inertia about the centre of mass cancels out in float arithmetic: the library would abort.
    engine::TestHarness h;
    // At 300 the squared offset is 90000, where neighbouring floats are about 0.008 apart, so the
    // disc's own share, radius squared over two or 0.00005, is lost.
    for (float far : {10.0f, 300.0f, 5000.0f}) {
        GameObject* body = engine::CreateGameObject("spinner");
        Rigidbody* rb = body->AddComponent<Rigidbody>();
        rb->SetFreezeRotation(false);
        GameObject* part = engine::CreateGameObject("part", &body->transform());
        part->transform().localPosition = {far, 0, 0};
        part->AddComponent<engine::CircleCollider>()->SetRadius(0.01f);
        rb->SetAngularVelocity(90);
        h.Frames(3, STEP);
        // Changing the mass and toggling the freeze while the far shape is attached covers those
        // paths too, not just the first setup.
        rb->SetMass(3);
        rb->SetFreezeRotation(true);
        rb->SetFreezeRotation(false);
        h.Frames(3, STEP);
        EXPECT_NEAR(rb->mass(), 3, 1e-6f);
    }
    // A shape centred on its body still spins.
    GameObject* wheel = engine::CreateGameObject("wheel");
    wheel->AddComponent<engine::CircleCollider>()->SetRadius(0.5f);
    Rigidbody* rb = wheel->AddComponent<Rigidbody>();
    rb->SetFreezeRotation(false);
    rb->SetUseGravity(false);
    rb->SetAngularVelocity(90);
    h.Frames(10, STEP);
    // 90 degrees per second over 0.2 seconds is 18 degrees.
    EXPECT_NEAR(wheel->transform().rotationZ(), 90 * 10 * STEP, 0.5f);
}

}  // namespace
