// Contacts reported per collider pair: normals towards the receiver, enter/stay/exit counting
// across chain seams, and what happens when callbacks change the world.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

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
using engine::Vector2;
using engine::Vector3;
using physics_test::ContactLog;

constexpr float STEP = 0.02f;  // one fixed step per frame

enum class Shape { Circle, Box, Mesh };

GameObject* MakeGround(Shape shape) {
    GameObject* g = engine::CreateGameObject("ground");
    switch (shape) {
        case Shape::Circle:  // top at y = 0
            g->transform().localPosition = {0, -5, 0};
            g->AddComponent<engine::CircleCollider>()->SetRadius(5);
            break;
        case Shape::Box:
            g->transform().localPosition = {0, -0.5f, 0};
            g->AddComponent<engine::BoxCollider>()->SetSize({10, 1});
            break;
        case Shape::Mesh:  // a straight ribbon whose top is y = 0
            g->AddComponent<engine::MeshCollider>()->SetSharedMesh(
                physics_test::RibbonMesh({{-5, -0.2f, 0}, {0, -0.2f, 0}, {5, -0.2f, 0}}, 0.2f));
            break;
    }
    g->AddComponent<ContactLog>();
    return g;
}

GameObject* MakeBall(Shape shape, Vector3 at) {
    GameObject* b = engine::CreateGameObject("ball");
    b->transform().localPosition = at;
    if (shape == Shape::Box)
        b->AddComponent<engine::BoxCollider>()->SetSize({0.6f, 0.6f});
    else
        b->AddComponent<engine::CircleCollider>()->SetRadius(0.3f);
    b->AddComponent<engine::Rigidbody>();
    b->AddComponent<ContactLog>();
    return b;
}

struct NormalCase {
    Shape ball, ground;
    bool groundFirst;
};

class ContactNormal : public ::testing::TestWithParam<NormalCase> {};

std::string NormalCaseName(const ::testing::TestParamInfo<NormalCase>& info) {
    static const char* const names[] = {"Circle", "Box", "Mesh"};
    const NormalCase& c = info.param;
    return std::string(names[static_cast<int>(c.ball)]) + "On" + names[static_cast<int>(c.ground)] +
           (c.groundFirst ? "_GroundFirst" : "_BallFirst");
}

// Whatever order the library puts the two fixtures in, each side's normal points at itself.
TEST_P(ContactNormal, PointsFromTheOtherObjectTowardsTheReceiver) {
    const NormalCase c = GetParam();
    engine::TestHarness h;
    GameObject *ground, *ball;
    if (c.groundFirst) {
        ground = MakeGround(c.ground);
        ball = MakeBall(c.ball, {0.1f, 0.6f, 0});
    } else {
        ball = MakeBall(c.ball, {0.1f, 0.6f, 0});
        ground = MakeGround(c.ground);
    }
    auto* ballLog = ball->GetComponent<ContactLog>();
    auto* groundLog = ground->GetComponent<ContactLog>();
    ASSERT_TRUE(h.RunUntil([&] { return ballLog->Count('E') > 0; }, 200, STEP));
    h.Frames(5, STEP);

    for (char kind : {'E', 'S'}) {
        const auto* mine = ballLog->Last(kind);
        const auto* theirs = groundLog->Last(kind);
        ASSERT_NE(mine, nullptr);
        ASSERT_NE(theirs, nullptr);
        EXPECT_EQ(mine->other, ground);
        EXPECT_EQ(theirs->other, ball);
        ASSERT_GT(mine->contactCount, 0);
        EXPECT_NEAR(mine->first.normal.y, 1.0f, 1e-3f) << kind;
        EXPECT_NEAR(theirs->first.normal.y, -1.0f, 1e-3f) << kind;
        EXPECT_NEAR(mine->first.point.y, 0.0f, 0.03f) << kind;
        EXPECT_EQ(mine->first.thisCollider, ball->GetComponent<engine::Collider>());
        EXPECT_EQ(mine->first.otherCollider, ground->GetComponent<engine::Collider>());
    }
    // Landing: the ground comes up at the ball, seen from the ball.
    EXPECT_GT(ballLog->Last('E')->relativeVelocity.y, 0.5f);
    EXPECT_LT(groundLog->Last('E')->relativeVelocity.y, -0.5f);
    EXPECT_EQ(ballLog->Count('E'), 1);
    EXPECT_EQ(ballLog->Count('X'), 0);
}

