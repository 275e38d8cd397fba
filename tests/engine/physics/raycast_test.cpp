// Physics::Raycast: closest solid hit within the distance on the masked layers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/object_api.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "physics_test_util.hpp"

namespace {

using engine::GameObject;
using engine::Physics;
using engine::RaycastHit;
using engine::Vector3;

// Fires single rays into small scenes and checks whether they hit and what the hit record holds.
// The tests create a fresh TestHarness first, place colliders in it and call Physics::Raycast
// without running a frame, so they also rely on colliders being visible to queries straight after
// creation. Most of the combinations of mask, length, direction and odd float input run as one
// parameterised test over a fixed stack of three boxes. Separate tests cover the hit fields, a
// mesh ribbon and a scaled circle that has a body.
constexpr int ZONE_LAYER = 5;

// Size is the full extent, not the half: {2, 1} at the origin covers x from -1 to 1 and y from
// -0.5 to 0.5, which the expected distances depend on.
GameObject* Box(Vector3 at, engine::Vector2 size, int layer, bool trigger = false) {
    GameObject* go = engine::CreateGameObject("box");
    go->transform().localPosition = at;
    go->layer = layer;
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return go;
}

TEST(Raycast, ClosestHitWithPointNormalAndDistance) {
    engine::TestHarness h;
    GameObject* nearBox = Box({0, 0, 0}, {2, 1}, ZONE_LAYER);
    // Lies on the same ray with its near face at x = 3, distance 8, so the ray must choose between
    // two valid hits.
    Box({4, 0, 0}, {2, 1}, ZONE_LAYER);
    RaycastHit hit;
    // The direction has length 2 on purpose. Distance is still in world units: from x = -5 to the
    // face at x = -1 is 4, where counting in multiples of the direction would give 2.
    ASSERT_TRUE(Physics::Raycast({-5, 0.2f, 0}, {2, 0, 0}, 100, 1 << ZONE_LAYER, &hit));
    EXPECT_EQ(hit.collider, nearBox->GetComponent<engine::Collider>());
    EXPECT_EQ(hit.transform(), &nearBox->transform());
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_NEAR(hit.point.x, -1, 1e-4f);
    EXPECT_NEAR(hit.point.y, 0.2f, 1e-4f);
    EXPECT_NEAR(hit.distance, 4, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
}

struct MaskCase {
    const char* name;
    Vector3 origin, direction;
    float maxDistance;
    int mask;
    bool hits;
};

class RaycastCases : public ::testing::TestWithParam<MaskCase> {};

// The scene is a column: a zone box at y = 0, a trigger on layer 0 at y = 3 and a solid box on
// layer 0 at y = 6. Changing a position or size changes what several cases mean.
TEST_P(RaycastCases, HitsOrMisses) {
    const MaskCase c = GetParam();
    engine::TestHarness h;
    Box({0, 0, 0}, {2, 1}, ZONE_LAYER);
    Box({0, 3, 0}, {2, 1}, 0, /*trigger=*/true);
    Box({0, 6, 0}, {2, 1}, 0);
    EXPECT_EQ(Physics::Raycast(c.origin, c.direction, c.maxDistance, c.mask), c.hits) << c.name;
}

constexpr float INF = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// With the zone's near face 4 away from x = -5, lengths 3.9 and 4.01 bracket the hit. The upward
// ray from y = 2 passes the trigger (2.5 to 3.5) and reaches the solid box at 5.5. Rays along z
// start at -10, so length 10 just reaches the plane and still counts. The slanted one crosses the
// plane at x = -3 + 0.3 * 10 = 0, about 10.44 along.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastCases,
    ::testing::Values(
        MaskCase{"layer in mask", {-5, 0, 0}, {1, 0, 0}, 10, 1 << ZONE_LAYER, true},
        MaskCase{"layer outside mask", {-5, 0, 0}, {1, 0, 0}, 10, 1 << 0, false},
        MaskCase{"all layers", {-5, 0, 0}, {1, 0, 0}, 10, Physics::ALL_LAYERS, true},
        MaskCase{
            "default layers include 5", {-5, 0, 0}, {1, 0, 0}, 10, Physics::DEFAULT_RAYCAST_LAYERS, true},
        MaskCase{"too short", {-5, 0, 0}, {1, 0, 0}, 3.9f, Physics::ALL_LAYERS, false},
        MaskCase{"just long enough", {-5, 0, 0}, {1, 0, 0}, 4.01f, Physics::ALL_LAYERS, true},
        MaskCase{"pointing away", {-5, 0, 0}, {-1, 0, 0}, 10, Physics::ALL_LAYERS, false},
        MaskCase{"zero direction", {-5, 0, 0}, {0, 0, 0}, 10, Physics::ALL_LAYERS, false},
        MaskCase{"zero distance", {-1.0001f, 0, 0}, {1, 0, 0}, 0, Physics::ALL_LAYERS, false},
        MaskCase{"negative distance", {-5, 0, 0}, {1, 0, 0}, -4, Physics::ALL_LAYERS, false},
        MaskCase{"infinite distance", {-5, 0, 0}, {1, 0, 0}, INF, Physics::ALL_LAYERS, true},
        MaskCase{"NaN origin", {NaN, 0, 0}, {1, 0, 0}, 10, Physics::ALL_LAYERS, false},
        MaskCase{"NaN distance", {-5, 0, 0}, {1, 0, 0}, NaN, Physics::ALL_LAYERS, false},
        MaskCase{"far away origin", {3e38f, -3e38f, 0}, {-1, 1, 0}, INF, Physics::ALL_LAYERS, false},
        MaskCase{"trigger is skipped", {-5, 3, 0}, {1, 0, 0}, 10, Physics::ALL_LAYERS, false},
        MaskCase{"through the trigger to the box behind", {0, 2, 0}, {0, 1, 0}, 10, 1 << 0, true},
        MaskCase{"starting inside is not a hit", {0, 0, 0}, {1, 0, 0}, 10, 1 << ZONE_LAYER, false},
        // Camera rays into the screen meet colliders where they cross the plane.
        MaskCase{"into the screen onto a zone", {0.5f, 0.2f, -10}, {0, 0, 1}, 10, 1 << ZONE_LAYER, true},
        MaskCase{"into the screen beside it", {1.5f, 0.2f, -10}, {0, 0, 1}, 10, 1 << ZONE_LAYER, false},
        MaskCase{"into the screen, stopping short", {0.5f, 0.2f, -10}, {0, 0, 1}, 9, 1 << ZONE_LAYER, false},
        MaskCase{"into the screen, masked out", {0.5f, 0.2f, -10}, {0, 0, 1}, 10, 1 << 0, false},
        MaskCase{"out of the screen", {0.5f, 0.2f, -10}, {0, 0, -1}, 10, Physics::ALL_LAYERS, false},
        MaskCase{"slanted into the screen", {-3, 0.2f, -10}, {0.3f, 0, 1}, 20, 1 << ZONE_LAYER, true}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, and they must
        // stay unique after the replacement.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(Raycast, RailsAreHitFromOutsideOnly) {
    engine::TestHarness h;
    GameObject* rail = engine::CreateGameObject("rail");
    // Corner cutting shortens the ribbon to x from -2.25 to 2.25, so rays at x = 0 still meet its
    // long edges at y = 0.25 and -0.25.
    rail->AddComponent<engine::MeshCollider>()->SetSharedMesh(
        physics_test::RibbonMesh({{-3, 0, 0}, {0, 0, 0}, {3, 0, 0}}, 0.25f));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 2, 0}, {0, -1, 0}, 5, Physics::ALL_LAYERS, &hit));
    EXPECT_NEAR(hit.point.y, 0.25f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
    ASSERT_TRUE(Physics::Raycast({0, -2, 0}, {0, 1, 0}, 5, Physics::ALL_LAYERS, &hit));
    EXPECT_NEAR(hit.point.y, -0.25f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, 5, Physics::ALL_LAYERS));  // from inside the ribbon
}

TEST(Raycast, SeesCollidersCreatedThisFrameAndReportsTheirBody) {
    engine::TestHarness h;
    GameObject* ball = engine::CreateGameObject("ball");
    ball->transform().localPosition = {0, 0, 0};
    // The hit distance of 4 holds only if the collider applies this scale: unscaled, the circle
    // would be met at x = -0.5, distance 4.5.
    ball->transform().localScale = {2, 2, 1};  // radius 0.5 scaled to 1
    ball->AddComponent<engine::CircleCollider>();
    auto* rb = ball->AddComponent<engine::Rigidbody>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(engine::Ray{{-5, 0, 0}, {1, 0, 0}}, 10, Physics::ALL_LAYERS, &hit));
    EXPECT_NEAR(hit.distance, 4, 1e-4f);
    EXPECT_EQ(hit.rigidbody, rb);
}

}  // namespace
