// One physics step of a level-sized scene: 2 hearts riding rails at an imposed speed, 5 rails of
// 400 outline points each, 20 static boxes. The same scene is stepped through the engine and
// through the physics library alone, so the difference is what the engine layer costs; the
// engine runs also count heap allocations per steady step (the target is none).
// Then the pieces of building one long drawn rail's collider: the mesh outline, the cleaned and
// simplified chain loop, the library's share, and a rail hidden in the step it was built.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <vector>

#include "alloc_counter.hpp"
#include "engine/core/object_api.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "tests/engine/physics/physics_test_util.hpp"

namespace {

using engine::Vector3;

constexpr float STEP = 0.02f;
constexpr float SPEED = 3;
constexpr float HALF_WIDTH = 0.15f;
constexpr float RADIUS = 0.3f;
constexpr int RAILS = 5;
constexpr int BOXES = 20;

float RailY(int rail, float x) {
    return 3.0f * static_cast<float>(rail) - 6 + 0.4f * std::sin(0.5f * x + static_cast<float>(rail));
}

// 101 stroke points smooth to 200 points: a ribbon of 400 vertices, all on its outline.
engine::Mesh RailMesh(int rail) {
    std::vector<Vector3> stroke;
    for (int i = 0; i <= 100; ++i) {
        const float x = -10 + 0.2f * static_cast<float>(i);
        stroke.push_back({x, RailY(rail, x), 0});
    }
    return physics_test::RibbonMesh(stroke, HALF_WIDTH);
}

engine::Vector2 BoxAt(int i) {
    return {-9 + 0.95f * static_cast<float>(i), RailY(i % RAILS, 0) + 1.4f};
}

// Tangent of the surface under the heart, heading `sign` along x.
Vector3 Tangent(Vector3 normal, float sign) {
    Vector3 t = Vector3::Cross(normal, Vector3::forward()).Normalized();
    return t.x * sign < 0 ? -t : t;
}

struct Rider : engine::Component {
    float sign = 1;
    bool riding = false;
    Vector3 direction;
    void Follow(const engine::Collision& c) {
        if (c.contactCount == 0 || !c.gameObject->CompareTag("Rail")) return;
        direction = Tangent(c.GetContact(0).normal, sign);
        riding = true;
    }
    void FixedUpdate() override {
        const float x = transform().position().x;
        if ((x > 8 && sign > 0) || (x < -8 && sign < 0)) sign = -sign, direction = -direction;
        if (riding) GetComponent<engine::Rigidbody>()->SetVelocity(direction * SPEED);
    }
    void OnCollisionEnter(const engine::Collision& c) override { Follow(c); }
    void OnCollisionStay(const engine::Collision& c) override { Follow(c); }
    void OnCollisionExit(const engine::Collision&) override { riding = false; }
};

struct EngineScene {
    engine::TestHarness harness;
    std::vector<Rider*> riders;
    engine::PhysicsWorld* world = nullptr;

    EngineScene() {
        for (int r = 0; r < RAILS; ++r) {
            auto* rail = engine::CreateGameObject("rail");
            rail->tag = "Rail";
            rail->AddComponent<engine::MeshCollider>()->SetSharedMesh(RailMesh(r));
        }
        for (int i = 0; i < BOXES; ++i) {
            auto* box = engine::CreateGameObject("box");
            box->tag = "Obstacle";
            const engine::Vector2 at = BoxAt(i);
            box->transform().localPosition = {at.x, at.y, 0};
            box->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f});
        }
        for (int i = 0; i < 2; ++i) {
            auto* heart = engine::CreateGameObject("heart");
            heart->transform().localPosition = {-6.0f + 5 * static_cast<float>(i),
                                                RailY(i, -6.0f + 5 * static_cast<float>(i)) + 0.5f, 0};
            heart->AddComponent<engine::CircleCollider>()->SetRadius(RADIUS);
            heart->AddComponent<engine::Rigidbody>()->SetMass(0.2827f);
            riders.push_back(heart->AddComponent<Rider>());
        }
        world = &engine::PhysicsWorld::Of(harness.engine());
        harness.Frames(800, STEP);  // a full ride there and back: every buffer has grown
    }
};

// The physics library alone, with the same shapes and the same riding rule: each rail's chain is
// the engine's (the outline simplified and cleaned), or with `wholeOutline` every outline vertex.
struct RawScene {
    b2World world{b2Vec2(0, -9.81f)};
    b2Body* hearts[2] = {};
    float sign[2] = {1, 1};
    Vector3 direction[2];
    bool riding[2] = {};
    size_t chainVertices = 0;