INSTANTIATE_TEST_SUITE_P(BothCreationOrders, ContactNormal,
                         ::testing::Values(NormalCase{Shape::Circle, Shape::Box, true},
                                           NormalCase{Shape::Circle, Shape::Box, false},
                                           NormalCase{Shape::Circle, Shape::Circle, true},
                                           NormalCase{Shape::Circle, Shape::Circle, false},
                                           NormalCase{Shape::Box, Shape::Box, true},
                                           NormalCase{Shape::Box, Shape::Box, false},
                                           NormalCase{Shape::Circle, Shape::Mesh, true},
                                           NormalCase{Shape::Circle, Shape::Mesh, false}),
                         NormalCaseName);

// Rides a body along a rail at an imposed speed, as the game's rail-riding body does: the
// direction of travel is the surface tangent of the latest contact.
struct Rider : engine::Component {
    float speed = 3;
    bool riding = false;
    Vector3 direction;
    int enters = 0, exits = 0, stepsTouching = 0, steps = 0;
    bool touchedThisStep = false;

    void Follow(const engine::Collision& c) {
        if (c.contactCount == 0) return;
        const Vector3 n = c.GetContact(0).normal;
        direction = Vector3::Cross(n, Vector3::forward()).Normalized();
        if (direction.x < 0) direction = -direction;
        riding = true;
        touchedThisStep = true;
    }
    void FixedUpdate() override {
        ++steps;
        stepsTouching += touchedThisStep;
        touchedThisStep = false;
        if (riding) GetComponent<engine::Rigidbody>()->SetVelocity(direction * speed);
    }
    void OnCollisionEnter(const engine::Collision& c) override {
        ++enters;
        Follow(c);
    }
    void OnCollisionStay(const engine::Collision& c) override { Follow(c); }
    void OnCollisionExit(const engine::Collision&) override { ++exits; }
};

float Wave(float x) {
    return 0.6f * std::sin(0.5f * x);
}

// Distance from p to the top edge of the ribbon around the centre line y = Wave(x).
float DistanceToCurve(Vector3 p) {
    float best = 1e9f;
    for (float x = p.x - 2; x <= p.x + 2; x += 0.002f)
        best = std::min(best, std::hypot(p.x - x, p.y - Wave(x)));
    return best;
}

struct RideCase {
    bool drawnLeftToRight;
    float spacing;  // between the stroke's points: 0.02 as a finger draws, simplified to long edges
};

class RailRide : public ::testing::TestWithParam<RideCase> {};

