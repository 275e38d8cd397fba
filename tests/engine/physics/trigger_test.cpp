// Trigger volumes: one enter and one exit per pair on both sides, and they push nothing.
#include <gtest/gtest.h>

#include "engine/core/object_api.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/polygon_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "physics_test_util.hpp"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using physics_test::ContactLog;

constexpr float STEP = 0.02f;

// A U-shaped volume: concave, so it is built from several pieces.
GameObject* MakeVolume() {
    GameObject* go = engine::CreateGameObject("volume");
    auto* poly = go->AddComponent<engine::PolygonCollider>();
    poly->SetPoints({{-2, -1}, {2, -1}, {2, 1}, {1, 1}, {1, 0}, {-1, 0}, {-1, 1}, {-2, 1}});
    poly->SetIsTrigger(true);
    go->AddComponent<ContactLog>();
    return go;
}

GameObject* MakeFlyer(Vector3 at, Vector3 velocity) {
    GameObject* go = engine::CreateGameObject("flyer");
    go->transform().localPosition = at;
    go->AddComponent<engine::CircleCollider>()->SetRadius(0.2f);
    auto* rb = go->AddComponent<engine::Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetVelocity(velocity);
    go->AddComponent<ContactLog>();
    return go;
}

TEST(Triggers, EnterAndExitOncePerPairOnBothSides) {
    engine::TestHarness h;
    GameObject* volume = MakeVolume();
    // Crosses the bottom bar, touching two pieces of the volume at once.
    GameObject* flyer = MakeFlyer({-4, -0.5f, 0}, {4, 0, 0});
    h.Frames(150, STEP);
    auto* mine = flyer->GetComponent<ContactLog>();
    auto* theirs = volume->GetComponent<ContactLog>();
    EXPECT_EQ(mine->Count('T'), 1);
    EXPECT_EQ(mine->Count('U'), 1);
    EXPECT_EQ(theirs->Count('T'), 1);
    EXPECT_EQ(theirs->Count('U'), 1);
    EXPECT_EQ(mine->Last('T')->other, volume);
    EXPECT_EQ(theirs->Last('T')->other, flyer);
    EXPECT_EQ(mine->Count('E') + mine->Count('S') + mine->Count('X'), 0);
    // Passed through untouched.
    EXPECT_NEAR(flyer->GetComponent<engine::Rigidbody>()->velocity().x, 4, 1e-5f);
    EXPECT_NEAR(flyer->transform().position().y, -0.5f, 1e-5f);
}

TEST(Triggers, AGapInAConcaveVolumeIsOutside) {
    engine::TestHarness h;
    GameObject* volume = MakeVolume();
    MakeFlyer({0, 3, 0}, {0, -4, 0});  // falls into the notch, stops above the bar
    h.Frames(30, STEP);                // down to y = 0.6: still in the notch
    EXPECT_EQ(volume->GetComponent<ContactLog>()->Count('T'), 0);
    h.Frames(10, STEP);
    EXPECT_EQ(volume->GetComponent<ContactLog>()->Count('T'), 1);
}

TEST(Triggers, ReenteringCountsAgain) {
    engine::TestHarness h;
    GameObject* volume = MakeVolume();
    GameObject* flyer = MakeFlyer({-4, -0.5f, 0}, {4, 0, 0});
    h.Frames(150, STEP);
    flyer->GetComponent<engine::Rigidbody>()->SetVelocity({-4, 0, 0});
    h.Frames(150, STEP);
    EXPECT_EQ(volume->GetComponent<ContactLog>()->Count('T'), 2);
    EXPECT_EQ(volume->GetComponent<ContactLog>()->Count('U'), 2);
}

}  // namespace