    explicit RawScene(bool wholeOutline) {
        world.SetAllowSleeping(false);
        for (int r = 0; r < RAILS; ++r) {
            std::vector<std::vector<engine::Vector2>> outline;
            if (wholeOutline)
                engine::physics_geometry::MeshOutline(RailMesh(r), outline);
            else
                engine::physics_geometry::ChainOutline(RailMesh(r), engine::physics_geometry::CHAIN_TOLERANCE,
                                                       outline);
            engine::physics_geometry::ShapePieces pieces;
            engine::physics_geometry::AddLoop(outline.at(0), pieces);
            std::vector<b2Vec2> v;
            for (auto p : pieces.loops.at(0)) v.push_back({p.x, p.y});
            chainVertices += v.size();
            b2BodyDef def;
            b2Body* body = world.CreateBody(&def);
            b2ChainShape chain;
            chain.CreateLoop(v.data(), static_cast<int32>(v.size()));
            body->CreateFixture(&chain, 1);
        }
        for (int i = 0; i < BOXES; ++i) {
            b2BodyDef def;
            const engine::Vector2 at = BoxAt(i);
            def.position = {at.x, at.y};
            b2PolygonShape box;
            box.SetAsBox(0.25f, 0.25f);
            world.CreateBody(&def)->CreateFixture(&box, 1);
        }
        for (int i = 0; i < 2; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.fixedRotation = true;
            def.allowSleep = false;
            const float x = -6.0f + 5 * static_cast<float>(i);
            def.position = {x, RailY(i, x) + 0.5f};
            hearts[i] = world.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = RADIUS;
            b2FixtureDef fd;
            fd.shape = &circle;
            fd.density = 1;
            fd.friction = 0.6f;
            hearts[i]->CreateFixture(&fd);
        }
        for (int i = 0; i < 800; ++i) Step();
    }

    void Step() {
        for (int i = 0; i < 2; ++i) {
            const float x = hearts[i]->GetPosition().x;
            if ((x > 8 && sign[i] > 0) || (x < -8 && sign[i] < 0))
                sign[i] = -sign[i], direction[i] = -direction[i];
            if (riding[i]) hearts[i]->SetLinearVelocity({direction[i].x * SPEED, direction[i].y * SPEED});
        }
        world.Step(STEP, 8, 3);
        for (int i = 0; i < 2; ++i) {
            riding[i] = false;
            for (b2ContactEdge* e = hearts[i]->GetContactList(); e; e = e->next) {
                if (!e->contact->IsTouching() || e->other->GetType() != b2_staticBody) continue;
                b2WorldManifold m;
                e->contact->GetWorldManifold(&m);
                const float towardsHeart = e->contact->GetFixtureA()->GetBody() == hearts[i] ? -1.0f : 1.0f;
                direction[i] = Tangent({m.normal.x * towardsHeart, m.normal.y * towardsHeart, 0}, sign[i]);
                riding[i] = true;
                break;
            }
        }
    }
};

struct AllocationCount {
    long allocations = bench::allocations;
};

// The counter sees malloc as well as operator new: the physics library allocates with malloc.
void CountAllocations(benchmark::State& state, AllocationCount before) {
    const double n = static_cast<double>(state.iterations());
    state.counters["allocs_per_step"] = static_cast<double>(bench::allocations - before.allocations) / n;
}

void BM_PhysicsStepRawLibrary(benchmark::State& state) {
    RawScene scene(state.range(0) != 0);
    const AllocationCount before;
    for (auto _ : state) scene.Step();
    CountAllocations(state, before);
    state.counters["hearts_riding"] = scene.riding[0] + scene.riding[1];
    state.counters["chain_vertices_per_rail"] = static_cast<double>(scene.chainVertices) / RAILS;
}
BENCHMARK(BM_PhysicsStepRawLibrary)->ArgName("whole_outline")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The engine's step and contact delivery, with the riders' fixed update: what a fixed step costs.
void BM_PhysicsStepEngine(benchmark::State& state) {
    EngineScene scene;
    const AllocationCount before;
    for (auto _ : state) {
        for (Rider* r : scene.riders) r->FixedUpdate();
        scene.world->FixedStep(STEP);
        scene.world->AfterFixedStep();
    }
    CountAllocations(state, before);
    state.counters["hearts_riding"] = scene.riders[0]->riding + scene.riders[1]->riding;
}
BENCHMARK(BM_PhysicsStepEngine)->Unit(benchmark::kMicrosecond);

// A whole headless frame holding exactly one fixed step (no drawing).
void BM_LevelFrameWithOneStep(benchmark::State& state) {
    EngineScene scene;
    const AllocationCount before;
    for (auto _ : state) scene.harness.Frame(STEP);
    CountAllocations(state, before);
    state.counters["hearts_riding"] = scene.riders[0]->riding + scene.riders[1]->riding;
}
BENCHMARK(BM_LevelFrameWithOneStep)->Unit(benchmark::kMicrosecond);