TEST_P(RailRide, SlidesOverEverySeamWithoutExitAndStaysOnTheSurface) {
    const RideCase c = GetParam();
    engine::TestHarness h;
    constexpr float HALF_WIDTH = 0.15f, RADIUS = 0.3f;
    std::vector<Vector3> centre;
    const int points = static_cast<int>(std::lround(14 / c.spacing));
    for (int i = 0; i <= points; ++i) {
        const float x = -7 + c.spacing * static_cast<float>(i);
        centre.push_back({x, Wave(x), 0});
    }
    if (!c.drawnLeftToRight) std::reverse(centre.begin(), centre.end());
    GameObject* rail = engine::CreateGameObject("rail");
    rail->AddComponent<engine::MeshCollider>()->SetSharedMesh(physics_test::RibbonMesh(centre, HALF_WIDTH));

    GameObject* heart = engine::CreateGameObject("heart");
    heart->transform().localPosition = {-5.5f, Wave(-5.5f) + HALF_WIDTH + RADIUS + 0.05f, 0};
    heart->AddComponent<engine::CircleCollider>()->SetRadius(RADIUS);
    auto* body = heart->AddComponent<engine::Rigidbody>();
    body->SetMass(0.2827f);
    auto* rider = heart->AddComponent<Rider>();

    ASSERT_TRUE(h.RunUntil([&] { return rider->enters > 0; }, 100, STEP));
    const int stepsBefore = rider->steps, touchingBefore = rider->stepsTouching;
    float worst = 0;
    while (heart->transform().position().x < 5.5f && rider->steps < 2000) {
        h.Frame(STEP);
        worst = std::max(worst,
                         std::fabs(DistanceToCurve(heart->transform().position()) - (HALF_WIDTH + RADIUS)));
    }
    EXPECT_GE(heart->transform().position().x, 5.5f);
    EXPECT_EQ(rider->enters, 1);
    EXPECT_EQ(rider->exits, 0);
    EXPECT_EQ(rider->stepsTouching - touchingBefore, rider->steps - stepsBefore);  // a Stay every step
    EXPECT_LT(worst, 0.03f);  // within the library's contact skin of the surface
}

INSTANTIATE_TEST_SUITE_P(BothDrawingDirections, RailRide,
                         ::testing::Values(RideCase{true, 0.2f}, RideCase{false, 0.2f}, RideCase{true, 0.02f},
                                           RideCase{false, 0.02f}),
                         [](const auto& info) {
                             return std::string(info.param.drawnLeftToRight ? "LeftToRight" : "RightToLeft") +
                                    (info.param.spacing < 0.1f ? "_DrawnDensity" : "_Sparse");
                         });

// A scribble whose every corner is a real turn keeps its corners: balls dropped all along it come
// to rest on its drawn surface, down in its notches.
TEST(Contacts, ATightZigZagRailStaysSolidAllAlong) {
    engine::TestHarness h;
    std::vector<Vector3> stroke;
    for (int i = 0; i <= 200; ++i) stroke.push_back({-3 + 0.03f * static_cast<float>(i), 0.06f * (i % 2), 0});
    const engine::Mesh mesh = physics_test::RibbonMesh(stroke, 0.02f);
    GameObject* rail = engine::CreateGameObject("rail");
    rail->AddComponent<engine::MeshCollider>()->SetSharedMesh(mesh);
    constexpr float RADIUS = 0.03f;
    std::vector<GameObject*> balls;
    for (float x = -2.9f; x < 2.9f; x += 0.1f) {
        GameObject* ball = engine::CreateGameObject("ball");
        ball->transform().localPosition = {x, 0.5f, 0};
        ball->AddComponent<engine::CircleCollider>()->SetRadius(RADIUS);
        ball->AddComponent<engine::Rigidbody>()->SetMass(0.01f);
        balls.push_back(ball);
    }
    h.Frames(100, STEP);
    const auto outline = engine::physics_geometry::MeshOutline(mesh).at(0);
    for (GameObject* ball : balls) {
        const Vector3 p = ball->transform().position();
        float gap = 1e9f;
        for (size_t i = 0; i < outline.size(); ++i) {
            const Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
            const Vector2 ab = b - a, ap = Vector2{p.x, p.y} - a;
            const float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
            gap = std::min(gap, std::hypot(ap.x - t * ab.x, ap.y - t * ab.y));
        }
        EXPECT_GT(p.y, 0.0f) << "fell through the rail at x = " << p.x;
        EXPECT_NEAR(gap, RADIUS, 0.012f) << "not resting on the drawn surface at x = " << p.x;
    }
}

// A rail made and removed again before the next step (its removal waits for that step inside the
// library) is gone at once: rays miss it and bodies fall through, and bringing it back works.
TEST(Contacts, ARailRemovedInTheStepItWasMadeIsGoneAtOnce) {
    engine::TestHarness h;
    h.Frame(STEP);
    GameObject* rail = engine::CreateGameObject("rail");
    rail->AddComponent<engine::MeshCollider>()->SetSharedMesh(
        physics_test::RibbonMesh({{-3, 0, 0}, {0, 0, 0}, {3, 0, 0}}, 0.1f));
    GameObject* ball = MakeBall(Shape::Circle, {0, 0.45f, 0});
    auto* log = ball->GetComponent<ContactLog>();
    const Vector3 above{0.5f, 2, 0}, down{0, -1, 0};
    ASSERT_TRUE(engine::Physics::Raycast(above, down, 5));  // built now, before any step

    rail->SetActive(false);
    EXPECT_FALSE(engine::Physics::Raycast(above, down, 5));
    h.Frames(20, STEP);
    EXPECT_EQ(log->Count('E'), 0);
    EXPECT_LT(ball->transform().position().y, 0.0f);  // fell through where the rail was

    ball->transform().localPosition = {0, 0.45f, 0};
    ball->GetComponent<engine::Rigidbody>()->SetVelocity({});
    rail->SetActive(true);
    h.Frames(10, STEP);
    EXPECT_EQ(log->Count('E'), 1);
    EXPECT_NEAR(ball->transform().position().y, 0.4f, 0.02f);

    // Made and destroyed with its object in one frame's update, after that frame's step: what the
    // library keeps until the next step refers to nothing, while a body overlaps it and rays cross it.
    struct MakesAndDropsARail : engine::Component {
        void Update() override {
            if (done) return;
            done = true;
            GameObject* brief = engine::CreateGameObject("brief");
            brief->AddComponent<engine::MeshCollider>()->SetSharedMesh(
                physics_test::RibbonMesh({{-3, 2, 0}, {0, 2, 0}, {3, 2, 0}}, 0.1f));
            built = engine::Physics::Raycast({0.5f, 3, 0}, {0, -1, 0}, 5);
            engine::Destroy(*brief);
        }
        bool done = false, built = false;
    };
    GameObject* other = MakeBall(Shape::Circle, {-1, 2, 0});
    other->GetComponent<engine::Rigidbody>()->SetUseGravity(false);
    auto* maker = engine::CreateGameObject("maker")->AddComponent<MakesAndDropsARail>();
    h.Frame(STEP);
    ASSERT_TRUE(maker->built);
    engine::RaycastHit hit;
    ASSERT_TRUE(
        engine::Physics::Raycast({0.5f, 3, 0}, down, 5, engine::Physics::DEFAULT_RAYCAST_LAYERS, &hit));
    EXPECT_EQ(&hit.collider->gameObject(), rail);
    h.Frames(3, STEP);
    EXPECT_EQ(other->GetComponent<ContactLog>()->Count('E'), 0);
    EXPECT_NEAR(other->transform().position().y, 2.0f, 1e-3f);
}

TEST(Contacts, TouchingPiecesOfOnePairAreReportedOnce) {
    // A box resting across two edges of one chain touches two pieces: one Enter, one Stay per step.
    engine::TestHarness h;
    GameObject* rail = engine::CreateGameObject("rail");
    rail->AddComponent<engine::MeshCollider>()->SetSharedMesh(physics_test::RibbonMesh(
        {{-3, -0.1f, 0}, {-0.05f, -0.1f, 0}, {0.05f, -0.1f, 0}, {3, -0.1f, 0}}, 0.1f));
    GameObject* box = MakeBall(Shape::Box, {0, 0.35f, 0});
    auto* log = box->GetComponent<ContactLog>();
    h.Frames(40, STEP);
    EXPECT_EQ(log->Count('E'), 1);
    EXPECT_EQ(log->Count('X'), 0);
    EXPECT_GE(log->Count('S'), 35);
    EXPECT_GE(log->Last('S')->contactCount, 2);
}