// A drawn rail of 1,000 gathered points 0.02 apart, 0.09 either side of its line: 3,996 vertices,
// all on the outline. A gentle wave, or with `scribble` a zig-zag 0.1 high that no simplification
// can shorten.
engine::Mesh LongRailMesh(bool scribble = false) {
    std::vector<Vector3> stroke;
    for (int i = 0; i < 1000; ++i) {
        const float x = -2.5f + 0.02f * static_cast<float>(i);
        stroke.push_back({x, scribble ? 0.1f * static_cast<float>(i % 2) : 0.5f * std::sin(x), 0});
    }
    return physics_test::RibbonMesh(stroke, 0.09f);
}

void BM_RailOutline(benchmark::State& state) {
    engine::Mesh mesh = LongRailMesh();
    // range(0) = 1: a stray triangle at the end leaves the rail layout, so the general
    // boundary-edge path runs over the same strip.
    if (state.range(0)) mesh.triangles.insert(mesh.triangles.end(), {0, 0, 1});
    std::vector<std::vector<engine::Vector2>> loops;
    for (auto _ : state) {
        engine::physics_geometry::MeshOutline(mesh, loops);
        benchmark::DoNotOptimize(loops.data());
    }
    state.counters["outline_points"] = static_cast<double>(loops.at(0).size());
}
BENCHMARK(BM_RailOutline)->ArgName("general")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What the mesh collider keeps of the mesh (the simplified outline), then the loop the library is
// given (mapped into the body and cleaned), with the allocations of a build after the first.
void BM_RailChainLoop(benchmark::State& state) {
    const engine::Mesh mesh = LongRailMesh();
    std::vector<std::vector<engine::Vector2>> outline;
    engine::physics_geometry::ShapePieces pieces;
    engine::physics_geometry::ChainOutline(mesh, engine::physics_geometry::CHAIN_TOLERANCE, outline);
    const long before = bench::allocations;
    for (auto _ : state) {
        engine::physics_geometry::ChainOutline(mesh, engine::physics_geometry::CHAIN_TOLERANCE, outline);
        pieces.Clear();
        engine::physics_geometry::AddLoop(outline.at(0), engine::physics_geometry::Affine2{}, pieces);
        benchmark::DoNotOptimize(pieces.loops.data());
    }
    state.counters["chain_vertices"] = static_cast<double>(pieces.loops.at(0).size());
    state.counters["news_per_build"] =
        static_cast<double>(bench::allocations - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RailChainLoop)->Unit(benchmark::kMicrosecond);

// The library's share: one chain loop fixture on a static body, created, stepped once (untimed)
// and destroyed. range(0) = 0 gives it the simplified loop, 1 the whole outline.
void BM_RailChainInLibrary(benchmark::State& state) {
    std::vector<std::vector<engine::Vector2>> outline;
    if (state.range(0))
        engine::physics_geometry::MeshOutline(LongRailMesh(), outline);
    else
        engine::physics_geometry::ChainOutline(LongRailMesh(), engine::physics_geometry::CHAIN_TOLERANCE,
                                               outline);
    engine::physics_geometry::ShapePieces pieces;
    engine::physics_geometry::AddLoop(outline.at(0), pieces);
    const std::vector<engine::Vector2>& loop = pieces.loops.at(0);
    std::vector<b2Vec2> v;
    for (auto p : loop) v.push_back({p.x, p.y});
    b2World world(b2Vec2(0, -9.81f));
    for (auto _ : state) {
        b2BodyDef def;
        b2Body* body = world.CreateBody(&def);
        b2ChainShape chain;
        chain.CreateLoop(v.data(), static_cast<int32>(v.size()));
        body->CreateFixture(&chain, 0);
        state.PauseTiming();
        world.Step(STEP, 8, 3);
        state.ResumeTiming();
        world.DestroyBody(body);
    }
    state.counters["edges"] = static_cast<double>(v.size());
}
BENCHMARK(BM_RailChainInLibrary)->ArgName("unsimplified")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A long rail built and hidden again before any step (a restart right after a stroke). The
// library searches its list of proxies moved since the step once per proxy it removes, so this
// is quadratic in the rail's edges unless the removal waits for the step. range(0) = 1: the
// zig-zag rail, whose outline keeps its ~4,000 edges.
void BM_RailBuiltAndHiddenInOneStep(benchmark::State& state) {
    engine::TestHarness harness;
    engine::GameObject* rail = engine::CreateGameObject("rail");
    auto* collider = rail->AddComponent<engine::MeshCollider>();
    collider->SetSharedMesh(LongRailMesh(state.range(0) != 0));
    engine::PhysicsWorld& world = engine::PhysicsWorld::Of(harness.engine());
    harness.Frame(STEP);
    rail->SetActive(false);
    for (auto _ : state) {
        rail->SetActive(true);
        world.Flush();
        rail->SetActive(false);
        state.PauseTiming();
        harness.Frame(STEP);
        state.ResumeTiming();
    }
    state.counters["chain_vertices"] = static_cast<double>(collider->outline().at(0).size());
}
BENCHMARK(BM_RailBuiltAndHiddenInOneStep)->ArgName("scribble")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