TEST(Contacts, ExitWhenTheLastPieceStopsTouching) {
    engine::TestHarness h;
    MakeGround(Shape::Box);
    GameObject* ball = MakeBall(Shape::Circle, {0, 0.31f, 0});
    auto* log = ball->GetComponent<ContactLog>();
    h.Frames(10, STEP);
    ASSERT_EQ(log->Count('E'), 1);
    ball->GetComponent<engine::Rigidbody>()->SetVelocity({0, 8, 0});
    h.Frames(5, STEP);
    EXPECT_EQ(log->Count('X'), 1);
    EXPECT_EQ(log->Last('X')->contactCount, 0);
    // No Stay after the Exit.
    EXPECT_EQ(log->entries.back().kind, 'X');
}

TEST(Contacts, AFastBodyDoesNotTunnelThroughAThinRail) {
    engine::TestHarness h;
    engine::Physics::SetGravity({0, 0, 0});
    GameObject* rail = engine::CreateGameObject("rail");
    rail->AddComponent<engine::MeshCollider>()->SetSharedMesh(
        physics_test::RibbonMesh({{0, -3, 0}, {0, 0, 0}, {0, 3, 0}}, 0.05f));
    GameObject* ball = MakeBall(Shape::Circle, {-3, 0, 0});
    ball->GetComponent<engine::Rigidbody>()->SetVelocity({90, 0, 0});  // 1.8 units per step
    h.Frames(5, STEP);
    EXPECT_EQ(ball->GetComponent<ContactLog>()->Count('E'), 1);
    EXPECT_LT(ball->transform().position().x, 0.0f);
}

TEST(Contacts, ABodyInsideARailIsNotInContactWithIt) {
    // Rails are solid from outside only; a body moved inside one leaves the contact.
    engine::TestHarness h;
    GameObject* rail = engine::CreateGameObject("rail");
    rail->AddComponent<engine::MeshCollider>()->SetSharedMesh(
        physics_test::RibbonMesh({{-5, 0, 0}, {0, 0, 0}, {5, 0, 0}}, 1.0f));
    GameObject* ball = MakeBall(Shape::Circle, {0, 1.31f, 0});
    auto* log = ball->GetComponent<ContactLog>();
    h.Frames(5, STEP);
    ASSERT_EQ(log->Count('E'), 1);
    engine::Physics::SetGravity({0, 0, 0});
    ball->GetComponent<engine::Rigidbody>()->SetVelocity({});
    ball->transform().localPosition = {0, 0.85f, 0};  // straddling the top edge from behind
    h.Frames(3, STEP);
    EXPECT_EQ(log->Count('X'), 1);
}

TEST(Contacts, LayersIgnoredByTheMatrixDoNotCollide) {
    engine::TestHarness h;
    GameObject* ground = MakeGround(Shape::Box);
    ground->layer = 9;
    GameObject* ball = MakeBall(Shape::Circle, {0, 0.5f, 0});
    ball->layer = 8;
    engine::Physics::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(9, 8));
    h.Frames(30, STEP);
    EXPECT_EQ(ball->GetComponent<ContactLog>()->Count('E'), 0);
    EXPECT_LT(ball->transform().position().y, -0.5f);  // fell through

    engine::Physics::IgnoreLayerCollision(8, 9, false);
    ball->transform().localPosition = {0, 0.5f, 0};
    ball->GetComponent<engine::Rigidbody>()->SetVelocity({});
    h.Frames(30, STEP);
    EXPECT_EQ(ball->GetComponent<ContactLog>()->Count('E'), 1);
    EXPECT_NEAR(ball->transform().position().y, 0.3f, 0.02f);
}

TEST(Contacts, ADisabledColliderLeavesItsPairsWithoutExit) {
    engine::TestHarness h;
    GameObject* ground = MakeGround(Shape::Box);
    GameObject* ball = MakeBall(Shape::Circle, {0, 0.31f, 0});
    auto* log = ball->GetComponent<ContactLog>();
    h.Frames(5, STEP);
    ASSERT_EQ(log->Count('E'), 1);
    ground->GetComponent<engine::Collider>()->SetEnabled(false);
    h.Frames(10, STEP);
    EXPECT_EQ(log->Count('X'), 0);
    EXPECT_LT(ball->transform().position().y, 0.2f);  // falling: nothing holds it
    ball->transform().localPosition = {0, 0.31f, 0};
    ball->GetComponent<engine::Rigidbody>()->SetVelocity({});
    ground->GetComponent<engine::Collider>()->SetEnabled(true);
    h.Frames(5, STEP);
    EXPECT_EQ(log->Count('E'), 2);
}

// Destroys whatever it touches, inside the callback.
struct Crusher : engine::Component {
    void OnCollisionEnter(const engine::Collision& c) override { engine::Destroy(*c.gameObject); }
};

// Turns its own collider off at the first touch, as a goal volume does.
struct OneShot : engine::Component {
    int hits = 0;
    void OnTriggerEnter(engine::Collider&) override {
        ++hits;
        GetComponent<engine::Collider>()->SetEnabled(false);
    }
};

TEST(Contacts, CallbacksMayDestroyAndDisable) {
    engine::TestHarness h;
    GameObject* ground = MakeGround(Shape::Box);
    ground->AddComponent<Crusher>();
    GameObject* ball = MakeBall(Shape::Circle, {0, 0.5f, 0});
    engine::Ref<GameObject> ballRef(ball);
    h.Frames(20, STEP);
    EXPECT_FALSE(ballRef);

    // Two balls enter one goal in the same step: the first turns it off and the second is not counted.
    GameObject* goal = engine::CreateGameObject("goal");
    goal->transform().localPosition = {0, 3, 0};
    auto* box = goal->AddComponent<engine::BoxCollider>();
    box->SetSize({4, 1});
    box->SetIsTrigger(true);
    auto* oneShot = goal->AddComponent<OneShot>();
    for (float x : {-1.0f, 1.0f}) MakeBall(Shape::Circle, {x, 4.0f, 0});
    h.Frames(30, STEP);
    EXPECT_EQ(oneShot->hits, 1);
}

TEST(Contacts, AColliderOnAChildReportsToItsObjectAndToTheBodysObject) {
    engine::TestHarness h;
    MakeGround(Shape::Box);
    GameObject* heart = engine::CreateGameObject("heart");
    heart->transform().localPosition = {0, 1, 0};
    heart->AddComponent<engine::Rigidbody>();
    auto* parentLog = heart->AddComponent<ContactLog>();
    GameObject* shape = engine::CreateGameObject("shape", &heart->transform());
    shape->transform().localPosition = {0, -0.5f, 0};
    auto* circle = shape->AddComponent<engine::CircleCollider>();
    circle->SetRadius(0.25f);
    auto* childLog = shape->AddComponent<ContactLog>();
    h.Frames(60, STEP);
    EXPECT_EQ(circle->attachedRigidbody(), heart->GetComponent<engine::Rigidbody>());
    EXPECT_EQ(parentLog->Count('E'), 1);
    EXPECT_EQ(childLog->Count('E'), 1);
    // The child rests on the ground: the body sits 0.75 above it.
    EXPECT_NEAR(heart->transform().position().y, 0.75f, 0.02f);
}

TEST(Contacts, StaticCollidersFollowTheirTransform) {
    engine::TestHarness h;
    GameObject* ground = MakeGround(Shape::Box);
    GameObject* ball = MakeBall(Shape::Circle, {0, 0.31f, 0});
    h.Frames(5, STEP);
    ground->transform().localPosition = {0, 1.5f, 0};  // lift the ground by 2 under the ball
    ball->transform().localPosition = {0, 2.31f, 0};
    h.Frames(5, STEP);
    EXPECT_NEAR(ball->transform().position().y, 2.3f, 0.02f);
    EXPECT_EQ(ball->GetComponent<ContactLog>()->Count('X'), 0);

    // Scaling a static collider scales its shape.
    ground->transform().localScale = {1, 3, 1};  // now 3 high: top at y = 3
    ball->transform().localPosition = {0, 3.5f, 0};
    h.Frames(30, STEP);
    EXPECT_NEAR(ball->transform().position().y, 3.3f, 0.02f);
}

}  // namespace
